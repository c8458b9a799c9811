#include "reviews/guess_reason.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/game_engine.h"
#include "game/pattern_length.h"
#include "game/score_code.h"
#include "reviews/review_words.h"

namespace zembra {

namespace {

// As in the guess choice: at 6 digits the random rule holds while more than
// this many patterns are left.
constexpr std::int32_t SixDigitRandomLimit = 2000;
constexpr std::size_t ScoreStride = MaxPatternLength + 1;

using TScoreCounts = std::array<std::int32_t, ScoreStride * ScoreStride>;

// How many eligible entries but `skip` give `guess` each score (bulls, cows),
// at [bulls * ScoreStride + cows]: the exact rule, on score codes.
template <int Length>
TScoreCounts CountScores(const TGameEngine& engine, const TPattern& guess, std::int32_t skip) {
    TScoreCounts counts{};
    const TScoreCode code = EncodeScore<Length>(guess);
    for (std::int32_t i = 0; i < engine.TableSize; ++i) {
        const TCandidate& entry = engine.Candidates[static_cast<std::size_t>(i)];
        if (entry.Eligible == 0 || i == skip) continue;
        const TScoreCode other = EncodeScore<Length>(entry.Digits);
        const int bulls = Length - Mismatches(code.Digits, other.Digits);
        const int cows = CommonDigits(code.Counts, other.Counts) - bulls;
        ++counts[static_cast<std::size_t>(bulls) * ScoreStride + static_cast<std::size_t>(cows)];
    }
    return counts;
}

TScoreCounts CountScores(const TGameEngine& engine, const TPattern& guess, std::int32_t skip) {
    if (engine.PatternLength < MinPatternLength || engine.PatternLength > MaxPatternLength) {
        return {};
    }
    return WithPatternLength(engine.PatternLength, [&](auto constant) {
        return CountScores<decltype(constant)::value>(engine, guess, skip);
    });
}

// The eligible entries but the row's own guess that give it exactly its
// score.
std::int32_t ExactlyFitting(const TGameEngine& engine, const TGuessRow& row) {
    if (row.Bulls > MaxPatternLength || row.Cows > MaxPatternLength) return 0;
    const TPattern& guess = engine.Candidates[static_cast<std::size_t>(row.CandidateIndex)].Digits;
    const TScoreCounts counts = CountScores(engine, guess, row.CandidateIndex);
    return counts[static_cast<std::size_t>(row.Bulls) * ScoreStride +
                  static_cast<std::size_t>(row.Cows)];
}

// The most eligible entries that any one score of `guess` would keep.
std::int32_t LargestGroup(const TGameEngine& engine, const TPattern& guess) {
    const TScoreCounts counts = CountScores(engine, guess, -1);
    return *std::max_element(counts.begin(), counts.end());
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

// The rule that chose the guess, in words.
std::string RuleText(TGuessRule rule, std::int32_t among) {
    switch (rule) {
        case TGuessRule::grOpeningList:
            return "Chosen from the opening list";
        case TGuessRule::grRandomFirst:
            return "The first guess, chosen at random";
        case TGuessRule::grRandomSecond:
            return "The second guess, chosen at random";
        case TGuessRule::grRandomSixDigit:
            return "Chosen at random: at 6 digits the computer guesses at random while more than "
                   "2000 patterns are left";
        case TGuessRule::grFirstFitting:
            return "The first pattern that fits every score (\"Pretty smart\")";
        case TGuessRule::grFirstWeak:
            return "The first pattern that the weak rule keeps (\"Not real dumb\")";
        case TGuessRule::grMinimax:
            return "Chosen by the minimax of \"Smarter than you\" among " + Patterns(among);
        case TGuessRule::grOnlyOne:
            return "The only pattern left";
    }
    return {};
}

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

TScoreLeft LatestScoreLeft(const TGameEngine& e) {
    TScoreLeft left;
    left.Left = PatternsLeftByLatestScore(e);
    left.WeakRule = e.IQLevel == 1;
    left.Fitting = left.Left;
    if (e.GuessCount < 1 || e.GuessCount > BoardRowCount) return left;
    const TGuessRow& row = e.Guesses[static_cast<std::size_t>(e.GuessCount)];
    left.Solved = row.Bulls == e.PatternLength;
    if (left.WeakRule && row.Bulls >= 0 && row.Cows >= 0 && row.CandidateIndex >= 0 &&
        row.CandidateIndex < e.TableSize) {
        left.Fitting = ExactlyFitting(e, row);
    }
    return left;
}

TGuessReason ReasonOfTally(TGuessRule rule, const TGameEngine::TRowTally& tally, bool weakRule) {
    return {rule, tally.Among, tally.Largest, weakRule};
}

TScoreLeft ScoreLeftOfTally(const TGameEngine::TRowTally& tally, bool weakRule, bool solved) {
    return {tally.Left, tally.Fitting, weakRule, solved};
}

std::string ReasonText(const TGuessReason& reason) {
    const std::string rule = RuleText(reason.Rule, reason.Among);
    if (reason.WeakRule) {
        return rule + "; the weak rule holds " + Patterns(reason.Among) +
               " possible, and any one score of this guess fits at most " +
               std::to_string(reason.Largest) + " of them exactly";
    }
    return rule + "; it leaves at most " + std::to_string(reason.Largest) + " of " +
           Patterns(reason.Among) + ", whatever the score";
}

std::string ScoreLeftText(const TScoreLeft& left) {
    if (left.Solved) return "It was the pattern";
    if (left.WeakRule) {
        return "Its score fits " + Patterns(left.Fitting) + " exactly; the weak rule keeps " +
               std::to_string(left.Left);
    }
    return "Its score left " + Patterns(left.Left);
}

}  // namespace zembra
