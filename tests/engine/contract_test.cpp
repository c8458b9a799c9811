// The engine's terms under hostile calls: every call outside them is refused
// with TEngineContractError naming the operation, and the engine and its
// window stand-in are exactly as they were before the call. The terms'
// cheap repairs (Remaining recounted) and the scores that stay accepted are
// checked beside them.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/engine_contract.h"
#include "fake_host.h"
#include "game/typed_input.h"

namespace zembra::test {
namespace {

// Every public field of the engine, and everything the host was shown.
struct TSnapshot {
    explicit TSnapshot(const TEngineSetup& s) : e(s.Engine), host(s.Host) {}

    std::vector<std::tuple<TPattern, std::uint8_t>> Table() const {
        std::vector<std::tuple<TPattern, std::uint8_t>> rows;
        for (const TCandidate& c : e.Candidates) rows.emplace_back(c.Digits, c.Eligible);
        return rows;
    }
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> Rows() const {
        std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> rows;
        for (const TGuessRow& r : e.Guesses) rows.emplace_back(r.CandidateIndex, r.Bulls, r.Cows);
        return rows;
    }
    auto Tie() const {
        return std::make_tuple(e.PatternLength, e.DigitCount, e.CandidateCount, e.MaxGuesses,
                               Table(), e.TableSize, e.Remaining, e.OpeningList, e.OpeningCount,
                               Rows(), e.GuessCount, e.IQLevel, e.Outcome, e.Target, e.EligibleList,
                               e.PrevRemaining, e.WorkerThreads, e.LiteralReference);
    }
    auto Host() const {
        return std::make_tuple(host.CandidateLines, host.StatusLines, host.Messages,
                               host.CursorCalls, host.CandidateListClears);
    }
    bool operator==(const TSnapshot& o) const { return Tie() == o.Tie() && Host() == o.Host(); }

