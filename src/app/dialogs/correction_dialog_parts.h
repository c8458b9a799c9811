#pragma once
// What the two score-correction dialogs share: their frame and looks, and
// their pair of buttons at the foot.

#include <QStyle>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QString;
class QWidget;

namespace zembra::ui {

// A title bar with its system menu and close box, and no other buttons.
Qt::WindowFlags CorrectionDialogFlags();

// The width that shows `title` whole on the title bar. The window manager
// draws the title in a font of its own beside the window's icon and
// buttons, and cuts it short where the window is too narrow ("Correc...
// score" under openbox): the title in the desktop's title font made bold,
// and six lines of that font for the icon, three buttons and their
// spacing, a little more than the window manager takes.
int TitleBarWidth(const QString& title);

// The name `name`, the window title `title` with room for it on the title
// bar, Arial 14 and the button-face background, as the game's dialogs.
void SetCorrectionDialogLooks(QDialog* dialog, const char* name, const QString& title);

// A button with `text`, also its accessible name, and the style's `icon`.
QPushButton* NewDialogButton(QWidget* parent, const QString& text, const char* name,
                             QStyle::StandardPixmap icon);

// `accept` and `reject` side by side at the right, `accept` the default:
// neither is an auto-default, so Enter presses `accept` whatever has the
// focus.
QHBoxLayout* AnswerButtonRow(QPushButton* accept, QPushButton* reject);

}  // namespace zembra::ui
