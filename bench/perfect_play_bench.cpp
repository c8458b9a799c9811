// Perfect play's exact search on the positions of real 4-digit games, with
// and without repeats, under both rules, a band of position sizes at a
// time; and the whole 3-digit games. Each position gets a solver of its own
// (no bounds carried over from another) on four threads (or the thread cap,
// where lower) and a budget of two seconds; the counters say how many were
// proven exact and the slowest.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <set>
#include <vector>

#include "bench_support.h"
#include "core/random.h"
#include "core/scoring.h"
#include "game/game_reviews.h"
#include "reviews/perfect_rating.h"
#include "reviews/score_review.h"
#include "search/perfect_play.h"
#include "self_play.h"

namespace zembra::bench {
namespace {

struct TBand {
    std::size_t Smallest;
    std::size_t Largest;
};
constexpr TBand Bands[] = {{3, 10}, {11, 50}, {51, 100}, {101, 500}};
// Positions taken per band.
constexpr std::size_t PerBand = 6;

// The table patterns that fit every one of the first `count` rows.
std::vector<std::int32_t> Fitting(TTableView table, std::span<const TReviewRow> rows,
                                  std::size_t count) {
    std::vector<std::int32_t> set;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(table.Entries.size()); ++i) {
        bool fits = true;
        for (std::size_t r = 0; fits && r < count; ++r) {
            std::int32_t bulls = 0;
            std::int32_t cows = 0;
            ScorePair(rows[r].Guess, table.Digits(i), table.Length, bulls, cows);
            fits = bulls == rows[r].Bulls && cows == rows[r].Cows;
        }
        if (fits) set.push_back(i);
    }
    return set;
}

// The rows of a game the computer played against itself at the level, a
// secret from the seed.
std::vector<TReviewRow> SelfPlayedRows(TGameEngine& engine, std::int32_t level,
                                       std::uint64_t seed) {
    BuildTable(engine, 4, level);
    RandSeed(seed);
    TPattern secret{};
    engine.MakeRandomPattern(secret);
    PlaySelfScoredGame(engine, secret);
    return ScoredGameRows(engine);
}

// The positions of the band: those before each row of self-played games
// at each level, the same every run.
std::vector<std::vector<std::int32_t>> BandPositions(TGameEngine& engine, bool repeats,
                                                     const TBand& band) {
    std::set<std::vector<std::int32_t>> found;
    for (std::uint64_t game = 0; game < 200 && found.size() < PerBand; ++game) {
        const std::vector<TReviewRow> rows =
            SelfPlayedRows(engine, 1 + static_cast<std::int32_t>(game % 3),
                           20270103 + game * 2 + (repeats ? 1 : 0));
        for (std::size_t k = 1; k < rows.size() && found.size() < PerBand; ++k) {
            std::vector<std::int32_t> set = Fitting(engine.Table(), rows, k);
            if (set.size() >= band.Smallest && set.size() <= band.Largest) found.insert(set);
        }
    }
    return {found.begin(), found.end()};
}

void BM_PerfectPlay(benchmark::State& state) {
    const bool repeats = state.range(0) != 0;
    const TPerfectRule rule =
        state.range(1) != 0 ? TPerfectRule::FittingOnly : TPerfectRule::AnyPattern;
    const TBand& band = Bands[state.range(2)];
    TSilentHost host;
    host.Repeats = repeats;
    TGameEngine engine(host);
    const std::vector<std::vector<std::int32_t>> positions = BandPositions(engine, repeats, band);
    BuildTable(engine, 4, 0);
    const std::int32_t threads = std::min(4, ThreadCap());
    const TPerfectBudget budget{.Time = std::chrono::seconds(2)};
    double slowest = 0;
    std::int32_t exact = 0;
    std::int64_t nodes = 0;
    for (auto _ : state) {
        slowest = 0;
        exact = 0;
        nodes = 0;
        for (const std::vector<std::int32_t>& set : positions) {
            TPerfectSolver solver(engine.Table(), rule, threads);
            const auto start = std::chrono::steady_clock::now();
            const TPerfectValue value = solver.Value(set, budget);
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, took.count());
            exact += value.Total.Exact() ? 1 : 0;
            nodes += solver.Nodes();
            benchmark::DoNotOptimize(value.Total.Lower);
        }
    }
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["exact"] = exact;
    state.counters["slowest_ms"] = slowest;
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_PerfectPlay)
    ->ArgNames({"repeats", "fitting", "band"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1, 2, 3}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The review's rating of a whole self-played 4-digit game against perfect
// play, as the review runs it: four threads, the budget of 3 seconds a game.
void BM_PerfectRating(benchmark::State& state) {
    TSilentHost host;
    host.Repeats = state.range(0) != 0;
    TGameEngine engine(host);
    const std::vector<TReviewRow> rows =
        SelfPlayedRows(engine, 1 + static_cast<std::int32_t>(state.range(1) % 3),
                       20270104 + static_cast<std::uint64_t>(state.range(1)));
    std::vector<TPerfectRating> ratings;
    for (auto _ : state) {
        ratings = RatePerfectPlay(engine.Table(), rows, {.Threads = std::min(4, ThreadCap())});
        benchmark::DoNotOptimize(ratings.data());
    }
    std::int32_t rated = 0;
    std::int32_t exact = 0;
    for (const TPerfectRating& r : ratings) {
        rated += r.Rated ? 1 : 0;
        exact += r.Rated && r.Any.Guess.Exact() && r.Any.Best.Exact() && r.Fitting.Best.Exact() &&
                         (!r.Fits || r.Fitting.Guess.Exact())
                     ? 1
                     : 0;
    }
    state.counters["rows"] = static_cast<double>(rows.size());
    state.counters["rated"] = rated;
    state.counters["exact"] = exact;
}
BENCHMARK(BM_PerfectRating)
    ->ArgNames({"repeats", "game"})
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4, 5}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The whole 3-digit game: every pattern of the table at the start, on the
// thread cap's threads.
void BM_PerfectWholeGame(benchmark::State& state) {
    const bool repeats = state.range(0) != 0;
    const TPerfectRule rule =
        state.range(1) != 0 ? TPerfectRule::FittingOnly : TPerfectRule::AnyPattern;
    TSilentHost host;
    host.Repeats = repeats;
    TGameEngine engine(host);
    BuildTable(engine, 3, 0);
    std::vector<std::int32_t> every(static_cast<std::size_t>(engine.TableSize));
    for (std::int32_t i = 0; i < engine.TableSize; ++i) every[static_cast<std::size_t>(i)] = i;
    TPerfectValue value;
    for (auto _ : state) {
        TPerfectSolver solver(engine.Table(), rule, ThreadCap());
        value = solver.Value(every);
    }
    state.counters["patterns"] = static_cast<double>(every.size());
    state.counters["total"] = static_cast<double>(value.Total.Lower);
    state.counters["exact"] = value.Total.Exact() ? 1 : 0;
    state.counters["average"] =
        static_cast<double>(value.Total.Lower) / static_cast<double>(every.size());
}
BENCHMARK(BM_PerfectWholeGame)
    ->ArgNames({"repeats", "fitting"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zembra::bench
