#pragma once
// TPatternDlg, the secret-pattern dialog "PatternDlg": the user types the
// secret of a game or has one drawn at random. One instance is created at
// start-up and only hidden between uses.

#include <QDialog>

#include "core/pattern.h"
#include "game/game_engine.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zembra::ui {

class TPatternDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPatternDlg(TGameEngine& engine, QWidget* parent = nullptr);

    // Shows the dialog modally, centred on the screen. 1 (OK): a pattern
    // valid under the current length and repeat rule is in Pattern.
    // 2 (Cancel, by button, Escape or the title bar): Pattern is not to be read.
    int ShowModal();

    // The pattern shown and edited; the accepted secret after OK.
    TPattern Pattern{};

    // ---- Controls ----
    QFrame* Bevel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* RandomBtn = nullptr;
    QLineEdit* Edit1 = nullptr;

    // Rewrites both labels, proposes a pattern (the previous secret when it
    // is valid now, otherwise a random one) and gives Edit1 the focus with
    // the proposal selected. Runs when the dialog is shown and when the
    // warning of OKBtnClick has been acknowledged.
    void FormActivate();
    // Accepts the typed pattern (closing with OK) or warns and stays open.
    void OKBtnClick();
    // Shows a new random pattern; the focus stays where it is.
    void RandomBtnClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void SetLabelCaption(QLabel* label, const QString& text);
    // The typed pattern, read into Pattern; false when it is too short, holds
    // something other than the digits 0 to 9, or breaks the repeat rule.
    bool ReadTypedPattern();
    QString InvalidEntryMessage() const;

    TGameEngine& engine_;
};

}  // namespace zembra::ui
