#pragma once
// A list of candidates as the passes before any pair is scored read it: the
// symmetry search, the choice of leaders and the block planes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/table_view.h"

namespace zembra {

// A map of patterns: slot i of the image holds DigitMap[d], d the digit in
// slot SlotOrder[i] of the pattern.
struct TPatternMap {
    std::array<std::uint8_t, 10> DigitMap{};
    std::array<std::uint8_t, MaxPatternLength> SlotOrder{};
};

// The order in which the entries of a list of `count` stand in its planes:
// entry k at position k * Step modulo the count, so that position `at` holds
// entry at * Inverse modulo the count. Step is about 0.618 of the count and
// prime to it: neighbours in the list, which mostly share their first
// digits, stand far apart, and the counters of a partial scan grow in
// proportion to their final values.
struct TSpreadOrder {
    std::size_t Step = 0;
    std::size_t Inverse = 0;
};
TSpreadOrder SpreadOrderOf(std::size_t count);

// The listed patterns as the symmetry search, the choice of leaders and the
// block planes read them, made in one pass over the list: one byte plane per
// slot in the spread order (padded to whole vector blocks with a digit that
// equals none) and how often each digit stands in each slot; and a
// membership test by numeric value, made only for the tests of maps. Only
// lists in table order, each pattern listed once, of patterns of digits 0 to
// 9 at a length of 3 to 6, are laid out (InTableOrder()).
class TListPatterns {
public:
    using TSlotCounts = std::array<std::array<std::uint32_t, 10>, MaxPatternLength>;

    TListPatterns(TTableView table, std::span<const std::int32_t> eligible);

    bool InTableOrder() const { return ordered_; }
    int Length() const { return length_; }
    std::size_t Size() const { return count_; }
    // A multiple of the vector width.
    std::size_t Padded() const { return padded_; }
    // The slot's digits by position in the spread order.
    const std::uint8_t* Slot(int slot) const {
        return &planes_[static_cast<std::size_t>(slot) * padded_];
    }
    const TSlotCounts& InSlot() const { return inSlot_; }
    const TSpreadOrder& Order() const { return order_; }
    // The pattern at a position, and its place in the list.
    TPattern AtPosition(std::size_t at) const;
    std::size_t ListIndex(std::size_t at) const { return at * order_.Inverse % count_; }

    // Whether the map takes every listed pattern onto a listed one (and so,
    // being one to one, the list onto itself). Only for lists in table
    // order. The first call marks the listed values; the calls are not to be
    // made from two threads at once.
    bool MapsOntoItself(const TPatternMap& map) const;

private:
    int length_;
    std::size_t count_;
    std::size_t padded_;
    TSpreadOrder order_;
    bool ordered_ = false;
    std::vector<std::uint8_t> planes_;
    TSlotCounts inSlot_{};
    // Bit v: the pattern of value v is listed; marked by the first map test.
    mutable std::vector<std::uint64_t> present_;
};

}  // namespace zembra
