// The threads the strongest level may use follow the processors the process
// may run on: narrowed to one processor (as taskset or a container's CPU set
// narrows it), the count and a new engine's WorkerThreads are 1.

#include "search/cpu_affinity.h"

#include <gtest/gtest.h>
#include <sched.h>

#include "fake_host.h"

namespace zembra::test {
namespace {

// Narrows the calling thread to the first processor it may run on, and
// gives back the mask it had.
class TOneProcessor {
public:
    TOneProcessor() {
        CPU_ZERO(&saved_);
        Ok = sched_getaffinity(0, sizeof saved_, &saved_) == 0;
        if (!Ok) return;
        Before = CPU_COUNT(&saved_);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &saved_)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        Ok = sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~TOneProcessor() {
        if (Ok) sched_setaffinity(0, sizeof saved_, &saved_);
    }
    TOneProcessor(const TOneProcessor&) = delete;
    TOneProcessor& operator=(const TOneProcessor&) = delete;

    bool Ok = false;
    int Before = 0;

private:
    cpu_set_t saved_;
};

TEST(UsableCores, FollowTheAffinityMask) {
    const std::int32_t all = UsableCores();
    EXPECT_GE(all, 1);
    {
        TOneProcessor narrowed;
        if (!narrowed.Ok) GTEST_SKIP() << "the affinity mask cannot be changed here";
        EXPECT_EQ(all, narrowed.Before);
        EXPECT_EQ(UsableCores(), 1);
        TFakeHost host;
        EXPECT_EQ(TGameEngine(host).WorkerThreads, 1);
    }
    EXPECT_EQ(UsableCores(), all);
}

}  // namespace
}  // namespace zembra::test
