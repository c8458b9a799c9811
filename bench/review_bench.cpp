// The review of the user's scores after no pattern is left: 5, 10 and 20
// scored rows at 4, 5 and 6 digits, with and without repeats, one of them
// wrongly scored; and the pairs' path, two rows wrongly scored.

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "core/random.h"
#include "reviews/score_review.h"

namespace zembra::bench {
namespace {

// Random guesses of the table, each scored against a random secret, and
// `wrong` rows from the middle on given another score: with one wrong row,
// the first other score after which no pattern is left; with more, one more
// cow (or one bull fewer when all digits are matched) each. The same rows
// for every run of a case.
std::vector<TReviewRow> ScoredRows(const TGameEngine& engine, std::int32_t count,
                                   std::int32_t wrong) {
    RandSeed(20261222);
    const std::int32_t n = engine.PatternLength;
    const TPattern secret =
        engine.Candidates[static_cast<std::size_t>(Random(engine.TableSize))].Digits;
    std::vector<TReviewRow> rows;
    for (std::int32_t k = 0; k < count; ++k) {
        TGuessRow work{Random(engine.TableSize), -1, -1};
        engine.ScorePattern(secret, work);
        rows.push_back({engine.Candidates[static_cast<std::size_t>(work.CandidateIndex)].Digits,
                        work.Bulls, work.Cows});
    }
    const std::size_t middle = static_cast<std::size_t>(count / 2);
    if (wrong == 1) {
        TReviewRow& row = rows[middle];
        const TReviewRow truth = row;
        for (std::int32_t bulls = 0; bulls < n; ++bulls) {
            for (std::int32_t cows = 0; bulls + cows <= n; ++cows) {
                if (bulls == truth.Bulls && cows == truth.Cows) continue;
                row.Bulls = bulls;
                row.Cows = cows;
                if (ReviewScores(engine.Candidates, n, rows).FitAll == 0) return rows;
            }
        }
        row = truth;
        return rows;
    }
    for (std::size_t k = middle; k < middle + static_cast<std::size_t>(wrong); ++k) {
        MisscoreByOne(rows[k].Bulls, rows[k].Cows, n);
    }
    return rows;
}

void BM_ReviewScores(benchmark::State& state) {
    const auto length = static_cast<std::int32_t>(state.range(0));
    const auto count = static_cast<std::int32_t>(state.range(1));
    const auto wrong = static_cast<std::int32_t>(state.range(3));
    TSilentHost host;
    host.Repeats = state.range(2) != 0;
    TGameEngine engine(host);
    engine.ApplyPatternLength(length);
    engine.BuildCandidates(engine.TableSize);
    const std::vector<TReviewRow> rows = ScoredRows(engine, count, wrong);
    TScoreReview review;
    for (auto _ : state) {
        review = ReviewScores(engine.Candidates, length, rows);
        benchmark::DoNotOptimize(review.FitsWithout.data());
    }
    state.counters["entries"] = engine.TableSize;
    state.counters["fit_all"] = review.FitAll;
    state.counters["suspects"] = static_cast<double>(review.Suspects.size());
    state.counters["pairs"] = static_cast<double>(review.Pairs.size());
}
BENCHMARK(BM_ReviewScores)
    ->ArgNames({"digits", "rows", "repeats_ok", "wrong"})
    ->ArgsProduct({{4, 5, 6}, {5, 10, 20}, {1, 0}, {1}})
    ->Args({6, 20, 1, 2})
    ->Args({6, 30, 1, 2})
    ->Apply(FiveRunsInMilliseconds);

}  // namespace
}  // namespace zembra::bench
