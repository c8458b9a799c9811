#include "search/list_patterns.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "game/pattern_length.h"
#include "simd/vector_lanes.h"

namespace zembra {

namespace {

constexpr int DigitValues = 10;

// Weights of each source slot's digits in the numeric value of a map's
// image: the image of a pattern has the value sum over the slots s of
// weights[s][digit in slot s].
using TSlotWeights = std::array<std::array<std::uint32_t, 16>, MaxPatternLength>;

// Entries tested between two looks for a miss.
constexpr std::size_t TestChunk = 256;

// Whether the images of the entries from `begin` to `end` are all listed,
// by the weights of their slots.
template <int Length>
bool AllPresent(const TListPatterns& patterns, const TSlotWeights& weights,
                const std::uint64_t* present, std::size_t begin, std::size_t end) {
    std::array<const std::uint8_t*, Length> slots;
    for (int i = 0; i < Length; ++i) slots[static_cast<std::size_t>(i)] = patterns.Slot(i);
    for (std::size_t first = begin; first < end; first += TestChunk) {
        const std::size_t last = std::min(end, first + TestChunk);
        std::uint64_t missing = 0;
        for (std::size_t k = first; k < last; ++k) {
            std::uint32_t value = 0;
            for (int i = 0; i < Length; ++i) value += weights[i][slots[i][k]];
            missing |= ~(present[value / 64] >> (value % 64));
        }
        if ((missing & 1) != 0) return false;
    }
    return true;
}

// Slot counts kept in this many copies, entry k counting into copy k modulo
// the copies: neighbouring entries of a list in table order mostly share
// their first digits, and one copy would make each count wait for the last.
constexpr std::size_t CountCopies = 4;
using TCountCopies =
    std::array<std::array<std::array<std::uint32_t, 16>, MaxPatternLength>, CountCopies>;

// One pass over the list: the planes, the slot counts, the order and the
// membership bits. The bits of one word are gathered in a register while
// the values (increasing in a list in table order) stay within it.
template <int Length>
bool LayOut(TTableView table, std::span<const std::int32_t> eligible, std::uint8_t* planes,
            std::size_t padded, TCountCopies& counts, std::vector<std::uint64_t>& present) {
    std::uint32_t values = 1;
    for (int i = 0; i < Length; ++i) values *= DigitValues;
    present.assign((values + 63) / 64, 0);
    std::uint32_t previous = 0;
    std::uint32_t word = 0;
    std::uint64_t bits = 0;
    for (std::size_t k = 0; k < eligible.size(); ++k) {
        const TPattern& digits = table.Digits(eligible[k]);
        auto& copy = counts[k % CountCopies];
        std::uint32_t value = 0;
        std::uint8_t highest = 0;
        for (int i = 0; i < Length; ++i) {
            const std::uint8_t d = digits[static_cast<std::size_t>(i)];
            highest = std::max(highest, d);
            value = value * DigitValues + d;
            planes[static_cast<std::size_t>(i) * padded + k] = d;
            ++copy[static_cast<std::size_t>(i)][d & 15];
        }
        if (highest >= DigitValues || (k > 0 && value <= previous)) return false;
        previous = value;
        if (value / 64 != word) {
            present[word] |= bits;
            word = value / 64;
            bits = 0;
        }
        bits |= std::uint64_t{1} << (value % 64);
    }
    present[word] |= bits;
    return true;
}

#define ZEMBRA_VECTOR_KERNEL "search/list_images_code.inc"
#include "simd/each_vector_unit.inc"

}  // namespace

TListPatterns::TListPatterns(TTableView table, std::span<const std::int32_t> eligible)
    : length_(table.Length),
      count_(eligible.size()),
      padded_((eligible.size() + LaneCount - 1) / LaneCount * LaneCount) {
    if (length_ < MinPatternLength || length_ > MaxPatternLength) return;
    planes_.assign(static_cast<std::size_t>(length_) * padded_, 0xFF);
    TCountCopies counts{};
    ordered_ = WithPatternLength(length_, [&](auto length) {
        return LayOut<decltype(length)::value>(table, eligible, planes_.data(), padded_, counts,
                                               present_);
    });
    for (const auto& copy : counts) {
        for (std::size_t i = 0; i < inSlot_.size(); ++i) {
            for (std::size_t d = 0; d < inSlot_[i].size(); ++d) inSlot_[i][d] += copy[i][d];
        }
    }
}

TPattern TListPatterns::At(std::size_t k) const {
    TPattern digits{};
    for (int i = 0; i < length_; ++i) digits[static_cast<std::size_t>(i)] = Slot(i)[k];
    return digits;
}

bool TListPatterns::MapsOntoItself(const TPatternMap& map) const {
    TSlotWeights weights{};
    std::uint32_t weight = 1;
    for (int i = length_ - 1; i >= 0; --i) {
        const std::uint8_t source = map.SlotOrder[static_cast<std::size_t>(i)];
        for (int d = 0; d < DigitValues; ++d)
            weights[source][static_cast<std::size_t>(d)] =
                map.DigitMap[static_cast<std::size_t>(d)] * weight;
        weight *= DigitValues;
    }
    // Whole blocks by the vector pass, the rest entry by entry.
    const std::size_t blocks = count_ / LaneCount;
    if (!ZEMBRA_VECTOR_CALL(ImagesListed, *this, map, weights, present_.data(), blocks))
        return false;
    return WithPatternLength(length_, [&](auto length) {
        return AllPresent<decltype(length)::value>(*this, weights, present_.data(),
                                                   blocks * LaneCount, count_);
    });
}

}  // namespace zembra
