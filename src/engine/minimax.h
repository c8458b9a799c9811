#pragma once
// The strongest level's guess choice by its plain rule: the candidate whose
// worst answer leaves the fewest candidates, every pair scored with
// ScorePattern. This is the reference that the game's fast choice
// (FastMinimaxChoice) is measured and cross-checked against.

#include <cstdint>
#include <span>

#include "game_engine.h"

namespace zembra {

// A candidate is preferred only while its largest counter is below this bound.
inline constexpr std::int32_t MinimaxBound = 9999;

// Chooses among the table indices in `eligible` (in table order). Each one is
// scored against every listed pattern, itself included, and the answers are
// counted in 37 counters indexed bulls * PatternLength + cows; that index is
// shared by some answers (0 bulls with PatternLength cows and 1 bull with 0
// cows), which is intended. The first index, in list order, whose largest
// counter is the smallest below `bound` wins; when no index gets below
// `bound`, the first with the smallest largest counter wins instead. Returns
// -1 only for an empty list.
// The largest of the 37 counters of candidate g over the listed patterns.
std::int32_t LargestCounter(const TGameEngine& engine, std::span<const std::int32_t> eligible, std::int32_t g);

std::int32_t MinimaxChoice(const TGameEngine& engine, std::span<const std::int32_t> eligible,
                           std::int32_t bound = MinimaxBound);

}  // namespace zembra
