#include "game/table_writer.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "game/entry_words.h"

namespace zembra {

namespace {

constexpr std::uint64_t InSlot(int slot, std::uint64_t value) {
    return InByte(static_cast<std::size_t>(slot), value);
}

constexpr std::uint64_t EligibleWord = InSlot(MaxPatternLength, 1);

// The digit in `slot` of an entry's word.
constexpr unsigned SlotOf(std::uint64_t word, int slot) {
    return static_cast<unsigned>(word >> ByteShift(static_cast<std::size_t>(slot)) & 0xFF);
}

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
    // hold fewer than two pairs, `pairs` of them; `open` is the digit that
    // the next one may pair with, or -1 when the last digit placed closed a
    // pair.
    void List(std::int32_t placed, std::int32_t prefix, std::int32_t pairs, int open) {
        const std::int32_t left = length_ - placed - 1;  // behind the next digit
        for (int d = 0; d < 10; ++d) {
            const std::int32_t next = prefix * 10 + d;
            if (d == open) {
                if (pairs + 1 >= 2) {
                    // Pairs are never undone: every completion counts.
                    AppendRange(next, PowerOfTen(left));
                } else if (pairs + 1 + left / 2 >= 2) {
                    List(placed + 1, next, pairs + 1, -1);
                }
            } else if (pairs + (left + 1) / 2 >= 2) {
                List(placed + 1, next, pairs, d);
            }
        }
    }

private:
    // The `span` numbers that begin with the digits of `prefix`.
    void AppendRange(std::int32_t prefix, std::int32_t span) {
        const std::size_t at = values_.size();
        const std::size_t count = static_cast<std::size_t>(span);
        while (values_.capacity() < at + count) values_.reserve(values_.capacity() + step_);
        values_.resize(at + count);
        for (std::size_t k = 0; k < count; ++k) {
            values_[at + k] = prefix * span + static_cast<std::int32_t>(k);
        }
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
            if (SlotOf(prefix, slot) != 10) break;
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
