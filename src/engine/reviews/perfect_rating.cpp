// The rating of a game's guesses against perfect play: one solver per rule
// for the whole game, so that what one row's search proves about a group is
// there for the rows after it, whose positions are among those groups.

#include "reviews/perfect_rating.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <utility>

#include "core/scoring.h"

namespace zembra {

namespace {

using TClock = std::chrono::steady_clock;

// The table index of the pattern, or -1.
std::int32_t IndexOf(TTableView table, const TPattern& pattern) {
    const auto length = static_cast<std::ptrdiff_t>(table.Length);
    for (std::size_t i = 0; i < table.Entries.size(); ++i) {
        const TPattern& digits = table.Entries[i].Digits;
        if (std::equal(digits.begin(), digits.begin() + length, pattern.begin()))
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

// The best can be no worse than the guess, nor the guess better than the
// best: each search's bounds tighten the other's.
void Reconcile(TRuleRating& rating, std::int32_t guess, TTableView table) {
    if (rating.Guess.Upper < rating.Best.Upper) {
        rating.Best.Upper = rating.Guess.Upper;
        rating.BestIndex = guess;
    }
    rating.Guess.Lower = std::max(rating.Guess.Lower, rating.Best.Lower);
    rating.Best.Lower = std::min(rating.Best.Lower, rating.Best.Upper);
    if (rating.BestIndex >= 0) rating.BestPattern = table.Digits(rating.BestIndex);
}

}  // namespace

std::vector<TPerfectRating> RatePerfectPlay(TTableView table, std::span<const TReviewRow> rows,
                                            const TPerfectRatingOptions& options) {
    std::vector<TPerfectRating> ratings(rows.size());
    TPerfectSolver any(table, TPerfectRule::AnyPattern, options.Threads);
    TPerfectSolver fitting(table, TPerfectRule::FittingOnly, options.Threads);
    const TClock::time_point end = TClock::now() + options.Budget;
    std::vector<std::int32_t> live(table.Entries.size());
    for (std::size_t i = 0; i < live.size(); ++i) live[i] = static_cast<std::int32_t>(i);
    auto cancelled = [&] {
        return options.Cancel != nullptr && options.Cancel->load(std::memory_order_relaxed);
    };
    for (std::size_t k = 0; k < rows.size() && !cancelled(); ++k) {
        const TReviewRow& row = rows[k];
        // The live patterns by their score against the guess.
        std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t> groups;
        std::vector<std::int32_t> left;
        for (const std::int32_t index : live) {
            std::int32_t bulls = 0;
            std::int32_t cows = 0;
            ScorePair(row.Guess, table.Digits(index), table.Length, bulls, cows);
            ++groups[{bulls, cows}];
            if (bulls == row.Bulls && cows == row.Cows) left.push_back(index);
        }
        TPerfectRating& rating = ratings[k];
        const std::int32_t guess = IndexOf(table, row.Guess);
        const auto before = static_cast<std::int32_t>(live.size());
        const bool small =
            before <= PerfectRatingLimit &&
            static_cast<std::int64_t>(before) * static_cast<std::int64_t>(table.Entries.size()) <=
                PerfectRatingPairs;
        if (before > 0 && small && guess >= 0) {
            rating.Rated = true;
            rating.Before = before;
            rating.After = static_cast<std::int32_t>(left.size());
            for (const auto& [score, size] : groups) rating.SquaredGroups += size * size;
            rating.Fits = std::binary_search(live.begin(), live.end(), guess);
            // A quarter of this row's share of what is left, per search.
            const auto share = std::max(TClock::duration::zero(), end - TClock::now()) /
                               static_cast<std::int64_t>(4 * (rows.size() - k));
            const TPerfectBudget budget{.Time = share, .Cancel = options.Cancel};
            const TPerfectValue bestAny = any.Value(live, budget);
            rating.Any = {any.GuessTotal(live, guess, budget), bestAny.Total, bestAny.BestIndex};
            Reconcile(rating.Any, guess, table);
            const TPerfectValue bestFitting = fitting.Value(live, budget);
            rating.Fitting.Best = bestFitting.Total;
            rating.Fitting.BestIndex = bestFitting.BestIndex;
            if (rating.Fits) {
                rating.Fitting.Guess = fitting.GuessTotal(live, guess, budget);
                Reconcile(rating.Fitting, guess, table);
            } else {
                rating.Fitting.BestPattern = table.Digits(rating.Fitting.BestIndex);
            }
        }
        live = std::move(left);
        if (options.Progress) options.Progress(static_cast<std::int32_t>(k + 1));
    }
    return ratings;
}

}  // namespace zembra
