/*
 * Words the rating of guesses against perfect play, for one row and for the log with its summary
 * of the game. Totals arrive as whole numbers summed over the patterns possible before a guess and
 * become averages only when divided by that number here. Each total is a pair of bounds, worded as
 * one figure where proven and as "at least" and "at most" where not. The log reuses each row's
 * lines and gathers the losses in one TLost per rule. Unrated rows are skipped, which also keeps
 * their Before of 0 from being a divisor.
 */
#include "reviews/perfect_rating_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "reviews/review_words.h"

namespace zembra {

namespace {

// "2.41", "at least 2.30 and at most 2.50", or "at least 2.30" where no
// strategy bounds it.
std::string BoundsText(const TPerfectBounds& bounds, std::int64_t n) {
    // A proven total needs one figure. Otherwise, with bounds 23 and 25 over 10 patterns, the text
    // is "at least 2.30 and at most 2.50".
    if (bounds.Exact()) return AverageText(bounds.Lower, n);
    std::string text = "at least " + AverageText(bounds.Lower, n);
    // UnboundedTotal marks a missing upper bound, not a total, so it must not be printed as an
    // average.
    if (bounds.Upper < UnboundedTotal) text += " and at most " + AverageText(bounds.Upper, n);
    return text;
}

// "the best, 0145, needs 2.18", or where not proven "the best found, 0145,
// needs at most 2.41, and no guess needs fewer than 2.10".
std::string BestText(const TRuleRating& rule, std::int64_t n, std::int32_t length) {
    const std::string best = DigitsText(rule.BestPattern, length);
    if (rule.Best.Exact())
        return "the best, " + best + ", needs " + AverageText(rule.Best.Lower, n);
    // The upper bound belongs to the guess named, the lower bound to every guess; the true best
    // lies between them.
    return "the best found, " + best + ", needs at most " + AverageText(rule.Best.Upper, n) +
           ", and no guess needs fewer than " + AverageText(rule.Best.Lower, n);
}

// "this guess needs 2.41 more guesses on average; the best, ..." or "...: a
// perfect guess".
std::string GuessText(const TRuleRating& rule, std::int64_t n, std::int32_t length) {
    std::string text = "this guess needs " + BoundsText(rule.Guess, n) + " more guesses on average";
    // Perfect() holds when even the guess's upper bound is no more than the best's lower bound.
    // Naming the best would then add nothing.
    if (rule.Perfect()) return text + ": a perfect guess";
    return text + "; " + BestText(rule, n, length);
}

// BestPattern is not compared, since the rating looks it up from BestIndex in the same table.
// Equal ratings let PerfectRatingLines drop a second line that would repeat the first.
bool SameRating(const TRuleRating& a, const TRuleRating& b) {
    return a.Guess == b.Guess && a.Best == b.Best && a.BestIndex == b.BestIndex;
}

// Guesses lost against perfect play over a game, to two decimals: the
// least the bounds allow and the most ("at most" only while every row is
// bounded).
struct TLost {
    double Least = 0;
    double Most = 0;
    // Turns false for good at the first row without an upper bound. Most then lacks that row and
    // is no longer shown.
    bool Bounded = true;
    bool Exact = true;
    std::int32_t Rows = 0;

    // Each row is divided by its own n before it is added, as the rows have different numbers of
    // patterns. With a guess of 23 to 25 and a best of 21 to 22 over 10 patterns, Least grows by
    // 0.1 and Most by 0.4.
    void Add(const TRuleRating& rule, std::int64_t n) {
        const auto size = static_cast<double>(n);
        // Overlapping bounds can make the difference negative, as with 23 less 25; it counts as 0,
        // because no guess beats the best.
        Least +=
            static_cast<double>(std::max<std::int64_t>(0, rule.Guess.Lower - rule.Best.Upper)) /
            size;
        if (rule.Guess.Upper >= UnboundedTotal) {
            Bounded = false;
        } else {
            Most += static_cast<double>(rule.Guess.Upper - rule.Best.Lower) / size;
        }
        Exact = Exact && rule.Guess.Exact() && rule.Best.Exact();
        ++Rows;
    }

