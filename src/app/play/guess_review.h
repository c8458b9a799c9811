#pragma once
// TGuessReview: the review of the user's guesses at the end of a Seeker or
// Both game, and of the user's own guesses in a Hider game, on the board
// and, with hints shown, in the status log. It is worked out off the
// window's thread (TGuessReviewJob) and applied when it arrives, after the
// game's last log line.

#include <cstdint>
#include <functional>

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
    // The same over every scored row, shown on the rows `own` picks only
    // (each row's review and its line of the status log, without the
    // summary of the whole game): the user's own guesses among the
    // computer's. Nothing when it picks no scored row.
    void ShowOwn(const std::function<bool(std::int32_t k)>& own);

private:
    // Starts the review; `shown[k]` tells whether row k + 1's review is
    // shown, every row's when it is empty.
    void Start(std::vector<bool> shown);

    const TGameEngine& engine_;
    TGameView& view_;
    TGuessReviewJob job_;
};

}  // namespace zembra::ui
