#include "reviews/guess_reason.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/game_engine.h"
#include "game/score_code.h"
#include "reviews/review_words.h"

namespace zembra {

namespace {

// As in the guess choice: at 6 digits the random rule holds while more than
// this many patterns are left.
constexpr std::int32_t SixDigitRandomLimit = 2000;
constexpr std::size_t ScoreStride = MaxPatternLength + 1;

template <int Length>
std::int32_t LargestGroup(const TGameEngine& engine, const TPattern& guess) {
    std::array<std::int32_t, ScoreStride * ScoreStride> counts{};
    const TScoreCode code = EncodeScore<Length>(guess);
    for (std::int32_t i = 0; i < engine.TableSize; ++i) {
        const TCandidate& entry = engine.Candidates[static_cast<std::size_t>(i)];
        if (entry.Eligible == 0) continue;
        const TScoreCode other = EncodeScore<Length>(entry.Digits);
        const int bulls = Length - Mismatches(code.Digits, other.Digits);
        const int cows = CommonDigits(code.Counts, other.Counts) - bulls;
        ++counts[static_cast<std::size_t>(bulls) * ScoreStride + static_cast<std::size_t>(cows)];
    }
    return *std::max_element(counts.begin(), counts.end());
}

// The eligible entries but `skip` that give `guess` exactly the score
// (bulls, cows): the exact rule, on score codes.
template <int Length>
std::int32_t ExactlyFitting(const TGameEngine& engine, const TPattern& guess, std::int32_t bulls,
                            std::int32_t cows, std::int32_t skip) {
    const TScoreCode code = EncodeScore<Length>(guess);
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < engine.TableSize; ++i) {
        const TCandidate& entry = engine.Candidates[static_cast<std::size_t>(i)];
        if (entry.Eligible == 0 || i == skip) continue;
        const TScoreCode other = EncodeScore<Length>(entry.Digits);
        const int b = Length - Mismatches(code.Digits, other.Digits);
        const int c = CommonDigits(code.Counts, other.Counts) - b;
        count += b == bulls && c == cows ? 1 : 0;
    }
    return count;
}

std::int32_t ExactlyFitting(const TGameEngine& engine, const TGuessRow& row) {
    const TPattern& guess = engine.Candidates[static_cast<std::size_t>(row.CandidateIndex)].Digits;
    switch (engine.PatternLength) {
        case 3:
            return ExactlyFitting<3>(engine, guess, row.Bulls, row.Cows, row.CandidateIndex);
        case 4:
            return ExactlyFitting<4>(engine, guess, row.Bulls, row.Cows, row.CandidateIndex);
        case 5:
            return ExactlyFitting<5>(engine, guess, row.Bulls, row.Cows, row.CandidateIndex);
        case 6:
            return ExactlyFitting<6>(engine, guess, row.Bulls, row.Cows, row.CandidateIndex);
        default:
            return 0;
    }
}

std::int32_t LargestGroup(const TGameEngine& engine, const TPattern& guess) {
    switch (engine.PatternLength) {
        case 3:
            return LargestGroup<3>(engine, guess);
        case 4:
            return LargestGroup<4>(engine, guess);
        case 5:
            return LargestGroup<5>(engine, guess);
        case 6:
            return LargestGroup<6>(engine, guess);
        default:
            return 0;
    }
}

TGuessRule RuleOf(const TGameEngine& e, std::int32_t among) {
    if (e.GuessCount <= 1) {
        return e.IQLevel == 3 && e.OpeningCount > 0 ? TGuessRule::grOpeningList
                                                    : TGuessRule::grRandomFirst;
    }
    if (e.GuessCount == 2) return TGuessRule::grRandomSecond;
    if (e.PatternLength > 5 && among > SixDigitRandomLimit) return TGuessRule::grRandomSixDigit;
    if (among == 1) return TGuessRule::grOnlyOne;
    if (e.IQLevel == 3) return TGuessRule::grMinimax;
    return e.IQLevel == 2 ? TGuessRule::grFirstFitting : TGuessRule::grFirstWeak;
}

std::string Patterns(std::int32_t count) { return CountText(count, "pattern", "patterns"); }

}  // namespace

TGuessReason ExplainLatestGuess(const TGameEngine& e) {
    TGuessReason reason;
    if (e.GuessCount < 1 || e.GuessCount > BoardRowCount) return reason;
    for (std::int32_t i = 0; i < e.TableSize; ++i) {
        reason.Among += e.Candidates[static_cast<std::size_t>(i)].Eligible != 0 ? 1 : 0;
    }
    reason.Rule = RuleOf(e, reason.Among);
    reason.WeakRule = e.IQLevel == 1;
    const TGuessRow& row = e.Guesses[static_cast<std::size_t>(e.GuessCount)];
    if (row.CandidateIndex >= 0 && row.CandidateIndex < e.TableSize) {
        reason.Largest =
            LargestGroup(e, e.Candidates[static_cast<std::size_t>(row.CandidateIndex)].Digits);
    }
    return reason;
}

std::int32_t PatternsLeftByLatestScore(const TGameEngine& e) {
    if (e.GuessCount < 1 || e.GuessCount > BoardRowCount) return 0;
    const TGuessRow& row = e.Guesses[static_cast<std::size_t>(e.GuessCount)];
    if (row.Bulls < 0 || row.Cows < 0 || row.CandidateIndex < 0 ||
        row.CandidateIndex >= e.TableSize)
        return 0;
    // The exact levels keep exactly the entries that give the score.
    if (e.IQLevel != 1) return ExactlyFitting(e, row);
    std::int32_t left = 0;
    for (std::int32_t i = 0; i < e.TableSize; ++i) {
        if (i == row.CandidateIndex || e.Candidates[static_cast<std::size_t>(i)].Eligible == 0)
            continue;
        left += e.IsConsistent(row, i) ? 1 : 0;
    }
    return left;
}

std::string ReasonText(const TGuessReason& reason) {
    std::string rule;
    switch (reason.Rule) {
        case TGuessRule::grOpeningList:
            rule = "Chosen from the opening list";
            break;
        case TGuessRule::grRandomFirst:
            rule = "The first guess, chosen at random";
            break;
        case TGuessRule::grRandomSecond:
            rule = "The second guess, chosen at random";
            break;
        case TGuessRule::grRandomSixDigit:
            rule =
                "Chosen at random: at 6 digits the computer guesses at random while more than "
                "2000 patterns are left";
            break;
        case TGuessRule::grFirstFitting:
            rule = "The first pattern that fits every score (\"Pretty smart\")";
            break;
        case TGuessRule::grFirstWeak:
            rule = "The first pattern that the weak rule keeps (\"Not real dumb\")";
            break;
        case TGuessRule::grMinimax:
            rule = "Chosen by the minimax of \"Smarter than you\" among " + Patterns(reason.Among);
            break;
        case TGuessRule::grOnlyOne:
            rule = "The only pattern left";
            break;
    }
    if (reason.WeakRule) {
        return rule + "; any score fits at most " + std::to_string(reason.Largest) + " of the " +
               Patterns(reason.Among) + " left";
    }
    return rule + "; it leaves at most " + std::to_string(reason.Largest) + " of " +
           Patterns(reason.Among) + ", whatever the score";
}

std::string ScoreLeftText(std::int32_t left) { return "Its score left " + Patterns(left); }

}  // namespace zembra
