#include "game/table_writer.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace zembra {

namespace {

// An entry is written as the first seven bytes of a 64-bit word: its six
// slots, then Eligible.
static_assert(sizeof(TCandidate) == 7 && offsetof(TCandidate, Eligible) == MaxPatternLength);
static_assert(std::is_trivially_copyable_v<TCandidate>);
static_assert(std::endian::native == std::endian::little ||
              std::endian::native == std::endian::big);

constexpr std::size_t EntryBytes = sizeof(TCandidate);

// The shift that puts a value into byte `slot` of the word's memory image.
constexpr unsigned ByteShift(int slot) {
    return std::endian::native == std::endian::little ? 8u * static_cast<unsigned>(slot)
                                                      : 8u * static_cast<unsigned>(7 - slot);
}

constexpr std::uint64_t InSlot(int slot, std::uint64_t value) { return value << ByteShift(slot); }

constexpr std::uint64_t EligibleWord = InSlot(MaxPatternLength, 1);

constexpr std::int32_t PowerOfTen(std::int32_t n) {
    std::int32_t value = 1;
    for (std::int32_t i = 0; i < n; ++i) value *= 10;
    return value;
}

// Stores entries one after another. Each but the table's last is stored as
// a whole word whose eighth byte lands on the next entry's first slot, which
// that entry's own store then overwrites; the last gets its seven bytes only.
class TEntryWriter {
public:
    TEntryWriter(std::vector<TCandidate>& table, std::size_t count)
        : next_(reinterpret_cast<unsigned char*>(table.data())),
          lastWhole_(next_ + (count - 1) * EntryBytes) {}

    void Put(std::uint64_t word) {
        if (next_ < lastWhole_) {
            std::memcpy(next_, &word, sizeof word);
        } else {
            std::memcpy(next_, &word, EntryBytes);
        }
        next_ += EntryBytes;
    }

private:
    unsigned char* next_;
    unsigned char* lastWhole_;  // the first entry that has no entry behind it
};

// The entries whose digits before `slot` are those of `word` and whose
// digits from `slot` on are all different and absent from `used`.
std::int32_t PutDistinct(TEntryWriter& out, std::int32_t slot, std::int32_t length,
                         std::uint64_t word, unsigned used) {
    std::int32_t written = 0;
    for (int d = 0; d < 10; ++d) {
        if ((used >> d & 1u) != 0) continue;
        const std::uint64_t next = word + InSlot(slot, static_cast<std::uint64_t>(d));
        if (slot == length - 1) {
            out.Put(next);
            ++written;
        } else {
            written += PutDistinct(out, slot + 1, length, next, used | 1u << d);
        }
    }
    return written;
}

class TPairedLister {
public:
    TPairedLister(std::int32_t length, std::vector<std::int32_t>& values, std::size_t step)
        : length_(length), values_(values), step_(step) {}

    // The numbers whose first `placed` digits are those of `prefix`, which
    // hold `pairs` pairs so far; `open` is the digit that the next one may
    // pair with, or -1 when the last digit placed closed a pair.
    void List(std::int32_t placed, std::int32_t prefix, std::int32_t pairs, int open) {
        const std::int32_t left = length_ - placed;
        if (pairs >= 2) {
            // Pairs are never undone: every completion counts.
            const std::int32_t span = PowerOfTen(left);
            for (std::int32_t v = prefix * span; v < (prefix + 1) * span; ++v) Append(v);
            return;
        }
        const std::int32_t morePairs = open >= 0 ? (left + 1) / 2 : left / 2;
        if (pairs + morePairs < 2) return;
        for (int d = 0; d < 10; ++d) {
            if (d == open) {
                List(placed + 1, prefix * 10 + d, pairs + 1, -1);
            } else {
                List(placed + 1, prefix * 10 + d, pairs, d);
            }
        }
    }

private:
    void Append(std::int32_t value) {
        if (values_.size() == values_.capacity()) values_.reserve(values_.capacity() + step_);
        values_.push_back(value);
    }

    std::int32_t length_;
    std::vector<std::int32_t>& values_;
    std::size_t step_;
};

}  // namespace

void WriteAllPatterns(std::vector<TCandidate>& table, std::int32_t length) {
    const std::int32_t count = PowerOfTen(length);
    auto* out = reinterpret_cast<unsigned char*>(table.data());
    // A run of 100 entries shares every slot but the last two, which take
    // the values 00 to 99 in turn.
    const int last = length - 1;
    std::array<std::uint64_t, 100> tail{};
    for (int t = 0; t < 100; ++t) {
        tail[static_cast<std::size_t>(t)] = InSlot(last - 1, static_cast<std::uint64_t>(t / 10)) +
                                            InSlot(last, static_cast<std::uint64_t>(t % 10));
    }
    // Every entry but the table's last is stored as a whole word; the eighth
    // byte lands on the next entry's first slot, which its own store
    // overwrites.
    const std::int32_t runs = count / 100;
    std::uint64_t prefix = EligibleWord;
    for (std::int32_t run = 0; run < runs; ++run) {
        const bool final = run == runs - 1;
        for (std::size_t t = 0; t < (final ? 99 : 100); ++t) {
            const std::uint64_t word = prefix + tail[t];
            std::memcpy(out, &word, sizeof word);
            out += EntryBytes;
        }
        if (final) {
            const std::uint64_t word = prefix + tail[99];
            std::memcpy(out, &word, EntryBytes);
        }
        for (int slot = last - 2; slot >= 0; --slot) {
            prefix += InSlot(slot, 1);
            if ((prefix >> ByteShift(slot) & 0xFF) != 10) break;
            prefix -= InSlot(slot, 10);
        }
    }
}

std::int32_t WriteDistinctPatterns(std::vector<TCandidate>& table, std::int32_t length) {
    std::int32_t count = 1;
    for (std::int32_t i = 0; i < length; ++i) count *= 10 - i;
    TEntryWriter out(table, static_cast<std::size_t>(count));
    return PutDistinct(out, 0, length, EligibleWord, 0);
}

void AppendPairedPatterns(std::int32_t length, std::vector<std::int32_t>& values,
                          std::size_t step) {
    TPairedLister(length, values, step).List(0, 0, 0, -1);
}

}  // namespace zembra
