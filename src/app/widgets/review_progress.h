#pragma once
// The board's note that the review of a finished game is under way: a bar
// counting the guesses rated against perfect play ("Review: 2 of 5"), in
// fixed colours and with its own frame, so that it looks the same under any
// style or palette of the desktop.

#include <cstdint>

class QProgressBar;
class QWidget;

namespace zembra::ui {

// A hidden bar on `board`, above the column of guesses and clear of the
// first row at every length.
QProgressBar* MakeReviewProgress(QWidget* board);

// Shows `done` of `total` guesses rated (total > 0).
void ShowReviewCount(QProgressBar* bar, std::int32_t done, std::int32_t total);

}  // namespace zembra::ui
