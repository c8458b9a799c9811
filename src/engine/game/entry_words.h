#pragma once
// Candidate-table entries seen as bytes: an entry's six slots and its
// Eligible flag are the first seven bytes of a 64-bit word's memory image,
// so that the table is written a word per entry and its flags are read eight
// entries (seven words) at a time.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "core/pattern.h"

namespace zembra {

static_assert(sizeof(TCandidate) == 7 && offsetof(TCandidate, Eligible) == MaxPatternLength);
static_assert(std::is_trivially_copyable_v<TCandidate>);
static_assert(std::endian::native == std::endian::little ||
              std::endian::native == std::endian::big);

// The shift that puts a value into byte `at` of a word's memory image.
constexpr unsigned ByteShift(std::size_t at) {
    return std::endian::native == std::endian::little ? 8u * static_cast<unsigned>(at)
                                                      : 8u * static_cast<unsigned>(7 - at);
}

// `value` in byte `at` of a word's memory image.
constexpr std::uint64_t InByte(std::size_t at, std::uint64_t value) {
    return value << ByteShift(at);
}

namespace entry_words_detail {

// Eight entries fill seven words exactly.
inline constexpr std::size_t BlockEntries = 8;
inline constexpr std::size_t BlockWords = BlockEntries * EntryBytes / 8;
static_assert(BlockWords * 8 == BlockEntries * EntryBytes);

// The bytes of each word of a block that hold a flag.
constexpr std::uint64_t FlagMask(std::size_t word) {
    std::uint64_t mask = 0;
    for (std::size_t entry = 0; entry < BlockEntries; ++entry) {
        const std::size_t at = entry * EntryBytes + MaxPatternLength;
        if (at / 8 == word) mask |= InByte(at % 8, 0xFF);
    }
    return mask;
}

// The flags of a block fall on eight different bytes of the seven words, so
// that the words' flag bytes together make one word of eight flags.
constexpr bool FlagsOnDistinctBytes() {
    std::uint64_t seen = 0;
    for (std::size_t word = 0; word < BlockWords; ++word) {
        if ((seen & FlagMask(word)) != 0) return false;
        seen |= FlagMask(word);
    }
    return seen == ~std::uint64_t{0};
}
static_assert(FlagsOnDistinctBytes());

// FlagMask of each word, as constants: the loops over a block's words call
// it with the word's index, which an -O2 build (that does not unroll them)
// would otherwise work out again for every word of every block.
inline constexpr auto FlagMasks = [] {
    std::array<std::uint64_t, BlockWords> masks{};
    for (std::size_t word = 0; word < BlockWords; ++word) masks[word] = FlagMask(word);
    return masks;
}();

// The Eligible bytes of the eight entries from `first` on, each in its own
// byte of one word (the other bits 0), read as seven whole words.
inline std::uint64_t BlockFlags(const unsigned char* bytes, std::int32_t first) {
    std::uint64_t words[BlockWords];
    std::memcpy(words, bytes + static_cast<std::size_t>(first) * EntryBytes, sizeof words);
    std::uint64_t flags = 0;
    for (std::size_t w = 0; w < BlockWords; ++w) flags |= words[w] & FlagMasks[w];
    return flags;
}

// The top bit of each byte of `flags` that is not 0, the other bits 0.
constexpr std::uint64_t NonzeroBytes(std::uint64_t flags) {
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7FULL;
    return (((flags & Low7) + Low7) | flags) & ~Low7;
}

// The top bits of NonzeroBytes gathered into one byte by a multiplication:
// bit k of the result comes from byte k of the word's value.
constexpr unsigned FlagByte(std::uint64_t nonzero) {
    return static_cast<unsigned>(((nonzero >> 7) * 0x0102040810204080ULL) >> 56);
}

// The entries of a block that a FlagByte value marks: their offsets in the
// block in increasing order (the rest 0) and their number.
struct TBlockRun {
    std::array<std::uint8_t, BlockEntries> Offsets{};
    std::uint8_t Count = 0;
};

inline constexpr auto BlockRuns = [] {
    // The FlagByte bit of each entry's flag.
    std::array<unsigned, BlockEntries> bitOf{};
    for (std::size_t entry = 0; entry < BlockEntries; ++entry) {
        const std::size_t at = entry * EntryBytes + MaxPatternLength;
        bitOf[entry] =
            static_cast<unsigned>(std::countr_zero(FlagByte(NonzeroBytes(InByte(at % 8, 0xFF)))));
    }
    std::array<TBlockRun, 256> runs{};
    for (unsigned byte = 0; byte < runs.size(); ++byte) {
        TBlockRun& run = runs[byte];
        for (std::size_t entry = 0; entry < BlockEntries; ++entry) {
            if (((byte >> bitOf[entry]) & 1) != 0) {
                run.Offsets[run.Count++] = static_cast<std::uint8_t>(entry);
            }
        }
    }
    return runs;
}();
static_assert(BlockRuns[255].Count == BlockEntries && BlockRuns[0].Count == 0);

}  // namespace entry_words_detail

// The entries below `size` whose Eligible is not 0: seven words and one
// byte count per eight entries.
inline std::int32_t CountEligible(const TCandidate* table, std::int32_t size) {
    using namespace entry_words_detail;
    const auto* bytes = reinterpret_cast<const unsigned char*>(table);
    const auto block = static_cast<std::int32_t>(BlockEntries);
    std::int32_t count = 0;
    std::int32_t i = 0;
    for (; i + block <= size; i += block) {
        // Each nonzero byte's top bit to its byte's bottom and the bytes
        // summed by a multiplication (a bit count is a library call on the
        // baseline instruction set).
        const std::uint64_t nonzero = NonzeroBytes(BlockFlags(bytes, i));
        count += static_cast<std::int32_t>(((nonzero >> 7) * 0x0101010101010101ULL) >> 56);
    }
    for (; i < size; ++i) count += table[i].Eligible != 0 ? 1 : 0;
    return count;
}

// Calls visit(i) for each entry i below `size` whose Eligible is not 0, in
// table order, until visit returns false. Eight entries whose flags are all
// 0 cost one look at seven words.
template <typename Visit>
void ForEachEligible(const TCandidate* table, std::int32_t size, Visit&& visit) {
    using namespace entry_words_detail;
    const auto* bytes = reinterpret_cast<const unsigned char*>(table);
    const auto block = static_cast<std::int32_t>(BlockEntries);
    std::int32_t i = 0;
    for (; i + block <= size; i += block) {
        const std::uint64_t flags = BlockFlags(bytes, i);
        if (flags == 0) continue;
        for (std::int32_t k = i; k < i + block; ++k) {
            if (table[k].Eligible != 0 && !visit(k)) return;
        }
    }
    for (; i < size; ++i) {
        if (table[i].Eligible != 0 && !visit(i)) return;
    }
}

// Writes the indices of the entries below `size` whose Eligible is not 0 to
// `out`, in table order, until it is full; returns how many it wrote. A
// block of eight entries with any flag costs seven words, a table look-up
// and eight stores, whatever its flags, so that the pass takes no branch on
// each entry's flag: while `out` has room for a whole block, the block's
// offsets are stored as they are and only its count moves the end. A block
// without a flag is passed over whole.
inline std::size_t ListEligible(const TCandidate* table, std::int32_t size,
                                std::span<std::int32_t> out) {
    using namespace entry_words_detail;
    const auto* bytes = reinterpret_cast<const unsigned char*>(table);
    const auto block = static_cast<std::int32_t>(BlockEntries);
    std::size_t n = 0;
    std::int32_t i = 0;
    for (; i + block <= size && n + BlockEntries <= out.size(); i += block) {
        const std::uint64_t flags = BlockFlags(bytes, i);
        // Runs of such blocks are common late in a game.
        if (flags == 0) continue;
        const TBlockRun& run = BlockRuns[FlagByte(NonzeroBytes(flags))];
        for (std::size_t k = 0; k < BlockEntries; ++k) out[n + k] = i + run.Offsets[k];
        n += run.Count;
    }
    for (; i < size && n < out.size(); ++i) {
        if (table[i].Eligible != 0) out[n++] = i;
    }
    return n;
}

}  // namespace zembra
