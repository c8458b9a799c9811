#pragma once
// The inner step of the fast minimax: one guess scored against a whole list
// of candidates laid out in planes, a block of them at a time.

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/pattern.h"
#include "search/candidate_planes.h"
#include "search/shared_best.h"

namespace zembra {

// The largest of the 37 counters (bulls * Length + cows, the shared index
// included) of `guess` scored against every entry of `planes`; or -1 as soon
// as some counter reaches best.LimitFor(position), when the guess at that
// list position can no longer be chosen. The guess holds digits 0 to 9.
std::int32_t LargestCounterWithin(const TCandidatePlanes& planes, const TPattern& guess,
                                  const TSharedBest& best, std::uint32_t position);

// The guesses that LargestCountersWithin scores together in one group.
inline constexpr std::size_t GuessGroup = 4;

// The same for each of `guesses`, guesses[g] at list position positions[g],
// into largest[g]; positions and largest hold as many entries as guesses.
// The guesses are scored GuessGroup at a time: each part of the planes is
// scored against every guess of the group still in the running before the
// next part is read, so that it is read from the nearest cache and not
// once per guess.
void LargestCountersWithin(const TCandidatePlanes& planes, std::span<const TPattern> guesses,
                           std::span<const std::uint32_t> positions, const TSharedBest& best,
                           std::span<std::int32_t> largest);

}  // namespace zembra
