#pragma once
// The engine's vector layer: 32 byte lanes, one table entry each; the lane
// operations its kernels share; the plan of a guess's digits; and the choice,
// at each call, between the AVX2 build and the portable build of a kernel
// (and, for a kernel that has one, the AVX-512 build of 64 lanes).
//
// How a kernel is built: its vector code stands in a file of its own, which
// each_vector_unit.inc compiles twice into the kernel's source file, into
// namespace `portable` (the x86-64 baseline, SSE2; any other processor's own
// vector unit) and, on x86-64, into namespace `avx2` under the AVX2
// instruction set; a kernel that asks for it is compiled a third time, into
// namespace `avx512`, on the wide lanes of wide_lanes.h. ZEMBRA_VECTOR_CALL
// then runs the build that ActiveVectorUnit() names (the AVX2 build where
// it names AVX-512 and the kernel has no wide build). This
// scheme, and not target_clones, because
//  - the choice is made on the first call, in ordinary code: a target_clones
//    resolver runs while the loader relocates the program, before a
//    sanitizer's run-time is set up, and its instrumented entry crashes
//    under ThreadSanitizer;
//  - each build can name its own instructions (vpminub, vpsadbw) where the
//    compiler's generic vector code falls short;
//  - tests can ask for the portable or the AVX2 build on a processor that
//    has more, so that every build stays tested on every machine that can
//    run it.
//
// The lane operations take their vectors by reference: a vector argument or
// result would change the calling convention between the builds. Those
// that differ by build are overloaded on the unit tag (TPortableUnit,
// TAvx2Unit, TAvx512Unit) that each build names TUnit.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "simd/vector_unit.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define ZEMBRA_AVX2_BUILD 1
#endif

#define ZEMBRA_LANES_INLINE [[gnu::always_inline]] inline

// Opens and closes the part of a file compiled for AVX2. GCC takes the
// instruction set from its target pragma; Clang ignores that pragma and
// takes it from a target attribute pushed onto every function.
#if defined(__clang__)
#define ZEMBRA_AVX2_BEGIN \
    _Pragma("clang attribute push(__attribute__((target(\"avx2\"))), apply_to = function)")
#define ZEMBRA_AVX2_END _Pragma("clang attribute pop")
#else
#define ZEMBRA_AVX2_BEGIN _Pragma("GCC push_options") _Pragma("GCC target(\"avx2\")")
#define ZEMBRA_AVX2_END _Pragma("GCC pop_options")
#endif

// The same for the AVX-512 build: byte and word operations on 64 lanes
// (BW), and on 32 lanes with the mask registers (VL).
#define ZEMBRA_AVX512_TARGET "avx2,avx512f,avx512bw,avx512vl"
#if defined(__clang__)
// One string literal: _Pragma takes no concatenation.
// clang-format off
#define ZEMBRA_AVX512_BEGIN \
    _Pragma("clang attribute push(__attribute__((target(\"avx2,avx512f,avx512bw,avx512vl\"))), apply_to = function)")
// clang-format on
#define ZEMBRA_AVX512_END _Pragma("clang attribute pop")
#else
#define ZEMBRA_AVX512_BEGIN \
    _Pragma("GCC push_options") _Pragma("GCC target(\"avx2,avx512f,avx512bw,avx512vl\")")
#define ZEMBRA_AVX512_END _Pragma("GCC pop_options")
#endif

// Calls the kernel function `f` of the build ActiveVectorUnit() names; the
// file must have compiled its kernel with each_vector_unit.inc. A kernel
// compiled with ZEMBRA_VECTOR_KERNEL_WIDE has an AVX-512 build of its own;
// for any other, each_vector_unit.inc names its AVX2 build as the AVX-512
// one, so that the processor's AVX-512 runs the AVX2 build (one look at the
// unit picks among the three).
#if defined(ZEMBRA_AVX2_BUILD)
#define ZEMBRA_VECTOR_CALL(f, ...)               \
    ([&] {                                       \
        switch (::zembra::ActiveVectorUnit()) {  \
            case ::zembra::TVectorUnit::Avx512:  \
                return avx512::f(__VA_ARGS__);   \
            case ::zembra::TVectorUnit::Avx2:    \
                return avx2::f(__VA_ARGS__);     \
            default:                             \
                return portable::f(__VA_ARGS__); \
        }                                        \
    }())
#else
#define ZEMBRA_VECTOR_CALL(f, ...) portable::f(__VA_ARGS__)
#endif

