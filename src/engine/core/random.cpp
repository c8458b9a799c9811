#include "core/random.h"

#include <chrono>
#include <random>

namespace zembra {

namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{0};
    return generator;
}
}  // namespace

std::int32_t Random(std::int32_t n) {
    if (n <= 1) return 0;
    std::uniform_int_distribution<std::int32_t> pick(0, n - 1);
    return pick(Generator());
}

void Randomize() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Generator().seed(static_cast<std::uint64_t>(now));
}

void RandSeed(std::uint64_t seed) { Generator().seed(seed); }

}  // namespace zembra
