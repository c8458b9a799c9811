#pragma once
// TGuessReview: the review of the user's guesses at the end of a Seeker or
// Both game, on the board and, with hints shown, in the status log. It is
// worked out off the window's thread (TGuessReviewJob) and applied when it
// arrives, after the game's last log line.

#include "play/guess_review_job.h"

namespace zembra {
class TGameEngine;
}

namespace zembra::ui {

class TGameView;

class TGuessReview {
public:
    TGuessReview(const TGameEngine& engine, TGameView& view);

    // Starts the review of the game's scored rows; a review still to come
    // from an earlier game is dropped.
    void Show();

private:
    const TGameEngine& engine_;
    TGameView& view_;
    TGuessReviewJob job_;
};

}  // namespace zembra::ui