namespace zembra {

// Table entries judged together in one vector step; every plane the kernels
// read is padded to a multiple of it.
inline constexpr std::size_t LaneCount = 32;

// One byte per entry of a block (a GCC and Clang vector type, which the
// compiler maps onto the vector unit the function is built for).
typedef std::uint8_t TLanes __attribute__((vector_size(LaneCount)));

struct TPortableUnit {};
struct TAvx2Unit {};
struct TAvx512Unit {};

// Lanes at any address, of any type: for loads and stores.
typedef std::uint8_t TLanesAnywhere __attribute__((vector_size(LaneCount), aligned(1), may_alias));

// The same in every build, which the compiler turns into the vector unit's
// own loads, stores and broadcasts. Loads and stores are whole-vector moves,
// not memcpy: GCC expands that in 16-byte pieces, and a vector loaded into
// memory (an array of blocks) would then be written in halves and read
// whole, which the processor cannot forward from its store buffer. Splat's
// memset has the same halves: splat outside the loops.
ZEMBRA_LANES_INLINE void Load(TLanes& lanes, const std::uint8_t* at) {
    lanes = *reinterpret_cast<const TLanesAnywhere*>(at);
}
ZEMBRA_LANES_INLINE void Store(std::uint8_t* at, const TLanes& lanes) {
    *reinterpret_cast<TLanesAnywhere*>(at) = lanes;
}
ZEMBRA_LANES_INLINE void Splat(TLanes& lanes, std::uint8_t value) {
    std::memset(&lanes, value, sizeof lanes);
}

// The same lanes seen as signed bytes, and as 16-bit words.
typedef std::int8_t TSignedLanes __attribute__((vector_size(LaneCount)));
typedef std::uint16_t TShortLanes __attribute__((vector_size(LaneCount)));

// Eight 32-bit counters, one vector wide.
typedef std::int32_t TCounts __attribute__((vector_size(LaneCount)));

// Eight lane vectors to be summed into the eight counters of a TCounts.
using TLaneOctet = std::array<TLanes, 8>;

// Lanes holding 0 or 1 as bits, lane i in bit i: the multiplication gathers
// the eight low bits of a word's bytes into its top byte without carries.
ZEMBRA_LANES_INLINE std::uint64_t PackLanes(const TLanes& ones) {
    // Scratch arrays of this kernel are filled before they are read; zeroing
    // them first would cost the hot loop for nothing.
    // NOLINTBEGIN(cppcoreguidelines-pro-type-member-init)
    std::array<std::uint64_t, LaneCount / 8> words;
    // NOLINTEND(cppcoreguidelines-pro-type-member-init)
    std::memcpy(words.data(), &ones, sizeof ones);
    std::uint64_t bits = 0;
    for (std::size_t w = 0; w < words.size(); ++w) {
        bits |= ((words[w] * 0x0102040810204080ULL) >> 56) << (8 * w);
    }
    return bits;
}

// All ones in each lane where a and b hold the same byte, 0 in the others; a
// pcmpeqb per half on the baseline x86-64 vector unit, where GCC's generic
// code compares vectors of 32 bytes byte by byte.
ZEMBRA_LANES_INLINE void Equal(TPortableUnit, TLanes& out, const TLanes& a, const TLanes& b) {
#if defined(__SSE2__)
    __m128i halves[2][2];
    std::memcpy(halves[0], &a, sizeof a);
    std::memcpy(halves[1], &b, sizeof b);
    const __m128i low = _mm_cmpeq_epi8(halves[0][0], halves[1][0]);
    const __m128i high = _mm_cmpeq_epi8(halves[0][1], halves[1][1]);
    std::memcpy(&out, &low, sizeof low);
    std::memcpy(reinterpret_cast<char*>(&out) + sizeof low, &high, sizeof high);
#else
    out = (TLanes)(a == b);
#endif
}

// sum += the lane-wise smaller of a and b; a pminub per half on the
// baseline x86-64 vector unit.
ZEMBRA_LANES_INLINE void AddMin(TPortableUnit, TLanes& sum, const TLanes& a, const TLanes& b) {
#if defined(__SSE2__)
    __m128i lowA, highA, lowB, highB;
    std::memcpy(&lowA, &a, sizeof lowA);
    std::memcpy(&highA, reinterpret_cast<const char*>(&a) + sizeof lowA, sizeof highA);
    std::memcpy(&lowB, &b, sizeof lowB);
    std::memcpy(&highB, reinterpret_cast<const char*>(&b) + sizeof lowB, sizeof highB);
    const __m128i low = _mm_min_epu8(lowA, lowB);
    const __m128i high = _mm_min_epu8(highA, highB);
    TLanes smaller;
    std::memcpy(&smaller, &low, sizeof low);
    std::memcpy(reinterpret_cast<char*>(&smaller) + sizeof low, &high, sizeof high);
    sum += smaller;
#else
    sum += a < b ? a : b;
#endif
}

// The sum of the lanes.
ZEMBRA_LANES_INLINE std::int32_t LaneSum(TPortableUnit, const TLanes& lanes) {
    std::int32_t sum = 0;
    for (std::size_t lane = 0; lane < LaneCount; ++lane) sum += lanes[lane];
    return sum;
}

// counts[i] += the sum of the lanes of lanes[i], for each i.
ZEMBRA_LANES_INLINE void AddLaneSums(TPortableUnit, TCounts& counts, const TLaneOctet& lanes) {
    for (std::size_t i = 0; i < lanes.size(); ++i) counts[i] += LaneSum(TPortableUnit{}, lanes[i]);
}

// Each lane of `index` looked up in a table of 16 bytes: lanes holding 16 or
// more (the padding digit included) give 0.
using TLookupTable = std::array<std::uint8_t, 16>;
ZEMBRA_LANES_INLINE void Lookup(TPortableUnit, TLanes& out, const TLookupTable& table,
                                const TLanes& index) {
    for (std::size_t lane = 0; lane < LaneCount; ++lane) {
        out[lane] = index[lane] < table.size() ? table[index[lane]] : 0;
    }
}

// Whether the build looks lanes up in a table of 16 bytes in one
// instruction (LookupInHalves).
constexpr bool HasLaneLookup(TPortableUnit) { return false; }

// The 16 bytes of `table` in both halves of a vector, for LookupInHalves.
ZEMBRA_LANES_INLINE void SplatTable(TLanes& lanes, const TLookupTable& table) {
    std::memcpy(&lanes, table.data(), table.size());
    std::memcpy(reinterpret_cast<char*>(&lanes) + table.size(), table.data(), table.size());
}

#if defined(ZEMBRA_AVX2_BUILD)
constexpr bool HasLaneLookup(TAvx2Unit) { return true; }

// Each lane of `index` looked up in the table of its half of `tables` (see
// SplatTable) by its low four bits; a lane with its top bit set gives 0.
// One vpshufb.
[[gnu::target("avx2")]] ZEMBRA_LANES_INLINE void LookupInHalves(TAvx2Unit, TLanes& out,
                                                                const TLanes& tables,
                                                                const TLanes& index) {
    out = (TLanes)_mm256_shuffle_epi8((__m256i)tables, (__m256i)index);
}

// One vpshufb on the table in both halves; a lane with its top bit set
// gives 0, and no lane the kernels look up holds 16 to 127.
[[gnu::target("avx2")]] ZEMBRA_LANES_INLINE void Lookup(TAvx2Unit, TLanes& out,
                                                        const TLookupTable& table,
                                                        const TLanes& index) {
    __m128i half;
    std::memcpy(&half, table.data(), sizeof half);
    out = (TLanes)_mm256_shuffle_epi8(_mm256_broadcastsi128_si256(half), (__m256i)index);
}

// One vpcmpeqb.
[[gnu::target("avx2")]] ZEMBRA_LANES_INLINE void Equal(TAvx2Unit, TLanes& out, const TLanes& a,
                                                       const TLanes& b) {
    out = (TLanes)(a == b);
}

// The lane-wise smaller of two bytes: one vpminub.
[[gnu::target("avx2")]] ZEMBRA_LANES_INLINE void AddMin(TAvx2Unit, TLanes& sum, const TLanes& a,
                                                        const TLanes& b) {
    sum += (TLanes)_mm256_min_epu8((__m256i)a, (__m256i)b);
}

// The sum of the lanes by vpsadbw.
[[gnu::target("avx2")]] ZEMBRA_LANES_INLINE std::int32_t LaneSum(TAvx2Unit, const TLanes& lanes) {
    const __m256i sums = _mm256_sad_epu8((__m256i)lanes, _mm256_setzero_si256());
    const __m128i half =
        _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
    return static_cast<std::int32_t>(_mm_cvtsi128_si64(half) + _mm_extract_epi64(half, 1));
}

// counts[i] += the sum of the four 64-bit words of sums[i], each below
// 2^32, for each i: two rounds of vphaddd gather each vector's low 32-bit
// words per half, and the two halves are added.
[[gnu::target("avx2")]] ZEMBRA_LANES_INLINE void AddQuarterSums(TCounts& counts,
                                                                const __m256i (&sums)[8]) {
    const __m256i low4 =
        _mm256_hadd_epi32(_mm256_hadd_epi32(sums[0], sums[1]), _mm256_hadd_epi32(sums[2], sums[3]));
    const __m256i high4 =
        _mm256_hadd_epi32(_mm256_hadd_epi32(sums[4], sums[5]), _mm256_hadd_epi32(sums[6], sums[7]));
    counts += (TCounts)_mm256_add_epi32(_mm256_permute2x128_si256(low4, high4, 0x20),
                                        _mm256_permute2x128_si256(low4, high4, 0x31));
}

// A vpsadbw per vector gives four partial sums (each below 2^11) in its
// quarters.
[[gnu::target("avx2")]] ZEMBRA_LANES_INLINE void AddLaneSums(TAvx2Unit, TCounts& counts,
                                                             const TLaneOctet& lanes) {
    __m256i sums[8];
    for (std::size_t i = 0; i < lanes.size(); ++i)
        sums[i] = _mm256_sad_epu8((__m256i)lanes[i], _mm256_setzero_si256());
    AddQuarterSums(counts, sums);
}
#endif

}  // namespace zembra
