#include "search/fast_minimax.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "core/engine_contract.h"
#include "search/block_scorer.h"
#include "search/candidate_planes.h"
#include "search/guess_shares.h"
#include "search/guess_symmetry.h"
#include "search/shared_best.h"
#include "search/worker_pool.h"

namespace zembra {

namespace {

// Score pairs per thread worth waking a helper for (rounded): about 60 us of
// scoring at 6 digits. A helper takes 30 to 60 us to wake from its park (on
// a virtual machine, where the waking thread pays about 10 us of it), so a
// second thread starts from about 890 candidates and a third from about
// 1150 (measured on 6-digit lists of every guess with parked helpers, 2 and
// 3 threads were no faster on 500 candidates and 1.3 to 1.4 times faster on
// 1000).
constexpr std::size_t PairsPerThread = std::size_t{1} << 19;

// Below 6 digits, score pairs counted as one 6-digit pair in the thread rule
// after the symmetry cut. The block step scores them in about half the time,
// and the lists the cut leaves few guesses of are the long ones, whose
// planes and symmetry search take the caller about as long as the scoring:
// 4 threads were 5 to 11 % slower than one on the 5-digit sets of 7 to 26
// leaders (59049, 32805 and 25130 candidates), and 3 threads on 15 cores
// from 3 % faster to 6 % slower on the one of 94 (14256). All four get one.
constexpr std::size_t ShortPairsPerPair = 8;

// Guesses each thread is given at least after the cut: a thread's guess is
// scanned without the limit that the others' guesses set, so a thread of
// one guess spends more than it saves.
constexpr std::size_t GuessesPerThread = 2;

// Apart from each other's cache lines, so that the counters the threads
// write do not slow each other down.
constexpr std::size_t LineSize = 64;

// One choice. The caller's thread first picks the guesses to score (the
// symmetry search) and from them the threads worth their wake-up; only those
// are then run, the caller's one included: together they lay out the planes,
// a piece at a time (each waits for the pieces the others still lay out, as
// a rule while they are still waking up), then each scores its share of the
// guesses and helps with the others' shares.
class TChoiceWork {
public:
    TChoiceWork(TTableView table, std::span<const std::int32_t> eligible, std::int32_t threads,
                bool bySymmetry, const std::vector<TFittedGuess>* fitted = nullptr)
        : table_(table),
          eligible_(eligible),
          threads_(threads),
          bySymmetry_(bySymmetry),
          fitted_(fitted),
          patterns_(table, eligible),
          // No counter exceeds the list's size.
          best_(static_cast<std::uint32_t>(eligible.size()) + 1) {
        ChooseGuesses();
        if (patterns_.InTableOrder()) {
            planes_.emplace(patterns_, TCandidatePlanes::TInPieces{});
            pieces_ = static_cast<std::uint32_t>(planes_->Pieces());
        } else {
            planes_.emplace(table_, eligible_);
        }
    }

    // The threads to run: one per share.
    std::int32_t Threads() const { return static_cast<std::int32_t>(shares_->Count()); }

    void Run(std::int32_t thread) {
        LayOutPlanes();
        shares_->TakeAll(static_cast<std::size_t>(thread),
                         [this](std::span<const std::size_t> numbers) {
                             ScanGroup(numbers);
                             return true;
                         });
    }

    std::int32_t Choice() const { return eligible_[best_.Position()]; }

private:
    // Lays out pieces of the planes until none is left, then waits for the
    // ones that other threads still lay out. A piece is only ever taken by a
    // live thread, which lays it out without waiting, so the wait ends even
    // where the pool runs every part on one thread in turn.
    void LayOutPlanes() {
        for (;;) {
            const std::uint32_t piece = nextPiece_.fetch_add(1, std::memory_order_relaxed);
            if (piece >= pieces_) break;
            planes_->LayOutPiece(patterns_, piece);
            if (piecesDone_.fetch_add(1, std::memory_order_acq_rel) + 1 == pieces_) {
                piecesDone_.notify_all();
            }
        }
        for (;;) {
            const std::uint32_t done = piecesDone_.load(std::memory_order_acquire);
            if (done >= pieces_) return;
            piecesDone_.wait(done, std::memory_order_acquire);
        }
    }

    // The list positions to score, and the threads that score them.
    void ChooseGuesses() {
        if (bySymmetry_) {
            guesses_ = fitted_ != nullptr ? SymmetryLeaders(patterns_, *fitted_)
                                          : SymmetryLeaders(patterns_);
        }
        // The caller counted threads for every guess of the list; only the
        // leaders are scored.
        const std::int32_t threads =
            MinimaxThreadsAfterCut(guesses_.size(), eligible_.size(), table_.Length, threads_);
        if (guesses_.empty()) {
            guesses_.resize(eligible_.size());
            for (std::size_t p = 0; p < guesses_.size(); ++p) {
                guesses_[p] = static_cast<std::uint32_t>(p);
            }
        }
        shares_.emplace(guesses_.size(), static_cast<std::size_t>(threads));
    }

