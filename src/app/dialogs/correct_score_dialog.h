#pragma once
// TCorrectScoreDlg, "Correct a score?": after no pattern is left in a game in
// which the user keeps the pattern secret, the corrections that would
// explain it, likeliest first, the first one chosen. Up and Down choose,
// Enter (or "Correct") corrects, Escape (or "No, end the game", or closing
// the dialog) declines.

#include <QStringList>

#include "dialogs/beside_board_dialog.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace zembra::ui {

class TCorrectScoreDlg : public TBesideBoardDialog {
    Q_OBJECT
public:
    // One line per correction, likeliest first.
    explicit TCorrectScoreDlg(const QStringList& corrections, QWidget* parent = nullptr);

    // Shows the dialog modally at `place`: the chosen line's index, or -1
    // when the user declined.
    int ShowModal(const TBoardPlace& place);

    // ---- Controls ----
    QLabel* CorrectLbl = nullptr;
    QListWidget* CorrectionList = nullptr;
    QPushButton* CorrectBtn = nullptr;
    QPushButton* DeclineBtn = nullptr;

protected:
    void FocusFirst() override;

private:
};

}  // namespace zembra::ui
