// The best guess of a whole table. The block step counts 0 bulls with
// Length cows and 1 bull with 0 cows under one counter, as the strongest
// level does; only a candidate of the guess's own digits (in any order)
// scores Length cows, so for a guess with no such candidate the step's
// largest counter is its largest group. A guess with some of them is
// scanned against a bound loosened by their number, and scored group by
// group where it may still win.

#include "search/table_choice.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

#include "core/pattern_length.h"
#include "core/scoring.h"
#include "search/block_scorer.h"
#include "search/candidate_planes.h"
#include "search/fast_minimax.h"
#include "search/guess_shares.h"
#include "search/guess_symmetry.h"
#include "search/shared_best.h"
#include "search/worker_pool.h"

namespace zembra {

namespace {

// Patterns of `length` digits, or of as many distinct digits.
std::size_t PatternsOfLength(std::int32_t length, bool distinct) {
    std::size_t count = 1;
    for (std::int32_t i = 0; i < length; ++i)
        count *= static_cast<std::size_t>(distinct ? DigitValues - i : DigitValues);
    return count;
}

bool HasDistinctDigits(const TPattern& pattern, std::int32_t length) {
    std::array<bool, DigitValues> seen{};
    for (std::int32_t i = 0; i < length; ++i) {
        bool& digit = seen[pattern[static_cast<std::size_t>(i)]];
        if (digit) return false;
        digit = true;
    }
    return true;
}

// The pattern's digits in increasing order, read as a number: the same for
// exactly the patterns that hold the same digits, each as often.
std::uint32_t SortedValue(const TPattern& pattern, std::int32_t length) {
    std::array<std::uint8_t, DigitValues> counts{};
    for (std::int32_t i = 0; i < length; ++i) ++counts[pattern[static_cast<std::size_t>(i)]];
    std::uint32_t value = 0;
    for (std::uint32_t d = 0; d < DigitValues; ++d) {
        for (std::uint8_t c = 0; c < counts[d]; ++c) value = value * DigitValues + d;
    }
    return value;
}

// The least largest group any guess can leave of n candidates: the scores
// of Length digits are (Length + 1) (Length + 2) / 2 less the one of
// Length - 1 bulls and 1 cow.
std::int32_t LeastLargest(std::size_t n, std::int32_t length) {
    const auto scores = static_cast<std::size_t>((length + 1) * (length + 2) / 2 - 1);
    return static_cast<std::int32_t>((n + scores - 1) / scores);
}

// One choice: the caller's thread lays out the candidates' planes and picks
// the guesses to score (the class leaders of the candidates' symmetry among
// the table's patterns, or every pattern); then the threads score them, a
// share each, and help with the others' shares.
class TTableChoiceWork {
public:
    TTableChoiceWork(const TTableGuesses& guesses, std::span<const std::int32_t> candidates,
                     std::int32_t threads, TTableChoice known)
        : table_(guesses.Table()),
          planes_(table_, candidates),
          floor_(LeastLargest(candidates.size(), table_.Length)),
          // No group exceeds the list's size.
          best_(static_cast<std::uint32_t>(candidates.size()) + 1) {
        if (known.Index >= 0) best_.Offer(known.Largest, static_cast<std::uint32_t>(known.Index));
        ChooseGuesses(guesses, candidates);
        CountSameDigits(candidates);
        const std::size_t count = cut_ ? leaders_.size() : table_.Entries.size();
        shares_.emplace(count, static_cast<std::size_t>(MinimaxThreadsAfterCut(
                                   count, candidates.size(), table_.Length, threads)));
    }

    std::int32_t Threads() const { return static_cast<std::int32_t>(shares_->Count()); }

    void Run(std::int32_t thread) {
        shares_->TakeAll(
            static_cast<std::size_t>(thread),
            [this](std::span<const std::size_t> numbers) { return ScanGroup(numbers); });
    }

    TTableChoice Choice() const {
        return {static_cast<std::int32_t>(best_.Position()), best_.Largest()};
    }

private:
    void ChooseGuesses(const TTableGuesses& guesses, std::span<const std::int32_t> candidates) {
        if (!guesses.Closed()) return;
        const auto symmetry = FindListSymmetry(TListPatterns(table_, candidates));
        if (!symmetry) return;
        leaders_ = ClassLeaders(guesses.Patterns(), *symmetry);
        cut_ = true;
    }

    // The candidates of each guess's digits, by SortedValue; and the score
    // codes of the candidates for the groups counted one by one.
    void CountSameDigits(std::span<const std::int32_t> candidates) {
        const std::int32_t length = table_.Length;
        sameDigits_.assign(PatternsOfLength(length, false), 0);
        for (const std::int32_t i : candidates)
            ++sameDigits_[SortedValue(table_.Digits(i), length)];
        codes_.resize(candidates.size());
        WithPatternLength(length, [&](auto constant) {
            constexpr int Length = decltype(constant)::value;
            for (std::size_t k = 0; k < candidates.size(); ++k)
                codes_[k] = EncodeScore<Length>(table_.Digits(candidates[k]));
        });
    }

