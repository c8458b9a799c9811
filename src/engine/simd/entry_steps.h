#pragma once
// The vector layer's reads and writes of the candidate table in place: a
// step of 32 entries of EntryBytes bytes each (six digit slots and the
// eligible flag), read as planes (slot k of entry e in byte e of plane k,
// and the flags' plane), and the flags' changes written back. Each
// operation has a portable build and an AVX2 build, overloaded on the unit
// tag as the lane operations of vector_lanes.h are. The elimination's pass
// is their user.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/pattern.h"
#include "simd/vector_lanes.h"

namespace zembra::entry_steps {

// A vector of lanes as 64-bit words.
typedef std::uint64_t TWords __attribute__((vector_size(LaneCount)));

// One step judges one entry per lane: 32 entries, 224 bytes of the table.
inline constexpr std::size_t StepEntries = LaneCount;
inline constexpr std::size_t StepBytes = StepEntries * EntryBytes;

// The vector unit reads a step as 16 rows of 16 bytes, each holding two
// whole entries: row r from byte 14 r of the step, the last row from byte
// 208 so that it ends with the step (its two entries from its byte 2).
// The rows overlap by two bytes, and the last two by four.
inline constexpr std::size_t StepRows = 16;
inline constexpr std::size_t RowBytes = 16;
constexpr std::size_t RowOffset(std::size_t row) {
    return row + 1 < StepRows ? row * 2 * EntryBytes : StepBytes - RowBytes;
}
// Where the row's first entry starts among its bytes.
constexpr std::size_t RowFirstEntry(std::size_t row) {
    return row * 2 * EntryBytes - RowOffset(row);
}
static_assert(RowFirstEntry(StepRows - 1) + 2 * EntryBytes == RowBytes);

// A pshufb index that gives 0.
inline constexpr std::uint8_t ZeroByte = 0x80;

// Vector register j holds row j in its low half and row j + 8 in its high
// half, so that each of the 32 entries of a step has its own byte in the
// planes the register transpose gives (entry e in byte e).
inline constexpr std::size_t RowPairs = StepRows / 2;
typedef std::array<std::array<std::uint8_t, LaneCount>, RowPairs> TPairControls;

// The pshufb that spreads each row's two entries slot by slot: byte 2k the
// first entry's byte k, byte 2k + 1 the second's (slot k, the flag at k = 6);
// bytes 14 and 15 zero.
constexpr TPairControls SpreadControls() {
    TPairControls controls{};
    for (std::size_t pair = 0; pair < RowPairs; ++pair) {
        for (std::size_t half = 0; half < 2; ++half) {
            const std::size_t first = RowFirstEntry(pair + half * RowPairs);
            auto* control = &controls[pair][half * RowBytes];
            for (std::size_t k = 0; k < RowBytes; ++k) control[k] = ZeroByte;
            for (std::size_t k = 0; k < EntryBytes; ++k) {
                control[2 * k] = static_cast<std::uint8_t>(first + k);
                control[2 * k + 1] = static_cast<std::uint8_t>(first + EntryBytes + k);
            }
        }
    }
    return controls;
}

// The pshufb that puts, from a plane of flag changes (entry e in byte e),
// each change onto every flag byte its row holds; every other byte 0. A
// flag byte that two rows hold (the step's last two rows share one) gets
// the change in both, so that the later store writes the same flag.
constexpr TPairControls FlagControls() {
    TPairControls controls{};
    for (std::size_t pair = 0; pair < RowPairs; ++pair) {
        for (std::size_t half = 0; half < 2; ++half) {
            const std::size_t offset = RowOffset(pair + half * RowPairs);
            auto* control = &controls[pair][half * RowBytes];
            for (std::size_t k = 0; k < RowBytes; ++k) control[k] = ZeroByte;
            for (std::size_t entry = 0; entry < StepEntries; ++entry) {
                const std::size_t flag = entry * EntryBytes + MaxPatternLength;
                if (flag >= offset && flag < offset + RowBytes) {
                    // Always an entry of the same half: pshufb reads within it.
                    control[flag - offset] = static_cast<std::uint8_t>(entry - half * RowBytes);
                }
            }
        }
    }
    return controls;
}

alignas(LaneCount) inline constexpr TPairControls SpreadControl = SpreadControls();
alignas(LaneCount) inline constexpr TPairControls FlagControl = FlagControls();

// A step as read: for the AVX2 unit its row pairs as read (Rows) and
// spread (Spread); for the portable unit the step's bytes in Rows.
struct TStep {
    std::array<TLanes, RowPairs> Rows;
    std::array<TLanes, RowPairs> Spread;
};
static_assert(sizeof(TStep::Rows) >= StepBytes);

ZEMBRA_LANES_INLINE void ReadStep(TPortableUnit, TStep& step, const std::uint8_t* at) {
    std::memcpy(step.Rows.data(), at, StepBytes);
}

// The portable unit's byte loops below stay loops, out of line: that build
// need only be right, and unrolled they would be most of this file's code.

// Byte `at` of every entry of the step, entry e in lane e.
[[gnu::noinline]] inline void PortablePlane(TLanes& plane, const TStep& step, std::size_t at) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(step.Rows.data());
    for (std::size_t e = 0; e < StepEntries; ++e) plane[e] = bytes[e * EntryBytes + at];
}

