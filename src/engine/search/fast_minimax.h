#pragma once
// The strongest level's guess choice as the game runs it: the same guess as
// MinimaxChoice, always, computed on block encodings, with early abandoning
// and spread over worker threads.

#include <cstdint>
#include <span>

#include "core/table_view.h"

namespace zembra {

class TWorkerPool;

// Chooses among the table indices in `eligible` (in table order) exactly as
// MinimaxChoice does with its bound and the step that follows when no index
// gets below it: the result is always the first index whose largest counter
// is the smallest. Where relabelling digits or rearranging slots maps the
// list onto itself, only the first guess of each class is scored; the
// others have the same largest counter and come later. Uses up to `threads`
// threads (fewer when the work is small), the caller's one included: the
// process's shared helper threads (TWorkerPool::Shared), which have all left
// the choice when it returns. Where no helper is to be had, the caller's
// thread makes the whole choice. The entries hold digits 0
// to 9, as every table entry does. Returns -1 only for an empty list.
std::int32_t FastMinimaxChoice(TTableView table, std::span<const std::int32_t> eligible,
                               std::int32_t threads);

// The same choice where `eligible` holds as many entries as a table holding
// every pattern of its length (or every one of distinct digits) has
// patterns that score each row's score against the row's guess, less the
// rows' own guesses (the count the exact rule leaves): the list's symmetry
// is then read off the rows' guesses instead of being tested on the list.
// Every entry is checked to score each row's score, which with that count
// makes the list exactly that set; a list with an entry that does not gets
// its symmetry tested on the list itself. A list of fitting entries that
// are fewer than the set may get another guess than the rule's.
std::int32_t FastMinimaxChoice(TTableView table, std::span<const std::int32_t> eligible,
                               std::span<const TGuessRow> fitted, std::int32_t threads);

// The same choices with the helpers of `pool`.
std::int32_t FastMinimaxChoice(TWorkerPool& pool, TTableView table,
                               std::span<const std::int32_t> eligible, std::int32_t threads);
std::int32_t FastMinimaxChoice(TWorkerPool& pool, TTableView table,
                               std::span<const std::int32_t> eligible,
                               std::span<const TGuessRow> fitted, std::int32_t threads);

// The same choice with every guess of the list scored: no guess is left out
// for being symmetric to an earlier one. For cross-checks and measurements.
std::int32_t UnreducedMinimaxChoice(TTableView table, std::span<const std::int32_t> eligible,
                                    std::int32_t threads);

// The threads worth starting for a list of n candidates, at most `cap`: one
// for small lists, where starting threads costs more than it saves.
std::int32_t MinimaxThreadsFor(std::size_t n, std::int32_t cap);

// The same for a choice that scores `pairs` guess-candidate pairs.
std::int32_t MinimaxThreadsForPairs(std::size_t pairs, std::int32_t cap);

// The threads a choice given `cap` threads runs on, once the symmetry search
// has left `guesses` of the list's n candidates of `length` digits to score
// (0: no symmetry found, every guess scored).
std::int32_t MinimaxThreadsAfterCut(std::size_t guesses, std::size_t n, std::int32_t length,
                                    std::int32_t cap);

}  // namespace zembra
