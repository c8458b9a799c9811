// The review of the user's scores: checked against a plain count by
// ScorePattern over the whole table, on games in which the user gave one
// wrong score, on constructed cases of two and of three or more wrong
// scores, and on random rows at every length.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/random.h"
#include "fake_host.h"
#include "game/game_reviews.h"
#include "reviews/review_words.h"

namespace zembra::test {
namespace {

std::pair<std::int32_t, std::int32_t> ScoreOf(const TGameEngine& e, const TPattern& guess,
                                              std::int32_t i) {
    TGuessRow work{i, -1, -1};
    e.ScorePattern(guess, work);
    return {work.Bulls, work.Cows};
}

// The review as the plain rule gives it: every row scored against every
// entry with ScorePattern; an entry fits all rows but those it disagrees with.
TScoreReview PlainReview(const TGameEngine& e, const std::vector<TReviewRow>& rows) {
    const std::size_t n = rows.size();
    TScoreReview review;
    review.FitsWithout.assign(n, 0);
    std::vector<std::vector<std::size_t>> disagreeing(static_cast<std::size_t>(e.TableSize));
    for (std::int32_t i = 0; i < e.TableSize; ++i) {
        for (std::size_t r = 0; r < n; ++r) {
            if (ScoreOf(e, rows[r].Guess, i) != std::pair{rows[r].Bulls, rows[r].Cows}) {
                disagreeing[static_cast<std::size_t>(i)].push_back(r);
            }
        }
    }
    std::map<std::pair<std::size_t, std::size_t>, std::int32_t> pairs;
    for (std::int32_t i = 0; i < e.TableSize; ++i) {
        const auto& misses = disagreeing[static_cast<std::size_t>(i)];
        if (misses.empty()) {
            ++review.FitAll;
            for (std::int32_t& fits : review.FitsWithout) ++fits;
        }
        if (misses.size() == 1) ++review.FitsWithout[misses[0]];
        if (misses.size() == 2) ++pairs[{misses[0], misses[1]}];
    }
    if (review.FitAll > 0) return review;
    for (std::size_t r = 0; r < n; ++r) {
        if (review.FitsWithout[r] == 0) continue;
        std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> tally;
        for (std::int32_t i = 0; i < e.TableSize; ++i) {
            const auto& misses = disagreeing[static_cast<std::size_t>(i)];
            if (misses.size() == 1 && misses[0] == r) ++tally[ScoreOf(e, rows[r].Guess, i)];
        }
        TSuspectRow suspect{static_cast<std::int32_t>(r + 1), review.FitsWithout[r], {}};
        for (const auto& [score, fits] : tally)
            suspect.Alternatives.push_back({score.first, score.second, fits});
        review.Suspects.push_back(suspect);
    }
    if (!review.Suspects.empty()) return review;
    // A pair of rows also explains it when one of them alone is enough, but
    // then there are suspects; here each entry counted misses exactly two.
    for (const auto& [rowsOut, fits] : pairs) {
        review.Pairs.push_back({static_cast<std::int32_t>(rowsOut.first + 1),
                                static_cast<std::int32_t>(rowsOut.second + 1), fits});
    }
    review.ThreeOrMoreWrong = review.Pairs.empty();
    return review;
}

std::vector<TReviewRow> Rows(const TGameEngine& e,
                             std::initializer_list<std::tuple<const char*, int, int>> rows) {
    std::vector<TReviewRow> result;
    for (const auto& [text, bulls, cows] : rows)
        result.push_back({ToPattern(e, text), bulls, cows});
    return result;
}

// ---- One wrong score in a game the computer plays ----

enum class TWrong {
    FirstRow,    // row 1 wrong
    MiddleRow,   // row 3 wrong, with a score that still looks possible
    EndsAtOnce,  // the first row from 3 on where a wrong score leaves no pattern at once
    LaterEnd,    // row 2 wrong, still leaving patterns: the game goes on
    Impossible,  // row 2 scored length - 1 bulls and 1 cow
};

struct WrongScoreCase {
    TWrong kind;
    std::int32_t length;
    bool repeats;
    std::int32_t level;
};

class OneWrongScore : public ::testing::TestWithParam<WrongScoreCase> {
protected:
    OneWrongScore() : setup_(GetParam().length, GetParam().repeats, GetParam().level) {}

