// The hint list through the real window: one elimination step with hints on
// puts its first 1000 survivors into Memo2, against the same lines appended
// one by one (as the window put them before), on the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QStringList>
#include <algorithm>
#include <cstddef>

#include "bench_support.h"
#include "window/main_window.h"

namespace zembra::bench {
namespace {

using ui::Tf;

// A full 4-digit table with 1234 scored 0/0 as the latest of two guesses:
// 1296 survivors, 1000 of them listed.
void Reset(TGameEngine& engine) {
    for (TCandidate& entry : engine.Candidates) entry.Eligible = 1;
    engine.Remaining = engine.TableSize;
    engine.GuessCount = 2;
    engine.Guesses[2] = TGuessRow{1234, 0, 0};
}

void BM_HintList(benchmark::State& state) {
    Tf f;
    f.show();
    f.ShowPossibles->click();
    TGameEngine& engine = f.Engine();
    engine.ApplyPatternLength(4);
    engine.BuildCandidates(engine.TableSize);
    std::vector<double> step;
    std::vector<double> byLines;
    for (auto _ : state) {
        Reset(engine);
        QApplication::processEvents();
        std::int64_t start = NowNanos();
        engine.EliminateCandidates();
        step.push_back(SecondsSince(start));
        QApplication::processEvents();

        // The same lines into the same memo, each appended on its own.
        const QStringList lines = f.Memo2->toPlainText().split(QLatin1Char('\n'));
        start = NowNanos();
        f.Memo2->clear();
        for (const QString& line : lines) f.Memo2->appendPlainText(line);
        byLines.push_back(SecondsSince(start));
    }
    state.counters["lines"] = f.Memo2->blockCount();
    state.counters["step_ms"] = Median(step) * 1e3;
    state.counters["one_by_one_ms"] = Median(byLines) * 1e3;
    state.counters["ratio"] = Median(byLines) / Median(step);
}
BENCHMARK(BM_HintList)->Unit(benchmark::kMillisecond)->Iterations(15)->UseRealTime();

}  // namespace
}  // namespace zembra::bench
