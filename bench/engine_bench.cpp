// The engine's heavy steps: the strongest level's minimax choice and one
// elimination pass over the largest table.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine_host.h"
#include "game_engine.h"
#include "minimax.h"

namespace zembra {
namespace {

class TSilentHost : public TEngineHost {
public:
    bool Repeats = true;
    bool Hints = false;
    bool RepeatsAllowed() const override { return Repeats; }
    bool HintsOn() const override { return Hints; }
    void ClearCandidateList() override {}
    void AddCandidateLine(const std::string&) override {}
    void AddStatusLine(const std::string&) override {}
    void SetBusyCursor(bool) override {}
    void ShowMessage(const std::string&) override {}
};

struct TScoredGuess {
    std::string_view Text;
    std::int32_t Bulls;
    std::int32_t Cows;
};

std::int32_t IndexOf(const TGameEngine& engine, std::string_view text) {
    TPattern pattern{};
    engine.TextToPattern(text, pattern);
    for (std::int32_t i = 0; i < engine.TableSize; ++i) {
        const TPattern& d = engine.Candidates[static_cast<std::size_t>(i)].Digits;
        if (std::equal(d.begin(), d.begin() + engine.PatternLength, pattern.begin())) return i;
    }
    return -1;
}

// Builds the table and applies the scored guesses in turn, as a game does.
void PlayGuesses(TGameEngine& engine, std::int32_t length, const std::vector<TScoredGuess>& guesses) {
    engine.ApplyPatternLength(length);
    engine.BuildCandidates(engine.TableSize);
    for (const TScoredGuess& g : guesses) {
        ++engine.GuessCount;
        engine.Guesses[static_cast<std::size_t>(engine.GuessCount)] = {IndexOf(engine, g.Text), g.Bulls, g.Cows};
        engine.EliminateCandidates();
    }
}

std::vector<std::int32_t> EligibleIndices(const TGameEngine& engine) {
    std::vector<std::int32_t> list;
    for (std::int32_t i = 0; i < engine.TableSize; ++i) {
        if (engine.Candidates[static_cast<std::size_t>(i)].Eligible != 0) list.push_back(i);
    }
    return list;
}

void RunMinimax(benchmark::State& state, std::int32_t length, const std::vector<TScoredGuess>& guesses) {
    TSilentHost host;
    TGameEngine engine(host);
    engine.IQLevel = 3;
    PlayGuesses(engine, length, guesses);
    const std::vector<std::int32_t> list = EligibleIndices(engine);
    for (auto _ : state) benchmark::DoNotOptimize(MinimaxChoice(engine, list));
    state.counters["candidates"] = static_cast<double>(list.size());
}

// 4 digits with repeats, after 1234 scored 1 bull 1 cow.
void BM_MinimaxFourDigits(benchmark::State& state) { RunMinimax(state, 4, {{"1234", 1, 1}}); }
BENCHMARK(BM_MinimaxFourDigits)->Unit(benchmark::kMillisecond);

// 4 digits with repeats, after two scored guesses.
void BM_MinimaxFourDigitsTwoGuesses(benchmark::State& state) {
    RunMinimax(state, 4, {{"1122", 0, 1}, {"3345", 1, 1}});
}
BENCHMARK(BM_MinimaxFourDigitsTwoGuesses)->Unit(benchmark::kMillisecond);

// 5 digits with repeats, after two scored guesses: a few thousand candidates.
void BM_MinimaxFiveDigits(benchmark::State& state) {
    RunMinimax(state, 5, {{"01234", 1, 1}, {"56789", 1, 1}});
}
BENCHMARK(BM_MinimaxFiveDigits)->Unit(benchmark::kMillisecond);

// One pass over the full 6-digit table with repeats (1,000,000 entries);
// the argument is the level: 2 the exact rule, 1 the weak rule.
void BM_EliminateSixDigits(benchmark::State& state) {
    TSilentHost host;
    TGameEngine engine(host);
    engine.IQLevel = static_cast<std::int32_t>(state.range(0));
    engine.ApplyPatternLength(6);
    engine.BuildCandidates(engine.TableSize);
    const TGuessRow latest{IndexOf(engine, "123456"), 1, 1};
    for (auto _ : state) {
        state.PauseTiming();
        for (TCandidate& entry : engine.Candidates) entry.Eligible = 1;
        engine.Remaining = engine.TableSize;
        engine.GuessCount = 2;
        engine.Guesses[2] = latest;
        state.ResumeTiming();
        engine.EliminateCandidates();
        benchmark::DoNotOptimize(engine.Remaining);
    }
    state.counters["survivors"] = static_cast<double>(engine.Remaining);
}
BENCHMARK(BM_EliminateSixDigits)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zembra
