#pragma once
// A list of candidates as the passes before any pair is scored read it: the
// symmetry search, the choice of leaders and the block planes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "game/table_view.h"

namespace zembra {

// A map of patterns: slot i of the image holds DigitMap[d], d the digit in
// slot SlotOrder[i] of the pattern.
struct TPatternMap {
    std::array<std::uint8_t, 10> DigitMap{};
    std::array<std::uint8_t, MaxPatternLength> SlotOrder{};
};

// The listed patterns as the symmetry search and the choice of leaders read
// them, made in one pass over the list: one byte plane per slot in list
// order (padded to whole vector blocks with a digit that equals none), how
// often each digit stands in each slot, and a membership test by numeric
// value. Only lists in table order, each pattern listed once, of patterns of
// digits 0 to 9 at a length of 3 to 6, are laid out (InTableOrder()).
class TListPatterns {
public:
    using TSlotCounts = std::array<std::array<std::uint32_t, 10>, MaxPatternLength>;

    TListPatterns(TTableView table, std::span<const std::int32_t> eligible);

    bool InTableOrder() const { return ordered_; }
    int Length() const { return length_; }
    std::size_t Size() const { return count_; }
    // A multiple of the vector width.
    std::size_t Padded() const { return padded_; }
    const std::uint8_t* Slot(int slot) const {
        return &planes_[static_cast<std::size_t>(slot) * padded_];
    }
    const TSlotCounts& InSlot() const { return inSlot_; }
    TPattern At(std::size_t k) const;

    // Whether the map takes every listed pattern onto a listed one (and so,
    // being one to one, the list onto itself).
    bool MapsOntoItself(const TPatternMap& map) const;

private:
    int length_;
    std::size_t count_;
    std::size_t padded_;
    bool ordered_ = false;
    std::vector<std::uint8_t> planes_;
    TSlotCounts inSlot_{};
    std::vector<std::uint64_t> present_;  // bit v: the pattern of value v is listed
};

}  // namespace zembra
