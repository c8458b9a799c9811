#pragma once
// The guesses of one choice split among the threads that score them: a
// share per thread, which the thread takes a group at a time and which the
// other threads help with once their own shares are done.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

#include "search/block_scorer.h"

namespace zembra {

class TGuessShares {
public:
    // `guesses` guess numbers (0 to guesses - 1) over at most `threads`
    // shares: no share without a guess to take.
    TGuessShares(std::size_t guesses, std::size_t threads)
        : guesses_(guesses), shares_(std::min(guesses, threads)) {}

    // The threads worth running: one per share.
    std::size_t Count() const { return shares_.size(); }

    // Calls take(numbers) with the guess numbers not yet taken, up to
    // GuessGroup at a time (scored together, each part of the planes read
    // once for the group) in increasing order within a share: first those
    // of share `thread`, then the other shares' in turn. A take that
    // returns false ends the share's turn: the thread moves on to the next
    // share.
    template <typename Take>
    void TakeAll(std::size_t thread, const Take& take) {
        const std::size_t count = shares_.size();
        if (thread >= count) return;
        for (std::size_t k = 0; k < count; ++k) TakeShare((thread + k) % count, take);
    }

private:
    // Apart from each other's cache lines, so that a thread taking guesses
    // from its own share does not slow the others down.
    static constexpr std::size_t LineSize = 64;

    // Share s: guess number s and every one a whole number of shares on.
    struct alignas(LineSize) TShare {
        std::atomic<std::size_t> Taken{0};
    };

    template <typename Take>
    void TakeShare(std::size_t share, const Take& take) {
        const std::size_t stride = shares_.size();
        std::atomic<std::size_t>& taken = shares_[share].Taken;
        // Scratch arrays of this kernel are filled before they are read; zeroing
        // them first would cost the hot loop for nothing.
        // NOLINTBEGIN(cppcoreguidelines-pro-type-member-init)
        std::array<std::size_t, GuessGroup> numbers;
        // NOLINTEND(cppcoreguidelines-pro-type-member-init)
        for (;;) {
            const std::size_t first = taken.fetch_add(GuessGroup, std::memory_order_relaxed);
            std::size_t count = 0;
            for (; count < GuessGroup; ++count) {
                const std::size_t p = share + (first + count) * stride;
                if (p >= guesses_) break;
                numbers[count] = p;
            }
            if (count == 0) return;
            if (!take(std::span<const std::size_t>(numbers.data(), count))) return;
            if (count < GuessGroup) return;
        }
    }

    std::size_t guesses_;
    std::vector<TShare> shares_;
};

}  // namespace zembra
