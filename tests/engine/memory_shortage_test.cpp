// A shortage of memory in the middle of an engine operation: the program's
// operator new fails at the n-th allocation from the moment it is armed, for
// n = 0, 1, 2, ... until the operation completes. Every failed call throws
// std::bad_alloc and leaves the engine's fields and table as they were.
// Its own executable: the replaced operator new (failing_allocation.cpp)
// serves the whole program.

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <vector>

#include "failing_allocation.h"
#include "fake_host.h"

namespace zembra::test {
namespace {

// Everything of the engine a caller can read.
struct TEngineState {
    explicit TEngineState(const TGameEngine& e)
        : PatternLength(e.PatternLength),
          DigitCount(e.DigitCount),
          CandidateCount(e.CandidateCount),
          MaxGuesses(e.MaxGuesses),
          TableSize(e.TableSize),
          Remaining(e.Remaining),
          OpeningCount(e.OpeningCount),
          GuessCount(e.GuessCount),
          IQLevel(e.IQLevel),
          PrevRemaining(e.PrevRemaining),
          Outcome(e.Outcome),
          Target(e.Target),
          OpeningList(e.OpeningList),
          EligibleList(e.EligibleList) {
        for (const TCandidate& c : e.Candidates) Candidates.push_back({c.Digits, c.Eligible});
        for (const TGuessRow& row : e.Guesses)
            Guesses.push_back({row.CandidateIndex, row.Bulls, row.Cows});
    }
    bool operator==(const TEngineState&) const = default;

