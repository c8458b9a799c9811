// The game's block step as it was before the tighter one, kept for the
// benchmarks only: every new figure is also given as a ratio to the earlier
// fast path, measured in the same run. Built as before, at -O2.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "core/guess_plan.h"
#include "previous_fast_minimax.h"
#include "simd/vector_lanes.h"

// The step runs in two builds, picked when the program loads: one for
// processors with 256-bit vector units, one for every other x86-64 processor.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__AVX2__)
#define ZEMBRA_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define ZEMBRA_VECTOR_CLONES
#endif
#define ZEMBRA_INLINE [[gnu::always_inline]] inline

namespace zembra::bench::previous {

namespace {

// The block of the earlier step: 32 lanes, within the planes' blocks.
constexpr std::size_t PreviousBlock = 32;
static_assert(PlaneBlock % PreviousBlock == 0);

// One byte per candidate of a block (a GCC and Clang vector type, which the
// compiler maps onto the vector unit the function is built for).
typedef std::uint8_t TLanes __attribute__((vector_size(PreviousBlock)));

// Blocks scanned between two looks at the counters; below 256, so that a
// byte lane never overflows within a chunk.
constexpr std::size_t ChunkBlocks = 128;
constexpr std::size_t CounterCount = 37;
// A key that no pair gives; its lane counts go to the spare counter.
constexpr std::uint8_t UnusedKey = 0xFE;
constexpr std::size_t SpareCounter = CounterCount;

// Bulls * (Length - 1) + common digits is bulls * Length + cows: the
// counter index of the answer. Only some keys occur; they are counted in a
// few groups of lane counters that fit in the vector registers.
template <int Length>
struct TKeyGroups {
    static constexpr std::size_t MaxGroupSize = 10;

    static constexpr std::array<std::uint8_t, CounterCount> Collect(std::size_t& count) {
        std::array<bool, CounterCount> seen{};
        for (int bulls = 0; bulls <= Length; ++bulls) {
            for (int common = bulls; common <= Length; ++common) {
                if (bulls == Length - 1 && common == Length)
                    continue;  // the last digit would be a bull
                seen[static_cast<std::size_t>(bulls * (Length - 1) + common)] = true;
            }
        }
        std::array<std::uint8_t, CounterCount> keys{};
        count = 0;
        for (std::size_t key = 0; key < CounterCount; ++key) {
            if (seen[key]) keys[count++] = static_cast<std::uint8_t>(key);
        }
        return keys;
    }
    static constexpr std::size_t KeyCount() {
        std::size_t count = 0;
        Collect(count);
        return count;
    }

    static constexpr std::size_t Count = (KeyCount() + MaxGroupSize - 1) / MaxGroupSize;
    static constexpr std::size_t Size = (KeyCount() + Count - 1) / Count;

