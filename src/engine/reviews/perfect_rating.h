#pragma once
// Each guess of a game against perfect play: the expected guesses to finish
// with this guess and perfect play after it, against the least any guess
// needs, under the any-pattern rule and under the fitting-only rule; and
// the luck of its score, the group it left against the guess's average
// group. Exact where the search proves it within the review's budget,
// bounded where not.

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "game/pattern.h"
#include "game/table_view.h"
#include "reviews/score_review.h"
#include "search/perfect_play.h"

namespace zembra {

// Positions of more patterns than this are not rated: their search would
// not settle within a review and its greedy bound alone takes too long.
inline constexpr std::int32_t PerfectRatingLimit = 5040;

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

struct TPerfectRatingOptions {
    std::int32_t Threads = 1;
    std::chrono::steady_clock::duration Budget = PerfectReviewBudget;
};

// Rates `rows` (each a guess and its true score) against the entries of
// `table` at its length, 3 to 6; one result per row, in row order. Rows
// after a score no pattern can give, and rows of more than
// PerfectRatingLimit patterns, are not rated. The budget is shared out
// among the rows still to rate, and within a row among its four searches.
std::vector<TPerfectRating> RatePerfectPlay(TTableView table, std::span<const TReviewRow> rows,
                                            const TPerfectRatingOptions& options = {});

}  // namespace zembra
