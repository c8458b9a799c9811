#pragma once
// A list of candidates laid out for scoring a whole block of them against one
// guess at once: one byte plane per digit slot and one per digit value (how
// often the value occurs), padded to whole blocks. The entries are spread
// over the planes in an order unrelated to the table's, so that the counters
// of a partial scan grow in proportion to their final values.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/table_view.h"
#include "search/line_aligned_bytes.h"
#include "search/list_patterns.h"

namespace zembra {

// The planes' entries come in whole blocks of this many, a multiple of every
// vector width (the wide build's 64 lanes included).
inline constexpr std::size_t PlaneBlock = 64;

class TCandidatePlanes {
public:
    // The listed entries of `table`, by table index.
    TCandidatePlanes(TTableView table, std::span<const std::int32_t> list);
    // The planes of the list laid out for the symmetry search, which must be
    // in table order (patterns.InTableOrder()), with only the padding in
    // place: every piece is then laid out by LayOutPiece, each once, by any
    // threads at the same time (a piece is whole cache lines of every plane,
    // apart from the others').
    struct TInPieces {};
    TCandidatePlanes(const TListPatterns& patterns, TInPieces);
    std::size_t Pieces() const { return (padded_ + PieceSize - 1) / PieceSize; }
    // The digits and counts of the entries at the plane positions of the
    // piece; `patterns` is the list the planes were made from.
    void LayOutPiece(const TListPatterns& patterns, std::size_t piece) noexcept;

    std::int32_t Length() const { return length_; }
    // Entries including the padding; a multiple of PlaneBlock.
    std::size_t Padded() const { return padded_; }
    std::int32_t PaddingCount() const { return static_cast<std::int32_t>(padded_ - count_); }
    const std::uint8_t* DigitPlane(int slot) const {
        return &planes_[static_cast<std::size_t>(slot) * padded_];
    }
    const std::uint8_t* CountPlane(int digit) const {
        return &planes_[(static_cast<std::size_t>(length_) + static_cast<std::size_t>(digit)) *
                        padded_];
    }

private:
    // Plane positions of one piece: a few microseconds of layout at 5
    // digits, and whole cache lines.
    static constexpr std::size_t PieceSize = 2048;

    // The planes of `count` entries, digit planes padded, nothing laid out.
    TCandidatePlanes(std::int32_t length, std::size_t count);

    std::int32_t length_;
    std::size_t count_;
    std::size_t padded_;
    TLineAlignedBytes planes_;  // length_ digit planes, then 10 count planes
};

}  // namespace zembra
