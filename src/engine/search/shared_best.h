#pragma once
// The best candidate found so far by the threads of one minimax choice: the
// smallest largest counter, the lowest list position breaking ties.

#include <atomic>
#include <cstdint>

namespace zembra {

class TSharedBest {
public:
    // `noneYet` is above every counter that the choice can meet.
    explicit TSharedBest(std::uint32_t noneYet) : key_(Key(noneYet, NoPosition)) {}

    // The counter value at which the candidate at `position` can no longer
    // win: reaching the best's largest counter loses to a lower position,
    // and only going past it loses to a higher one. The best only improves,
    // so a value read earlier is never too small.
    std::int32_t LimitFor(std::uint32_t position) const {
        const std::uint64_t key = key_.load(std::memory_order_relaxed);
        const auto largest = static_cast<std::int32_t>(key >> 32);
        return position < static_cast<std::uint32_t>(key) ? largest + 1 : largest;
    }

    // A candidate scanned to the end, with its largest counter.
    void Offer(std::int32_t largest, std::uint32_t position) {
        const std::uint64_t offered = Key(static_cast<std::uint32_t>(largest), position);
        std::uint64_t current = key_.load(std::memory_order_relaxed);
        while (offered < current &&
               !key_.compare_exchange_weak(current, offered, std::memory_order_relaxed)) {
        }
    }

    // The best's largest counter: `noneYet` until a candidate is offered.
    std::int32_t Largest() const {
        return static_cast<std::int32_t>(key_.load(std::memory_order_relaxed) >> 32);
    }

    std::uint32_t Position() const {
        return static_cast<std::uint32_t>(key_.load(std::memory_order_relaxed));
    }

private:
    static constexpr std::uint32_t NoPosition = 0xFFFFFFFFu;
    static constexpr std::uint64_t Key(std::uint32_t largest, std::uint32_t position) {
        return (std::uint64_t{largest} << 32) | position;
    }

    std::atomic<std::uint64_t> key_;
};

}  // namespace zembra
