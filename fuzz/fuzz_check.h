#pragma once
// The check the fuzz targets of the engine share: it stops the run on the
// first failure.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace zembra::fuzz {

// Ends the run with `what` when `ok` is false, so that libFuzzer keeps the input.
inline void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
}

// One side (a host and an engine, as TSide holds them) per length from 3 and
// repeat rule, its table built once at first use; each input sets its state
// afresh. `Lengths` is how many lengths from 3 the target plays.
template <typename TSide, std::size_t Lengths>
TSide& BuiltSide(std::int32_t length, bool repeats) {
    static std::array<std::unique_ptr<TSide>, 2 * Lengths> sides;
    auto& side = sides[static_cast<std::size_t>((length - 3) * 2 + (repeats ? 1 : 0))];
    if (!side) {
        side = std::make_unique<TSide>();
        side->Host.Repeats = repeats;
        side->Engine.ApplyPatternLength(length);
        side->Engine.BuildCandidates(side->Engine.TableSize);
    }
    return *side;
}

}  // namespace zembra::fuzz
