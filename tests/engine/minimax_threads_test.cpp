// The strongest level's choice spread over helper threads: a set large enough
// that every helper really starts gives the guess that one thread gives.
// Under ThreadSanitizer (make test-tsan) this is the run that exercises the
// helpers' shared queue and shared best.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_host.h"
#include "search/fast_minimax.h"
#include "search/worker_pool.h"

namespace zembra::test {
namespace {

// 5 digits without repeats, 01234 scored 0/2: 7800 candidates. The game's
// choice cuts this list down to a few guesses by its symmetry and then needs
// no helper, so the helpers are exercised by the choice that scores every
// guess and by a set that the cut leaves many guesses of; all must give the
// one-thread guess.
class MinimaxThreads : public ::testing::TestWithParam<std::int32_t> {
protected:
    static std::vector<std::int32_t> EligibleAfterFirstScore(TEngineSetup& setup) {
        SetLatestGuess(setup.Engine, 2, "01234", 0, 2);
        setup.Engine.EliminateCandidates();
        return EligibleIndices(setup.Engine);
    }
};

TEST_P(MinimaxThreads, HelpersStartAndGiveTheOneThreadGuess) {
    const std::int32_t threads = GetParam();
    TEngineSetup setup(5, false, 3);
    const std::vector<std::int32_t> list = EligibleAfterFirstScore(setup);
    ASSERT_EQ(list.size(), 7800u);
    ASSERT_EQ(MinimaxThreadsFor(list.size(), threads), threads)
        << "the set is too small to start them";
    const std::int32_t single = UnreducedMinimaxChoice(setup.Engine.Table(), list, 1);
    EXPECT_EQ(UnreducedMinimaxChoice(setup.Engine.Table(), list, threads), single);
    EXPECT_EQ(FastMinimaxChoice(setup.Engine.Table(), list, threads), single);

    setup.Engine.WorkerThreads = threads;
    setup.Engine.ChooseNextGuess();
    EXPECT_EQ(setup.Engine.Guesses[3].CandidateIndex, single);
}

// The threads are picked from the guesses the symmetry cut leaves: 012345
// scored 3/2 leaves 1380 candidates of 840 leaders, enough work for helpers,
// which then share the scoring of the leaders; 01234 scored 0/2 without
// repeats leaves 3 leaders of 7800, which the caller scores alone without
// waking a helper. Both give the one-thread guess.
TEST_P(MinimaxThreads, HelpersWakeOnlyForTheWorkLeftAfterTheCut) {
    const std::int32_t threads = GetParam();
    TEngineSetup many(6, true, 3);
    SetLatestGuess(many.Engine, 2, "012345", 3, 2);
    many.Engine.EliminateCandidates();
    const std::vector<std::int32_t> manyLeaders = EligibleIndices(many.Engine);
    ASSERT_EQ(manyLeaders.size(), 1380u);
    TWorkerPool pool;
    const std::int32_t single = FastMinimaxChoice(pool, many.Engine.Table(), manyLeaders, 1);
    EXPECT_EQ(pool.Helpers(), 0);
    EXPECT_EQ(FastMinimaxChoice(pool, many.Engine.Table(), manyLeaders, threads), single);
    EXPECT_GE(pool.Helpers(), 1);

    TEngineSetup few(5, false, 3);
    const std::vector<std::int32_t> fewLeaders = EligibleAfterFirstScore(few);
    TWorkerPool idle;
    EXPECT_EQ(FastMinimaxChoice(idle, few.Engine.Table(), fewLeaders, threads),
              UnreducedMinimaxChoice(few.Engine.Table(), fewLeaders, 1));
    EXPECT_EQ(idle.Helpers(), 0);
}

INSTANTIATE_TEST_SUITE_P(Threads, MinimaxThreads, ::testing::Values(2, 4, 8),
                         [](const auto& info) { return std::to_string(info.param) + "Threads"; });

}  // namespace
}  // namespace zembra::test
