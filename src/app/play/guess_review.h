#pragma once
// TGuessReview: the review of the user's guesses at the end of a Seeker or
// Both game, and at the end of a Hider game of the user's own guesses and
// the computer's rating against perfect play, on the board and, with hints
// shown, in the status log. It is worked out off the window's thread
// (TGuessReviewJob), counted on the board while it runs, and applied when
// it arrives, after the game's last log line.

#include <QStringList>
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
    // Row k's lines of its rating against perfect play.
    using TRated = std::function<void(std::int32_t k, const QStringList& lines)>;

    TGuessReview(const TGameEngine& engine, TGameView& view);

    // Starts the review of the game's scored rows; a review still to come
    // from an earlier game is dropped.
    void Show();
    // The same at the end of a Hider game over its first `scoredRows` rows,
    // those the game has scored: the rows `own` picks, the user's
    // own guesses among the computer's, get the review a Seeker game gives
    // (each row's review and its line of the status log); every other
    // rated row, a guess of the computer's, gets its rating against perfect
    // play through `rated`. The status log then gives each rated row's
    // rating and the game's summary against perfect play.
    void ShowHider(std::int32_t scoredRows, const std::function<bool(std::int32_t k)>& own,
                   TRated rated);
    // Drops a review still to come and ends its search.
    void Cancel();

private:
    // Starts the review of `rows`; `shown[k]` tells whether row k + 1's
    // review is shown, every row's when it is empty; `rated` takes the
    // ratings of the others.
    void Start(const std::vector<TReviewRow>& rows, std::vector<bool> shown, TRated rated);
    // The review on the board and in the status log, as it arrives.
    void Apply(const std::vector<TGuessAnalysis>& analyses, const std::vector<TReviewRow>& rows,
               const std::vector<bool>& shown, const TRated& rated) const;

    const TGameEngine& engine_;
    TGameView& view_;
    TGuessReviewJob job_;
};

}  // namespace zembra::ui
