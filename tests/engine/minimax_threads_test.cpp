// The strongest level's choice spread over helper threads: a set large enough
// that every helper really starts gives the guess that one thread gives.
// Under ThreadSanitizer (make test-tsan) this is the run that exercises the
// helpers' shared queue and shared best.

#include <gtest/gtest.h>

#include <string>

#include "fake_host.h"
#include "fast_minimax.h"

namespace zembra::test {
namespace {

// 5 digits without repeats, 01234 scored 0/2: 7800 candidates, the next
// guess by minimax.
std::int32_t NextGuessWithThreads(std::int32_t threads) {
    TEngineSetup setup(5, false, 3);
    setup.Engine.WorkerThreads = threads;
    SetLatestGuess(setup.Engine, 2, "01234", 0, 2);
    setup.Engine.ChooseNextGuess();
    EXPECT_EQ(setup.Engine.PrevRemaining, 30240);
    EXPECT_EQ(setup.Engine.Remaining, 7800);
    EXPECT_EQ(setup.Engine.GuessCount, 3);
    return setup.Engine.Guesses[3].CandidateIndex;
}

class MinimaxThreads : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(MinimaxThreads, HelpersStartAndGiveTheOneThreadGuess) {
    const std::int32_t threads = GetParam();
    ASSERT_EQ(MinimaxThreadsFor(7800, threads), threads) << "the set is too small to start them";
    static const std::int32_t single = NextGuessWithThreads(1);
    EXPECT_EQ(NextGuessWithThreads(threads), single);
}

INSTANTIATE_TEST_SUITE_P(Threads, MinimaxThreads, ::testing::Values(2, 4, 8),
                         [](const auto& info) { return std::to_string(info.param) + "Threads"; });

}  // namespace
}  // namespace zembra::test
