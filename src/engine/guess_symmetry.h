#pragma once
// The symmetry of a list of candidates: relabellings of digits and swaps of
// slots that map the list onto itself. A guess and its image under such a
// map split the list alike (the image of each counter's candidates is the
// other guess's counter), so they have the same largest counter, and the
// minimax need only score the first guess of each class in table order.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game_engine.h"

namespace zembra {

// What the symmetry of a list was found to be.
struct TListSymmetry {
    // Digit classes: digits whose every relabelling among themselves maps
    // the list onto itself; DigitClass[d] is the smallest digit of d's class.
    std::array<std::uint8_t, 10> DigitClass{};
    // Slot classes: slots whose every rearrangement maps the list onto
    // itself; SlotClass[s] is the smallest slot of s's class.
    std::array<std::uint8_t, MaxPatternLength> SlotClass{};
    // Whether the slot classes are used to pick the guesses (only where the
    // work of applying them costs less than it saves).
    bool SlotsUsed = false;
};

// The list's symmetry, found by testing exchanges of two digits and of two
// slots (and the cycle of each group of alike ones) on the list itself. Only
// lists in table order, each pattern listed once, are examined (every
// eligible list is one); for any other list, for lists of fewer than three
// candidates and where there is no symmetry, the result is empty.
std::optional<TListSymmetry> FindListSymmetry(const TGameEngine& engine,
                                              std::span<const std::int32_t> eligible);

// The list positions of the guesses to score: the first of each class in
// list order, in increasing order. The first guess of the list with the
// smallest largest counter is always among them, since every guess of its
// class has its largest counter and none comes before it.
std::vector<std::uint32_t> ClassLeaders(const TGameEngine& engine,
                                        std::span<const std::int32_t> eligible,
                                        const TListSymmetry& symmetry);

}  // namespace zembra
