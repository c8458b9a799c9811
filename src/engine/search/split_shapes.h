#pragma once
// The splits of one position by its guesses, for merging the guesses that
// split it into exactly the same groups.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zembra {

// The splits of one position met so far, each kept whole so that two are
// one only where they are equal, not merely where their hashes are.
class TShapeSet {
public:
    TShapeSet(std::size_t most, std::size_t length) : length_(length) {
        std::size_t slots = 16;
        while (slots < 2 * most) slots *= 2;
        slots_.assign(most == 0 ? 0 : slots, Empty);
        shapes_.reserve(most * length);
    }

    // Whether the shape is new (and now kept).
    bool Insert(std::span<const std::uint8_t> shape) {
        std::uint64_t hash = 0xcbf29ce484222325ULL;
        for (const std::uint8_t byte : shape) hash = (hash ^ byte) * 0x100000001b3ULL;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = (hash ^ (hash >> 31)) & mask;; at = (at + 1) & mask) {
            if (slots_[at] == Empty) {
                slots_[at] = static_cast<std::uint32_t>(shapes_.size() / length_);
                shapes_.insert(shapes_.end(), shape.begin(), shape.end());
                return true;
            }
            const auto kept = shapes_.begin() + static_cast<std::ptrdiff_t>(slots_[at] * length_);
            if (std::equal(shape.begin(), shape.end(), kept)) return false;
        }
    }

private:
    static constexpr std::uint32_t Empty = 0xFFFFFFFFu;
    std::size_t length_;
    std::vector<std::uint32_t> slots_;
    std::vector<std::uint8_t> shapes_;
};

}  // namespace zembra
