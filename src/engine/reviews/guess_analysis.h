#pragma once
// The review of a game's guesses: for every guess, the patterns that were
// still possible before it, how its scores split them, what its own score
// left, whether it could have been the pattern, the guess the strongest
// level would have made in its place, and the best guess of the whole
// table, which need not have been a possible pattern.
//
// Every row is judged by the exact rule over the whole table, the first
// row's score included, whatever the game's own elimination did.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/pattern.h"
#include "core/table_view.h"
#include "reviews/perfect_rating.h"
#include "reviews/score_review.h"

namespace zembra {

struct TGuessAnalysis {
    // Table patterns that fit every earlier row (the whole table at row 1).
    std::int32_t Before = 0;
    // Those patterns grouped by their score against this guess: the number
    // of groups and the size of the largest.
    std::int32_t Groups = 0;
    std::int32_t Largest = 0;
    // The group of this row's own score: the Before of the next row.
    std::int32_t After = 0;
    // Whether the guess was one of the Before patterns.
    bool Possible = false;
    // When not: the first earlier row (1-based) whose guess scores otherwise
    // against this one, and that score. 0 when every earlier row agrees, as
    // for a guess that is no pattern of the table.
    std::int32_t ContradictedBy = 0;
    std::int32_t WouldBulls = 0;
    std::int32_t WouldCows = 0;
    // When 1 <= Before <= StrongestGuessLimit: the strongest level's choice
    // with exactly the Before patterns eligible (its table index and
    // pattern), and the largest group any score of it leaves of them.
    bool HasStrongest = false;
    std::int32_t StrongestIndex = -1;
    TPattern Strongest{};
    std::int32_t StrongestLargest = 0;
    // With the strongest guess: the best guess of the whole table, the
    // pattern of the table (the game's length and repeat rule), possible or
    // not, whose largest group of the Before patterns is the smallest, the
    // first in table order on a tie; its table index, pattern and that
    // largest group, and whether it was one of the Before patterns. The
    // groups are those of the true scores, as for Largest: BestLargest is
    // at most StrongestLargest, and at most Largest where the guess is a
    // pattern of the table.
    bool HasBestOfTable = false;
    std::int32_t BestIndex = -1;
    TPattern Best{};
    std::int32_t BestLargest = 0;
    bool BestPossible = false;
    // The guess against perfect play, where the options ask for it.
    TPerfectRating Perfect;
    bool operator==(const TGuessAnalysis&) const = default;
};

// How the strongest guess is chosen: by the game's own fast path on
// `Threads` threads (the caller's included), or by the plain rule. The best
// guess of the table is always found by the fast path, on `Threads`
// threads.
// With RatePerfectPlay, each row is also rated against perfect play
// (RatePerfectPlay on `Threads` threads within `PerfectBudget`), with its
// progress as TPerfectRatingOptions has it. `Cancel`, set from another
// thread, ends the analysis between rows and the rating as it ends its
// own: the results then stop short, or go unrated, from where it ended.
struct TAnalysisOptions {
    std::int32_t Threads = 1;
    bool LiteralReference = false;
    bool RatePerfectPlay = false;
    std::chrono::steady_clock::duration PerfectBudget = PerfectReviewBudget;
    std::function<void(std::int32_t rowsDone)> PerfectProgress{};
    const std::atomic<bool>* Cancel = nullptr;
};

// Analyses `rows` (each a guess and its true score) against the entries of
// `table` (their Eligible flags are not read) at its length, 3 to 6. The
// table and the guesses hold digits 0 to 9. A score no pattern can give
// leaves nothing for the rows after it. One result per row, in row order.
//
// Cost: one pass per row over the patterns still possible (the whole table
// for row 1), and per row with at most StrongestGuessLimit of them one
// strongest-level choice and one choice among every pattern of the table
// (the class leaders of their symmetry scored against them on block planes).
std::vector<TGuessAnalysis> AnalyseGuesses(TTableView table, std::span<const TReviewRow> rows,
                                           const TAnalysisOptions& options = {});

}  // namespace zembra
