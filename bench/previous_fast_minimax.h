#pragma once
// The game's fast minimax as it was before the symmetry cut and the tighter
// block step, for the benchmarks' ratios only.

#include <cstdint>
#include <span>

#include "core/pattern.h"
#include "game/game_engine.h"
#include "search/candidate_planes.h"
#include "search/shared_best.h"

namespace zembra::bench::previous {

// The same choice as FastMinimaxChoice, by the earlier block step on every
// guess of the list; `threads` threads, the caller's one included.
std::int32_t PreviousFastMinimaxChoice(const TGameEngine& engine,
                                       std::span<const std::int32_t> eligible,
                                       std::int32_t threads);

// The earlier block step: one guess against the whole list.
std::int32_t PreviousLargestCounterWithin(const TCandidatePlanes& planes, const TPattern& guess,
                                          const TSharedBest& best, std::uint32_t position);

// The earlier thread rule: one more thread per 2^22 score pairs.
std::int32_t PreviousMinimaxThreadsFor(std::size_t n, std::int32_t cap);

}  // namespace zembra::bench::previous
