#pragma once
// The strongest level's guess choice by its plain rule: the candidate whose
// worst answer leaves the fewest candidates, every pair scored with
// the plain scoring rule (ScorePair). This is the reference that the game's fast choice
// (FastMinimaxChoice) is measured and cross-checked against.

#include <cstdint>
#include <span>

#include "core/table_view.h"

namespace zembra {

// A candidate is preferred only while its largest counter is below this bound.
inline constexpr std::int32_t MinimaxBound = 9999;

// The largest of the 37 counters of candidate g scored against every listed
// pattern, itself included; the counters are indexed bulls * Length + cows,
// an index shared by some answers (0 bulls with Length cows and
// 1 bull with 0 cows), which is intended.
std::int32_t LargestCounter(TTableView table, std::span<const std::int32_t> eligible,
                            std::int32_t g);

// Chooses among the table indices in `eligible` (in table order): the first
// index, in list order, whose largest counter is the smallest below `bound`
// wins; when no index gets below `bound`, the first with the smallest
// largest counter wins instead. Returns -1 only for an empty list.
std::int32_t MinimaxChoice(TTableView table, std::span<const std::int32_t> eligible,
                           std::int32_t bound = MinimaxBound);

}  // namespace zembra