    std::int32_t PatternLength, DigitCount, CandidateCount, MaxGuesses, TableSize, Remaining,
        OpeningCount, GuessCount, IQLevel, PrevRemaining;
    TGameOutcome Outcome;
    TPattern Target;
    std::vector<std::int32_t> OpeningList, EligibleList;
    std::vector<std::pair<TPattern, std::uint8_t>> Candidates;
    std::vector<std::array<std::int32_t, 3>> Guesses;
};

// Fails `call` at each of its allocations in turn; returns how many failures
// it took until the call completed.
int FailEachAllocation(TGameEngine& e, const std::function<void()>& call) {
    for (int n = 0;; ++n) {
        const TEngineState before(e);
        FailAllocationAfter(n);
        try {
            call();
            DisarmAllocationFailure();
            return n;
        } catch (const std::bad_alloc&) {
            DisarmAllocationFailure();
            EXPECT_TRUE(TEngineState(e) == before) << "after failing allocation " << n;
            if (::testing::Test::HasFailure()) return n;
        }
    }
}

TEST(MemoryShortage, LengthChangeKeepsTheOldLength) {
    TEngineSetup setup(4);
    TGameEngine& e = setup.Engine;
    EXPECT_GE(FailEachAllocation(e, [&] { e.ApplyPatternLength(6); }), 1);
    EXPECT_EQ(e.PatternLength, 6);
    EXPECT_EQ(e.Candidates.size(), 1'000'000u);
}

// A table with room for the build is written where it is: only the opening
// list of level 3 allocates, and a build that allocates nothing cannot run
// short.
TEST(MemoryShortage, TableBuildKeepsTheOldTable) {
    for (const bool repeats : {true, false}) {
        for (const std::int32_t level : {1, 3}) {
            SCOPED_TRACE(::testing::Message() << "repeats " << repeats << ", level " << level);
            TEngineSetup setup(5, true, 2);
            TGameEngine& e = setup.Engine;
            SetLatestGuess(e, 1, "01234", 1, 1);
            e.EliminateCandidates();
            setup.Host.Repeats = repeats;
            e.IQLevel = level;
            if (!repeats) e.CandidateCount = 30240;
            const int allocations = FailEachAllocation(e, [&] { e.BuildCandidates(e.TableSize); });
            if (level == 3) {
                EXPECT_GE(allocations, 1);
            } else {
                EXPECT_EQ(allocations, 0);
            }
            EXPECT_EQ(e.TableSize, repeats ? 100000 : 30240);
        }
    }
}

// A table without room for the build gets a new one aside, which a shortage
// of memory leaves unmade, with the old table in place.
TEST(MemoryShortage, TableBuildWithoutRoomKeepsTheOldTable) {
    for (const std::int32_t level : {1, 3}) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        TEngineSetup setup(5, false, 2);
        TGameEngine& e = setup.Engine;
        e.Candidates.shrink_to_fit();
        SetLatestGuess(e, 1, "01234", 1, 1);
        e.EliminateCandidates();
        setup.Host.Repeats = true;
        e.IQLevel = level;
        e.CandidateCount = 100000;
        EXPECT_GE(FailEachAllocation(e, [&] { e.BuildCandidates(e.TableSize); }), 1);
        EXPECT_EQ(e.TableSize, 100000);
        EXPECT_EQ(TextAt(e, 99999), "99999");
    }
}

TEST(MemoryShortage, EliminationKeepsEveryFlag) {
    TEngineSetup setup(5);
    TGameEngine& e = setup.Engine;
    SetLatestGuess(e, 1, "01234", 1, 2);
    // The room the length change gave the work list taken away, as in an
    // engine whose length was set short of memory: the elimination must
    // make it.
    e.EligibleList.clear();
    e.EligibleList.shrink_to_fit();
    EXPECT_GE(FailEachAllocation(e, [&] { e.EliminateCandidates(); }), 1);
    EXPECT_LT(e.Remaining, e.TableSize);
}

// The length change gives the work list its room: the first elimination of
// the first game, which lists the whole table, needs no memory.
TEST(MemoryShortage, LengthChangeGivesTheFirstEliminationItsRoom) {
    TEngineSetup setup(6);
    TGameEngine& e = setup.Engine;
    SetLatestGuess(e, 1, "012345", 1, 2);
    EXPECT_EQ(FailEachAllocation(e, [&] { e.EliminateCandidates(); }), 0);
    EXPECT_EQ(e.EligibleList.size(), 1'000'000u);
}

// The strongest level's choice fails after the elimination has run: the
// table comes back as it was before the call, and the call can be repeated.
TEST(MemoryShortage, StrongestChoiceGivesTheTableBack) {
    TEngineSetup setup(4, true, 3);
    TGameEngine& e = setup.Engine;
    e.WorkerThreads = 2;
    const TPattern secret = ToPattern(e, "4711");
    ApplyTrueScore(e, 1, IndexOf(e, "0123"), secret);
    TGuessRow row{IndexOf(e, "4567"), -1, -1};
    e.ScorePattern(secret, row);
    e.GuessCount = 2;
    e.Guesses[2] = row;
    EXPECT_GE(FailEachAllocation(e, [&] { e.ChooseNextGuess(); }), 1);
    EXPECT_EQ(e.GuessCount, 3);
}

// A game at a contradiction, its third row corrected and the next guess
// chosen by the strongest level: each fails at every allocation in turn and
// leaves the engine as it was, and then completes.
TEST(MemoryShortage, CorrectionAndItsGuessKeepTheGame) {
    TEngineSetup setup(4, true, 3);
    TGameEngine& e = setup.Engine;
    e.WorkerThreads = 2;
    const std::vector<std::pair<const char*, std::array<int, 2>>> rows{
        {"0123", {0, 0}}, {"4567", {0, 0}}, {"8899", {0, 0}}};
    for (const auto& [text, score] : rows) {
        ++e.GuessCount;
        e.Guesses[static_cast<std::size_t>(e.GuessCount)] = {IndexOf(e, text), score[0], score[1]};
        e.EliminateCandidates();
    }
    ASSERT_EQ(e.Remaining, 0);
    // 8899 with 2 bulls: 8888 and 9999.
    const std::vector<TScoreChange> change{{3, 2, 0}};
    ASSERT_EQ(e.CountAfterCorrection(change), 2);
    EXPECT_GE(FailEachAllocation(e, [&] { e.CorrectScores(change); }), 1);
    EXPECT_EQ(e.Guesses[3].Bulls, 2);
    EXPECT_GE(FailEachAllocation(e, [&] { e.ChooseGuessFromRemaining(); }), 1);
    EXPECT_EQ(e.GuessCount, 4);
}

// With the hints on, every operation that promises to leave the engine as
// it was keeps that promise: the hint lines and the status line reach the
// host only once the step is complete, and the engine needs no memory for
// them. The host counts its lines and keeps none, so that only the engine's
// own allocations fail.
TEST(MemoryShortage, HintsOnKeepTheEngineAsItWas) {
    TEngineSetup setup(4, true, 3);
    TGameEngine& e = setup.Engine;
    setup.Host.Hints = true;
    setup.Host.Keeping = false;
    e.WorkerThreads = 2;
    e.EligibleList.clear();
    e.EligibleList.shrink_to_fit();
    SetLatestGuess(e, 1, "0123", 0, 0);
    EXPECT_GE(FailEachAllocation(e, [&] { e.EliminateCandidates(); }), 1);
    EXPECT_TRUE(setup.Host.CandidateListEnded);
    EXPECT_EQ(setup.Host.StatusLineCalls, 1);
    // 4567 scored 0 and 0 leaves the patterns of 8 and 9: the strongest
    // level's choice among them.
    SetLatestGuess(e, 2, "4567", 0, 0);
    EXPECT_GE(FailEachAllocation(e, [&] { e.ChooseNextGuess(); }), 1);
    EXPECT_EQ(e.GuessCount, 3);
    // 8899 scored 0 and 0 leaves none; 2 bulls leaves 8888 and 9999.
    e.Guesses[3] = {IndexOf(e, "8899"), 0, 0};
    e.EliminateCandidates();
    ASSERT_EQ(e.Remaining, 0);
    const std::vector<TScoreChange> change{{3, 2, 0}};
    const int lines = setup.Host.CandidateLineCalls;
    EXPECT_GE(FailEachAllocation(e, [&] { e.CorrectScores(change); }), 1);
    EXPECT_EQ(setup.Host.CandidateLineCalls, lines + 2);
    EXPECT_TRUE(setup.Host.CandidateListEnded);
    EXPECT_GE(FailEachAllocation(e, [&] { e.ChooseGuessFromRemaining(); }), 1);
    EXPECT_EQ(e.GuessCount, 4);
}

}  // namespace
}  // namespace zembra::test
