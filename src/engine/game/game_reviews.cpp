// The reviews of the engine's own game.

#include "game/game_reviews.h"

#include <algorithm>
#include <cstddef>

#include "core/pattern_length.h"
#include "core/scoring.h"

namespace zembra {

namespace {

// How many eligible entries but `skip` give `guess` each score, at its
// ScoreKey: the exact rule, on score codes.
template <int Length>
TScoreTally CountScores(const TGameEngine& engine, const TPattern& guess, std::int32_t skip) {
    // Every tally starts at zero, so a score that no entry gives reads as 0 and LargestGroup can
    // take its maximum over the whole tally.
    TScoreTally counts{};
    // The guess is encoded once, ahead of the loop; each counted entry is encoded as it is
    // reached.
    const TScoreCode code = EncodeScore<Length>(guess);
    for (std::int32_t i = 0; i < engine.TableSize; ++i) {
        const TCandidate& entry = engine.Candidates[static_cast<std::size_t>(i)];
        if (entry.Eligible == 0 || i == skip) continue;
        ++counts[ScoreKeyOf<Length>(code, EncodeScore<Length>(entry.Digits))];
    }
    return counts;
}

TScoreTally CountScores(const TGameEngine& engine, const TPattern& guess, std::int32_t skip) {
    // The run-time length becomes a compile-time constant here, whose value picks the CountScores
    // instance for that length.
    return WithPatternLength(engine.PatternLength, [&](auto constant) {
        return CountScores<decltype(constant)::value>(engine, guess, skip);
    });
}

// The eligible entries but the row's own guess that give it exactly its
// score.
std::int32_t ExactlyFitting(const TGameEngine& engine, const TGuessRow& row) {
    // Only the upper bound is tested here. Callers must already have ruled out negative scores and
    // a CandidateIndex outside the table, as both callers below do.
    if (row.Bulls > MaxPatternLength || row.Cows > MaxPatternLength) return 0;
    const TPattern& guess = engine.Candidates[static_cast<std::size_t>(row.CandidateIndex)].Digits;
    // A guess scores all bulls against itself, so skipping its own entry changes that one tally
    // alone: at length 4, a row of 4 bulls gives 0 unless another eligible entry holds the same
    // digits.
    const TScoreTally counts = CountScores(engine, guess, row.CandidateIndex);
    return counts[ScoreKey(row.Bulls, row.Cows)];
}

// The most eligible entries that any one score of `guess` would keep.
std::int32_t LargestGroup(const TGameEngine& engine, const TPattern& guess) {
    // No index equals -1, so nothing is skipped and the guess counts itself while it is still
    // eligible.
    const TScoreTally counts = CountScores(engine, guess, -1);
    // Tallies of 3, 7 and 2 give 7; with no eligible entry the result is 0.
    return *std::max_element(counts.begin(), counts.end());
}

}  // namespace

TGuessReason ExplainLatestGuess(const TGameEngine& e) {
    RequirePlayableLength("ExplainLatestGuess", e.PatternLength);
    TGuessReason reason;
    if (e.GuessCount < 1 || e.GuessCount > BoardRowCount) return reason;
    for (std::int32_t i = 0; i < e.TableSize; ++i) {
        reason.Among += e.Candidates[static_cast<std::size_t>(i)].Eligible != 0 ? 1 : 0;
    }
    // Rules and rows share the index GuessCount, counted from 1. ReplaceLatestGuess changes the
    // row but not its rule, so the two belong together only until it is called.
    reason.Rule = e.GuessRules[static_cast<std::size_t>(e.GuessCount)];
    reason.WeakRule = e.IQLevel == 1;
    const TGuessRow& row = e.Guesses[static_cast<std::size_t>(e.GuessCount)];
    if (row.CandidateIndex >= 0 && row.CandidateIndex < e.TableSize) {
        reason.Largest =
            LargestGroup(e, e.Candidates[static_cast<std::size_t>(row.CandidateIndex)].Digits);
    }
    return reason;
}

std::int32_t PatternsLeftByLatestScore(const TGameEngine& e) {
    RequirePlayableLength("PatternsLeftByLatestScore", e.PatternLength);
    if (e.GuessCount < 1 || e.GuessCount > BoardRowCount) return 0;
    const TGuessRow& row = e.Guesses[static_cast<std::size_t>(e.GuessCount)];
    // A guess still waiting for its score holds -1 in both fields and leaves 0 here.
    if (row.Bulls < 0 || row.Cows < 0 || row.CandidateIndex < 0 ||
        row.CandidateIndex >= e.TableSize)
        return 0;
    // The exact levels keep exactly the entries that give the score.
    if (e.IQLevel != 1) return ExactlyFitting(e, row);
    // Level 1 asks IsConsistent about each entry, because its rule can keep a different set than
    // the exact score does.
    std::int32_t left = 0;
    for (std::int32_t i = 0; i < e.TableSize; ++i) {
        if (i == row.CandidateIndex || e.Candidates[static_cast<std::size_t>(i)].Eligible == 0)
            continue;
        left += e.IsConsistent(row, i) ? 1 : 0;
    }
    return left;
}

TScoreLeft LatestScoreLeft(const TGameEngine& e) {
    RequirePlayableLength("LatestScoreLeft", e.PatternLength);
    TScoreLeft left;
    // Set ahead of the GuessCount test, so that the early return still hands back matching values,
    // both 0.
    left.Left = PatternsLeftByLatestScore(e);
    left.WeakRule = e.IQLevel == 1;
    left.Fitting = left.Left;
    if (e.GuessCount < 1 || e.GuessCount > BoardRowCount) return left;
    const TGuessRow& row = e.Guesses[static_cast<std::size_t>(e.GuessCount)];
    left.Solved = row.Bulls == e.PatternLength;
    // Only level 1 needs this second count, since at the other levels Left is already the exact
    // one. The tests on the row meet what ExactlyFitting requires.
    if (left.WeakRule && row.Bulls >= 0 && row.Cows >= 0 && row.CandidateIndex >= 0 &&
        row.CandidateIndex < e.TableSize) {
        left.Fitting = ExactlyFitting(e, row);
    }
    return left;
}

std::vector<TReviewRow> ScoredGameRows(const TGameEngine& engine) {
    std::vector<TReviewRow> rows;
    // A GuessCount of 0 or less gives no rows, and one past the board stops at its last row.
    const std::int32_t last = std::min(engine.GuessCount, BoardRowCount);
    for (std::int32_t k = 1; k <= last; ++k) {
        const TGuessRow& row = engine.Guesses[static_cast<std::size_t>(k)];
        // A computer guess not yet scored holds -1: it and what follows are
        // not part of the review.
        if (row.Bulls < 0 || row.Cows < 0) break;
        // Stopping, not skipping, keeps the result unbroken: element k - 1 is always row k of the
        // game.
        if (row.CandidateIndex < 0 || row.CandidateIndex >= engine.TableSize) break;
        rows.push_back({engine.Candidates[static_cast<std::size_t>(row.CandidateIndex)].Digits,
                        row.Bulls, row.Cows});
    }
    return rows;
}

TScoreReview ReviewGameScores(const TGameEngine& engine) {
    RequirePlayableLength("ReviewGameScores", engine.PatternLength);
    const std::vector<TReviewRow> rows = ScoredGameRows(engine);
    return ReviewScores(engine.Table().Entries, engine.PatternLength, rows);
}

std::vector<TScoreCorrection> ListGameCorrections(const TGameEngine& engine) {
    RequirePlayableLength("ListGameCorrections", engine.PatternLength);
    // Table clamps TableSize to the entries held, and a negative size gives an empty view.
    const TTableView table = engine.Table();
    return ListScoreCorrections(table.Entries, table.Length, ScoredGameRows(engine));
}

}  // namespace zembra
