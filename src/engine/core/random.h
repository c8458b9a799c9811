#pragma once
// Uniform pseudo-random generators: the program's one generator, which the
// free functions below use, and any other an engine is given so that its
// games draw from a sequence of their own.

#include <cstdint>
#include <random>

namespace zembra {

class TRandom {
public:
    explicit TRandom(std::uint64_t seed = 0) : generator_(seed) {}

    // A uniform integer in 0 .. n - 1; 0 when n is 1 or less.
    std::int32_t Next(std::int32_t n);
    // Seeds the generator from the clock.
    void SeedFromClock();
    // Seeds the generator with a fixed value, for reproducible runs and tests.
    void Seed(std::uint64_t seed) { generator_.seed(seed); }

private:
    std::mt19937_64 generator_;
};

// The program's one generator, made at its first use with seed 0.
TRandom& ProgramRandom();

// Random(n), Randomize() and RandSeed(seed): Next, SeedFromClock and Seed of
// the program's generator.
std::int32_t Random(std::int32_t n);
void Randomize();
void RandSeed(std::uint64_t seed);

}  // namespace zembra
