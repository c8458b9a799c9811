#pragma once
// Each guess of a game against perfect play: the expected guesses to finish
// with this guess and perfect play after it, against the least any guess
// needs, under the any-pattern rule and under the fitting-only rule; and
// the luck of its score, the group it left against the guess's average
// group. Exact where the search proves it within the review's budget,
// bounded where not.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/pattern.h"
#include "core/table_view.h"
#include "reviews/score_review.h"
#include "search/perfect_play.h"

namespace zembra {

// Positions of more patterns than this, or whose patterns times the
// table's exceed PerfectRatingPairs, are not rated: their search would not
// settle within a review, and a single step of it (every guess of the
// table scored against every pattern) or its greedy bound alone would take
// longer than the review may. At 4 digits every position but the whole
// table with repeats is rated; at 5 digits up to 504 patterns, at 6 up to 50.
inline constexpr std::int32_t PerfectRatingLimit = 5040;
inline constexpr std::int64_t PerfectRatingPairs = std::int64_t{5040} * 10000;

// The whole review's budget: about 3 seconds a game, shared among the rows.
inline constexpr std::chrono::milliseconds PerfectReviewBudget{3000};

// One rule's rating of a guess. Totals are over the Before patterns, so
// that the averages are the totals divided by Before.
struct TRuleRating {
    // |S| E(g, S): this guess, then perfect play.
    TPerfectBounds Guess;
    // |S| V(S): the best guess, then perfect play; its table index and
    // pattern (where exact, the first perfect guess in table order; where
    // not, the guess of the best strategy found).
    TPerfectBounds Best;
    std::int32_t BestIndex = -1;
    TPattern BestPattern{};
    // Whether the guess is proven as good as the best: Δ = 0.
    bool Perfect() const { return Guess.Upper <= Best.Lower; }
    bool operator==(const TRuleRating&) const = default;
};

struct TPerfectRating {
    bool Rated = false;
    std::int32_t Before = 0;
    TRuleRating Any;
    // Under the fitting-only rule the guess is rated only where it was one
    // of the Before patterns (Fits); the best is rated always.
    bool Fits = false;
    TRuleRating Fitting;
    // Luck: the group its score left, against the guess's average group
    // (the sum of the squared group sizes, over Before).
    std::int32_t After = 0;
    std::int64_t SquaredGroups = 0;
    bool operator==(const TPerfectRating&) const = default;
};

// Progress: called on the rating's thread after each row, with the rows
// done so far (of all the rows given). Cancel: set from another thread, it
// ends the rating; the rows not yet reached are left unrated.
struct TPerfectRatingOptions {
    std::int32_t Threads = 1;
    std::chrono::steady_clock::duration Budget = PerfectReviewBudget;
    std::function<void(std::int32_t rowsDone)> Progress{};
    const std::atomic<bool>* Cancel = nullptr;
};

// Rates `rows` (each a guess and its true score) against the entries of
// `table` at its length, 3 to 6; one result per row, in row order. Rows
// after a score no pattern can give, and rows of more patterns than the
// limits above, are not rated. The budget is shared out
// among the rows still to rate, and within a row among its four searches.
std::vector<TPerfectRating> RatePerfectPlay(TTableView table, std::span<const TReviewRow> rows,
                                            const TPerfectRatingOptions& options = {});

}  // namespace zembra
