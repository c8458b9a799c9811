// One answer to a pattern length outside 3 to 6, at every entry point of the
// engine that is given a length or a table with its length: the contract
// error naming the entry point and the length, never a clamp, another
// length or an empty answer.

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include "core/engine_contract.h"
#include "fake_host.h"
#include "game/game_reviews.h"
#include "game/typed_input.h"
#include "reviews/guess_analysis.h"
#include "search/fast_minimax.h"
#include "search/guess_symmetry.h"
#include "search/list_patterns.h"
#include "search/minimax.h"
#include "search/table_choice.h"

namespace zembra::test {
namespace {

// What an entry point is handed: the engine (its PatternLength already set
// to the bad length), its table with that length, the table's indices and
// its scored rows.
struct TBadLengthCall {
    TGameEngine& Engine;
    TTableView Table;
    const std::vector<std::int32_t>& All;
    const std::vector<TReviewRow>& Rows;
};

struct TEntryPoint {
    const char* Operation;
    std::function<void(const TBadLengthCall&)> Call;
};

const TEntryPoint EntryPoints[] = {
    {"ReviewScores",
     [](const TBadLengthCall& c) { (void)ReviewScores(c.Table.Entries, c.Table.Length, c.Rows); }},
    {"ListScoreCorrections",
     [](const TBadLengthCall& c) {
         (void)ListScoreCorrections(c.Table.Entries, c.Table.Length, c.Rows);
     }},
    {"AnalyseGuesses", [](const TBadLengthCall& c) { (void)AnalyseGuesses(c.Table, c.Rows); }},
    {"MinimaxChoice", [](const TBadLengthCall& c) { (void)MinimaxChoice(c.Table, c.All); }},
    {"LargestCounter", [](const TBadLengthCall& c) { (void)LargestCounter(c.Table, c.All, 0); }},
    {"FastMinimaxChoice",
     [](const TBadLengthCall& c) { (void)FastMinimaxChoice(c.Table, c.All, 1); }},
    {"UnreducedMinimaxChoice",
     [](const TBadLengthCall& c) { (void)UnreducedMinimaxChoice(c.Table, c.All, 1); }},
    {"FindListSymmetry", [](const TBadLengthCall& c) { (void)FindListSymmetry(c.Table, c.All); }},
    {"SymmetryLeaders", [](const TBadLengthCall& c) { (void)SymmetryLeaders(c.Table, c.All); }},
    {"ClassLeaders",
     [](const TBadLengthCall& c) { (void)ClassLeaders(c.Table, c.All, TListSymmetry{}); }},
    {"TListPatterns", [](const TBadLengthCall& c) { TListPatterns patterns(c.Table, c.All); }},
    {"TTableGuesses", [](const TBadLengthCall& c) { TTableGuesses guesses(c.Table); }},
    {"FindCandidate", [](const TBadLengthCall& c) { (void)FindCandidate(c.Table, TPattern{}); }},
    {"ExplainLatestGuess", [](const TBadLengthCall& c) { (void)ExplainLatestGuess(c.Engine); }},
    {"PatternsLeftByLatestScore",
     [](const TBadLengthCall& c) { (void)PatternsLeftByLatestScore(c.Engine); }},
    {"LatestScoreLeft", [](const TBadLengthCall& c) { (void)LatestScoreLeft(c.Engine); }},
    {"ReviewGameScores", [](const TBadLengthCall& c) { (void)ReviewGameScores(c.Engine); }},
    {"ListGameCorrections", [](const TBadLengthCall& c) { (void)ListGameCorrections(c.Engine); }},
    {"ChooseNextGuess", [](const TBadLengthCall& c) { c.Engine.ChooseNextGuess(); }},
    {"PatternToText", [](const TBadLengthCall& c) { (void)c.Engine.PatternToText(TPattern{}); }},
    {"ApplyPatternLength",
     [](const TBadLengthCall& c) { c.Engine.ApplyPatternLength(c.Table.Length); }},
};

class BadLength : public ::testing::TestWithParam<std::tuple<TEntryPoint, std::int32_t>> {};

TEST_P(BadLength, IsRefusedByTheEntryPoint) {
    const auto& [entry, length] = GetParam();
    // A game under way at 4 digits with two scored rows, so that every entry
    // point has something to read.
    TEngineSetup setup(4, true, 2);
    TGameEngine& e = setup.Engine;
    SetLatestGuess(e, 1, "1122", 1, 0);
    e.EliminateCandidates();
    SetLatestGuess(e, 2, "3345", 0, 1);
    e.EliminateCandidates();
    const std::vector<TReviewRow> rows = ScoredGameRows(e);
    std::vector<std::int32_t> all(static_cast<std::size_t>(e.TableSize));
    std::iota(all.begin(), all.end(), 0);
    e.PatternLength = length;
    const TBadLengthCall call{e, e.Table(), all, rows};
    ASSERT_EQ(call.Table.Length, length);
    try {
        entry.Call(call);
        FAIL() << entry.Operation << " accepted length " << length;
    } catch (const TEngineContractError& error) {
        EXPECT_EQ(error.Operation(), entry.Operation);
        EXPECT_EQ(error.Term(), "PatternLength " + std::to_string(length) + " is outside 3 to 6");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEntryPoint, BadLength,
                         ::testing::Combine(::testing::ValuesIn(EntryPoints),
                                            ::testing::Values(2, 7, 0, -1, 255)),
                         [](const auto& info) {
                             const std::int32_t length = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).Operation) + "_" +
                                    (length < 0 ? "Minus" + std::to_string(-length)
                                                : std::to_string(length));
                         });

}  // namespace
}  // namespace zembra::test
