#pragma once
// An input that a fuzz target's FuzzedDataProvider reads back as chosen
// values, for the seeds written from real games (seed_games.cpp).
// FuzzedDataProvider takes each integer from the end of the input, in as
// many bytes as its range needs, the first byte taken the most significant,
// and adds the result (modulo the range's size) to the range's low end. The
// writer is given the values in the order in which the target asks for
// them, each with the range the target asks for, and lays their bytes out
// so that each ask reads its value.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace zembra::fuzz {

class TSeedWriter {
public:
    // What ConsumeIntegralInRange(low, high) reads; low <= value <= high.
    void Int(std::int64_t low, std::int64_t high, std::int64_t value) {
        values_.push_back({low, high, value});
    }
    // What ConsumeBool reads (the low bit of one byte).
    void Bool(bool value) { Int(0, 255, value ? 1 : 0); }
    // What ConsumeIntegral<std::uint32_t> reads.
    void U32(std::uint32_t value) { Int(0, std::numeric_limits<std::uint32_t>::max(), value); }

    // The input: each value's bytes, most significant first, and the whole
    // reversed, since the provider reads from the end.
    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> bytes;
        for (const TValue& v : values_) {
            const std::uint64_t range = Offset(v.High, v.Low);
            const std::uint64_t offset = Offset(v.Value, v.Low);
            int count = 0;
            while (count < 8 && (range >> (8 * count)) > 0) ++count;
            for (int k = count - 1; k >= 0; --k) {
                bytes.push_back(static_cast<std::uint8_t>(offset >> (8 * k)));
            }
        }
        std::reverse(bytes.begin(), bytes.end());
        return bytes;
    }

    // Whether FuzzedDataProvider, asked for every value in order with its
    // range, reads each one back and ends with every byte read.
    bool ReadsBack() const {
        const std::vector<std::uint8_t> bytes = Bytes();
        FuzzedDataProvider in(bytes.data(), bytes.size());
        const bool each = std::all_of(values_.begin(), values_.end(), [&](const TValue& v) {
            return in.ConsumeIntegralInRange<std::int64_t>(v.Low, v.High) == v.Value;
        });
        return each && in.remaining_bytes() == 0;
    }

private:
    struct TValue {
        std::int64_t Low = 0;
        std::int64_t High = 0;
        std::int64_t Value = 0;
    };

    // value - low, without the overflow of a signed difference.
    static std::uint64_t Offset(std::int64_t value, std::int64_t low) {
        return static_cast<std::uint64_t>(value) - static_cast<std::uint64_t>(low);
    }

    std::vector<TValue> values_;
};

}  // namespace zembra::fuzz
