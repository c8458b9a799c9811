#pragma once
// The one scoring vocabulary of the engine: a score as a key, a tally of
// scores, the exact score of two word codes, the rule of a scored row (the
// exact rule, or the weak rule of level 1) on word codes, and the plain
// slot-by-slot scoring the literal paths use. The elimination, the
// corrections, the reviews, the reasons and the search all score by these.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/game_constants.h"
#include "core/pattern.h"
#include "core/score_code.h"

namespace zembra {

// The key of a score: bulls * ScoreStride + cows, below ScoreKeyCount for
// any score a pattern of up to MaxPatternLength digits gives.
constexpr std::size_t ScoreKey(int bulls, int cows) {
    return static_cast<std::size_t>(bulls) * ScoreStride + static_cast<std::size_t>(cows);
}

// How many entries give each score, at ScoreKey(bulls, cows).
using TScoreTally = std::array<std::int32_t, ScoreKeyCount>;

struct TScore {
    int Bulls = 0;
    int Cows = 0;
};

// The exact score of two patterns of Length digits from their word codes:
// what ScorePair gives for patterns of digits 0 to 9.
template <int Length>
constexpr TScore ExactScore(const TScoreCode& a, const TScoreCode& b) {
    const int bulls = Length - Mismatches(a.Digits, b.Digits);
    return {bulls, CommonDigits(a.Counts, b.Counts) - bulls};
}

// The key of the score of `other` against `guess`, both of Length digits.
template <int Length>
constexpr std::size_t ScoreKeyOf(const TScoreCode& guess, const TScoreCode& other) {
    const TScore score = ExactScore<Length>(guess, other);
    return ScoreKey(score.Bulls, score.Cows);
}

// The weak rule of level 1 keeps an entry that has at most B digits in place
// and at least B + C digits in common with the guess scored B bulls and C
// cows; exactly B + C in common when that is 0 (no digit of the guess may
// occur) or when the guess is one digit repeated (the entry holds it exactly
// B + C times, which is then its common count). The most common digits it
// keeps: B + C where it is exact, else any count.
constexpr std::int64_t WeakMostCommon(const TPattern& guess, std::int32_t length,
                                      std::int64_t common) {
    const bool oneDigit = std::all_of(guess.begin(), guess.begin() + length,
                                      [&](std::uint8_t d) { return d == guess[0]; });
    return common == 0 || oneDigit ? common : std::int64_t{length};
}

// The rule of one scored row on word codes: the exact rule (the entry gives
// the guess exactly its score) or the weak rule of level 1. Both are bounds
// on the entry's mismatches and common digits against the guess; the bounds
// are wide, since a typed score may be any number.
template <int Length>
class TRowRule {
public:
    TRowRule(const TPattern& guess, std::int32_t bulls, std::int32_t cows, bool weak)
        : guess_(EncodeScore<Length>(guess)),
          leastMismatches_(std::int64_t{Length} - bulls),
          mismatchesSpan_(weak && bulls > 0 ? static_cast<std::uint64_t>(bulls) : 0),
          leastCommon_(std::int64_t{bulls} + cows),
          commonSpan_(static_cast<std::uint64_t>(std::max<std::int64_t>(
              (weak ? WeakMostCommon(guess, Length, leastCommon_) : leastCommon_) - leastCommon_,
              0))) {}

    // Each bound is one unsigned compare: a value below its range wraps
    // round to above it. The common digits are only counted for an entry
    // whose mismatches pass: most entries fail there, and a pass over the
    // table is the cheaper for it.
    bool Keeps(const TScoreCode& code) const {
        const std::int64_t mismatches = Mismatches(code.Digits, guess_.Digits);
        if (static_cast<std::uint64_t>(mismatches - leastMismatches_) > mismatchesSpan_) {
            return false;
        }
        const std::int64_t common = CommonDigits(code.Counts, guess_.Counts);
        return static_cast<std::uint64_t>(common - leastCommon_) <= commonSpan_;
    }
    bool Keeps(const TPattern& entry) const { return Keeps(EncodeScore<Length>(entry)); }

    // The guess's code, and the key of the row's score.
    const TScoreCode& Guess() const { return guess_; }
    std::size_t Key() const {
        const auto bulls = static_cast<int>(Length - leastMismatches_);
        return ScoreKey(bulls, static_cast<int>(leastCommon_) - bulls);
    }

private:
    TScoreCode guess_;
    // The kept ranges: least to least + span.
    std::int64_t leastMismatches_;
    std::uint64_t mismatchesSpan_;
    std::int64_t leastCommon_;
    std::uint64_t commonSpan_;
};

// The plain scoring rule: the bulls and cows of `pattern` against
// `candidate`, their first `length` slots. Each candidate digit pairs with
// the first unpaired equal digit of the pattern.
void ScorePair(const TPattern& pattern, const TPattern& candidate, std::int32_t length,
               std::int32_t& bulls, std::int32_t& cows);

// The weak rule of level 1 slot by slot, as the literal paths apply it: the
// entry `candidate` against `guess` scored `bulls` and `total` (bulls plus
// cows) in common.
bool IsWeaklyConsistent(const TPattern& guess, TPattern candidate, std::int32_t bulls,
                        std::int32_t total, std::int32_t length);

}  // namespace zembra
