#pragma once
// A guess as the vector kernels score it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/pattern.h"

namespace zembra {

// A guess as the kernels score it: its digits, and its distinct digit values
// with how often each occurs (the common digits of a pair are the sum, over
// the guess's values, of the smaller of the two counts).
struct TGuessPlan {
    std::array<std::uint8_t, MaxPatternLength> Digits{};
    std::array<std::uint8_t, MaxPatternLength> Values{};
    std::array<std::uint8_t, MaxPatternLength> Counts{};
    int Distinct = 0;

    TGuessPlan() = default;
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

}  // namespace zembra