    TGameEngine e;  // a copy of the engine's fields; its host is never called
    TFakeHost host;
};

struct HostileCall {
    const char* name;
    std::int32_t level;
    std::function<void(TGameEngine&)> corrupt;  // the state the caller leaves
    std::function<void(TGameEngine&)> call;
    const char* operation;  // the refused operation
};

// A game under way: 4 digits with repeats, hints on, two scored guesses
// applied, so that the table, the counters and the displays all hold
// something a refused call could disturb.
class HostileCallTest : public ::testing::TestWithParam<HostileCall> {
protected:
    HostileCallTest() : setup_(4, true, GetParam().level) {
        setup_.Host.Hints = true;
        SetLatestGuess(setup_.Engine, 1, "1122", 1, 0);
        setup_.Engine.EliminateCandidates();
        SetLatestGuess(setup_.Engine, 2, "3345", 0, 1);
        setup_.Engine.EliminateCandidates();
    }
    TEngineSetup setup_;
};

TEST_P(HostileCallTest, IsRefusedAndChangesNothing) {
    TGameEngine& e = setup_.Engine;
    GetParam().corrupt(e);
    const TSnapshot before(setup_);
    try {
        GetParam().call(e);
        FAIL() << "not refused";
    } catch (const TEngineContractError& error) {
        EXPECT_EQ(error.Operation(), GetParam().operation);
        EXPECT_FALSE(error.Term().empty());
    }
    EXPECT_TRUE(TSnapshot(setup_) == before) << "the refused call changed the engine";
}

void Next(TGameEngine& e) { e.ChooseNextGuess(); }
void Eliminate(TGameEngine& e) { e.EliminateCandidates(); }
void Build(TGameEngine& e) { e.BuildCandidates(e.TableSize); }
auto Length(std::int32_t n) {
    return [n](TGameEngine& e) { e.ApplyPatternLength(n); };
}
auto Count(std::int32_t n) {
    return [n](TGameEngine& e) { e.GuessCount = n; };
}
// The latest row, row 2, scored bulls/cows for the entry `index`.
auto Latest(std::int32_t index, std::int32_t bulls, std::int32_t cows) {
    return [=](TGameEngine& e) { e.Guesses[2] = TGuessRow{index, bulls, cows}; };
}
void Nothing(TGameEngine&) {}

INSTANTIATE_TEST_SUITE_P(
    Calls, HostileCallTest,
    ::testing::Values(
        // A guess count at or past the board's end: no row is free.
        HostileCall{"GuessCount30ThenNextGuess", 2,
                    [](TGameEngine& e) {
                        e.GuessCount = 30;
                        e.Guesses[30] = TGuessRow{5, 0, 0};
                    },
                    Next, "ChooseNextGuess"},
        HostileCall{"GuessCount31ThenNextGuess", 3, Count(31), Next, "ChooseNextGuess"},
        HostileCall{"GuessCount40ThenNextGuess", 1, Count(40), Next, "ChooseNextGuess"},
        HostileCall{"GuessCountNegativeThenNextGuess", 2, Count(-1), Next, "ChooseNextGuess"},
        HostileCall{"GuessCount31ThenEliminate", 0, Count(31), Eliminate, "EliminateCandidates"},
        // Lengths outside 3 to 6.
        HostileCall{"Length7", 0, Nothing, Length(7), "ApplyPatternLength"},
        HostileCall{"Length2", 0, Nothing, Length(2), "ApplyPatternLength"},
        HostileCall{"Length10", 0, Nothing, Length(10), "ApplyPatternLength"},
        HostileCall{"Length11", 0, Nothing, Length(11), "ApplyPatternLength"},
        HostileCall{"Length255", 0, Nothing, Length(255), "ApplyPatternLength"},
        HostileCall{"LengthMinus1", 0, Nothing, Length(-1), "ApplyPatternLength"},
        HostileCall{"LengthFieldSet7ThenBuild", 3, [](TGameEngine& e) { e.PatternLength = 7; },
                    Build, "BuildCandidates"},
        HostileCall{"LengthFieldSet7ThenText", 0, [](TGameEngine& e) { e.PatternLength = 7; },
                    [](TGameEngine& e) { (void)e.PatternToText(TPattern{}); }, "PatternToText"},
        HostileCall{"LengthFieldSet7ThenSecretEntry", 0,
                    [](TGameEngine& e) { e.PatternLength = 7; },
                    [](TGameEngine& e) {
                        TPattern pattern{};
                        (void)ReadSecretEntry(e, u"1234567", pattern);
                    },
                    "ReadSecretEntry"},
        HostileCall{"LengthFieldSet2ThenNextGuess", 2, [](TGameEngine& e) { e.PatternLength = 2; },
                    Next, "ChooseNextGuess"},
        HostileCall{"CountNotOfTheLengthThenBuild", 0,
                    [](TGameEngine& e) { e.CandidateCount = 720; }, Build, "BuildCandidates"},
        // Scores outside 0 to the length, among them the overflowing sums of
        // the weak rule.
        HostileCall{"Level1ScoreIntMaxAnd1", 1, Latest(7, INT_MAX, 1), Next, "ChooseNextGuess"},
        HostileCall{"Level1ScoreIntMinAndMinus1", 1, Latest(7, INT_MIN, -1), Next,
                    "ChooseNextGuess"},
        HostileCall{"Level3Score5Bulls", 3, Latest(7, 5, 0), Next, "ChooseNextGuess"},
        HostileCall{"Level2ScoreUnscored", 2, Latest(7, -1, -1), Next, "ChooseNextGuess"},
        HostileCall{"Level0Score0And5", 0, Latest(7, 0, 5), Eliminate, "EliminateCandidates"},
        HostileCall{"IsConsistentScoreIntMax", 1, Nothing,
                    [](TGameEngine& e) {
                        (void)e.IsConsistent(TGuessRow{7, INT_MAX, 1}, 0);
                    },
                    "IsConsistent"},
        // Candidate indices outside the table.
        HostileCall{"LatestIndexMinus1", 2, Latest(-1, 0, 0), Next, "ChooseNextGuess"},
        HostileCall{"LatestIndex10000", 3, Latest(10000, 0, 0), Next, "ChooseNextGuess"},
        HostileCall{"LatestIndexIntMax", 1, Latest(INT_MAX, 0, 0), Eliminate,
                    "EliminateCandidates"},
        HostileCall{"ScoreIndex10000", 0, Nothing,
                    [](TGameEngine& e) {
                        TGuessRow row{10000, -1, -1};
                        e.ScorePattern(TPattern{}, row);
                    },
                    "ScorePattern"},
        HostileCall{"IsConsistentEntryMinus1", 2, Nothing,
                    [](TGameEngine& e) {
                        (void)e.IsConsistent(TGuessRow{7, 0, 0}, -1);
                    },
                    "IsConsistent"},
        // A guess of the user's own: an entry outside the table, or no row
        // on the board to take it.
        HostileCall{"OwnGuessIndexMinus1", 2, Nothing,
                    [](TGameEngine& e) { e.ReplaceLatestGuess(-1); }, "ReplaceLatestGuess"},
        HostileCall{"OwnGuessIndex10000", 3, Nothing,
                    [](TGameEngine& e) { e.ReplaceLatestGuess(10000); }, "ReplaceLatestGuess"},
        HostileCall{"OwnGuessWithoutAGuess", 2, Count(0),
                    [](TGameEngine& e) { e.ReplaceLatestGuess(7); }, "ReplaceLatestGuess"},
        HostileCall{"OwnGuessGuessCount31", 1, Count(31),
                    [](TGameEngine& e) { e.ReplaceLatestGuess(7); }, "ReplaceLatestGuess"},
        // A table size beyond the entries held, and a first guess with no table.
        HostileCall{"TableSizeBeyondEntries", 2, [](TGameEngine& e) { e.TableSize = 20000; }, Next,
                    "ChooseNextGuess"},
        HostileCall{"FirstGuessCountBeyondTable", 2,
                    [](TGameEngine& e) { e.CandidateCount = 10001; },
                    [](TGameEngine& e) { e.ChooseFirstGuess(); }, "ChooseFirstGuess"},
        HostileCall{"FirstGuessOpeningCountBeyondList", 3,
                    [](TGameEngine& e) { e.OpeningCount = e.OpeningCount + 1; },
                    [](TGameEngine& e) { e.ChooseFirstGuess(); }, "ChooseFirstGuess"},
        HostileCall{"FirstGuessOpeningEntryOutsideTable", 3,
                    [](TGameEngine& e) {
                        e.OpeningList[50] = 10000;
                        e.OpeningList[70] = -1;
                    },
                    [](TGameEngine& e) { e.ChooseFirstGuess(); }, "ChooseFirstGuess"}),
    [](const auto& info) { return std::string(info.param.name); });

// Remaining out of step with the flags is recounted, not trusted: the guess
// is an eligible entry and Remaining counts the survivors, at every level.
class RemainingOutOfStep : public ::testing::TestWithParam<std::tuple<std::int32_t, std::int32_t>> {
};

TEST_P(RemainingOutOfStep, IsRecountedAndTheGuessIsEligible) {
    const auto [level, remaining] = GetParam();
    TEngineSetup setup(4, true, level);
    TGameEngine& e = setup.Engine;
    KeepOnly(e, std::vector<std::string>{"5678", "5687", "6578", "9999"});
    SetLatestGuess(e, 3, "9999", 0, 0);
    e.Remaining = remaining;
    e.ChooseNextGuess();
    EXPECT_EQ(e.PrevRemaining, 4);
    EXPECT_EQ(e.Remaining, 3);
    ASSERT_EQ(e.GuessCount, 4);
    const std::int32_t guess = e.Guesses[4].CandidateIndex;
    ASSERT_GE(guess, 0);
    ASSERT_LT(guess, e.TableSize);
    EXPECT_EQ(e.Candidates[static_cast<std::size_t>(guess)].Eligible, 1);
}

INSTANTIATE_TEST_SUITE_P(LevelsAndCounts, RemainingOutOfStep,
                         ::testing::Combine(::testing::Values(1, 2, 3),
                                            ::testing::Values(-5, 0, 1, 10000, INT_MAX)));

// A pair within 0 to the length that no pattern can score stays a score: it
// leaves no candidate and ends the game as bad scoring, as a wrong score does.
TEST(ImpossibleScore, ThreeBullsThreeCowsLeavesNoCandidate) {
    for (const std::int32_t level : {1, 2, 3}) {
        TEngineSetup setup(4, true, level);
        SetLatestGuess(setup.Engine, 2, "1234", 3, 3);
        setup.Engine.ChooseNextGuess();
        EXPECT_EQ(setup.Engine.Remaining, 0) << level;
        EXPECT_EQ(setup.Engine.Outcome, goBadScoring) << level;
        EXPECT_EQ(setup.Engine.GuessCount, 2) << level;
        EXPECT_EQ(setup.Host.Messages.size(), 1u) << level;
    }
}

// The last free row is row 30: a guess count of 29 still adds a guess.
TEST(BoardEnd, LastFreeRowTakesAGuess) {
    TEngineSetup setup(4, true, 2);
    SetLatestGuess(setup.Engine, 29, "1234", 0, 0);
    setup.Engine.ChooseNextGuess();
    EXPECT_EQ(setup.Engine.GuessCount, 30);
    EXPECT_EQ(setup.Engine.Guesses[30].Bulls, -1);
}

}  // namespace
}  // namespace zembra::test
