#pragma once
// The review of the user's scores when no pattern fits them all: which single
// rows, wrongly scored, would explain it, and what each of them could have
// been scored instead; failing that, which pairs of rows; failing that, the
// finding that three or more scores are wrong.
//
// Every row is judged by the exact score, over the whole table of the game,
// whatever rule the level's own elimination used.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/pattern.h"

namespace zembra {

// One scored guess: the guess's pattern and the score the user gave it.
struct TReviewRow {
    TPattern Guess{};
    std::int32_t Bulls = 0;
    std::int32_t Cows = 0;
};

// Another score that a suspect row could have had, and the number of table
// patterns that would then fit every row.
struct TScoreAlternative {
    std::int32_t Bulls = 0;
    std::int32_t Cows = 0;
    std::int32_t Fits = 0;
    bool operator==(const TScoreAlternative&) const = default;
};

// A row that, alone wrongly scored, explains why no pattern is left. Row is
// 1-based: row k is the k-th of the reviewed rows (the board's row k when
// the rows come from a game).
struct TSuspectRow {
    std::int32_t Row = 0;
    std::int32_t Fits = 0;                        // patterns that fit every other row
    std::vector<TScoreAlternative> Alternatives;  // by bulls, then cows
    bool operator==(const TSuspectRow&) const = default;
};

// Two rows that, both wrongly scored, explain it (First < Second, 1-based).
struct TSuspectPair {
    std::int32_t First = 0;
    std::int32_t Second = 0;
    std::int32_t Fits = 0;  // patterns that fit every row but these two
    bool operator==(const TSuspectPair&) const = default;
};

struct TScoreReview {
    // Patterns that fit every row. The rows are reviewed only when this is 0:
    // otherwise no score need be wrong, and the lists below stay empty.
    std::int32_t FitAll = 0;
    // For each row (index 0 for row 1): the patterns that fit every other row.
    std::vector<std::int32_t> FitsWithout;
    // The rows whose removal leaves at least one pattern, in row order.
    std::vector<TSuspectRow> Suspects;
    // Only when no single row is a suspect: the pairs whose removal leaves
    // at least one pattern, in row order.
    std::vector<TSuspectPair> Pairs;
    // No single row and no pair explains it.
    bool ThreeOrMoreWrong = false;
    bool operator==(const TScoreReview&) const = default;
};

// Reviews `rows` against every entry of `table` (its Eligible flags are not
// read) at `length` digits, 3 to 6. The table and the guesses hold digits 0
// to 9, as every table entry does. A score that no pattern can give
// (negative, or more bulls and cows than digits) is kept as entered: no
// pattern agrees with it.
//
// Cost: one pass over the table marks, for every row at once, the entries
// that agree with it; the rest works on those marks as bit sets, through
// prefix and suffix intersections.
TScoreReview ReviewScores(std::span<const TCandidate> table, std::int32_t length,
                          std::span<const TReviewRow> rows);

// "If this score were 1 bull and 2 cows, 3 patterns would fit".
std::string AlternativeLine(const TScoreAlternative& alternative);
// The lines of a suspect row, one per alternative score.
std::vector<std::string> SuspectLines(const TSuspectRow& suspect);
// The review for the status log: a heading, then each suspect with its
// alternatives, or the pairs, or the finding that three or more scores are
// wrong. Empty when some pattern fits every row.
std::vector<std::string> ReviewLines(const TScoreReview& review, std::span<const TReviewRow> rows,
                                     std::int32_t length);

}  // namespace zembra
