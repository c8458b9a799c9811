/*
 * Draws uniform integers from a seedable generator, with free functions that share one
 * program-wide instance.
 */
#include "core/random.h"

#include <chrono>

namespace zembra {

std::int32_t TRandom::Next(std::int32_t n) {
    // Catches 0 and negative n, whose range would be reversed, and draws nothing, so the sequence
    // does not advance.
    if (n <= 1) return 0;
    std::uniform_int_distribution<std::int32_t> pick(0, n - 1);
    return pick(generator_);
}

void TRandom::SeedFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    generator_.seed(static_cast<std::uint64_t>(now));
}

TRandom& ProgramRandom() {
    static TRandom generator{0};
    return generator;
}

std::int32_t Random(std::int32_t n) { return ProgramRandom().Next(n); }

void Randomize() { ProgramRandom().SeedFromClock(); }

void RandSeed(std::uint64_t seed) { ProgramRandom().Seed(seed); }

}  // namespace zembra
