#pragma once
// TCorrectRowDlg, "Correct this score": during a game in which the user keeps
// the pattern secret, a new score for one row already scored. It shows live
// how many patterns the computer's rule would then keep, and refuses a score
// that leaves none.

#include <cstdint>
#include <functional>

#include "dialogs/beside_board_dialog.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace zembra::ui {

class TCorrectRowDlg : public TBesideBoardDialog {
    Q_OBJECT
public:
    // The patterns left with the row scored (bulls, cows): those that fit
    // every score, and those the computer's rule keeps (more at the weak
    // rule's level). The dialog refuses a score that keeps none.
    struct TCount {
        std::int32_t Fits = 0;
        std::int32_t Keeps = 0;
    };
    using TFits = std::function<TCount(std::int32_t bulls, std::int32_t cows)>;

    TCorrectRowDlg(std::int32_t row, std::int32_t length, std::int32_t bulls, std::int32_t cows,
                   TFits fits, QWidget* parent = nullptr);

    // Shows the dialog modally at `place`; true when the user chose a score
    // that leaves patterns, which Bulls() and Cows() then hold.
    bool ShowModal(const TBoardPlace& place);
    std::int32_t Bulls() const;
    std::int32_t Cows() const;

    // ---- Controls ----
    QSpinBox* BullsEdit = nullptr;
    QSpinBox* CowsEdit = nullptr;
    QLabel* FitsLbl = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    void FocusFirst() override;

private:
    void Recount();

    TFits fits_;
};

}  // namespace zembra::ui
