#pragma once
// The best guess of a whole table against a list of candidates: of every
// pattern of the table, listed or not, the one whose largest group of the
// candidates (grouped by their score against it, bulls and cows) is the
// smallest. Scored as the fast minimax scores its guesses: on the block
// planes of the candidates, with early abandoning, only the class leaders
// of the candidates' symmetry among the table's patterns, spread over
// worker threads.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/table_view.h"
#include "search/list_patterns.h"

namespace zembra {

// A table's patterns as guesses, laid out once for any number of choices
// against lists of its entries (a review's rows share them).
class TTableGuesses {
public:
    // The table holds digits 0 to 9 at a length of 3 to 6; it must outlive
    // this object.
    explicit TTableGuesses(TTableView table);

    TTableView Table() const { return table_; }
    // Whether the table holds every pattern of its length, or every one of
    // distinct digits, in table order: every relabelling of digits and
    // rearrangement of slots then maps it onto itself, so a class of
    // guesses alike under the candidates' symmetry has all its members in
    // the table, its first one included. Only then are the guesses cut.
    bool Closed() const { return patterns_.has_value(); }
    // The table's patterns for the choice of class leaders; only when
    // Closed().
    const TListPatterns& Patterns() const { return *patterns_; }

private:
    TTableView table_;
    std::optional<TListPatterns> patterns_;
};

// A guess of the table and the largest group any score of it leaves.
struct TTableChoice {
    std::int32_t Index = -1;
    std::int32_t Largest = 0;
    bool operator==(const TTableChoice&) const = default;
};

// The table index of the guess whose largest group of the candidates in
// `candidates` (table indices in table order, each once) is the smallest,
// the first in table order on a tie, with that group's size; {-1, 0} for
// an empty list. The groups are those of the true scores: unlike the
// strongest level's counters, 0 bulls and Length cows is a group apart
// from 1 bull and 0 cows. `known`, when its index is not -1, is a guess of
// the table with its true largest group (such as the strongest level's
// choice), which bounds the scans from the start. Uses up to `threads`
// threads, the caller's included, of the process's shared helpers.
TTableChoice BestGuessOfTable(const TTableGuesses& guesses,
                              std::span<const std::int32_t> candidates, std::int32_t threads,
                              TTableChoice known = {});

}  // namespace zembra
