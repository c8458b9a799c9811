#pragma once
// Candidate-table entries seen as bytes: an entry's six slots and its
// Eligible flag are the first seven bytes of a 64-bit word's memory image,
// so that the table is written a word per entry and its flags are read eight
// entries (seven words) at a time.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "game/pattern.h"

namespace zembra {

static_assert(sizeof(TCandidate) == 7 && offsetof(TCandidate, Eligible) == MaxPatternLength);
static_assert(std::is_trivially_copyable_v<TCandidate>);
static_assert(std::endian::native == std::endian::little ||
              std::endian::native == std::endian::big);

inline constexpr std::size_t EntryBytes = sizeof(TCandidate);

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

// The Eligible bytes of the eight entries from `first` on, each in its own
// byte of one word (the other bits 0), read as seven whole words.
inline std::uint64_t BlockFlags(const unsigned char* bytes, std::int32_t first) {
    std::uint64_t words[BlockWords];
    std::memcpy(words, bytes + static_cast<std::size_t>(first) * EntryBytes, sizeof words);
    std::uint64_t flags = 0;
    for (std::size_t w = 0; w < BlockWords; ++w) flags |= words[w] & FlagMask(w);
    return flags;
}

}  // namespace entry_words_detail

// The entries below `size` whose Eligible is not 0: seven words and one
// byte count per eight entries.
inline std::int32_t CountEligible(const TCandidate* table, std::int32_t size) {
    using namespace entry_words_detail;
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7FULL;
    const auto* bytes = reinterpret_cast<const unsigned char*>(table);
    const auto block = static_cast<std::int32_t>(BlockEntries);
    std::int32_t count = 0;
    std::int32_t i = 0;
    for (; i + block <= size; i += block) {
        const std::uint64_t flags = BlockFlags(bytes, i);
        // The top bit of each byte that is not 0, then each such bit to its
        // byte's bottom and the bytes summed by a multiplication (a bit count
        // is a library call on the baseline instruction set).
        const std::uint64_t nonzero = (((flags & Low7) + Low7) | flags) & ~Low7;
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

}  // namespace zembra
