#include "search/candidate_planes.h"

#include <algorithm>
#include <array>

#include "core/pattern_length.h"
#include "simd/vector_lanes.h"

namespace zembra {

namespace {

// The digit planes for the length, in plane order, so that every plane is
// written in sequence: position `at` holds list entry at * inverse modulo
// the count (entry k at k * step). `digitOf(k, slot)` reads the entries.
template <int Length, typename DigitOf>
void LayOutDigits(std::size_t count, std::size_t inverse, std::size_t padded, std::uint8_t* planes,
                  DigitOf&& digitOf) {
    std::size_t k = 0;
    for (std::size_t at = 0; at < count; ++at) {
        for (int slot = 0; slot < Length; ++slot)
            planes[static_cast<std::size_t>(slot) * padded + at] = digitOf(k, slot);
        k += inverse;
        if (k >= count) k -= count;
    }
}

#define ZEMBRA_VECTOR_KERNEL "search/count_planes_code.inc"
#include "simd/each_vector_unit.inc"

}  // namespace

TCandidatePlanes::TCandidatePlanes(std::int32_t length, std::size_t count)
    : length_(length),
      count_(count),
      padded_((count + PlaneBlock - 1) / PlaneBlock * PlaneBlock),
      planes_((static_cast<std::size_t>(length) + DigitValues) * padded_) {
    for (int slot = 0; slot < length_; ++slot) {
        std::uint8_t* plane = &planes_[static_cast<std::size_t>(slot) * padded_];
        std::fill(plane + count_, plane + padded_, PaddingDigit);
    }
}

TCandidatePlanes::TCandidatePlanes(TTableView table, std::span<const std::int32_t> list)
    : TCandidatePlanes(RequirePlayableLength("TCandidatePlanes", table.Length), list.size()) {
    WithPatternLength(length_, [&](auto length) {
        LayOutDigits<decltype(length)::value>(
            count_, SpreadOrderOf(count_).Inverse, padded_, planes_.data(),
            [&](std::size_t k, int slot) {
                return table.Digits(list[k])[static_cast<std::size_t>(slot)];
            });
    });
    ZEMBRA_VECTOR_CALL(CountDigits, length_, planes_.data(), padded_, 0, padded_);
}

TCandidatePlanes::TCandidatePlanes(const TListPatterns& patterns, TInPieces)
    : TCandidatePlanes(patterns.Length(), patterns.Size()) {}

void TCandidatePlanes::LayOutPiece(const TListPatterns& patterns, std::size_t piece) noexcept {
    const std::size_t begin = piece * PieceSize;
    const std::size_t end = std::min(padded_, begin + PieceSize);
    // The list's planes stand in the same order already, padded alike.
    if (begin < count_) {
        for (int slot = 0; slot < length_; ++slot) {
            std::copy(patterns.Slot(slot) + begin, patterns.Slot(slot) + std::min(end, count_),
                      &planes_[static_cast<std::size_t>(slot) * padded_ + begin]);
        }
    }
    ZEMBRA_VECTOR_CALL(CountDigits, length_, planes_.data(), padded_, begin, end);
}

}  // namespace zembra
