#include "fast_minimax.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "block_scorer.h"
#include "candidate_planes.h"
#include "guess_symmetry.h"
#include "shared_best.h"

namespace zembra {

namespace {

// Guesses a thread takes from the shared queue at a time.
constexpr std::size_t GuessBatch = 2;

// Score pairs per thread worth starting (rounded): measured on 6-digit lists,
// a second thread pays from about 600 candidates (1.3 to 1.6 times the speed
// of one thread at 1000, 1.5 to 1.7 at 2000, noisy on a shared machine).
constexpr std::size_t PairsPerThread = std::size_t{1} << 19;

// Scans the guesses at the list positions `guesses` from the shared queue
// until it runs dry.
void ScanGuesses(const TGameEngine& engine, std::span<const std::int32_t> eligible,
                 std::span<const std::uint32_t> guesses, const TCandidatePlanes& planes,
                 TSharedBest& best, std::atomic<std::size_t>& next) {
    for (;;) {
        const std::size_t first = next.fetch_add(GuessBatch, std::memory_order_relaxed);
        if (first >= guesses.size()) return;
        const std::size_t last = std::min(guesses.size(), first + GuessBatch);
        for (std::size_t p = first; p < last; ++p) {
            const std::uint32_t position = guesses[p];
            const TPattern& guess =
                engine.Candidates[static_cast<std::size_t>(eligible[position])].Digits;
            const std::int32_t largest = LargestCounterWithin(planes, guess, best, position);
            if (largest >= 0) best.Offer(largest, position);
        }
    }
}

std::int32_t ScanChoice(const TGameEngine& engine, std::span<const std::int32_t> eligible,
                        std::int32_t threads, bool bySymmetry) {
    if (eligible.empty()) return -1;
    std::vector<std::uint32_t> guesses;
    if (bySymmetry) {
        if (const auto symmetry = FindListSymmetry(engine, eligible)) {
            guesses = ClassLeaders(engine, eligible, *symmetry);
            // The caller counted threads for every guess of the list; only
            // the leaders are scored.
            threads = std::min(threads,
                               MinimaxThreadsForPairs(guesses.size() * eligible.size(), threads));
        }
    }
    if (guesses.empty()) {
        guesses.resize(eligible.size());
        for (std::size_t p = 0; p < guesses.size(); ++p) guesses[p] = static_cast<std::uint32_t>(p);
    }
    // No thread without a batch of guesses to take.
    threads = static_cast<std::int32_t>(
        std::min<std::size_t>(static_cast<std::size_t>(std::clamp<std::int32_t>(threads, 1, 1024)),
                              (guesses.size() + GuessBatch - 1) / GuessBatch));
    // No counter exceeds the list's size.
    TSharedBest best(static_cast<std::uint32_t>(eligible.size()) + 1);
    std::atomic<std::size_t> next{0};
    // The helpers start while the caller lays out the planes, and wait for
    // them: a thread's start costs about as much as the layout.
    std::optional<TCandidatePlanes> planes;
    std::atomic<bool> laidOut{false};
    {
        std::vector<std::jthread> helpers;
        // Declared after the helpers, so released before they are joined,
        // also when a start or the layout throws (the helpers then find no
        // planes, or the caller's thread scans alone).
        struct TRelease {
            std::atomic<bool>& Flag;
            void operator()() const {
                Flag.store(true);
                Flag.notify_all();
            }
            ~TRelease() { (*this)(); }
        };
        const TRelease release{laidOut};
        const auto wanted = static_cast<std::size_t>(threads) - 1;
        helpers.reserve(wanted);
        try {
            while (helpers.size() < wanted) {
                helpers.emplace_back([&] {
                    laidOut.wait(false);
                    if (planes) ScanGuesses(engine, eligible, guesses, *planes, best, next);
                });
            }
        } catch (const std::system_error&) {
            // Fewer threads than asked for: the caller's thread does the rest.
        }
        planes.emplace(engine, eligible);
        release();
        ScanGuesses(engine, eligible, guesses, *planes, best, next);
    }  // the helpers are joined here
    return eligible[best.Position()];
}

}  // namespace

std::int32_t MinimaxThreadsForPairs(std::size_t pairs, std::int32_t cap) {
    const std::size_t worth =
        std::max<std::size_t>(1, (pairs + PairsPerThread / 2) / PairsPerThread);
    return static_cast<std::int32_t>(
        std::min<std::size_t>(worth, static_cast<std::size_t>(std::max(cap, 1))));
}

std::int32_t MinimaxThreadsFor(std::size_t n, std::int32_t cap) {
    return MinimaxThreadsForPairs(n * n, cap);
}

std::int32_t FastMinimaxChoice(const TGameEngine& engine, std::span<const std::int32_t> eligible,
                               std::int32_t threads) {
    return ScanChoice(engine, eligible, threads, true);
}

std::int32_t UnreducedMinimaxChoice(const TGameEngine& engine,
                                    std::span<const std::int32_t> eligible, std::int32_t threads) {
    return ScanChoice(engine, eligible, threads, false);
}

}  // namespace zembra
