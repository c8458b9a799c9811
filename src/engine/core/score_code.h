#pragma once
// Word encodings of a pattern from which the score against another pattern
// follows in a few word operations. For patterns of digits 0 to 9, as every
// table entry holds, they give exactly what ScorePattern gives: bulls, and
// common digits (the sum over the digit values of the smaller of the two
// counts). Other slot values are safe but not scored alike.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/pattern.h"

namespace zembra {

struct TScoreCode {
    std::uint64_t Digits = 0;  // slot i in byte i; bytes behind the length are 0
    std::uint64_t Counts = 0;  // how often digit d occurs, in bits 5d to 5d + 4
};

namespace score_code {

inline constexpr std::uint64_t ByteLow = 0x0101010101010101ULL;
inline constexpr std::uint64_t ByteHigh = ByteLow * 0x80;
// One bit at the bottom of each of the eleven 5-bit count fields (digit
// values 0 to 9, and 10 for any slot that is not a digit).
constexpr std::uint64_t MakeFieldLow() {
    std::uint64_t bits = 0;
    for (int field = 0; field <= 10; ++field) bits |= std::uint64_t{1} << (5 * field);
    return bits;
}
inline constexpr std::uint64_t FieldLow = MakeFieldLow();
inline constexpr std::uint64_t FieldGuard = FieldLow << 4;
inline constexpr int TopField = 50;

}  // namespace score_code

// The count bit of each slot value: digit d adds 1 to field d, any other
// value to field 10.
inline constexpr auto CountBits = [] {
    std::array<std::uint64_t, 256> bits{};
    for (std::size_t value = 0; value < bits.size(); ++value) {
        bits[value] = std::uint64_t{1} << (5 * std::min<std::size_t>(value, 10));
    }
    return bits;
}();

template <int Length>
constexpr TScoreCode EncodeScore(const TPattern& pattern) {
    TScoreCode code;
    for (int i = 0; i < Length; ++i) {
        code.Digits |= std::uint64_t{pattern[i]} << (8 * i);
        code.Counts += CountBits[pattern[i]];
    }
    return code;
}

// Slots at which the two patterns differ.
constexpr int Mismatches(std::uint64_t a, std::uint64_t b) {
    using namespace score_code;
    const std::uint64_t x = a ^ b;
    const std::uint64_t differ = (((x & ~ByteHigh) + ~ByteHigh) | x) & ByteHigh;
    return static_cast<int>(((differ >> 7) * ByteLow) >> 56);
}

// Sum over the digit values of the smaller count: the common digits.
constexpr int CommonDigits(std::uint64_t a, std::uint64_t b) {
    using namespace score_code;
    // Counts stay below 16, so the guard bit of a field survives the
    // subtraction exactly where a's count is at least b's.
    const std::uint64_t aAtLeastB = (((a | FieldGuard) - b) & FieldGuard) >> 4;
    const std::uint64_t takeB = aAtLeastB * 15;
    const std::uint64_t smaller = (b & takeB) | (a & ~takeB);
    // The product's top field sums all fields; each partial sum is at most 6.
    return static_cast<int>(((smaller * FieldLow) >> TopField) & 31);
}

}  // namespace zembra
