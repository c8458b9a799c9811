#include "search/block_scorer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// The step runs in two builds, picked when the program loads: one for
// processors with 256-bit vector units (AVX2), one for every other x86-64
// processor (SSE2). Both come from block_step_code.inc, compiled twice.
#define ZEMBRA_INLINE [[gnu::always_inline]] inline

namespace zembra {

namespace {

// One byte per candidate of a block (a GCC and Clang vector type, which the
// compiler maps onto the vector unit the function is built for).
typedef std::uint8_t TLanes __attribute__((vector_size(PlaneBlock)));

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
    // Groups of equal size; a key counted twice over is counted into the
    // spare counter the second time.
    static constexpr std::size_t Size = (KeyCount() + Count - 1) / Count;

    static constexpr std::array<std::array<std::uint8_t, Size>, Count> Make() {
        std::size_t count = 0;
        const auto keys = Collect(count);
        std::array<std::array<std::uint8_t, Size>, Count> groups{};
        for (std::size_t k = 0; k < Count * Size; ++k)
            groups[k / Size][k % Size] = keys[std::min(k, count - 1)];
        return groups;
    }
    static constexpr auto Groups = Make();
    // Whether the group entry counts into its key's counter (false for the
    // repeats that fill the last group).
    static constexpr std::array<std::array<bool, Size>, Count> MakeCounted() {
        std::size_t count = 0;
        Collect(count);
        std::array<std::array<bool, Size>, Count> counted{};
        for (std::size_t k = 0; k < Count * Size; ++k) counted[k / Size][k % Size] = k < count;
        return counted;
    }
    static constexpr auto Counted = MakeCounted();
};

// The guess as the block step uses it: its digits, and its distinct digit
// values with how often each occurs.
struct TGuessPlan {
    std::array<std::uint8_t, MaxPatternLength> Digits{};
    std::array<std::uint8_t, MaxPatternLength> Values{};
    std::array<std::uint8_t, MaxPatternLength> Counts{};
    int Distinct = 0;

    TGuessPlan(const TPattern& guess, int length) {
        for (int i = 0; i < length; ++i) {
            const std::uint8_t digit = guess[static_cast<std::size_t>(i)];
            Digits[static_cast<std::size_t>(i)] = digit;
            const auto last = Values.begin() + Distinct;
            const auto found = std::find(Values.begin(), last, digit);
            if (found == last) {
                Values[static_cast<std::size_t>(Distinct)] = digit;
                Counts[static_cast<std::size_t>(Distinct++)] = 1;
            } else {
                ++Counts[static_cast<std::size_t>(found - Values.begin())];
            }
        }
    }
};

#if defined(__GNUC__) && defined(__x86_64__)
#define ZEMBRA_BLOCK_STEP_DISPATCH 1
#endif

namespace baseline {
#include "search/block_step_code.inc"
}  // namespace baseline

#if defined(ZEMBRA_BLOCK_STEP_DISPATCH)
// GCC takes the instruction set from its target pragma; Clang ignores that
// pragma and takes it from a target attribute pushed onto every function.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
namespace avx2 {
#define ZEMBRA_BLOCK_STEP_AVX2 1
#include "search/block_step_code.inc"
#undef ZEMBRA_BLOCK_STEP_AVX2
}  // namespace avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

bool HasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#endif

}  // namespace

std::int32_t LargestCounterWithin(const TCandidatePlanes& planes, const TPattern& guess,
                                  const TSharedBest& best, std::uint32_t position) {
#if defined(ZEMBRA_BLOCK_STEP_DISPATCH)
    if (HasAvx2()) return avx2::LargestCounterWithin(planes, guess, best, position);
#endif
    return baseline::LargestCounterWithin(planes, guess, best, position);
}

}  // namespace zembra