ZEMBRA_LANES_INLINE void FlagPlane(TPortableUnit, TLanes& flags, const TStep& step) {
    PortablePlane(flags, step, MaxPatternLength);
}

template <std::size_t Length>
ZEMBRA_LANES_INLINE void DigitPlanes(TPortableUnit, std::array<TLanes, Length>& planes,
                                     const TStep& step) {
    for (std::size_t slot = 0; slot < Length; ++slot) PortablePlane(planes[slot], step, slot);
}

// Flips, in the table, the flag bits that `changes` (entry e in lane e) sets.
[[gnu::noinline]] inline void WriteFlagChanges(TPortableUnit, std::uint8_t* at, const TStep&,
                                               const TLanes& changes) {
    for (std::size_t e = 0; e < StepEntries; ++e)
        at[e * EntryBytes + MaxPatternLength] ^= changes[e];
}

// The guess's count of each lane's digit.
[[gnu::noinline]] inline void GuessCounts(TPortableUnit, TLanes& counts, const TLookupTable& table,
                                          const TLanes& digits) {
    Lookup(TPortableUnit{}, counts, table, digits);
}

ZEMBRA_LANES_INLINE bool AnyLane(TPortableUnit, const TLanes& lanes) {
    TWords words;
    std::memcpy(&words, &lanes, sizeof words);
    return (words[0] | words[1] | words[2] | words[3]) != 0;
}

// The lanes that are not 0.
[[gnu::noinline]] inline std::int32_t CountLanes(TPortableUnit, const TLanes& lanes) {
    std::int32_t count = 0;
    for (std::size_t lane = 0; lane < LaneCount; ++lane) count += lanes[lane] != 0 ? 1 : 0;
    return count;
}

#if defined(ZEMBRA_AVX2_BUILD)
[[gnu::target("avx2")]] ZEMBRA_LANES_INLINE __m256i Control(const std::array<std::uint8_t, 32>& c) {
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(c.data()));
}

// Two loads of 16 bytes per row pair, and the spread.
[[gnu::target("avx2")]] ZEMBRA_LANES_INLINE void ReadStep(TAvx2Unit, TStep& step,
                                                          const std::uint8_t* at) {
    for (std::size_t pair = 0; pair < RowPairs; ++pair) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + RowOffset(pair)));
        const __m128i high =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + RowOffset(pair + RowPairs)));
        const __m256i rows = _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
        step.Rows[pair] = (TLanes)rows;
        step.Spread[pair] = (TLanes)_mm256_shuffle_epi8(rows, Control(SpreadControl[pair]));
    }
}

// The spread row pairs hold, in each half, eight rows of eight 16-bit
// columns (column k: slot k of the row's two entries); a transpose of
// 16-bit elements in three rounds of unpacks gives column k of all
// sixteen rows, which is the plane of slot k.
[[gnu::target("avx2")]] ZEMBRA_LANES_INLINE __m256i SpreadRows(const TStep& step,
                                                               std::size_t pair) {
    return (__m256i)step.Spread[pair];
}

// The first round's high halves, columns 4 to 7, and the second round's
// columns 6 and 7: all the flag plane needs.
[[gnu::target("avx2")]] ZEMBRA_LANES_INLINE void FlagPlane(TAvx2Unit, TLanes& flags,
                                                           const TStep& step) {
    const __m256i a1 = _mm256_unpackhi_epi16(SpreadRows(step, 0), SpreadRows(step, 1));
    const __m256i a3 = _mm256_unpackhi_epi16(SpreadRows(step, 2), SpreadRows(step, 3));
    const __m256i a5 = _mm256_unpackhi_epi16(SpreadRows(step, 4), SpreadRows(step, 5));
    const __m256i a7 = _mm256_unpackhi_epi16(SpreadRows(step, 6), SpreadRows(step, 7));
    flags =
        (TLanes)_mm256_unpacklo_epi64(_mm256_unpackhi_epi32(a1, a3), _mm256_unpackhi_epi32(a5, a7));
}