    // The guesses at `numbers` of guesses_, scored as one group.
    void ScanGroup(std::span<const std::size_t> numbers) {
        // Scratch arrays of this kernel are filled before they are read; zeroing
        // them first would cost the hot loop for nothing.
        // NOLINTBEGIN(cppcoreguidelines-pro-type-member-init)
        std::array<TPattern, GuessGroup> digits;
        std::array<std::uint32_t, GuessGroup> positions;
        std::array<std::int32_t, GuessGroup> largest;
        // NOLINTEND(cppcoreguidelines-pro-type-member-init)
        const std::size_t count = numbers.size();
        for (std::size_t g = 0; g < count; ++g) {
            positions[g] = guesses_[numbers[g]];
            digits[g] = table_.Digits(eligible_[positions[g]]);
        }
        LargestCountersWithin(*planes_, {digits.data(), count}, {positions.data(), count}, best_,
                              {largest.data(), count});
        for (std::size_t g = 0; g < count; ++g) {
            if (largest[g] >= 0) best_.Offer(largest[g], positions[g]);
        }
    }

    TTableView table_;
    std::span<const std::int32_t> eligible_;
    const std::int32_t threads_;
    const bool bySymmetry_;
    // The guesses the list is known to fit exactly, or null: the symmetry
    // is then tested on the list itself.
    const std::vector<TFittedGuess>* fitted_;
    // The list read once from the table, for the symmetry search and the
    // planes.
    const TListPatterns patterns_;

    // Written before any thread runs.
    std::vector<std::uint32_t> guesses_;
    std::optional<TGuessShares> shares_;
    // Made before any thread runs; its pieces are laid out by the threads,
    // and read once piecesDone_ has reached pieces_.
    std::optional<TCandidatePlanes> planes_;
    std::uint32_t pieces_ = 0;
    alignas(LineSize) std::atomic<std::uint32_t> nextPiece_{0};
    alignas(LineSize) std::atomic<std::uint32_t> piecesDone_{0};

    alignas(LineSize) TSharedBest best_;
};

std::int32_t ScanChoice(TWorkerPool& pool, TTableView table, std::span<const std::int32_t> eligible,
                        std::int32_t threads, bool bySymmetry,
                        const std::vector<TFittedGuess>* fitted = nullptr) {
    RequirePlayableLength(bySymmetry ? "FastMinimaxChoice" : "UnreducedMinimaxChoice",
                          table.Length);
    if (eligible.empty()) return -1;
    threads = std::clamp<std::int32_t>(threads, 1, 1024);
    // On the heap, where its cache-line alignment holds (a stack frame that a
    // sanitizer moves aside need not keep it).
    const auto work = std::make_unique<TChoiceWork>(table, eligible, threads, bySymmetry, fitted);
    pool.Run(work->Threads(), [&work](std::int32_t thread) { work->Run(thread); });
    return work->Choice();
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

std::int32_t MinimaxThreadsAfterCut(std::size_t guesses, std::size_t n, std::int32_t length,
                                    std::int32_t cap) {
    cap = std::max(cap, 1);
    // Every guess scored: the game's own rule for the whole list, so that a
    // caller's bare cap wakes no helper for a short list without symmetry.
    if (guesses == 0) return MinimaxThreadsFor(n, cap);
    std::size_t pairs = guesses * n;
    if (length < MaxPatternLength) pairs /= ShortPairsPerPair;
    const auto byGuesses = static_cast<std::int32_t>(std::min<std::size_t>(
        std::max<std::size_t>(1, guesses / GuessesPerThread), static_cast<std::size_t>(cap)));
    return std::min(MinimaxThreadsForPairs(pairs, cap), byGuesses);
}

std::int32_t FastMinimaxChoice(TTableView table, std::span<const std::int32_t> eligible,
                               std::int32_t threads) {
    return ScanChoice(TWorkerPool::Shared(), table, eligible, threads, true);
}

std::int32_t FastMinimaxChoice(TWorkerPool& pool, TTableView table,
                               std::span<const std::int32_t> eligible, std::int32_t threads) {
    return ScanChoice(pool, table, eligible, threads, true);
}

std::int32_t FastMinimaxChoice(TTableView table, std::span<const std::int32_t> eligible,
                               std::span<const TGuessRow> fitted, std::int32_t threads) {
    return FastMinimaxChoice(TWorkerPool::Shared(), table, eligible, fitted, threads);
}

std::int32_t FastMinimaxChoice(TWorkerPool& pool, TTableView table,
                               std::span<const std::int32_t> eligible,
                               std::span<const TGuessRow> fitted, std::int32_t threads) {
    std::vector<TFittedGuess> guesses;
    guesses.reserve(fitted.size());
    for (const TGuessRow& row : fitted) {
        // A row outside the table says nothing of the list's symmetry.
        if (row.CandidateIndex < 0 ||
            static_cast<std::size_t>(row.CandidateIndex) >= table.Entries.size())
            return ScanChoice(pool, table, eligible, threads, true);
        guesses.push_back({table.Digits(row.CandidateIndex), row.Bulls, row.Cows});
    }
    return ScanChoice(pool, table, eligible, threads, true, &guesses);
}

std::int32_t UnreducedMinimaxChoice(TTableView table, std::span<const std::int32_t> eligible,
                                    std::int32_t threads) {
    return ScanChoice(TWorkerPool::Shared(), table, eligible, threads, false);
}

}  // namespace zembra
