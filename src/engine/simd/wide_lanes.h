#pragma once
// The wide lanes of the AVX-512 build: 64 byte lanes, two blocks of the 32
// lanes in one vector, and the operations a kernel built on them needs
// beyond the generic vector code. A kernel's source file includes this
// header and defines ZEMBRA_VECTOR_KERNEL_WIDE before each_vector_unit.inc,
// which then names these types TLanes, TSignedLanes, TShortLanes and
// TLaneOctet in the kernel's `avx512` build (see vector_lanes.h).

#include "simd/vector_lanes.h"

#if defined(ZEMBRA_AVX2_BUILD)

namespace zembra {

inline constexpr std::size_t WideLaneCount = 64;

typedef std::uint8_t TWideLanes __attribute__((vector_size(WideLaneCount)));
typedef std::int8_t TWideSignedLanes __attribute__((vector_size(WideLaneCount)));
typedef std::uint16_t TWideShortLanes __attribute__((vector_size(WideLaneCount)));
typedef std::uint64_t TWideWords __attribute__((vector_size(WideLaneCount)));
typedef std::uint8_t TWideLanesAnywhere
    __attribute__((vector_size(WideLaneCount), aligned(1), may_alias));
using TWideLaneOctet = std::array<TWideLanes, 8>;

static_assert(WideLaneCount % LaneCount == 0);

[[gnu::target(ZEMBRA_AVX512_TARGET)]] ZEMBRA_LANES_INLINE void Load(TWideLanes& lanes,
                                                                    const std::uint8_t* at) {
    lanes = *reinterpret_cast<const TWideLanesAnywhere*>(at);
}

[[gnu::target(ZEMBRA_AVX512_TARGET)]] ZEMBRA_LANES_INLINE void Splat(TWideLanes& lanes,
                                                                     std::uint8_t value) {
    lanes = TWideLanes{} + value;
}

// The 16 bytes of `table` in each quarter of a vector, for LookupInHalves
// (vpshufb looks up within each 16-byte quarter). Outside the loops only:
// the vector is written in quarters.
[[gnu::target(ZEMBRA_AVX512_TARGET)]] ZEMBRA_LANES_INLINE void SplatTable(
    TWideLanes& lanes, const TLookupTable& table) {
    for (std::size_t quarter = 0; quarter < WideLaneCount / table.size(); ++quarter)
        std::memcpy(reinterpret_cast<char*>(&lanes) + quarter * table.size(), table.data(),
                    table.size());
}

constexpr bool HasLaneLookup(TAvx512Unit) { return true; }

// One vpshufb on the table in each quarter; a lane with its top bit set
// gives 0.
[[gnu::target(ZEMBRA_AVX512_TARGET)]] ZEMBRA_LANES_INLINE void LookupInHalves(
    TAvx512Unit, TWideLanes& out, const TWideLanes& tables, const TWideLanes& index) {
    out = (TWideLanes)_mm512_shuffle_epi8((__m512i)tables, (__m512i)index);
}

// A vpcmpeqb into a mask, which the compiler folds into the operation on
// the result where it can (a masked subtraction for the bulls).
[[gnu::target(ZEMBRA_AVX512_TARGET)]] ZEMBRA_LANES_INLINE void Equal(TAvx512Unit, TWideLanes& out,
                                                                     const TWideLanes& a,
                                                                     const TWideLanes& b) {
    out = (TWideLanes)(a == b);
}

// sum += the lane-wise smaller of a and b: one vpminub.
[[gnu::target(ZEMBRA_AVX512_TARGET)]] ZEMBRA_LANES_INLINE void AddMin(TAvx512Unit, TWideLanes& sum,
                                                                      const TWideLanes& a,
                                                                      const TWideLanes& b) {
    sum += (TWideLanes)_mm512_min_epu8((__m512i)a, (__m512i)b);
}

// counts[i] += the sum of the lanes of lanes[i], for each i: a vpsadbw per
// vector gives eight partial sums (each below 2^11), whose halves are added
// into four and gathered as the AVX2 build gathers its own. The halves by
// the generic shuffle: GCC 12's extract intrinsic reads an uninitialised
// pass-through operand and warns of it.
[[gnu::target(ZEMBRA_AVX512_TARGET)]] ZEMBRA_LANES_INLINE void AddLaneSums(
    TAvx512Unit, TCounts& counts, const TWideLaneOctet& lanes) {
    typedef std::uint64_t TWords __attribute__((vector_size(32)));
    __m256i sums[8];
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        const auto words = (TWideWords)_mm512_sad_epu8((__m512i)lanes[i], _mm512_setzero_si512());
        const TWords low = __builtin_shufflevector(words, words, 0, 1, 2, 3);
        const TWords high = __builtin_shufflevector(words, words, 4, 5, 6, 7);
        sums[i] = (__m256i)(low + high);
    }
    AddQuarterSums(counts, sums);
}

}  // namespace zembra

#endif