    std::string Text() const {
        // With every bound exact, Least and Most are the same sum, so one figure is enough.
        if (Exact) return Decimals(Least);
        std::string text = "at least " + Decimals(Least);
        if (Bounded) text += " and at most " + Decimals(Most);
        return text;
    }

    static std::string Decimals(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", value);
        return text;
    }
};

}  // namespace

std::string AverageText(std::int64_t total, std::int64_t n) {
    // Adding n / 2 before the whole-number division rounds to the nearest hundredth: 29 over 12
    // gives 2906 / 12 = 242, hence "2.42".
    const std::int64_t hundredths = (total * 100 + n / 2) / n;
    const std::int64_t cents = hundredths % 100;
    // Hundredths below 10 need the extra zero: 41 over 20 gives 205, which must read "2.05" and
    // not "2.5".
    return std::to_string(hundredths / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

std::vector<std::string> PerfectRatingLines(const TPerfectRating& rating, std::int32_t length) {
    std::vector<std::string> lines;
    if (!rating.Rated) return lines;
    const std::int64_t n = rating.Before;
    lines.push_back("Played perfectly from here, " + GuessText(rating.Any, n, length));
    // A guess that did not fit has no total of its own under this rule, so only the best is told.
    if (!rating.Fits) {
        const std::string best = BestText(rating.Fitting, n, length);
        lines.push_back("Playing only patterns that fit, " + best + " more guesses on average");
    } else if (!SameRating(rating.Fitting, rating.Any)) {
        lines.push_back("Playing only patterns that fit, " + GuessText(rating.Fitting, n, length));
    }
    // The average weighs each group by its chance of being the one left. Groups of 1, 4 and 5
    // among 10 patterns give 42 / 10, "4.20"; a score that left 1 was lucky.
    lines.push_back("Luck: its score left " + CountText(rating.After, "pattern", "patterns") +
                    ", against " + AverageText(rating.SquaredGroups, n) +
                    " on average for this guess");
    return lines;
}

std::vector<std::string> PerfectRatingLogLines(std::span<const TPerfectRating> ratings,
                                               std::span<const TReviewRow> rows,
                                               std::int32_t length) {
    std::vector<std::string> lines;
    const std::size_t count = std::min(ratings.size(), rows.size());
    TLost any;
    TLost fitting;
    std::int64_t left = 0;
    double average = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const TPerfectRating& rating = ratings[k];
        // Skipping keeps k as it is, so the numbers in the log remain those of the game's rows.
        if (!rating.Rated) continue;
        std::string line = "Against perfect play, guess " + std::to_string(k + 1) + ", " +
                           DigitsText(rows[k].Guess, length) + ": ";
        const std::vector<std::string> parts = PerfectRatingLines(rating, length);
        for (std::size_t p = 0; p < parts.size(); ++p) line += (p == 0 ? "" : "; ") + parts[p];
        lines.push_back(line);
        any.Add(rating.Any, rating.Before);
        // Fewer rows may count here than for the any-pattern rule, which is why the summary states
        // the number of guesses for each.
        if (rating.Fits) fitting.Add(rating.Fitting, rating.Before);
        left += rating.After;
        average += static_cast<double>(rating.SquaredGroups) / rating.Before;
    }
    if (any.Rows == 0) return lines;
    std::string summary = "Against perfect play: " + any.Text() + " guesses lost over " +
                          CountText(any.Rows, "rated guess", "rated guesses");
    if (fitting.Rows > 0) {
        summary += ", " + fitting.Text() + " playing only patterns that fit, over " +
                   CountText(fitting.Rows, "guess", "guesses") +
                   " that could have been the pattern";
    }
    // Both figures are sums over the rated rows: the groups really left, and the average groups of
    // the same guesses.
    summary += "; luck: the scores left " + CountText(left, "pattern", "patterns") + ", against " +
               TLost::Decimals(average) + " on average";
    lines.push_back(summary);
    return lines;
}

}  // namespace zembra