    TGameEngine& E() { return setup_.Engine; }

    // The row given a wrong score; for EndsAtOnce, 0 until the game reaches
    // a row at which some wrong score leaves no pattern.
    std::int32_t WrongRow() const { return wrongRow_; }

    // Patterns that fit rows 1 to k, row k scored `score`.
    std::int32_t FitsWith(std::int32_t k, std::pair<std::int32_t, std::int32_t> score) {
        std::vector<TReviewRow> rows = ScoredGameRows(E());
        rows.resize(static_cast<std::size_t>(k));
        rows.back().Bulls = score.first;
        rows.back().Cows = score.second;
        return ReviewScores(E().Candidates, E().PatternLength, rows).FitAll;
    }

    // The score the user gives row k: the true one but at the wrong row.
    std::pair<std::int32_t, std::int32_t> Given(std::int32_t k,
                                                std::pair<std::int32_t, std::int32_t> truth) {
        const std::int32_t n = E().PatternLength;
        const TWrong kind = GetParam().kind;
        if (kind == TWrong::EndsAtOnce && wrongRow_ == 0 && k >= 3) {
            if (const auto score = WrongScore(k, truth)) {
                wrongRow_ = k;
                return *score;
            }
        }
        if (k != wrongRow_) return truth;
        if (kind == TWrong::Impossible) return {n - 1, 1};
        const auto score = WrongScore(k, truth);
        if (!score) ADD_FAILURE() << "no wrong score of the asked kind for row " << k;
        return score.value_or(truth);
    }

    // The first score, other than the true one, that a pattern could give
    // and that is not a win; for the two kinds that ask for it, with or
    // without patterns left after it.
    std::optional<std::pair<std::int32_t, std::int32_t>> WrongScore(
        std::int32_t k, std::pair<std::int32_t, std::int32_t> truth) {
        const std::int32_t n = E().PatternLength;
        for (std::int32_t bulls = 0; bulls < n; ++bulls) {
            for (std::int32_t cows = 0; bulls + cows <= n; ++cows) {
                const std::pair score{bulls, cows};
                if (score == truth || (bulls == n - 1 && cows == 1)) continue;
                if (GetParam().kind == TWrong::EndsAtOnce && FitsWith(k, score) != 0) continue;
                if (GetParam().kind == TWrong::LaterEnd && FitsWith(k, score) == 0) continue;
                return score;
            }
        }
        return std::nullopt;
    }

    // The game as the game control plays it in the secret mode: the first
    // guess, then every later one, each scored by the user, until no pattern
    // is left or the guesses run out. Returns the true score of the wrong row.
    std::pair<std::int32_t, std::int32_t> Play(const TPattern& secret) {
        TGameEngine& e = E();
        e.Outcome = goPlaying;
        e.ChooseFirstGuess();
        std::pair<std::int32_t, std::int32_t> truth{};
        while (true) {
            TGuessRow& row = e.Guesses[static_cast<std::size_t>(e.GuessCount)];
            const auto score = ScoreOf(e, secret, row.CandidateIndex);
            std::tie(row.Bulls, row.Cows) = score;  // so that Given sees the row as scored
            std::tie(row.Bulls, row.Cows) = Given(e.GuessCount, score);
            if (e.GuessCount == WrongRow()) truth = score;
            if (row.Bulls == e.PatternLength || e.GuessCount >= e.MaxGuesses) break;
            e.ChooseNextGuess();
            if (e.Outcome == goBadScoring) break;
        }
        return truth;
    }