template <std::size_t Length>
[[gnu::target("avx2")]] ZEMBRA_LANES_INLINE void DigitPlanes(TAvx2Unit,
                                                             std::array<TLanes, Length>& planes,
                                                             const TStep& step) {
    const __m256i a0 = _mm256_unpacklo_epi16(SpreadRows(step, 0), SpreadRows(step, 1));
    const __m256i a2 = _mm256_unpacklo_epi16(SpreadRows(step, 2), SpreadRows(step, 3));
    const __m256i a4 = _mm256_unpacklo_epi16(SpreadRows(step, 4), SpreadRows(step, 5));
    const __m256i a6 = _mm256_unpacklo_epi16(SpreadRows(step, 6), SpreadRows(step, 7));
    const __m256i b0 = _mm256_unpacklo_epi32(a0, a2);  // columns 0 and 1 of rows 0-3
    const __m256i b1 = _mm256_unpackhi_epi32(a0, a2);  // columns 2 and 3
    const __m256i b2 = _mm256_unpacklo_epi32(a4, a6);  // the same of rows 4-7
    const __m256i b3 = _mm256_unpackhi_epi32(a4, a6);
    planes[0] = (TLanes)_mm256_unpacklo_epi64(b0, b2);
    planes[1] = (TLanes)_mm256_unpackhi_epi64(b0, b2);
    planes[2] = (TLanes)_mm256_unpacklo_epi64(b1, b3);
    if constexpr (Length > 3) planes[3] = (TLanes)_mm256_unpackhi_epi64(b1, b3);
    if constexpr (Length > 4) {
        const __m256i a1 = _mm256_unpackhi_epi16(SpreadRows(step, 0), SpreadRows(step, 1));
        const __m256i a3 = _mm256_unpackhi_epi16(SpreadRows(step, 2), SpreadRows(step, 3));
        const __m256i a5 = _mm256_unpackhi_epi16(SpreadRows(step, 4), SpreadRows(step, 5));
        const __m256i a7 = _mm256_unpackhi_epi16(SpreadRows(step, 6), SpreadRows(step, 7));
        const __m256i b4 = _mm256_unpacklo_epi32(a1, a3);  // columns 4 and 5 of rows 0-3
        const __m256i b6 = _mm256_unpacklo_epi32(a5, a7);
        planes[4] = (TLanes)_mm256_unpacklo_epi64(b4, b6);
        if constexpr (Length > 5) planes[5] = (TLanes)_mm256_unpackhi_epi64(b4, b6);
    }
}

// The changes put onto the flag bytes of each row pair, and the rows
// written back whole: their other bytes are the table's own.
[[gnu::target("avx2")]] ZEMBRA_LANES_INLINE void WriteFlagChanges(TAvx2Unit, std::uint8_t* at,
                                                                  const TStep& step,
                                                                  const TLanes& changes) {
    for (std::size_t pair = 0; pair < RowPairs; ++pair) {
        const __m256i rows =
            _mm256_xor_si256((__m256i)step.Rows[pair],
                             _mm256_shuffle_epi8((__m256i)changes, Control(FlagControl[pair])));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at + RowOffset(pair)),
                         _mm256_castsi256_si128(rows));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at + RowOffset(pair + RowPairs)),
                         _mm256_extracti128_si256(rows, 1));
    }
}

[[gnu::target("avx2")]] ZEMBRA_LANES_INLINE bool AnyLane(TAvx2Unit, const TLanes& lanes) {
    return _mm256_testz_si256((__m256i)lanes, (__m256i)lanes) == 0;
}

[[gnu::target("avx2")]] ZEMBRA_LANES_INLINE void GuessCounts(TAvx2Unit, TLanes& counts,
                                                             const TLookupTable& table,
                                                             const TLanes& digits) {
    Lookup(TAvx2Unit{}, counts, table, digits);
}

// The lanes that are 0 or 0xFF, by their top bits.
[[gnu::target("avx2")]] ZEMBRA_LANES_INLINE std::int32_t CountLanes(TAvx2Unit,
                                                                    const TLanes& masks) {
    return std::popcount(static_cast<std::uint32_t>(_mm256_movemask_epi8((__m256i)masks)));
}
#endif

}  // namespace zembra::entry_steps
