// Fuzz target: a game's scored rows of any guesses and scores at 3 or 4
// digits, with or without repeats, at any level; then what the user's rows
// feed: the latest row's reason, the list of corrections, a correction of
// any row to any score, the tally of every row's reason and the review of
// the guesses.
//
// Checked: every listed correction's count is the engine's FitsAfterCorrection
// and, for the first few, the patterns that a literal count finds fitting the
// corrected rows; a correction is refused exactly when it breaks its terms or
// leaves nothing, a refused one changes nothing, and an accepted one leaves
// what CountAfterCorrection said; the rows' tallies chain (a row's patterns
// left are the next row's among) and stay within their counts; the review's
// counts chain likewise, and the best guess of all patterns is never weaker
// than the strongest level's or the row's own.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/engine_contract.h"
#include "fake_host.h"
#include "fuzz_check.h"
#include "game/game_reviews.h"
#include "input_bounds.h"
#include "reference_score.h"
#include "reviews/guess_analysis.h"
#include "reviews/guess_reason.h"
#include "reviews/score_corrections.h"

namespace {

using zembra::TEngineContractError;
using zembra::TGameEngine;
using zembra::TGuessRow;
using zembra::TReviewRow;
using zembra::TScoreChange;
using zembra::fuzz::Check;
using zembra::test::ReferenceScore;
using zembra::test::TFakeHost;

using zembra::fuzz::CorrectionRows;

// Listed corrections checked against the literal count.
constexpr std::size_t LiteralChecks = 3;

struct TSide {
    TFakeHost Host;
    TGameEngine Engine{Host};
};

TSide& SideFor(std::int32_t length, bool repeats) {
    return zembra::fuzz::BuiltSide<TSide, 2>(length, repeats);
}

// The table entries that give every row, with `changes` made, its score.
std::int32_t LiteralFits(const TGameEngine& e, std::vector<TReviewRow> rows,
                         const std::vector<TScoreChange>& changes) {
    for (const TScoreChange& c : changes) {
        rows[static_cast<std::size_t>(c.Row - 1)].Bulls = c.Bulls;
        rows[static_cast<std::size_t>(c.Row - 1)].Cows = c.Cows;
    }
    std::int32_t fits = 0;
    for (std::int32_t i = 0; i < e.TableSize; ++i) {
        const auto& digits = e.Candidates[static_cast<std::size_t>(i)].Digits;
        fits += std::all_of(rows.begin(), rows.end(),
                            [&](const TReviewRow& row) {
                                const auto s = ReferenceScore(digits, row.Guess, e.PatternLength);
                                return s.Bulls == row.Bulls && s.Cows == row.Cows;
                            })
                    ? 1
                    : 0;
    }
    return fits;
}

std::vector<std::uint8_t> Flags(const TGameEngine& e) {
    std::vector<std::uint8_t> flags;
    for (std::int32_t i = 0; i < e.TableSize; ++i)
        flags.push_back(e.Candidates[static_cast<std::size_t>(i)].Eligible);
    return flags;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::int32_t length = in.ConsumeIntegralInRange<std::int32_t>(3, 4);
    const bool repeats = in.ConsumeBool();
    TSide& side = SideFor(length, repeats);
    TGameEngine& e = side.Engine;
    e.IQLevel = in.ConsumeIntegralInRange<std::int32_t>(1, 3);
    e.WorkerThreads = 1;
    for (zembra::TCandidate& entry : e.Candidates) entry.Eligible = 1;

    // The scored rows, each replayed as the game eliminates.
    const int n = in.ConsumeIntegralInRange<int>(1, CorrectionRows);
    std::vector<TReviewRow> rows;
    e.GuessCount = 0;
    for (int k = 1; k <= n; ++k) {
        TGuessRow row;
        row.CandidateIndex = in.ConsumeIntegralInRange<std::int32_t>(0, e.TableSize - 1);
        row.Bulls = in.ConsumeIntegralInRange<std::int32_t>(0, length);
        row.Cows = in.ConsumeIntegralInRange<std::int32_t>(0, length - row.Bulls);
        e.GuessCount = k;
        e.Guesses[static_cast<std::size_t>(k)] = row;
        e.EliminateCandidates();
        rows.push_back({e.Candidates[static_cast<std::size_t>(row.CandidateIndex)].Digits,
                        row.Bulls, row.Cows});
    }

    // The latest row's reason and score line, read over the set as it stands.
    const zembra::TGuessReason reason = zembra::ExplainLatestGuess(e);
    Check(reason.Among == e.Remaining, "the reason counts the patterns held possible");
    Check(reason.Largest >= 0 && reason.Largest <= reason.Among,
          "the reason's largest group lies within its set");
    Check(reason.WeakRule == (e.IQLevel == 1), "the weak rule is named at its level only");
    const zembra::TScoreLeft left = zembra::LatestScoreLeft(e);
    Check(left.Fitting <= left.Left && left.Left <= e.Remaining,
          "what the score left fits within what the level keeps");
    Check(left.Solved == (rows.back().Bulls == length), "a full score says it was the pattern");

    // The listed corrections agree with the engine and the literal count.
    const std::vector<zembra::TScoreCorrection> listed =
        zembra::ListScoreCorrections(e.Table().Entries, length, rows);
    for (std::size_t c = 0; c < listed.size(); ++c) {
        Check(e.FitsAfterCorrection(listed[c].Changes) == listed[c].Fits(),
              "a listed count is the engine's fits");
        if (c < LiteralChecks) {
            Check(LiteralFits(e, rows, listed[c].Changes) == listed[c].Fits(),
                  "a listed count is the literal one");
        }
    }

    // Any change: refused exactly outside its terms or where nothing is
    // kept, and then nothing changes.
    const TScoreChange change{in.ConsumeIntegralInRange<std::int32_t>(-1, n + 1),
                              in.ConsumeIntegralInRange<std::int32_t>(-1, length + 1),
                              in.ConsumeIntegralInRange<std::int32_t>(-1, length + 1)};
    const std::vector<TScoreChange> changes{change};
    const bool inTerms = change.Row >= 1 && change.Row <= n && change.Bulls >= 0 &&
                         change.Cows >= 0 && change.Bulls <= length && change.Cows <= length;
    std::int32_t count = -1;
    try {
        count = e.CountAfterCorrection(changes);
        Check(inTerms, "a count outside the terms is refused");
        Check(count >= 0 && count <= e.TableSize, "the count lies within the table");
        // A row given every digit in place counts its own guess, which the
        // level's rule strikes out.
        Check(e.FitsAfterCorrection(changes) <= count + n,
              "what fits every score is within what the level keeps and the rows' guesses");
    } catch (const TEngineContractError&) {
        Check(!inTerms, "a count in its terms is given");
    }
    const std::vector<std::uint8_t> before = Flags(e);
    const auto rowsBefore = e.Guesses;
    try {
        e.CorrectScores(changes);
        Check(count > 0, "a correction that keeps nothing is refused");
        Check(e.Remaining == count, "the correction keeps what was counted");
    } catch (const TEngineContractError&) {
        Check(count <= 0, "a correction that keeps patterns is made");
        Check(Flags(e) == before, "a refused correction changes no flag");
        for (int k = 1; k <= n; ++k) {
            Check(e.Guesses[static_cast<std::size_t>(k)].Bulls ==
                          rowsBefore[static_cast<std::size_t>(k)].Bulls &&
                      e.Guesses[static_cast<std::size_t>(k)].Cows ==
                          rowsBefore[static_cast<std::size_t>(k)].Cows,
                  "a refused correction changes no score");
        }
    }

    // The rows' tallies as they now stand.
    const std::vector<TGameEngine::TRowTally> tallies = e.TallyRows();
    Check(static_cast<int>(tallies.size()) == n, "one tally a row");
    Check(tallies.front().Among == e.TableSize, "the first row meets the whole table");
    for (std::size_t r = 0; r < tallies.size(); ++r) {
        const TGameEngine::TRowTally& t = tallies[r];
        Check(t.Largest >= 0 && t.Largest <= t.Among, "the largest group lies within the set");
        Check(t.Left >= 0 && t.Left <= t.Among, "a scored row leaves at most its set");
        Check(t.Fitting >= 0 && t.Fitting <= t.Left, "what fits exactly is within what is kept");
        if (e.IQLevel != 1) Check(t.Fitting == t.Left, "the exact levels keep what fits");
        if (r + 1 < tallies.size()) {
            Check(tallies[r + 1].Among == t.Left, "a row's patterns left are the next one's");
        }
    }

    // The review of the rows as corrected.
    const std::vector<TReviewRow> scored = zembra::ScoredGameRows(e);
    const std::vector<zembra::TGuessAnalysis> review = zembra::AnalyseGuesses(e.Table(), scored);
    Check(review.size() == scored.size(), "one review a row");
    for (std::size_t k = 0; k < review.size(); ++k) {
        const zembra::TGuessAnalysis& a = review[k];
        Check(a.After <= a.Before && a.Largest <= a.Before, "a row's groups lie within its set");
        if (k + 1 < review.size()) Check(review[k + 1].Before == a.After, "the sets chain");
        if (a.HasStrongest && a.HasBestOfTable) {
            Check(a.BestLargest <= a.StrongestLargest && a.BestLargest <= a.Largest,
                  "the best guess of all patterns is never weaker");
        }
    }
    return 0;
}
