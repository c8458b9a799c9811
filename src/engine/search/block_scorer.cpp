#include "search/block_scorer.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <span>
#include <utility>

#include "core/guess_plan.h"
#include "core/pattern_length.h"
#include "simd/vector_lanes.h"
#include "simd/wide_lanes.h"

namespace zembra {

namespace {

// The planes hold whole blocks of every build's lanes.
static_assert(PlaneBlock % LaneCount == 0);
#if defined(ZEMBRA_AVX2_BUILD)
static_assert(PlaneBlock % WideLaneCount == 0);
#endif

// Entries scanned between two looks at the counters: a chunk's planes (up
// to 16 bytes an entry) stay in a first-level cache of 32 KB or more while
// every guess of a group is scored against them. Its blocks are at most
// MostChunkBlocks, so that a byte lane never overflows within a chunk.
constexpr std::size_t ChunkEntries = 2048;
constexpr std::size_t MostChunkBlocks = 255;
constexpr std::size_t CounterCount = 37;

// Bulls * (Length - 1) + common digits is bulls * Length + cows: the
// counter index of the answer. Only some keys occur. All but the key of a
// full score are counted; the full score's counter is what the other
// counters leave.
//
// The lanes hold the keys plus KeyBias. Keys below 16 then stand at 112 to
// 127, every other key at 128 or more; less 128, keys 16 to 31 stand at 0 to
// 15 and the others below 0 or (at 6 digits only) at 16 or more. So one
// vpshufb on a table of 16 bytes counts two keys of one such range: the
// table holds 1 at the first key's place and 16 at the second's, and the
// lane counts of both grow in the two halves of a byte, 15 blocks at a time.
// A key's place in these tables is its place in Keys, each octet of which is
// summed into one vector of counters.
template <int Length>
struct TKeyTables {
    static constexpr std::uint8_t FullKey = Length * (Length - 1) + Length;
    static constexpr std::uint8_t KeyBias = 112;
    static constexpr std::uint8_t HighKeys = 16;
    // A key that no pair gives, at the places no key takes.
    static constexpr std::uint8_t UnusedKey = 0xFE;

    // The counted keys, in increasing order.
    static constexpr std::array<std::uint8_t, CounterCount> Collect(std::size_t& count) {
        std::array<bool, CounterCount> seen{};
        for (int bulls = 0; bulls <= Length; ++bulls) {
            for (int common = bulls; common <= Length; ++common) {
                if (bulls == Length - 1 && common == Length)
                    continue;  // the last digit would be a bull
                const int key = bulls * (Length - 1) + common;
                seen[static_cast<std::size_t>(key)] = true;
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
    static constexpr std::size_t CountBelow(std::uint8_t bound) {
        std::size_t count = 0;
        const auto keys = Collect(count);
        std::size_t below = 0;
        for (std::size_t k = 0; k < count; ++k) below += keys[k] < bound ? 1 : 0;
        return below;
    }

    static constexpr std::size_t KeyCount = CountBelow(CounterCount);
    static constexpr std::size_t LowTables = (CountBelow(HighKeys) + 1) / 2;
    static constexpr std::size_t TableCount = LowTables + (KeyCount - CountBelow(HighKeys) + 1) / 2;
    static constexpr std::size_t OctetCount = (2 * TableCount + 7) / 8;
    static_assert(CountBelow(2 * HighKeys) == KeyCount);

    // The two keys of each table, low range first; UnusedKey past the last.
    static constexpr std::array<std::uint8_t, 8 * OctetCount> MakeKeys() {
        std::size_t count = 0;
        const auto keys = Collect(count);
        std::array<std::uint8_t, 8 * OctetCount> places{};
        for (auto& place : places) place = UnusedKey;
        std::size_t at = 0;
        for (std::size_t k = 0; k < count; ++k) {
            if (keys[k] >= HighKeys && at < 2 * LowTables) at = 2 * LowTables;
            places[at++] = keys[k];
        }
        return places;
    }
    static constexpr auto Keys = MakeKeys();
    // The padding's counter is the first.
    static_assert(Keys[0] == 0);

    static constexpr std::array<TLookupTable, TableCount> MakeTables() {
        std::array<TLookupTable, TableCount> tables{};
        for (std::size_t t = 0; t < TableCount; ++t) {
            const std::uint8_t base = t < LowTables ? 0 : HighKeys;
            for (std::size_t half = 0; half < 2; ++half) {
                const std::uint8_t key = Keys[2 * t + half];
                if (key != UnusedKey)
                    tables[t][key - base] = static_cast<std::uint8_t>(half == 0 ? 1 : 16);
            }
        }
        return tables;
    }
    static constexpr auto Tables = MakeTables();
};

// Tables per pass of each build. Six tables, six byte counters, the
// block's keys and the high range's fill 14 of the 16 vector registers of
// AVX2; AVX-512 has 32, and one pass of up to twelve tables (every table
// up to 5 digits) scores 5 digits 2 % and 6 digits 6-8 % faster than
// passes of six.
template <typename Unit>
constexpr std::size_t TablesPerPass = 6;
template <>
constexpr std::size_t TablesPerPass<TAvx512Unit> = 12;

// The key tables are looked up in passes over a chunk's keys, of equal size,
// at most TablesPerPass<Unit> tables in one.
template <int Length, typename Unit>
struct TKeyPasses {
    static constexpr std::size_t TableCount = TKeyTables<Length>::TableCount;
    static constexpr std::size_t Count =
        (TableCount + TablesPerPass<Unit> - 1) / TablesPerPass<Unit>;
    static constexpr std::size_t Size = (TableCount + Count - 1) / Count;
};

#define ZEMBRA_VECTOR_KERNEL "search/block_step_code.inc"
#define ZEMBRA_VECTOR_KERNEL_WIDE
#include "simd/each_vector_unit.inc"

}  // namespace

std::int32_t LargestCounterWithin(const TCandidatePlanes& planes, const TPattern& guess,
                                  const TSharedBest& best, std::uint32_t position) {
    std::int32_t largest = -1;
    LargestCountersWithin(planes, {&guess, 1}, {&position, 1}, best, {&largest, 1});
    return largest;
}

void LargestCountersWithin(const TCandidatePlanes& planes, std::span<const TPattern> guesses,
                           std::span<const std::uint32_t> positions, const TSharedBest& best,
                           std::span<std::int32_t> largest) {
    assert(positions.size() == guesses.size() && largest.size() == guesses.size());
    for (std::size_t first = 0; first < guesses.size(); first += GuessGroup) {
        const std::size_t count = std::min(GuessGroup, guesses.size() - first);
        ZEMBRA_VECTOR_CALL(LargestCountersWithin, planes, guesses.subspan(first, count),
                           positions.subspan(first, count), best, largest.subspan(first, count));
    }
}

}  // namespace zembra
