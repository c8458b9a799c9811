// The corrections of a contradiction in the user's scores, and the engine's
// correction of a played row: the list, its order and its counts against a
// brute force over every score of every row (and pair of rows) on the whole
// table; after each correction, the eligible set, the counts and the hint
// list against a literal replay of the elimination over the corrected rows,
// and the next guess against the level's own choice on that replay.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/random.h"
#include "fake_host.h"
#include "game/game_reviews.h"

namespace zembra::test {
namespace {

using TScores = std::vector<std::array<std::int32_t, 2>>;  // per row: bulls, cows

// Every entry's score against every row's guess, by ScorePattern.
std::vector<TScores> ScoreMatrix(const TGameEngine& e, const std::vector<TReviewRow>& rows) {
    std::vector<TScores> matrix(static_cast<std::size_t>(e.TableSize));
    for (std::int32_t i = 0; i < e.TableSize; ++i) {
        for (const TReviewRow& row : rows) {
            TGuessRow work{i, -1, -1};
            e.ScorePattern(row.Guess, work);
            matrix[static_cast<std::size_t>(i)].push_back({work.Bulls, work.Cows});
        }
    }
    return matrix;
}

// The entries among `among` that give every row its score, the changed rows
// taking theirs from the changes.
std::vector<std::int32_t> Fitting(const std::vector<TScores>& matrix,
                                  const std::vector<TReviewRow>& rows,
                                  const std::vector<TScoreChange>& changes,
                                  const std::vector<std::int32_t>& among) {
    TScores wanted;
    for (const TReviewRow& row : rows) wanted.push_back({row.Bulls, row.Cows});
    for (const TScoreChange& c : changes) {
        wanted[static_cast<std::size_t>(c.Row - 1)] = {c.Bulls, c.Cows};
    }
    std::vector<std::int32_t> fits;
    for (const std::int32_t i : among) {
        if (matrix[static_cast<std::size_t>(i)] == wanted) fits.push_back(i);
    }
    return fits;
}

// The entries that give every row but `left` (1-based) its score.
std::vector<std::int32_t> FittingOthers(const std::vector<TScores>& matrix,
                                        const std::vector<TReviewRow>& rows,
                                        const std::vector<std::int32_t>& left) {
    std::vector<std::int32_t> fits;
    for (std::size_t i = 0; i < matrix.size(); ++i) {
        bool all = true;
        for (std::size_t r = 0; r < rows.size() && all; ++r) {
            const bool out = std::find(left.begin(), left.end(), r + 1) != left.end();
            all = out || matrix[i][r] == std::array{rows[r].Bulls, rows[r].Cows};
        }
        if (all) fits.push_back(static_cast<std::int32_t>(i));
    }
    return fits;
}

std::vector<std::array<std::int32_t, 2>> AllScores(std::int32_t length) {
    std::vector<std::array<std::int32_t, 2>> scores;
    for (std::int32_t b = 0; b <= length; ++b) {
        for (std::int32_t c = 0; b + c <= length; ++c) scores.push_back({b, c});
    }
    return scores;
}

// The list as the rules say, by trying every other score of every row, then
// of every pair of rows when no single row explains it.
std::vector<TScoreCorrection> BruteForceCorrections(const TGameEngine& e,
                                                    const std::vector<TReviewRow>& rows) {
    const std::vector<TScores> matrix = ScoreMatrix(e, rows);
    std::vector<TScoreCorrection> list;
    if (!FittingOthers(matrix, rows, {}).empty()) return list;
    const auto add = [&](std::vector<TScoreChange> changes,
                         const std::vector<std::int32_t>& among) {
        std::vector<std::int32_t> fits = Fitting(matrix, rows, changes, among);
        if (fits.empty()) return;
        TScoreCorrection c;
        c.OneSlip = true;
        for (const TScoreChange& change : changes) {
            const TReviewRow& given = rows[static_cast<std::size_t>(change.Row - 1)];
            const int db = change.Bulls - given.Bulls;
            const int dc = change.Cows - given.Cows;
            // One bull or cow more or fewer, or one moved between them.
            const std::set<std::pair<int, int>> slips{{1, 0},  {-1, 0}, {0, 1},
                                                      {0, -1}, {1, -1}, {-1, 1}};
            c.OneSlip = c.OneSlip && slips.count({db, dc}) == 1;
            c.Distance += std::abs(db) + std::abs(dc);
        }
        c.Changes = std::move(changes);
        c.Patterns = std::move(fits);
        list.push_back(std::move(c));
    };
    const auto n = static_cast<std::int32_t>(rows.size());
    // Every score of every row, tried on the entries that fit the others.
    for (std::int32_t r = 1; r <= n; ++r) {
        const std::vector<std::int32_t> others = FittingOthers(matrix, rows, {r});
        for (const auto& [b, c] : AllScores(e.PatternLength)) add({{r, b, c}}, others);
    }
    if (list.empty()) {
        for (std::int32_t r = 1; r <= n; ++r) {
            for (std::int32_t s = r + 1; s <= n; ++s) {
                const std::vector<std::int32_t> others = FittingOthers(matrix, rows, {r, s});
                for (const auto& [b1, c1] : AllScores(e.PatternLength)) {
                    for (const auto& [b2, c2] : AllScores(e.PatternLength)) {
                        add({{r, b1, c1}, {s, b2, c2}}, others);
                    }
                }
            }
        }
    }
    // Likeliest first: one slip in every change, else by distance; more
    // patterns; then by rows, then by the scores.
    const auto key = [](const TScoreCorrection& c) {
        std::vector<std::int32_t> tail;
        for (const TScoreChange& ch : c.Changes) tail.push_back(ch.Row);
        if (tail.size() == 1) tail.push_back(0);
        for (const TScoreChange& ch : c.Changes) {
            tail.push_back(ch.Bulls);
            tail.push_back(ch.Cows);
        }
        return std::tuple{c.OneSlip ? 0 : 1, c.OneSlip ? 0 : c.Distance, -c.Fits(), tail};
    };
    std::stable_sort(list.begin(), list.end(),
                     [&](const auto& a, const auto& b) { return key(a) < key(b); });
    return list;
}

enum class TWhere { First, Middle, Last, FirstAndLast, TwoInMiddle };

struct TMisscoredCase {
    const char* Name;
    std::int32_t Length;
    bool Repeats;
    std::int32_t Level;
    std::int32_t RowCount;
    TWhere Where;
    bool PairsOnly;  // keep looking until no single row explains it
};

// The case's name, for the test's name and its reports.
void PrintTo(const TMisscoredCase& c, std::ostream* os) { *os << c.Name; }

std::vector<std::int32_t> WrongRows(const TMisscoredCase& c) {
    switch (c.Where) {
        case TWhere::First:
            return {1};
        case TWhere::Middle:
            return {c.RowCount / 2 + 1};
        case TWhere::Last:
            return {c.RowCount};
        case TWhere::FirstAndLast:
            return {1, c.RowCount};
        default:
            return {c.RowCount / 2, c.RowCount / 2 + 1};
    }
}

// The slips a user makes, in the order tried.
constexpr std::array<std::array<int, 2>, 6> Slips{
    {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {-1, 1}, {1, -1}}};

struct TMisscoredGame {
    std::vector<TReviewRow> Rows;  // as the user scored them
    std::vector<std::int32_t> Indices;
};

// Guesses drawn from the table and scored truly against a drawn secret, but
// the wrong rows given a slip each, until some seed gives a contradiction
// (and, for PairsOnly, one that no single row explains).
TMisscoredGame MakeGame(const TGameEngine& e, const TMisscoredCase& c) {
    for (std::uint64_t seed = 1; seed < 500; ++seed) {
        RandSeed(seed);
        const TPattern secret = e.Candidates[static_cast<std::size_t>(Random(e.TableSize))].Digits;
        TMisscoredGame game;
        for (std::int32_t k = 0; k < c.RowCount; ++k) {
            TGuessRow work{Random(e.TableSize), -1, -1};
            e.ScorePattern(secret, work);
            game.Indices.push_back(work.CandidateIndex);
            game.Rows.push_back({e.Candidates[static_cast<std::size_t>(work.CandidateIndex)].Digits,
                                 work.Bulls, work.Cows});
        }
        bool solvedEarly = false;
        for (const TReviewRow& row : game.Rows) solvedEarly |= row.Bulls == e.PatternLength;
        if (solvedEarly) continue;
        const int turn = Random(static_cast<std::int32_t>(Slips.size()));
        for (const std::int32_t wrong : WrongRows(c)) {
            TReviewRow& row = game.Rows[static_cast<std::size_t>(wrong - 1)];
            for (std::size_t t = 0; t < Slips.size(); ++t) {
                const auto& slip = Slips[(t + static_cast<std::size_t>(turn)) % Slips.size()];
                const int b = row.Bulls + slip[0];
                const int w = row.Cows + slip[1];
                if (b >= 0 && w >= 0 && b + w <= e.PatternLength && b < e.PatternLength) {
                    row.Bulls = b;
                    row.Cows = w;
                    break;
                }
            }
        }
        const TScoreReview review = ReviewScores(e.Candidates, e.PatternLength, game.Rows);
        if (review.FitAll != 0 || review.ThreeOrMoreWrong) continue;
        if (c.PairsOnly && !review.Suspects.empty()) continue;
        return game;
    }
    ADD_FAILURE() << "no seed gives the case";
    return {};
}

// Plays the rows into the engine as the game does, from a fresh table (every
// entry eligible, as a build leaves it): each row an elimination step, up to
// the contradiction.
void PlayRows(TGameEngine& e, const TMisscoredGame& game, const std::vector<TReviewRow>& rows) {
    for (std::int32_t i = 0; i < e.TableSize; ++i)
        e.Candidates[static_cast<std::size_t>(i)].Eligible = 1;
    e.Remaining = e.TableSize;
    e.Outcome = goPlaying;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        TGuessRow& row = e.Guesses[k + 1];
        row = {game.Indices[k], rows[k].Bulls, rows[k].Cows};
        e.GuessCount = static_cast<std::int32_t>(k + 1);
        e.EliminateCandidates();
    }
}

bool SameRows(const std::array<TGuessRow, BoardRowCount + 1>& a,
              const std::array<TGuessRow, BoardRowCount + 1>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), [](const TGuessRow& x, const TGuessRow& y) {
        return x.CandidateIndex == y.CandidateIndex && x.Bulls == y.Bulls && x.Cows == y.Cows;
    });
}

