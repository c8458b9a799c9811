#pragma once
// The inner step of the fast minimax: one guess scored against a whole list
// of candidates laid out in planes, a block of them at a time.

#include <cstdint>

#include "game/pattern.h"
#include "search/candidate_planes.h"
#include "search/shared_best.h"

namespace zembra {

// The largest of the 37 counters (bulls * Length + cows, the shared index
// included) of `guess` scored against every entry of `planes`; or -1 as soon
// as some counter reaches best.LimitFor(position), when the guess at that
// list position can no longer be chosen. The guess holds digits 0 to 9.
std::int32_t LargestCounterWithin(const TCandidatePlanes& planes, const TPattern& guess,
                                  const TSharedBest& best, std::uint32_t position);

}  // namespace zembra