    // The largest group of the guess at table index `index`, by the true
    // scores.
    std::int32_t LargestGroup(std::int32_t index) const {
        return WithPatternLength(table_.Length, [&](auto constant) {
            constexpr int Length = decltype(constant)::value;
            const TScoreCode guess = EncodeScore<Length>(table_.Digits(index));
            TScoreTally counts{};
            for (const TScoreCode& code : codes_) ++counts[ScoreKeyOf<Length>(guess, code)];
            return *std::max_element(counts.begin(), counts.end());
        });
    }

    // The guesses at `numbers` of the guesses to score, as one group; false,
    // with nothing scored, once the best has a group no guess can go below
    // and comes before the group in table order, as it then comes before
    // every later guess of the share. A group with guesses of some
    // candidate's digits is scanned against the best loosened by the most
    // of them: a scan abandoned there leaves a guess whose groups exceed the
    // best even if each of those candidates stood under the shared counter.
    bool ScanGroup(std::span<const std::size_t> numbers) {
        const std::size_t count = numbers.size();
        // Scratch arrays of this kernel are filled before they are read; zeroing
        // them first would cost the hot loop for nothing.
        // NOLINTBEGIN(cppcoreguidelines-pro-type-member-init)
        std::array<TPattern, GuessGroup> digits;
        std::array<std::uint32_t, GuessGroup> positions;
        std::array<std::int32_t, GuessGroup> largest;
        std::array<std::int32_t, GuessGroup> sameDigits;
        // NOLINTEND(cppcoreguidelines-pro-type-member-init)
        std::int32_t most = 0;
        for (std::size_t g = 0; g < count; ++g) {
            positions[g] = cut_ ? leaders_[numbers[g]] : static_cast<std::uint32_t>(numbers[g]);
            if (g == 0 && best_.Largest() <= floor_ && best_.Position() < positions[0])
                return false;
            digits[g] = table_.Digits(static_cast<std::int32_t>(positions[g]));
            sameDigits[g] = sameDigits_[SortedValue(digits[g], table_.Length)];
            most = std::max(most, sameDigits[g]);
        }
        if (most == 0) {
            LargestCountersWithin(planes_, {digits.data(), count}, {positions.data(), count}, best_,
                                  {largest.data(), count});
        } else {
            const TSharedBest loosened(static_cast<std::uint32_t>(best_.Largest() + most));
            LargestCountersWithin(planes_, {digits.data(), count}, {positions.data(), count},
                                  loosened, {largest.data(), count});
        }
        for (std::size_t g = 0; g < count; ++g) {
            if (largest[g] < 0) continue;
            if (sameDigits[g] == 0) {
                best_.Offer(largest[g], positions[g]);
            } else if (largest[g] - sameDigits[g] <= best_.Largest()) {
                best_.Offer(LargestGroup(static_cast<std::int32_t>(positions[g])), positions[g]);
            }
        }
        return true;
    }

    TTableView table_;
    const TCandidatePlanes planes_;
    const std::int32_t floor_;
    // Written before any thread runs.
    bool cut_ = false;
    std::vector<std::uint32_t> leaders_;  // table indices, when cut_
    std::vector<std::uint16_t> sameDigits_;
    std::vector<TScoreCode> codes_;
    std::optional<TGuessShares> shares_;
    // Apart from the fields the threads only read.
    alignas(64) TSharedBest best_;
};

}  // namespace

TTableGuesses::TTableGuesses(TTableView table) : table_(table) {
    const std::int32_t length = table.Length;
    RequirePlayableLength("TTableGuesses", length);
    const std::size_t size = table.Entries.size();
    const bool every = size == PatternsOfLength(length, false);
    if (!every && size != PatternsOfLength(length, true)) return;
    if (!every) {
        for (const TCandidate& entry : table.Entries) {
            if (!HasDistinctDigits(entry.Digits, length)) return;
        }
    }
    std::vector<std::int32_t> all(size);
    std::iota(all.begin(), all.end(), 0);
    TListPatterns patterns(table, all);
    if (patterns.InTableOrder()) patterns_.emplace(std::move(patterns));
}

TTableChoice BestGuessOfTable(const TTableGuesses& guesses,
                              std::span<const std::int32_t> candidates, std::int32_t threads,
                              TTableChoice known) {
    if (candidates.empty() || guesses.Table().Entries.empty()) return {};
    threads = std::clamp<std::int32_t>(threads, 1, 1024);
    // On the heap, where its cache-line alignment holds.
    const auto work = std::make_unique<TTableChoiceWork>(guesses, candidates, threads, known);
    TWorkerPool::Shared().Run(work->Threads(), [&work](std::int32_t thread) { work->Run(thread); });
    return work->Choice();
}

}  // namespace zembra
