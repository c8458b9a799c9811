#pragma once
// The game's two kinds of message box: the plain box centred on the screen
// (ShowMessage) and the information box placed at a screen position
// (MessageDlgPos). Both have one OK button and return when it is pressed,
// when the box is dismissed, or at once while boxes are suppressed.

#include <QPoint>
#include <QString>
#include <functional>

class QWidget;

namespace zembra::ui {

enum class TMessageKind { Plain, Placed };

struct TMessageRecord {
    TMessageKind Kind = TMessageKind::Plain;
    QString Text;
    QPoint Position;  // top-left corner in screen pixels; placed boxes only
};

class TMessageBoxes {
public:
    static void ShowMessage(QWidget* parent, const QString& text);
    static void MessageDlgPos(QWidget* parent, const QString& text, QPoint screenPosition);

    // Test hook: while set, no box opens and the hook receives each message.
    using THook = std::function<void(const TMessageRecord&)>;
    static void SetHook(THook hook);

    // While suppressed, every box returns at once without showing; used when
    // the main window closes during a game. Suppressing also closes the boxes
    // that are open.
    static void SetSuppressed(bool suppressed);
    static bool Suppressed();

    // Number of boxes open right now (nested boxes count each).
    static int OpenCount();

private:
    static void Show(QWidget* parent, const TMessageRecord& record);
};

}  // namespace zembra::ui