// The flags of the table's entries, as many as it holds whatever TableSize says.
std::vector<std::uint8_t> Flags(const TGameEngine& e) {
    std::vector<std::uint8_t> flags;
    const auto size =
        std::min(e.Candidates.size(), static_cast<std::size_t>(std::max(0, e.TableSize)));
    for (std::size_t i = 0; i < size; ++i) flags.push_back(e.Candidates[i].Eligible);
    return flags;
}

class MisscoredGames : public ::testing::TestWithParam<TMisscoredCase> {};

TEST_P(MisscoredGames, ListMatchesTheBruteForce) {
    const TMisscoredCase& c = GetParam();
    TEngineSetup setup(c.Length, c.Repeats, c.Level);
    const TMisscoredGame game = MakeGame(setup.Engine, c);
    ASSERT_FALSE(game.Rows.empty());
    const std::vector<TScoreCorrection> listed =
        ListScoreCorrections(setup.Engine.Candidates, c.Length, game.Rows);
    const std::vector<TScoreCorrection> expected = BruteForceCorrections(setup.Engine, game.Rows);
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(listed.size(), expected.size());
    for (std::size_t k = 0; k < listed.size(); ++k) {
        EXPECT_EQ(listed[k].Changes, expected[k].Changes) << "correction " << k;
        EXPECT_EQ(listed[k].Patterns, expected[k].Patterns) << "correction " << k;
        EXPECT_EQ(listed[k].OneSlip, expected[k].OneSlip) << "correction " << k;
        EXPECT_EQ(listed[k].Distance, expected[k].Distance) << "correction " << k;
    }
    const std::size_t changed = listed.front().Changes.size();
    if (c.PairsOnly) {
        EXPECT_EQ(changed, 2u);
    }
    // Single corrections lead exactly when the review finds single suspects.
    const TScoreReview review = ReviewScores(setup.Engine.Candidates, c.Length, game.Rows);
    EXPECT_EQ(changed, review.Suspects.empty() ? 2u : 1u);
}

