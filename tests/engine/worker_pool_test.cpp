// The helper threads kept between jobs: every part of every job runs once,
// the helpers are started once and reused, a job still completes when the
// system refuses threads or another caller holds the pool, and the strongest
// level's choice stays the plain rule's in all those cases.

#include "search/worker_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "fake_host.h"
#include "search/fast_minimax.h"
#include "search/minimax.h"

namespace zembra::test {
namespace {

// A pool whose starter starts `allowed` helpers and then fails as the system
// does when it refuses a thread.
struct TRefusingPool {
    explicit TRefusingPool(int allowed)
        : Pool([this, allowed](std::function<void()> body) {
              if (Started.fetch_add(1) >= allowed) {
                  throw std::system_error(
                      std::make_error_code(std::errc::resource_unavailable_try_again));
              }
              return std::thread(std::move(body));
          }) {}
    std::atomic<int> Started{0};  // starts tried
    TWorkerPool Pool;
};

// Runs a job of `parts` parts and checks that each ran exactly once.
void ExpectEveryPartOnce(TWorkerPool& pool, std::int32_t parts) {
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(std::max(parts, 0)));
    pool.Run(parts, [&](std::int32_t part) {
        ASSERT_GE(part, 0);
        ASSERT_LT(part, parts);
        runs[static_cast<std::size_t>(part)].fetch_add(1);
    });
    for (std::size_t part = 0; part < runs.size(); ++part) {
        ASSERT_EQ(runs[part].load(), 1) << "part " << part << " of " << parts;
    }
}

struct PoolCase {
    const char* name;
    int allowedHelpers;  // -1: no limit
};

// Helpers to be had, one only, none.
constexpr PoolCase PoolCases[] = {{"AsManyAsAsked", -1}, {"OneThenRefused", 1}, {"AllRefused", 0}};

std::string PoolCaseName(const ::testing::TestParamInfo<PoolCase>& info) { return info.param.name; }

class WorkerPoolRuns : public ::testing::TestWithParam<PoolCase> {
protected:
    WorkerPoolRuns()
        : refusing_(GetParam().allowedHelpers < 0 ? 1 << 20 : GetParam().allowedHelpers) {}
    TWorkerPool& Pool() { return refusing_.Pool; }
    TRefusingPool refusing_;
};

// Many jobs in a row of changing sizes, as consecutive choices make them.
TEST_P(WorkerPoolRuns, EveryPartOfEveryJobRunsOnce) {
    const std::vector<std::int32_t> sizes = {0, 1, 2, 3, 2, 8, 1, 5, 2, 16, 3};
    for (int round = 0; round < 40; ++round) {
        for (const std::int32_t parts : sizes) {
            ExpectEveryPartOnce(Pool(), parts);
            if (HasFatalFailure()) return;
        }
    }
    const int allowed = GetParam().allowedHelpers;
    EXPECT_EQ(Pool().Helpers(), allowed < 0 ? 15 : allowed)
        << "helpers are started once and reused";
}

// Parts are taken in increasing order, so a part may wait for a lower one:
// also when the caller's thread runs them all.
TEST_P(WorkerPoolRuns, APartMayWaitForALowerOne) {
    for (int round = 0; round < 50; ++round) {
        std::atomic<int> reached{0};
        Pool().Run(4, [&](std::int32_t part) {
            while (reached.load() < part) std::this_thread::yield();
            reached.fetch_add(1);
        });
        ASSERT_EQ(reached.load(), 4);
    }
}

// A part's exception reaches the caller; the pool serves the next job.
TEST_P(WorkerPoolRuns, APartsExceptionReachesTheCaller) {
    for (const std::int32_t thrower : {0, 1, 2}) {
        std::atomic<int> ran{0};
        EXPECT_THROW(Pool().Run(3,
                                [&](std::int32_t part) {
                                    ran.fetch_add(1);
                                    if (part == thrower) throw std::runtime_error("part failed");
                                }),
                     std::runtime_error)
            << "thrower " << thrower;
        EXPECT_GE(ran.load(), 1);
        ExpectEveryPartOnce(Pool(), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Helpers, WorkerPoolRuns, ::testing::ValuesIn(PoolCases), PoolCaseName);

TEST(WorkerPool, RefusedStartsAreTriedAgainByLaterJobs) {
    TRefusingPool refusing(0);
    ExpectEveryPartOnce(refusing.Pool, 3);
    const int tried = refusing.Started.load();
    EXPECT_GE(tried, 1);
    ExpectEveryPartOnce(refusing.Pool, 3);
    EXPECT_GT(refusing.Started.load(), tried);
    EXPECT_EQ(refusing.Pool.Helpers(), 0);
}

// Callers on several threads share one pool: whoever finds it busy runs its
// job alone, and no job loses or repeats a part.
TEST(WorkerPool, CallersOnSeveralThreadsShareIt) {
    TWorkerPool pool;
    std::atomic<int> faults{0};
    std::vector<std::thread> callers;
    for (int c = 0; c < 4; ++c) {
        callers.emplace_back([&pool, &faults, c] {
            for (int job = 0; job < 200; ++job) {
                const std::int32_t parts = 1 + (job + c) % 4;
                std::vector<std::atomic<int>> runs(static_cast<std::size_t>(parts));
                pool.Run(parts, [&](std::int32_t part) {
                    runs[static_cast<std::size_t>(part)].fetch_add(1);
                });
                for (const auto& r : runs) {
                    if (r.load() != 1) faults.fetch_add(1);
                }
            }
        });
    }
    for (std::thread& caller : callers) caller.join();
    EXPECT_EQ(faults.load(), 0);
}

// The strongest level's choice with helpers to be had, with one only and
// with none: the plain rule's, on lists with and without symmetry.
class ChoiceOnAnyPool : public ::testing::TestWithParam<PoolCase> {};

TEST_P(ChoiceOnAnyPool, GivesThePlainRulesChoice) {
    TRefusingPool refusing(GetParam().allowedHelpers < 0 ? 1 << 20 : GetParam().allowedHelpers);
    std::mt19937 random(11);
    int compared = 0;
    for (const std::int32_t length : {3, 4, 5}) {
        TEngineSetup setup(length, true, 3);
        TGameEngine& e = setup.Engine;
        std::uniform_int_distribution<std::int32_t> pick(0, e.TableSize - 1);
        for (int game = 0; game < 6; ++game) {
            e.BuildCandidates(e.TableSize);
            const TPattern secret = e.Candidates[static_cast<std::size_t>(pick(random))].Digits;
            for (std::int32_t k = 1; k <= 4 && e.Remaining > 1; ++k) {
                ApplyTrueScore(e, k, pick(random), secret);
                const std::vector<std::int32_t> list = EligibleIndices(e);
                if (list.size() > 1500) continue;
                // The plain rule where it is quick, else the scan of every
                // guess on the caller's thread alone.
                const std::int32_t expected = list.size() <= 300
                                                  ? MinimaxChoice(e.Table(), list)
                                                  : UnreducedMinimaxChoice(e.Table(), list, 1);
                for (const std::int32_t threads : {1, 2, 3, 8}) {
                    ASSERT_EQ(FastMinimaxChoice(refusing.Pool, e.Table(), list, threads), expected)
                        << length << " digits, " << list.size() << " candidates, " << threads
                        << " threads";
                }
                ++compared;
            }
        }
    }
    EXPECT_GE(compared, 30);
}

INSTANTIATE_TEST_SUITE_P(Helpers, ChoiceOnAnyPool, ::testing::ValuesIn(PoolCases), PoolCaseName);

// Several games' choices at once on the process's shared pool.
TEST(ChoiceOnSharedPool, ChoicesOnSeveralThreadsAtOnceAreThePlainRules) {
    TEngineSetup setup(4, true, 3);
    TGameEngine& e = setup.Engine;
    SetLatestGuess(e, 1, "0123", 0, 2);
    e.EliminateCandidates();
    const std::vector<std::int32_t> list = EligibleIndices(e);
    const std::int32_t expected = MinimaxChoice(e.Table(), list);
    std::atomic<int> faults{0};
    std::vector<std::thread> callers;
    for (int c = 0; c < 3; ++c) {
        callers.emplace_back([&, c] {
            for (int call = 0; call < 20; ++call) {
                if (FastMinimaxChoice(e.Table(), list, 2 + (call + c) % 3) != expected)
                    faults.fetch_add(1);
            }
        });
    }
    for (std::thread& caller : callers) caller.join();
    EXPECT_EQ(faults.load(), 0);
}

}  // namespace
}  // namespace zembra::test