    TEngineSetup setup_;
    std::int32_t wrongRow_ = GetParam().kind == TWrong::FirstRow     ? 1
                             : GetParam().kind == TWrong::MiddleRow  ? 3
                             : GetParam().kind == TWrong::EndsAtOnce ? 0
                                                                     : 2;
};

TEST_P(OneWrongScore, TheWrongRowIsSuspectAndItsTrueScoreFits) {
    const WrongScoreCase& c = GetParam();
    RandSeed(20261222 + static_cast<std::uint64_t>(c.length * 10 + c.level));
    TPattern secret{};
    E().MakeRandomPattern(secret);
    const auto truth = Play(secret);
    ASSERT_FALSE(HasFailure());
    ASSERT_NE(WrongRow(), 0);
    // The weak rule of level 1 may keep the game going until its guesses run
    // out; the scores still contradict each other.
    if (E().Outcome != goBadScoring) {
        ASSERT_EQ(c.level, 1);
        ASSERT_EQ(E().GuessCount, E().MaxGuesses);
    }
    if (c.kind == TWrong::EndsAtOnce && c.level != 1) {
        EXPECT_EQ(E().GuessCount, WrongRow());
    }
    if (c.kind == TWrong::LaterEnd) {
        EXPECT_GT(E().GuessCount, WrongRow());
    }

    const TScoreReview review = ReviewGameScores(E());
    const std::vector<TReviewRow> rows = ScoredGameRows(E());
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(E().GuessCount));
    EXPECT_EQ(review, PlainReview(E(), rows));
    EXPECT_EQ(review.FitAll, 0);
    const auto suspect = std::find_if(review.Suspects.begin(), review.Suspects.end(),
                                      [&](const TSuspectRow& s) { return s.Row == WrongRow(); });
    ASSERT_NE(suspect, review.Suspects.end());
    const auto right = std::find_if(suspect->Alternatives.begin(), suspect->Alternatives.end(),
                                    [&](const TScoreAlternative& a) {
                                        return std::pair{a.Bulls, a.Cows} == truth;
                                    });
    ASSERT_NE(right, suspect->Alternatives.end());
    EXPECT_GE(right->Fits, 1);  // the secret, at least
    EXPECT_TRUE(review.Pairs.empty());
    EXPECT_FALSE(review.ThreeOrMoreWrong);
}

std::vector<WrongScoreCase> WrongScoreCases() {
    std::vector<WrongScoreCase> cases;
    int next = 0;
    for (TWrong kind : {TWrong::FirstRow, TWrong::MiddleRow, TWrong::EndsAtOnce, TWrong::LaterEnd,
                        TWrong::Impossible}) {
        for (std::int32_t length = MinPatternLength; length <= MaxPatternLength; ++length) {
            for (bool repeats : {true, false}) {
                // The review does not depend on the level; the levels take turns
                // so that each plays games of every kind.
                cases.push_back({kind, length, repeats, 1 + next++ % 3});
            }
        }
    }
    return cases;
}

std::string WrongScoreName(const ::testing::TestParamInfo<WrongScoreCase>& info) {
    static const char* const kinds[] = {"FirstRow", "MiddleRow", "EndsAtOnce", "LaterEnd",
                                        "Impossible"};
    const WrongScoreCase& c = info.param;
    return std::string(kinds[static_cast<int>(c.kind)]) + "Length" + std::to_string(c.length) +
           (c.repeats ? "Repeats" : "Distinct") + "Level" + std::to_string(c.level);
}

INSTANTIATE_TEST_SUITE_P(KindsLengthsRules, OneWrongScore, ::testing::ValuesIn(WrongScoreCases()),
                         WrongScoreName);

// ---- Constructed cases: two and three or more wrong scores ----

// Guesses scored 0 bulls and 0 cows, each digit in exactly two of them: no
// single row frees a digit, and each of five pairs frees two digits.
class TwoRowsPerDigit : public ::testing::Test {
protected:
    explicit TwoRowsPerDigit(bool repeats = true) : setup_(4, repeats) {}
    std::vector<TReviewRow> Scores() {
        return Rows(
            setup_.Engine,
            {{"0123", 0, 0}, {"4567", 0, 0}, {"8901", 0, 0}, {"2345", 0, 0}, {"6789", 0, 0}});
    }
    TEngineSetup setup_;
};

TEST_F(TwoRowsPerDigit, PairsAreFoundWhenNoSingleRowExplains) {
    const auto rows = Scores();
    const TScoreReview review = ReviewScores(setup_.Engine.Candidates, 4, rows);
    EXPECT_EQ(review.FitAll, 0);
    EXPECT_EQ(review.FitsWithout, (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(review.Suspects.empty());
    // Each freed pair of digits makes 2^4 patterns.
    EXPECT_EQ(review.Pairs, (std::vector<TSuspectPair>{
                                {1, 3, 16}, {1, 4, 16}, {2, 4, 16}, {2, 5, 16}, {3, 5, 16}}));
    EXPECT_FALSE(review.ThreeOrMoreWrong);
    EXPECT_EQ(review, PlainReview(setup_.Engine, rows));
    EXPECT_EQ(ReviewLines(review, rows, 4),
              (std::vector<std::string>{
                  "Score review: no pattern fits every score; no single wrong score explains it, "
                  "two would",
                  "If guesses #1 and #3 were both scored wrongly, 16 patterns would fit",
                  "If guesses #1 and #4 were both scored wrongly, 16 patterns would fit",
                  "If guesses #2 and #4 were both scored wrongly, 16 patterns would fit",
                  "If guesses #2 and #5 were both scored wrongly, 16 patterns would fit",
                  "If guesses #3 and #5 were both scored wrongly, 16 patterns would fit"}));
}

// Every row given twice: freeing a digit takes four rows.
TEST_F(TwoRowsPerDigit, NoPairExplainsRowsGivenTwice) {
    auto rows = Scores();
    const auto once = rows;
    rows.insert(rows.end(), once.begin(), once.end());
    const TScoreReview review = ReviewScores(setup_.Engine.Candidates, 4, rows);
    EXPECT_EQ(review.FitAll, 0);
    EXPECT_TRUE(review.Suspects.empty());
    EXPECT_TRUE(review.Pairs.empty());
    EXPECT_TRUE(review.ThreeOrMoreWrong);
    EXPECT_EQ(review, PlainReview(setup_.Engine, rows));
    EXPECT_EQ(ReviewLines(review, rows, 4),
              std::vector<std::string>{
                  "Score review: no pattern fits every score; three or more scores are wrong"});
}

class TwoRowsPerDigitDistinct : public TwoRowsPerDigit {
protected:
    TwoRowsPerDigitDistinct() : TwoRowsPerDigit(false) {}
};

// Without repeats two free digits make no 4-digit pattern.
TEST_F(TwoRowsPerDigitDistinct, TwoFreeDigitsAreNotEnough) {
    const auto rows = Scores();
    const TScoreReview review = ReviewScores(setup_.Engine.Candidates, 4, rows);
    EXPECT_TRUE(review.Pairs.empty());
    EXPECT_TRUE(review.ThreeOrMoreWrong);
    EXPECT_EQ(review, PlainReview(setup_.Engine, rows));
}

// ---- Rows that need no review, and the texts ----

TEST(ScoreReview, ScoresThatFitLeaveNothingToReview) {
    TEngineSetup setup(4);
    const TGameEngine& e = setup.Engine;
    const TScoreReview none = ReviewScores(e.Candidates, 4, {});
    EXPECT_EQ(none.FitAll, 10000);
    EXPECT_TRUE(none.Suspects.empty());
    const auto rows = Rows(e, {{"1234", 1, 1}, {"5678", 0, 2}});
    const TScoreReview review = ReviewScores(e.Candidates, 4, rows);
    EXPECT_GT(review.FitAll, 0);
    EXPECT_TRUE(review.Suspects.empty());
    EXPECT_TRUE(review.Pairs.empty());
    EXPECT_FALSE(review.ThreeOrMoreWrong);
    EXPECT_TRUE(ReviewLines(review, rows, 4).empty());
    EXPECT_EQ(review, PlainReview(e, rows));
}

// A score that no pattern gives, however the other rows were scored; one
// more than the digits, or negative, is kept as entered too.
TEST(ScoreReview, ScoresImpossibleOnTheirFaceAreTheSuspects) {
    TEngineSetup setup(3, false);
    const TGameEngine& e = setup.Engine;
    for (const auto& [bulls, cows] :
         {std::pair{2, 1}, std::pair{3, 1}, std::pair{-1, 0}, std::pair{0, 4}}) {
        const auto rows = Rows(e, {{"012", 0, 1}, {"345", bulls, cows}, {"678", 1, 0}});
        const TScoreReview review = ReviewScores(e.Candidates, 3, rows);
        ASSERT_EQ(review.Suspects.size(), 1u) << bulls << "/" << cows;
        EXPECT_EQ(review.Suspects[0].Row, 2);
        EXPECT_EQ(review, PlainReview(e, rows));
    }
}

TEST(ScoreReview, LinesNameTheRowAndEachScoreItCouldHaveHad) {
    TEngineSetup setup(4);
    const TGameEngine& e = setup.Engine;
    // 3 bulls and 1 cow is no score; the six patterns that give 1243 two
    // bulls and two cows give 1234 one of three scores.
    const auto rows = Rows(e, {{"1234", 3, 1}, {"1243", 2, 2}});
    const TScoreReview review = ReviewScores(e.Candidates, 4, rows);
    ASSERT_EQ(review.Suspects.size(), 1u);
    EXPECT_EQ(review.Suspects[0].Row, 1);
    EXPECT_EQ(review.Suspects[0].Fits, 6);
    EXPECT_EQ(review.Suspects[0].Alternatives,
              (std::vector<TScoreAlternative>{{0, 4, 1}, {1, 3, 4}, {4, 0, 1}}));
    EXPECT_EQ(
        SuspectLines(review.Suspects[0]),
        (std::vector<std::string>{"If this score were 0 bulls and 4 cows, 1 pattern would fit",
                                  "If this score were 1 bull and 3 cows, 4 patterns would fit",
                                  "If this score were 4 bulls and 0 cows, 1 pattern would fit"}));
    EXPECT_EQ(ReviewLines(review, rows, 4),
              (std::vector<std::string>{
                  "Score review: no pattern fits every score; one wrong score would explain it",
                  "Guess #1 (1234, scored 3 bulls and 1 cow) may be wrong:",
                  "  If this score were 0 bulls and 4 cows, 1 pattern would fit",
                  "  If this score were 1 bull and 3 cows, 4 patterns would fit",
                  "  If this score were 4 bulls and 0 cows, 1 pattern would fit"}));
    EXPECT_EQ(ScoreText(1, 2), "1 bull and 2 cows");
    EXPECT_EQ(ScoreText(0, 1), "0 bulls and 1 cow");
    EXPECT_EQ(AlternativeLine({1, 2, 3}),
              "If this score were 1 bull and 2 cows, 3 patterns would fit");
}

// ---- Random rows at every length, against the plain count ----

struct RandomCase {
    std::int32_t length;
    bool repeats;
    int trials;
};

class RandomRows : public ::testing::TestWithParam<RandomCase> {};

// Rows of random guesses scored against a random secret, up to three of
// them wrongly: every regime of the review comes up (scores that fit, one
// suspect or several, pairs, three or more wrong).
TEST_P(RandomRows, ReviewEqualsThePlainCount) {
    const RandomCase& c = GetParam();
    TEngineSetup setup(c.length, c.repeats);
    const TGameEngine& e = setup.Engine;
    RandSeed(7 + static_cast<std::uint64_t>(c.length));
    std::map<std::string, int> regimes;
    for (int trial = 0; trial < c.trials; ++trial) {
        const TPattern secret = e.Candidates[static_cast<std::size_t>(Random(e.TableSize))].Digits;
        const std::int32_t n = 1 + Random(8);
        const std::int32_t wrong = Random(4);
        std::vector<TReviewRow> rows;
        for (std::int32_t k = 0; k < n; ++k) {
            const std::int32_t index = Random(e.TableSize);
            auto [bulls, cows] = ScoreOf(e, secret, index);
            if (k < wrong) {
                bulls = Random(c.length + 1);
                cows = Random(c.length + 1 - bulls);
            }
            rows.push_back({e.Candidates[static_cast<std::size_t>(index)].Digits, bulls, cows});
        }
        const TScoreReview review = ReviewScores(e.Candidates, c.length, rows);
        ASSERT_EQ(review, PlainReview(e, rows)) << "trial " << trial;
        regimes[review.FitAll > 0          ? "fit"
                : !review.Suspects.empty() ? "suspects"
                : !review.Pairs.empty()    ? "pairs"
                                           : "three"]++;
    }
    if (c.trials >= 100) {
        EXPECT_EQ(regimes.size(), 4u);  // fit, suspects, pairs, three or more
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, RandomRows,
                         ::testing::Values(RandomCase{3, true, 300}, RandomCase{3, false, 300},
                                           RandomCase{4, true, 100}, RandomCase{4, false, 100},
                                           RandomCase{5, true, 8}, RandomCase{5, false, 15},
                                           RandomCase{6, true, 2}, RandomCase{6, false, 4}),
                         [](const auto& info) {
                             return "Length" + std::to_string(info.param.length) +
                                    (info.param.repeats ? "Repeats" : "Distinct");
                         });

}  // namespace
}  // namespace zembra::test
