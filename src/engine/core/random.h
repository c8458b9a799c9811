#pragma once
// The program's one uniform pseudo-random generator.

#include <cstdint>

namespace zembra {

// A uniform integer in 0 .. n - 1; 0 when n is 1 or less.
std::int32_t Random(std::int32_t n);

// Seeds the generator from the clock (done at start-up).
void Randomize();

// Seeds the generator with a fixed value, for reproducible runs and tests.
void RandSeed(std::uint64_t seed);

}  // namespace zembra
