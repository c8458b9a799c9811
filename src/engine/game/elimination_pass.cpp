#include "game/elimination_pass.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "game/entry_words.h"
#include "simd/vector_lanes.h"

namespace zembra {

namespace {

// A vector of lanes as 64-bit words: one table entry each.
typedef std::uint64_t TWords __attribute__((vector_size(LaneCount)));
constexpr std::size_t WordsPerStep = LaneCount / 8;

// A slot value that no entry holds.
constexpr std::uint8_t NoDigit = 0xEE;

std::uint8_t ByteOf(std::int32_t value) {
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

// Each word's byte sum into its byte 0, the word's other bytes 0; the sums
// here are at most the pattern length.
ZEMBRA_LANES_INLINE void WordSums(TPortableUnit, TLanes& sums, const TLanes& bytes) {
#if defined(__SSE2__)
    __m128i low, high;
    std::memcpy(&low, &bytes, sizeof low);
    std::memcpy(&high, reinterpret_cast<const char*>(&bytes) + sizeof low, sizeof high);
    low = _mm_sad_epu8(low, _mm_setzero_si128());
    high = _mm_sad_epu8(high, _mm_setzero_si128());
    std::memcpy(&sums, &low, sizeof low);
    std::memcpy(reinterpret_cast<char*>(&sums) + sizeof low, &high, sizeof high);
#else
    TWords words;
    std::memcpy(&words, &bytes, sizeof words);
    words = (words * 0x0101010101010101ULL) >> 56;
    std::memcpy(&sums, &words, sizeof sums);
#endif
}

#if defined(ZEMBRA_AVX2_BUILD)
[[gnu::target("avx2")]] ZEMBRA_LANES_INLINE void WordSums(TAvx2Unit, TLanes& sums,
                                                          const TLanes& bytes) {
    sums = (TLanes)_mm256_sad_epu8((__m256i)bytes, _mm256_setzero_si256());
}
#endif

#define ZEMBRA_VECTOR_KERNEL "game/elimination_pass_code.inc"
#include "simd/each_vector_unit.inc"

}  // namespace

TPassResult ApplyRuleToTable(TCandidate* table, std::int32_t size, const TPassRule& rule) {
    return ZEMBRA_VECTOR_CALL(ApplyRuleToTable, table, size, rule);
}

}  // namespace zembra