// Each correction (the likeliest ones and the last) applied to the game as
// it stood at the contradiction, against a literal replay of the rows with
// that correction made.
TEST_P(MisscoredGames, CorrectionRebuildsAsAReplayWould) {
    const TMisscoredCase& c = GetParam();
    TEngineSetup setup(c.Length, c.Repeats, c.Level);
    const TMisscoredGame game = MakeGame(setup.Engine, c);
    ASSERT_FALSE(game.Rows.empty());
    const std::vector<TScoreCorrection> listed =
        ListScoreCorrections(setup.Engine.Candidates, c.Length, game.Rows);
    ASSERT_FALSE(listed.empty());
    std::vector<std::size_t> picks;
    // At 6 digits, where every replay passes over the whole table several
    // times, the likeliest and the last only.
    const std::size_t first = c.Length == 6 ? 1 : 3;
    for (std::size_t k = 0; k < listed.size() && k < first; ++k) picks.push_back(k);
    if (listed.size() > first) picks.push_back(listed.size() - 1);
    // One table each, replayed afresh for every correction.
    TEngineSetup played(c.Length, c.Repeats, c.Level);
    TEngineSetup replay(c.Length, c.Repeats, c.Level);
    TEngineSetup again(c.Length, c.Repeats, c.Level);
    played.Host.Hints = true;
    replay.Host.Hints = true;
    for (const std::size_t k : picks) {
        SCOPED_TRACE("correction " + std::to_string(k));
        const TScoreCorrection& correction = listed[k];
        PlayRows(played.Engine, game, game.Rows);
        played.Engine.Outcome = goBadScoring;
        played.Engine.CorrectScores(correction.Changes);

        std::vector<TReviewRow> corrected = game.Rows;
        for (const TScoreChange& change : correction.Changes) {
            corrected[static_cast<std::size_t>(change.Row - 1)].Bulls = change.Bulls;
            corrected[static_cast<std::size_t>(change.Row - 1)].Cows = change.Cows;
        }
        PlayRows(replay.Engine, game, corrected);

        EXPECT_EQ(played.Engine.Outcome, goPlaying);
        EXPECT_EQ(Flags(played.Engine), Flags(replay.Engine));
        EXPECT_EQ(played.Engine.Remaining, replay.Engine.Remaining);
        EXPECT_EQ(played.Engine.PrevRemaining, replay.Engine.PrevRemaining);
        EXPECT_EQ(played.Engine.EligibleList.size(), replay.Engine.EligibleList.size());
        EXPECT_EQ(played.Host.CandidateLines, replay.Host.CandidateLines);
        for (const TScoreChange& change : correction.Changes) {
            EXPECT_EQ(played.Engine.Guesses[static_cast<std::size_t>(change.Row)].Bulls,
                      change.Bulls);
            EXPECT_EQ(played.Engine.Guesses[static_cast<std::size_t>(change.Row)].Cows,
                      change.Cows);
        }
        // At the exact levels the survivors are the correction's patterns,
        // less the guesses themselves.
        if (c.Level != 1) {
            std::vector<std::int32_t> survivors;
            for (std::int32_t i = 0; i < played.Engine.TableSize; ++i) {
                if (played.Engine.Candidates[static_cast<std::size_t>(i)].Eligible != 0)
                    survivors.push_back(i);
            }
            std::vector<std::int32_t> expected = correction.Patterns;
            std::erase_if(expected, [&](std::int32_t i) {
                return std::find(game.Indices.begin(), game.Indices.end(), i) != game.Indices.end();
            });
            EXPECT_EQ(survivors, expected);
        }
        if (played.Engine.Remaining == 0) continue;  // only a guess itself fitted

        // The next guess: the level's rule on the rebuilt set, as the replay's
        // own choice after the last row makes it.
        RandSeed(99);
        played.Engine.ChooseGuessFromRemaining();
        const std::int32_t rows = static_cast<std::int32_t>(game.Rows.size());
        PlayRows(again.Engine, game,
                 std::vector<TReviewRow>(corrected.begin(), corrected.end() - 1));
        again.Engine.Guesses[static_cast<std::size_t>(rows)] = {
            game.Indices.back(), corrected.back().Bulls, corrected.back().Cows};
        again.Engine.GuessCount = rows;
        RandSeed(99);
        again.Engine.ChooseNextGuess();
        ASSERT_EQ(again.Engine.GuessCount, rows + 1);
        EXPECT_EQ(played.Engine.GuessCount, rows + 1);
        EXPECT_EQ(played.Engine.Guesses[static_cast<std::size_t>(rows + 1)].CandidateIndex,
                  again.Engine.Guesses[static_cast<std::size_t>(rows + 1)].CandidateIndex);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MisscoredGames,
    ::testing::Values(
        TMisscoredCase{"d3_repeats_first_l1", 3, true, 1, 5, TWhere::First, false},
        TMisscoredCase{"d3_norepeats_last_l2", 3, false, 2, 4, TWhere::Last, false},
        TMisscoredCase{"d3_repeats_pair_l3", 3, true, 3, 5, TWhere::FirstAndLast, true},
        TMisscoredCase{"d3_norepeats_pair_l2", 3, false, 2, 5, TWhere::TwoInMiddle, true},
        TMisscoredCase{"d4_repeats_middle_l3", 4, true, 3, 6, TWhere::Middle, false},
        TMisscoredCase{"d4_norepeats_first_l1", 4, false, 1, 5, TWhere::First, false},
        TMisscoredCase{"d4_repeats_last_l2", 4, true, 2, 6, TWhere::Last, false},
        TMisscoredCase{"d4_repeats_pair_l1", 4, true, 1, 6, TWhere::TwoInMiddle, true},
        TMisscoredCase{"d4_norepeats_two_wrong_l3", 4, false, 3, 6, TWhere::FirstAndLast, false},
        TMisscoredCase{"d5_norepeats_middle_l2", 5, false, 2, 6, TWhere::Middle, false},
        TMisscoredCase{"d6_norepeats_last_l1", 6, false, 1, 5, TWhere::Last, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- The order, the slips and the lines ----

TEST(CorrectionOrder, OneSlipIsOneBullOrCowOrOneMovedBetweenThem) {
    struct Row {
        int Bulls, Cows;
        bool Slip;
    };
    for (const Row& row :
         {Row{1, 0, true}, Row{-1, 0, true}, Row{0, 1, true}, Row{0, -1, true}, Row{1, -1, true},
          Row{-1, 1, true}, Row{0, 0, false}, Row{1, 1, false}, Row{-1, -1, false},
          Row{2, 0, false}, Row{0, -2, false}, Row{2, -2, false}}) {
        EXPECT_EQ(IsOneSlip(row.Bulls, row.Cows), row.Slip) << row.Bulls << ", " << row.Cows;
    }
}

TScoreCorrection Correction(std::vector<TScoreChange> changes, int fits, bool slip, int distance) {
    TScoreCorrection c;
    c.Changes = std::move(changes);
    c.Patterns.assign(static_cast<std::size_t>(fits), 0);
    c.OneSlip = slip;
    c.Distance = distance;
    return c;
}

// One-slip corrections lead whatever their distance or fits; the others go
// by distance before fits; then rows, then scores.
TEST(CorrectionOrder, SlipsThenDistanceThenFitsThenRowsThenScores) {
    const std::vector<TScoreCorrection> ordered{
        Correction({{4, 1, 0}}, 30, true, 1),  Correction({{2, 0, 2}}, 6, true, 2),
        Correction({{1, 0, 1}}, 5, true, 1),   Correction({{1, 1, 1}}, 5, true, 1),
        Correction({{3, 0, 0}}, 2, true, 1),   Correction({{1, 2, 0}}, 1, false, 2),
        Correction({{1, 0, 3}}, 90, false, 3), Correction({{2, 3, 0}}, 1, false, 4),
    };
    for (std::size_t a = 0; a < ordered.size(); ++a) {
        for (std::size_t b = 0; b < ordered.size(); ++b) {
            EXPECT_EQ(LikelierCorrection(ordered[a], ordered[b]), a < b) << a << " vs " << b;
        }
    }
    const TScoreCorrection firstPair = Correction({{1, 0, 1}, {4, 1, 0}}, 3, true, 2);
    const TScoreCorrection laterPair = Correction({{1, 0, 1}, {5, 0, 0}}, 3, true, 2);
    EXPECT_TRUE(LikelierCorrection(firstPair, laterPair));
    EXPECT_FALSE(LikelierCorrection(laterPair, firstPair));
}

TEST(CorrectionLines, OneRowAndAPair) {
    const std::vector<TReviewRow> rows{{{}, 0, 1}, {{}, 2, 0}, {{}, 0, 1}};
    EXPECT_EQ(CorrectionLine(Correction({{3, 1, 0}}, 12, true, 2), rows),
              "Row 3: 1 bull, 0 cows instead of 0 bulls, 1 cow (12 patterns would fit)");
    EXPECT_EQ(CorrectionLine(Correction({{1, 0, 2}, {2, 2, 1}}, 1, true, 2), rows),
              "Rows 1 and 2: 0 bulls, 2 cows instead of 0 bulls, 1 cow; 2 bulls, 1 cow instead "
              "of 2 bulls, 0 cows (1 pattern would fit)");
}

// Where the level's rule keeps more than fits every score, both counts.
TEST(CorrectionLines, WeakRuleNamesBothCounts) {
    const std::vector<TReviewRow> rows{{{}, 0, 3}};
    const TScoreCorrection c = Correction({{1, 0, 2}}, 49, true, 1);
    EXPECT_EQ(CorrectionLine(c, rows, 434),
              "Row 1: 0 bulls, 2 cows instead of 0 bulls, 3 cows (49 patterns fit every score; "
              "this level keeps 434)");
    EXPECT_EQ(CorrectionLine(c, rows, 49),
              "Row 1: 0 bulls, 2 cows instead of 0 bulls, 3 cows (49 patterns would fit)");
    EXPECT_EQ(CorrectionLine(Correction({{1, 0, 2}}, 1, true, 1), rows, 40),
              "Row 1: 0 bulls, 2 cows instead of 0 bulls, 3 cows (1 pattern fits every score; "
              "this level keeps 40)");
}

TEST(CorrectionList, EmptyWhenEveryRowFitsOrThreeAreWrong) {
    TEngineSetup setup(3, true, 2);
    const TGameEngine& e = setup.Engine;
    const std::vector<TReviewRow> fine{{ToPattern(e, "123"), 1, 0}, {ToPattern(e, "456"), 0, 1}};
    EXPECT_TRUE(ListScoreCorrections(e.Candidates, 3, fine).empty());
    // Three guesses of one digit each claim that digit twice: 6 digits in a
    // pattern of 3, which takes three changes to mend.
    const std::vector<TReviewRow> three{{ToPattern(e, "111"), 2, 0},
                                        {ToPattern(e, "222"), 2, 0},
                                        {ToPattern(e, "333"), 2, 0},
                                        {ToPattern(e, "444"), 2, 0}};
    ASSERT_TRUE(ReviewScores(e.Candidates, 3, three).ThreeOrMoreWrong);
    EXPECT_TRUE(ListScoreCorrections(e.Candidates, 3, three).empty());
}

// ---- The engine's correction: its terms and its refusal ----

struct TCorrectedGame : ::testing::Test {
    TEngineSetup Setup{4, true, 2};
    TGameEngine& E = Setup.Engine;
    // 1234 scored 0 bulls 0 cows, then 5678 scored 0 and 0: nothing left
    // but the patterns of 0 and 9 alone; then 9090 scored 0 and 0 leaves none.
    void SetUp() override {
        Setup.Host.Hints = true;
        const std::vector<std::pair<const char*, std::array<int, 2>>> rows{
            {"1234", {0, 0}}, {"5678", {0, 0}}, {"9090", {0, 0}}};
        for (const auto& [text, score] : rows) {
            ++E.GuessCount;
            E.Guesses[static_cast<std::size_t>(E.GuessCount)] = {FindCandidateIndex(text), score[0],
                                                                 score[1]};
            E.EliminateCandidates();
        }
        ASSERT_EQ(E.Remaining, 0);
        E.Outcome = goBadScoring;
    }
    std::int32_t FindCandidateIndex(const char* text) {
        const TPattern p = ToPattern(E, text);
        for (std::int32_t i = 0; i < E.TableSize; ++i) {
            if (E.Candidates[static_cast<std::size_t>(i)].Digits == p) return i;
        }
        return -1;
    }
};

TEST_F(TCorrectedGame, CorrectionThatLeavesNothingIsRefusedAndChangesNothing) {
    const std::vector<std::uint8_t> flags = Flags(E);
    const auto guesses = E.Guesses;
    const std::size_t lines = Setup.Host.CandidateLines.size();
    const int clears = Setup.Host.CandidateListClears;
    // 9090 with 4 bulls: only 9090 itself, a guess, which is struck out.
    const std::vector<std::vector<TScoreChange>> refused{
        {{3, 4, 0}},             // only the guess itself fits
        {{3, 3, 1}},             // no pattern can score it
        {{1, 0, 0}},             // unchanged: still nothing
        {{0, 1, 0}},             // no row 0
        {{4, 1, 0}},             // row 4 not played
        {{3, 5, 0}},             // more bulls than digits
        {{3, 1, 0}, {3, 0, 1}},  // one row twice
        {{1, 0, 1}, {2, 0, 1}, {3, 0, 1}},
        {},
    };
    for (const auto& changes : refused) {
        EXPECT_THROW(E.CorrectScores(changes), TEngineContractError);
        EXPECT_EQ(Flags(E), flags);
        EXPECT_TRUE(SameRows(E.Guesses, guesses));
        EXPECT_EQ(E.Remaining, 0);
        EXPECT_EQ(E.Outcome, goBadScoring);
        EXPECT_EQ(Setup.Host.CandidateLines.size(), lines);
        EXPECT_EQ(Setup.Host.CandidateListClears, clears);
    }
    EXPECT_EQ(E.CountAfterCorrection(std::vector<TScoreChange>{{3, 4, 0}}), 0);
}

// A game outside the terms: each operation refuses it and changes nothing.
// The count of every listed correction is the engine's: the dialog after no
// pattern is left, the row's dialog and the engine agree.
TEST_F(TCorrectedGame, ListedCountsAreTheEnginesFits) {
    const std::vector<TScoreCorrection> listed = ListGameCorrections(E);
    ASSERT_FALSE(listed.empty());
    for (const TScoreCorrection& c : listed) {
        EXPECT_EQ(E.FitsAfterCorrection(c.Changes), c.Fits());
        // At the exact level the rule keeps what fits, but for a row given
        // every digit in place, whose guess is struck out.
        const bool full = std::any_of(c.Changes.begin(), c.Changes.end(),
                                      [&](const TScoreChange& x) { return x.Bulls == 4; });
        EXPECT_EQ(E.CountAfterCorrection(c.Changes), full ? 0 : c.Fits());
    }
}

// A row given every digit in place fits only where its guess gives every
// other row its score: 9966 would have scored 1234 0 and 0, not 0 and 2,
// and 0000 likewise; 1234 scores 9966 and 0000 0 and 0, as they were.
TEST(FullScoreCorrection, FitsOnlyWhereTheGuessFitsEveryOtherRow) {
    for (const std::int32_t level : {1, 2, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        TEngineSetup setup(4, true, level);
        TGameEngine& e = setup.Engine;
        const std::vector<std::pair<const char*, std::array<int, 2>>> rows{
            {"9966", {0, 0}}, {"0000", {0, 0}}, {"1234", {0, 2}}};
        for (const auto& [text, score] : rows) {
            ++e.GuessCount;
            e.Guesses[static_cast<std::size_t>(e.GuessCount)] = {IndexOf(e, text), score[0],
                                                                 score[1]};
            e.EliminateCandidates();
        }
        ASSERT_GT(e.Remaining, 0);
        const std::vector<std::pair<TScoreChange, int>> cases{
            {{1, 4, 0}, 0}, {{2, 4, 0}, 0}, {{3, 4, 0}, 1}};
        for (const auto& [change, fits] : cases) {
            const std::vector<TScoreChange> changes{change};
            EXPECT_EQ(e.FitsAfterCorrection(changes), fits) << "row " << change.Row;
            // The exact levels strike the row's own guess out.
            if (level != 1) {
                EXPECT_EQ(e.CountAfterCorrection(changes), 0) << "row " << change.Row;
            }
        }
        // Any other score: what fits every score, within what the level keeps.
        const std::vector<TScoreChange> other{{3, 1, 1}};
        if (level == 1) {
            EXPECT_LE(e.FitsAfterCorrection(other), e.CountAfterCorrection(other));
        } else {
            EXPECT_EQ(e.FitsAfterCorrection(other), e.CountAfterCorrection(other));
        }
    }
}

TEST_F(TCorrectedGame, GameOutsideTheTermsIsRefused) {
    const std::vector<TScoreChange> change{{3, 2, 0}};
    const auto refusedUnchanged = [&](const char* what) {
        SCOPED_TRACE(what);
        const std::vector<std::uint8_t> flags = Flags(E);
        const auto guesses = E.Guesses;
        const std::int32_t count = E.GuessCount;
        EXPECT_THROW(E.CorrectScores(change), TEngineContractError);
        EXPECT_THROW(E.CountAfterCorrection(change), TEngineContractError);
        EXPECT_THROW(E.ChooseGuessFromRemaining(), TEngineContractError);
        EXPECT_EQ(Flags(E), flags);
        EXPECT_TRUE(SameRows(E.Guesses, guesses));
        EXPECT_EQ(E.GuessCount, count);
    };
    E.GuessCount = BoardRowCount + 1;
    refusedUnchanged("GuessCount past the board");
    E.GuessCount = -1;
    refusedUnchanged("GuessCount below 0");
    E.GuessCount = 3;
    E.Guesses[2].CandidateIndex = E.TableSize;
    refusedUnchanged("a scored row's guess outside the table");
    E.Guesses[2].CandidateIndex = FindCandidateIndex("5678");
    E.Guesses[1].Cows = E.PatternLength + 1;
    refusedUnchanged("a scored row's score outside 0 to the length");
    E.Guesses[1].Cows = 0;
    E.TableSize = static_cast<std::int32_t>(E.Candidates.size()) + 1;
    refusedUnchanged("a table larger than the entries held");
}

TEST_F(TCorrectedGame, CorrectionCountsAndPlaysOn) {
    // 9090 scored 2 bulls: 9900-like patterns of 0 and 9 with 9 and 0 in place.
    const std::vector<TScoreChange> change{{3, 2, 0}};
    const std::int32_t count = E.CountAfterCorrection(change);
    EXPECT_GT(count, 0);
    E.CorrectScores(change);
    EXPECT_EQ(E.Remaining, count);
    EXPECT_EQ(E.Outcome, goPlaying);
    EXPECT_EQ(E.Guesses[3].Bulls, 2);
    EXPECT_EQ(E.Guesses[3].Cows, 0);
    EXPECT_EQ(static_cast<std::int32_t>(Setup.Host.CandidateLines.size()), count);
    E.ChooseGuessFromRemaining();
    EXPECT_EQ(E.GuessCount, 4);
    EXPECT_NE(E.Candidates[static_cast<std::size_t>(E.Guesses[4].CandidateIndex)].Eligible, 0);
    EXPECT_EQ(E.Guesses[4].Bulls, -1);
    // While row 4 awaits its score it is not a scored row: its correction is
    // refused, and the earlier rows' are counted without it.
    EXPECT_EQ(E.ScoredRowCount(), 3);
    EXPECT_THROW(E.CorrectScores(std::vector<TScoreChange>{{4, 0, 0}}), TEngineContractError);
    EXPECT_THROW(E.ChooseGuessFromRemaining(), TEngineContractError);
    EXPECT_EQ(E.CountAfterCorrection(change), count);
}

}  // namespace
}  // namespace zembra::test

namespace zembra::test {
namespace {

// The rebuild's rule of one row against the elimination's own IsConsistent,
// at both rules, for guesses of one repeated digit, of two and of three
// digits, every score, every entry of the 3-digit table.
TEST(CorrectionRule, OneRowKeepsWhatIsConsistentKeeps) {
    for (const std::int32_t level : {1, 2}) {
        for (const char* guess : {"111", "112", "121", "123", "090"}) {
            for (const auto& [bulls, cows] : AllScores(3)) {
                SCOPED_TRACE(std::string(guess) + " " + std::to_string(bulls) + "/" +
                             std::to_string(cows) + " level " + std::to_string(level));
                TEngineSetup setup(3, true, level);
                TGameEngine& e = setup.Engine;
                const TPattern p = ToPattern(e, guess);
                std::int32_t index = 0;
                while (e.Candidates[static_cast<std::size_t>(index)].Digits != p) ++index;
                e.Guesses[1] = {index, 0, 0};
                e.GuessCount = 1;
                std::vector<std::uint8_t> keeps;
                for (std::int32_t i = 0; i < e.TableSize; ++i) {
                    keeps.push_back(i != index && e.IsConsistent({index, bulls, cows}, i) ? 1 : 0);
                }
                const auto expected =
                    static_cast<std::int32_t>(std::count(keeps.begin(), keeps.end(), 1));
                const std::vector<TScoreChange> change{{1, bulls, cows}};
                EXPECT_EQ(e.CountAfterCorrection(change), expected);
                if (expected == 0) continue;
                e.CorrectScores(change);
                EXPECT_EQ(Flags(e), keeps);
            }
        }
    }
}

}  // namespace
}  // namespace zembra::test
