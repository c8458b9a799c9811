#pragma once
// The AVX2 operations of the symmetry search's list passes: the test that
// every relabelled entry of a list is listed, and the lay-out of a list's
// digit planes. Called from the AVX2 build of those kernels
// (search/list_images_code.inc, search/list_layout_code.inc), which keep the
// portable build and the part of each pass that knows the list.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "core/pattern.h"
#include "simd/vector_lanes.h"

#if defined(ZEMBRA_AVX2_BUILD)

namespace zembra {

// Whether, for the first `blocks` whole blocks of the slots at `sources`
// (slot i of the image from sources[i]), each relabelled by `digitMap`, the
// value of every entry is listed (bit v of `present` set for each listed
// value v). 32 entries at a time (vpshufb): their values formed in 16-bit
// and then 32-bit lanes, their bits looked up by gathers.
template <int Length>
[[gnu::target("avx2")]] ZEMBRA_LANES_INLINE bool ImagesListedAvx2(
    const std::array<const std::uint8_t*, Length>& sources, const TLookupTable& digitMap,
    const std::uint64_t* present, std::size_t blocks) {
    // The value is high * 10^Low + low: the last Low slots give low, the
    // others high, each below 1000 and so within a 16-bit lane.
    constexpr int Low = Length == 3 ? 2 : 3;
    constexpr int Scale = Low == 2 ? 100 : 1000;
    const __m256i ten = _mm256_set1_epi16(10);
    const __m256i scale = _mm256_set1_epi32((Scale << 16) | 1);
    const __m256i fives = _mm256_set1_epi32(31);
    const auto* words = reinterpret_cast<const int*>(present);
    __m256i listed = _mm256_set1_epi32(-1);
    for (std::size_t b = 0; b < blocks; ++b) {
        __m256i low16[Length];
        __m256i high16[Length];
        for (int i = 0; i < Length; ++i) {
            TLanes lanes;
            Load(lanes, sources[static_cast<std::size_t>(i)] + b * LaneCount);
            TLanes mapped;
            Lookup(TAvx2Unit{}, mapped, digitMap, lanes);
            const __m256i digits = (__m256i)mapped;
            low16[i] = _mm256_cvtepu8_epi16(_mm256_castsi256_si128(digits));
            high16[i] = _mm256_cvtepu8_epi16(_mm256_extracti128_si256(digits, 1));
        }
        for (const __m256i* half : {low16, high16}) {
            __m256i high = half[0];
            for (int i = 1; i < Length - Low; ++i)
                high = _mm256_add_epi16(_mm256_mullo_epi16(high, ten), half[i]);
            __m256i low = half[Length - Low];
            for (int i = Length - Low + 1; i < Length; ++i)
                low = _mm256_add_epi16(_mm256_mullo_epi16(low, ten), half[i]);
            // The order of the entries does not matter: each is looked up.
            for (const __m256i pairs :
                 {_mm256_unpacklo_epi16(low, high), _mm256_unpackhi_epi16(low, high)}) {
                const __m256i values = _mm256_madd_epi16(pairs, scale);
                const __m256i word = _mm256_i32gather_epi32(words, _mm256_srli_epi32(values, 5), 4);
                listed = _mm256_and_si256(listed,
                                          _mm256_srlv_epi32(word, _mm256_and_si256(values, fives)));
            }
        }
        if ((b & 7) == 7 && !_mm256_testc_si256(listed, _mm256_set1_epi32(1))) return false;
    }
    return _mm256_testc_si256(listed, _mm256_set1_epi32(1)) != 0;
}

// The digit planes (slot i at planes + i * padded) of the positions 0 to a
// multiple of 32, the entry at position p being the one at list index
// p * inverse modulo the list's count; returns the positions laid out. The
// entries come by scalar loads (their list indices, then their first four
// digits, and two more from the third on), the digits of each slot packed
// into one store.
template <int Length>
[[gnu::target("avx2")]] ZEMBRA_LANES_INLINE std::size_t LayOutBlocksAvx2(
    const unsigned char* entries, std::span<const std::int32_t> eligible, std::uint8_t* planes,
    std::size_t padded, std::size_t inverse) {
    const std::size_t n = eligible.size();
    std::size_t done = 0;
    const __m256i byte = _mm256_set1_epi32(0xFF);
    const __m256i inOrder = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    // The list indices of the entries at the next four positions, each
    // stepped four positions on at a time: four chains of additions
    // instead of one.
    const std::size_t stride = 4 * inverse % n;
    std::array<std::size_t, 4> k{};
    for (std::size_t c = 1; c < 4; ++c) k[c] = c * inverse % n;
    for (; done + 32 <= n; done += 32) {
        __m256i low[4];
        __m256i high[4];
        for (std::size_t g = 0; g < 4; ++g) {
            // Each entry's first four digits and its digits from the
            // third on by scalar loads, which outrun the processor's
            // gathers; built in registers, since eight stores read back
            // as one vector would stall on store forwarding.
            // Scratch arrays of this kernel are filled before they are read; zeroing
            // them first would cost the hot loop for nothing.
            // NOLINTBEGIN(cppcoreguidelines-pro-type-member-init)
            std::array<std::int32_t, 8> first;
            std::array<std::int32_t, 8> third;
            // NOLINTEND(cppcoreguidelines-pro-type-member-init)
            for (std::size_t e = 0; e < 8; ++e) {
                std::size_t& chain = k[e % 4];
                const unsigned char* entry =
                    entries + static_cast<std::size_t>(eligible[chain]) * sizeof(TCandidate);
                std::memcpy(&first[e], entry, 4);
                if constexpr (Length > 4) std::memcpy(&third[e], entry + 2, 4);
                chain += stride;
                if (chain >= n) chain -= n;
            }
            low[g] = _mm256_setr_epi32(first[0], first[1], first[2], first[3], first[4], first[5],
                                       first[6], first[7]);
            if constexpr (Length > 4)
                high[g] = _mm256_setr_epi32(third[0], third[1], third[2], third[3], third[4],
                                            third[5], third[6], third[7]);
        }
        for (int i = 0; i < Length; ++i) {
            const __m256i* words = i < 4 ? low : high;
            const __m128i shift = _mm_cvtsi32_si128(8 * (i < 4 ? i : i - 2));
            __m256i digits[4];
            for (std::size_t g = 0; g < 4; ++g)
                digits[g] = _mm256_and_si256(_mm256_srl_epi32(words[g], shift), byte);
            const __m256i packed = _mm256_packus_epi16(_mm256_packus_epi32(digits[0], digits[1]),
                                                       _mm256_packus_epi32(digits[2], digits[3]));
            _mm256_storeu_si256(
                reinterpret_cast<__m256i*>(planes + static_cast<std::size_t>(i) * padded + done),
                _mm256_permutevar8x32_epi32(packed, inOrder));
        }
    }
    return done;
}

}  // namespace zembra

#endif
