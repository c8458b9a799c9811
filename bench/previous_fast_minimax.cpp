// The earlier fast minimax: every guess of the list scanned by the earlier
// block step, threads by the earlier rule.

#include "previous_fast_minimax.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

#include "search/candidate_planes.h"
#include "search/shared_best.h"

namespace zembra::bench::previous {

namespace {

// Guesses a thread takes from the shared queue at a time.
constexpr std::size_t GuessBatch = 2;

// Score pairs below which one more thread does not pay for its start.
constexpr std::size_t PairsPerThread = std::size_t{1} << 22;

// Scans the guesses of the list from the shared queue until it runs dry.
void ScanGuesses(const TGameEngine& engine, std::span<const std::int32_t> eligible,
                 const TCandidatePlanes& planes, TSharedBest& best,
                 std::atomic<std::size_t>& next) {
    for (;;) {
        const std::size_t first = next.fetch_add(GuessBatch, std::memory_order_relaxed);
        if (first >= eligible.size()) return;
        const std::size_t last = std::min(eligible.size(), first + GuessBatch);
        for (std::size_t p = first; p < last; ++p) {
            const auto position = static_cast<std::uint32_t>(p);
            const TPattern& guess = engine.Candidates[static_cast<std::size_t>(eligible[p])].Digits;
            const std::int32_t largest =
                PreviousLargestCounterWithin(planes, guess, best, position);
            if (largest >= 0) best.Offer(largest, position);
        }
    }
}

}  // namespace

std::int32_t PreviousMinimaxThreadsFor(std::size_t n, std::int32_t cap) {
    const std::size_t worth = std::max<std::size_t>(1, n * n / PairsPerThread);
    return static_cast<std::int32_t>(
        std::min<std::size_t>(worth, static_cast<std::size_t>(std::max(cap, 1))));
}

std::int32_t PreviousFastMinimaxChoice(const TGameEngine& engine,
                                       std::span<const std::int32_t> eligible,
                                       std::int32_t threads) {
    if (eligible.empty()) return -1;
    const TCandidatePlanes planes(engine.Table(), eligible);
    // No counter exceeds the list's size.
    TSharedBest best(static_cast<std::uint32_t>(eligible.size()) + 1);
    std::atomic<std::size_t> next{0};
    {
        std::vector<std::jthread> helpers;
        const auto wanted =
            static_cast<std::size_t>(std::clamp<std::int32_t>(threads, 1, 1024)) - 1;
        helpers.reserve(wanted);
        try {
            while (helpers.size() < wanted) {
                helpers.emplace_back([&] { ScanGuesses(engine, eligible, planes, best, next); });
            }
        } catch (const std::system_error&) {
            // Fewer threads than asked for: the caller's thread does the rest.
        }
        ScanGuesses(engine, eligible, planes, best, next);
    }  // the helpers are joined here
    return eligible[best.Position()];
}

}  // namespace zembra::bench::previous
