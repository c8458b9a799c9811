#pragma once
// TCorrectRowDlg, "Correct this score": during a game in which the user keeps
// the pattern secret, a new score for one row already scored. It shows live
// how many patterns the computer's rule would then keep, and refuses a score
// that leaves none.

#include <QDialog>
#include <cstdint>
#include <functional>

#include "dialog_layout.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace zembra::ui {

class TCorrectRowDlg : public QDialog {
    Q_OBJECT
public:
    // `fits` counts the patterns left with the row scored (bulls, cows).
    using TFits = std::function<std::int32_t(std::int32_t bulls, std::int32_t cows)>;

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
    void showEvent(QShowEvent* event) override;

private:
    void Recount();

    TFits fits_;
    TBoardPlace place_;
};

}  // namespace zembra::ui