    static constexpr std::array<std::array<std::uint8_t, Size>, Count> Make() {
        std::size_t count = 0;
        const auto keys = Collect(count);
        std::array<std::array<std::uint8_t, Size>, Count> groups{};
        for (std::size_t k = 0; k < Count * Size; ++k) {
            groups[k / Size][k % Size] = k < count ? keys[k] : UnusedKey;
        }
        return groups;
    }
    static constexpr auto Groups = Make();
};

// The guess as the block step uses it: the game's own plan.
using ::zembra::TGuessPlan;

// Vectors pass by reference: a vector argument or result would change the
// calling convention between the two builds.
ZEMBRA_INLINE void Load(TLanes& lanes, const std::uint8_t* at) {
    std::memcpy(&lanes, at, sizeof lanes);
}

ZEMBRA_INLINE void Splat(TLanes& lanes, std::uint8_t value) { lanes = TLanes{} + value; }

ZEMBRA_INLINE std::int32_t LaneSum(const TLanes& lanes) {
    std::int32_t sum = 0;
    for (std::size_t lane = 0; lane < PreviousBlock; ++lane) sum += lanes[lane];
    return sum;
}

// The counter index of every candidate of `blocks` blocks from entry `first`.
template <int Length>
ZEMBRA_INLINE void ComputeKeys(const TCandidatePlanes& planes, const TGuessPlan& plan,
                               std::size_t first, std::size_t blocks, TLanes* keys) {
    std::array<TLanes, Length> digits;
    std::array<const std::uint8_t*, Length> digitPlanes;
    for (int i = 0; i < Length; ++i) {
        Splat(digits[i], plan.Digits[static_cast<std::size_t>(i)]);
        digitPlanes[i] = planes.DigitPlane(i) + first;
    }
    std::array<TLanes, Length> counts;
    std::array<const std::uint8_t*, Length> countPlanes;
    for (int k = 0; k < plan.Distinct; ++k) {
        Splat(counts[k], plan.Counts[static_cast<std::size_t>(k)]);
        countPlanes[k] = planes.CountPlane(plan.Values[static_cast<std::size_t>(k)]) + first;
    }
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t at = b * PreviousBlock;
        TLanes bulls{};
        TLanes lanes;
        for (int i = 0; i < Length; ++i) {
            Load(lanes, digitPlanes[i] + at);
            bulls -= (TLanes)(lanes == digits[i]);
        }
        TLanes key = bulls;
        for (int w = 1; w < Length - 1; ++w) key += bulls;
        for (int k = 0; k < plan.Distinct; ++k) {
            Load(lanes, countPlanes[k] + at);
            key += lanes < counts[k] ? lanes : counts[k];
        }
        keys[b] = key;
    }
}

// Adds to the counters how many lanes of `blocks` key blocks hold each key
// of `group`.
template <std::size_t Size>
ZEMBRA_INLINE void CountKeys(const TLanes* keys, std::size_t blocks,
                             const std::array<std::uint8_t, Size>& group, std::int32_t* counters) {
    std::array<TLanes, Size> wanted;
    std::array<TLanes, Size> hits{};
    for (std::size_t j = 0; j < Size; ++j) Splat(wanted[j], group[j]);
    for (std::size_t b = 0; b < blocks; ++b) {
        const TLanes key = keys[b];
        for (std::size_t j = 0; j < Size; ++j) hits[j] -= (TLanes)(key == wanted[j]);
    }
    for (std::size_t j = 0; j < Size; ++j) {
        counters[group[j] == UnusedKey ? SpareCounter : group[j]] += LaneSum(hits[j]);
    }
}

template <int Length>
ZEMBRA_INLINE std::int32_t Scan(const TCandidatePlanes& planes, const TPattern& guess,
                                const TSharedBest& best, std::uint32_t position) {
    const TGuessPlan plan(guess, Length);
    // Every padding entry scores 0 bulls and 0 common digits: counter 0.
    std::array<std::int32_t, CounterCount + 1> counters{};
    counters[0] = -planes.PaddingCount();
    alignas(PreviousBlock) TLanes keys[ChunkBlocks];
    const std::size_t totalBlocks = planes.Padded() / PreviousBlock;
    std::int32_t largest = 0;
    for (std::size_t first = 0; first < totalBlocks; first += ChunkBlocks) {
        const std::size_t blocks = std::min(ChunkBlocks, totalBlocks - first);
        ComputeKeys<Length>(planes, plan, first * PreviousBlock, blocks, keys);
        for (const auto& group : TKeyGroups<Length>::Groups)
            CountKeys(keys, blocks, group, counters.data());
        largest = *std::max_element(counters.begin(), counters.begin() + CounterCount);
        if (largest >= best.LimitFor(position)) return -1;
    }
    return largest;
}

}  // namespace

ZEMBRA_VECTOR_CLONES
std::int32_t PreviousLargestCounterWithin(const TCandidatePlanes& planes, const TPattern& guess,
                                          const TSharedBest& best, std::uint32_t position) {
    switch (planes.Length()) {
        case 3:
            return Scan<3>(planes, guess, best, position);
        case 4:
            return Scan<4>(planes, guess, best, position);
        case 5:
            return Scan<5>(planes, guess, best, position);
        default:
            return Scan<6>(planes, guess, best, position);
    }
}

}  // namespace zembra::bench::previous
