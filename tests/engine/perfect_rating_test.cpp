// The rating of a game's guesses against perfect play and its words: the
// ratings of real 3-digit games against the literal recursion (a perfect
// guess, a weaker one, a guess that could not have been the pattern), the
// row's lines and the log's for a tie, a bound and a win, and the averages'
// rounding.

#include "reviews/perfect_rating.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "fake_host.h"
#include "reference_perfect_play.h"
#include "reviews/perfect_rating_text.h"

namespace zembra::test {
namespace {

TReviewRow Row(const TGameEngine& engine, const char* guess, std::int32_t bulls,
               std::int32_t cows) {
    return {ToPattern(engine, guess), bulls, cows};
}

// The patterns fitting the first `count` rows.
std::vector<std::int32_t> Before(const TGameEngine& engine, const std::vector<TReviewRow>& rows,
                                 std::size_t count) {
    std::vector<std::int32_t> set;
    for (std::int32_t i = 0; i < engine.TableSize; ++i) {
        bool fits = true;
        for (std::size_t r = 0; r < count; ++r) {
            const TScore s = ReferenceScore(rows[r].Guess, engine.Table().Digits(i), 3);
            fits = fits && s.Bulls == rows[r].Bulls && s.Cows == rows[r].Cows;
        }
        if (fits) set.push_back(i);
    }
    return set;
}

TEST(PerfectRating, MatchesTheLiteralRecursionOnEachRowOfAGame) {
    TEngineSetup setup(3, false);
    const TGameEngine& e = setup.Engine;
    // The game of 486: 367 and 648 could not have been the pattern.
    const char* guesses[] = {"012", "345", "367", "648", "486"};
    const std::vector<TReviewRow> rows = {Row(e, "012", 0, 0), Row(e, "345", 0, 1),
                                          Row(e, "367", 0, 1), Row(e, "648", 0, 3),
                                          Row(e, "486", 3, 0)};
    const std::vector<TPerfectRating> ratings = RatePerfectPlay(e.Table(), rows, {.Threads = 2});
    ASSERT_EQ(ratings.size(), rows.size());
    EXPECT_TRUE(ratings[0].Rated);
    EXPECT_FALSE(ratings[2].Fits);
    EXPECT_FALSE(ratings[3].Fits);
    EXPECT_TRUE(ratings[4].Fits);
    for (std::size_t k = 3; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        const TPerfectRating& r = ratings[k];
        const std::vector<std::int32_t> set = Before(e, rows, k);
        ASSERT_TRUE(r.Rated);
        EXPECT_EQ(r.Before, static_cast<std::int32_t>(set.size()));
        EXPECT_EQ(r.After, static_cast<std::int32_t>(Before(e, rows, k + 1).size()));
        const std::int32_t guess = IndexOf(e, guesses[k]);
        for (const TPerfectRule rule : {TPerfectRule::AnyPattern, TPerfectRule::FittingOnly}) {
            TReferencePerfectPlay reference(e.Table(), rule);
            const TRuleRating& rated = rule == TPerfectRule::AnyPattern ? r.Any : r.Fitting;
            const std::int64_t best = reference.Total(set);
            EXPECT_EQ(rated.Best, (TPerfectBounds{best, best}));
            EXPECT_EQ(rated.BestIndex, reference.PerfectGuesses(set).front());
            if (rule == TPerfectRule::FittingOnly && !r.Fits) continue;
            const std::int64_t total = reference.GuessTotal(set, guess);
            EXPECT_EQ(rated.Guess, (TPerfectBounds{total, total}));
            EXPECT_EQ(rated.Perfect(), total == best);
        }
    }
}

// At 5 digits with repeats (100,000 patterns) only positions of up to 504
// patterns are rated: not the whole table, not the 640 that 3 bulls leave,
// but the 32 that 4 bulls then leave.
TEST(PerfectRating, RatesOnlyPositionsWithinTheLimits) {
    TEngineSetup setup(5, true);
    const TGameEngine& e = setup.Engine;
    const std::vector<TReviewRow> rows = {Row(e, "01284", 3, 0), Row(e, "01234", 4, 0),
                                          Row(e, "01239", 5, 0)};
    const std::vector<TPerfectRating> ratings =
        RatePerfectPlay(e.Table(), rows, {.Threads = 2, .Budget = std::chrono::milliseconds(200)});
    ASSERT_EQ(ratings.size(), 3u);
    EXPECT_FALSE(ratings[0].Rated);
    EXPECT_FALSE(ratings[1].Rated);
    ASSERT_TRUE(ratings[2].Rated);
    EXPECT_EQ(ratings[2].Before, 32);
    EXPECT_EQ(ratings[2].After, 1);
    // Bounds hold whatever the budget allowed.
    EXPECT_LE(ratings[2].Any.Best.Lower, ratings[2].Any.Best.Upper);
    EXPECT_LE(ratings[2].Any.Best.Upper, ratings[2].Any.Guess.Upper);
}

// Progress comes once a row, in order; a cancel given after the second row
// leaves the rows after it unrated and the first two rated.
TEST(PerfectRating, ReportsEachRowAndStopsWhenCancelled) {
    TEngineSetup setup(3, false);
    const TGameEngine& e = setup.Engine;
    const std::vector<TReviewRow> rows = {Row(e, "012", 0, 0), Row(e, "345", 0, 1),
                                          Row(e, "367", 0, 1), Row(e, "648", 0, 3),
                                          Row(e, "486", 3, 0)};
    std::vector<std::int32_t> reported;
    std::atomic<bool> cancel{false};
    TPerfectRatingOptions options{.Threads = 2};
    options.Progress = [&](std::int32_t done) {
        reported.push_back(done);
        if (done == 2) cancel.store(true);
    };
    options.Cancel = &cancel;
    const std::vector<TPerfectRating> cut = RatePerfectPlay(e.Table(), rows, options);
    EXPECT_EQ(reported, (std::vector<std::int32_t>{1, 2}));
    const std::vector<TPerfectRating> full = RatePerfectPlay(e.Table(), rows, {.Threads = 2});
    ASSERT_EQ(cut.size(), rows.size());
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(cut[k].Rated);
        EXPECT_EQ(cut[k].Before, full[k].Before);
        EXPECT_EQ(cut[k].After, full[k].After);
        // The first row's search may run out of its share of the budget in
        // either run: their bounds overlap, whatever each proved.
        EXPECT_LE(cut[k].Any.Best.Lower, full[k].Any.Best.Upper);
        EXPECT_LE(full[k].Any.Best.Lower, cut[k].Any.Best.Upper);
    }
    for (std::size_t k = 2; k < rows.size(); ++k) EXPECT_FALSE(cut[k].Rated) << k;
}

TEST(PerfectRating, AveragesToTwoDecimals) {
    EXPECT_EQ(AverageText(218, 100), "2.18");
    EXPECT_EQ(AverageText(2, 3), "0.67");
    EXPECT_EQ(AverageText(5, 1), "5.00");
    EXPECT_EQ(AverageText(201, 200), "1.01");  // 1.005 rounds half up
    EXPECT_EQ(AverageText(3575, 720), "4.97");
}

TPerfectRating Rated(TRuleRating any, TRuleRating fitting, bool fits) {
    TPerfectRating r;
    r.Rated = true;
    r.Before = 100;
    r.Any = any;
    r.Fits = fits;
    r.Fitting = fitting;
    r.After = 12;
    r.SquaredGroups = 1840;
    return r;
}

TPattern Pattern(const char* text) {
    TPattern p{};
    for (std::size_t i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(text[i] - '0');
    return p;
}

TEST(PerfectRating, RowLinesForATieABoundAndAWin) {
    const TRuleRating weaker{{241, 241}, {218, 218}, 5, Pattern("0145")};
    const TRuleRating tie{{218, 218}, {218, 218}, 5, Pattern("0145")};
    const TRuleRating bounded{{230, 250}, {210, 241}, 5, Pattern("0145")};
    // A weaker guess, the same under both rules: one line for both.
    EXPECT_EQ(PerfectRatingLines(Rated(weaker, weaker, true), 4),
              (std::vector<std::string>{
                  "Played perfectly from here, this guess needs 2.41 more guesses on average; "
                  "the best, 0145, needs 2.18",
                  "Luck: its score left 12 patterns, against 18.40 on average for this guess"}));
    // A tie with the best is a perfect guess; the fitting-only rule differs.
    EXPECT_EQ(PerfectRatingLines(Rated(tie, weaker, true), 4),
              (std::vector<std::string>{
                  "Played perfectly from here, this guess needs 2.18 more guesses on average: a "
                  "perfect guess",
                  "Playing only patterns that fit, this guess needs 2.41 more guesses on average; "
                  "the best, 0145, needs 2.18",
                  "Luck: its score left 12 patterns, against 18.40 on average for this guess"}));
    // Bounds where not proven; a guess that could not have been the pattern
    // gets only the best under the fitting-only rule.
    EXPECT_EQ(PerfectRatingLines(Rated(bounded, tie, false), 4),
              (std::vector<std::string>{
                  "Played perfectly from here, this guess needs at least 2.30 and at most 2.50 "
                  "more guesses on average; the best found, 0145, needs at most 2.41, and no "
                  "guess needs fewer than 2.10",
                  "Playing only patterns that fit, the best, 0145, needs 2.18 more guesses on "
                  "average",
                  "Luck: its score left 12 patterns, against 18.40 on average for this guess"}));
    EXPECT_TRUE(PerfectRatingLines(TPerfectRating{}, 4).empty());
}

TEST(PerfectRating, LogLinesAfterEachRowAndTheSummary) {
    const TRuleRating weaker{{241, 241}, {218, 218}, 5, Pattern("0145")};
    const TRuleRating tie{{218, 218}, {218, 218}, 5, Pattern("0145")};
    const TRuleRating bounded{{230, 250}, {210, 241}, 5, Pattern("0145")};
    const std::vector<TReviewRow> rows = {
        {Pattern("0123"), 0, 1}, {Pattern("4567"), 1, 0}, {Pattern("0145"), 4, 0}};
    // A win: row 3 solved the game with the perfect guess.
    std::vector<TPerfectRating> ratings = {TPerfectRating{}, Rated(weaker, tie, true),
                                           Rated(tie, tie, true)};
    std::vector<std::string> lines = PerfectRatingLogLines(ratings, rows, 4);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              "Against perfect play, guess 2, 4567: Played perfectly from here, this guess needs "
              "2.41 more guesses on average; the best, 0145, needs 2.18; Playing only patterns "
              "that fit, this guess needs 2.18 more guesses on average: a perfect guess; Luck: its "
              "score left 12 patterns, against 18.40 on average for this guess");
    EXPECT_EQ(lines[2],
              "Against perfect play: 0.23 guesses lost over 2 rated guesses, 0.00 playing only "
              "patterns that fit, over 2 guesses that could have been the pattern; luck: the "
              "scores left 24 patterns, against 36.80 on average");
    // A bound makes the summary a bound.
    ratings[2] = Rated(bounded, tie, false);
    lines = PerfectRatingLogLines(ratings, rows, 4);
    EXPECT_EQ(lines.back(),
              "Against perfect play: at least 0.23 and at most 0.63 guesses lost over 2 rated "
              "guesses, 0.00 playing only patterns that fit, over 1 guess that could have been "
              "the pattern; luck: the scores left 24 patterns, against 36.80 on average");
    EXPECT_TRUE(PerfectRatingLogLines(std::vector<TPerfectRating>(3), rows, 4).empty());
}

}  // namespace
}  // namespace zembra::test
