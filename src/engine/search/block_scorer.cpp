#include "search/block_scorer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "game/pattern_length.h"
#include "simd/vector_lanes.h"

namespace zembra {

namespace {

// A block of the planes is one vector of lanes.
static_assert(PlaneBlock == LaneCount);

// Blocks scanned between two looks at the counters; below 256, so that a
// byte lane never overflows within a chunk.
constexpr std::size_t ChunkBlocks = 128;
constexpr std::size_t CounterCount = 37;

// Bulls * (Length - 1) + common digits is bulls * Length + cows: the
// counter index of the answer. Only some keys occur. All but the key of a
// full score are counted, in groups small enough that a group's lane
// counters and the keys they look for stay in the vector registers; the
// full score's counter is what the block's other lanes leave.
template <int Length>
struct TKeyGroups {
    // Seven lane counters, seven wanted keys and the block's keys fill 15 of
    // the 16 vector registers of an AVX2 processor.
    static constexpr std::size_t MaxGroupSize = 7;
    static constexpr std::uint8_t FullKey = Length * (Length - 1) + Length;

    static constexpr std::array<std::uint8_t, CounterCount> Collect(std::size_t& count) {
        std::array<bool, CounterCount> seen{};
        for (int bulls = 0; bulls <= Length; ++bulls) {
            for (int common = bulls; common <= Length; ++common) {
                if (bulls == Length - 1 && common == Length)
                    continue;  // the last digit would be a bull
                seen[static_cast<std::size_t>(bulls * (Length - 1) + common)] = true;
            }
        }
        seen[FullKey] = false;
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
    // Groups of equal size, filled up with a key that no pair gives.
    static constexpr std::size_t Size = (KeyCount() + Count - 1) / Count;
    static constexpr std::uint8_t UnusedKey = 0xFE;

    static constexpr std::array<std::array<std::uint8_t, Size>, Count> Make() {
        std::size_t count = 0;
        const auto keys = Collect(count);
        std::array<std::array<std::uint8_t, Size>, Count> groups{};
        for (std::size_t k = 0; k < Count * Size; ++k)
            groups[k / Size][k % Size] = k < count ? keys[k] : UnusedKey;
        return groups;
    }
    static constexpr auto Groups = Make();
    // Each group's counts are summed into one vector of counters.
    static_assert(Size <= std::tuple_size_v<TLaneOctet>);
    // The padding's counter is the first.
    static_assert(Groups[0][0] == 0);
};

#define ZEMBRA_VECTOR_KERNEL "search/block_step_code.inc"
#include "simd/each_vector_unit.inc"

}  // namespace

std::int32_t LargestCounterWithin(const TCandidatePlanes& planes, const TPattern& guess,
                                  const TSharedBest& best, std::uint32_t position) {
    return ZEMBRA_VECTOR_CALL(LargestCounterWithin, planes, guess, best, position);
}

}  // namespace zembra
