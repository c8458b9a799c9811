// The review of a game's guesses: the patterns still possible are kept as
// score codes, and one pass per row both splits them by their score against
// the row's guess and keeps the group of the row's own score for the next.

#include "reviews/guess_analysis.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "core/pattern_length.h"
#include "core/scoring.h"
#include "search/fast_minimax.h"
#include "search/minimax.h"
#include "search/table_choice.h"

namespace zembra {

namespace {

bool Cancelled(const TAnalysisOptions& options) {
    return options.Cancel != nullptr && options.Cancel->load(std::memory_order_relaxed);
}

// A pattern still possible: its table index and its score code.
struct TLive {
    std::int32_t Index = 0;
    TScoreCode Code{};
};

// The key of a given score; ScoreKeyCount for one no pattern can give.
std::size_t KeyOf(std::int32_t bulls, std::int32_t cows, std::int32_t length) {
    if (bulls < 0 || cows < 0 || bulls + cows > length) return ScoreKeyCount;
    return ScoreKey(bulls, cows);
}

template <int Length>
class TAnalyser {
public:
    TAnalyser(std::span<const TCandidate> table, const TAnalysisOptions& options)
        : table_(table), options_(options) {}

    std::vector<TGuessAnalysis> Run(std::span<const TReviewRow> rows) {
        std::vector<TGuessAnalysis> results;
        results.reserve(rows.size());
        live_.resize(table_.size());
        for (std::size_t i = 0; i < table_.size(); ++i) {
            live_[i] = {static_cast<std::int32_t>(i), EncodeScore<Length>(table_[i].Digits)};
        }
        for (std::size_t k = 0; k < rows.size() && !Cancelled(options_); ++k) {
            results.push_back(AnalyseRow(rows, k));
        }
        return results;
    }

private:
    TGuessAnalysis AnalyseRow(std::span<const TReviewRow> rows, std::size_t k) {
        const TReviewRow& row = rows[k];
        const TScoreCode guess = EncodeScore<Length>(row.Guess);
        TGuessAnalysis result;
        result.Before = static_cast<std::int32_t>(live_.size());
        if (!live_.empty()) Strongest(result);
        if (result.HasStrongest) BestOfTable(result);

        std::array<std::int32_t, ScoreKeyCount + 1> counts{};
        const std::size_t own = KeyOf(row.Bulls, row.Cows, Length);
        std::size_t kept = 0;
        for (const TLive& live : live_) {
            const std::size_t key = ScoreKeyOf<Length>(guess, live.Code);
            ++counts[key];
            live_[kept] = live;
            kept += key == own ? 1 : 0;
        }
        live_.resize(kept);
        for (std::size_t key = 0; key < ScoreKeyCount; ++key) {
            if (counts[key] == 0) continue;
            ++result.Groups;
            result.Largest = std::max(result.Largest, counts[key]);
        }
        result.After = static_cast<std::int32_t>(kept);
        // Only the guess itself scores every bull against the guess.
        result.Possible = counts[static_cast<std::size_t>(Length) * ScoreStride] > 0;
        if (!result.Possible) Contradiction(rows, k, guess, result);
        return result;
    }

    void Contradiction(std::span<const TReviewRow> rows, std::size_t k, const TScoreCode& guess,
                       TGuessAnalysis& result) const {
        for (std::size_t j = 0; j < k; ++j) {
            const std::size_t key = ScoreKeyOf<Length>(EncodeScore<Length>(rows[j].Guess), guess);
            if (key == KeyOf(rows[j].Bulls, rows[j].Cows, Length)) continue;
            result.ContradictedBy = static_cast<std::int32_t>(j + 1);
            result.WouldBulls = static_cast<std::int32_t>(key / ScoreStride);
            result.WouldCows = static_cast<std::int32_t>(key % ScoreStride);
            return;
        }
    }

    // The choice is made on a table of the live patterns alone, all of them
    // listed: the minimax depends only on the patterns and their order, so
    // it picks the same guess as on the whole table with only these eligible.
    void Strongest(TGuessAnalysis& result) {
        if (live_.size() > static_cast<std::size_t>(StrongestGuessLimit)) return;
        chosenAmong_.resize(live_.size());
        listed_.resize(live_.size());
        liveIndices_.resize(live_.size());
        for (std::size_t i = 0; i < live_.size(); ++i) {
            chosenAmong_[i] = table_[static_cast<std::size_t>(live_[i].Index)];
            listed_[i] = static_cast<std::int32_t>(i);
            liveIndices_[i] = live_[i].Index;
        }
        const TTableView among{chosenAmong_, Length};
        const std::int32_t choice =
            options_.LiteralReference
                ? MinimaxChoice(among, listed_)
                : FastMinimaxChoice(among, listed_, std::max(1, options_.Threads));
        const TLive& chosen = live_[static_cast<std::size_t>(choice)];
        TScoreTally counts{};
        for (const TLive& live : live_) ++counts[ScoreKeyOf<Length>(chosen.Code, live.Code)];
        result.HasStrongest = true;
        result.StrongestIndex = chosen.Index;
        result.Strongest = table_[static_cast<std::size_t>(chosen.Index)].Digits;
        result.StrongestLargest = *std::max_element(counts.begin(), counts.end());
    }

    // The best guess of the whole table, bounded from the start by the
    // strongest level's choice, whose largest group is known by then. The
    // table's guesses are laid out at the first row that needs them.
    void BestOfTable(TGuessAnalysis& result) {
        if (!tableGuesses_) tableGuesses_.emplace(TTableView{table_, Length});
        const TTableChoice best =
            BestGuessOfTable(*tableGuesses_, liveIndices_, std::max(1, options_.Threads),
                             {result.StrongestIndex, result.StrongestLargest});
        result.HasBestOfTable = true;
        result.BestIndex = best.Index;
        result.Best = table_[static_cast<std::size_t>(best.Index)].Digits;
        result.BestLargest = best.Largest;
        result.BestPossible =
            std::binary_search(liveIndices_.begin(), liveIndices_.end(), best.Index);
    }

    std::span<const TCandidate> table_;
    TAnalysisOptions options_;
    std::optional<TTableGuesses> tableGuesses_;
    std::vector<TLive> live_;
    std::vector<TCandidate> chosenAmong_;
    std::vector<std::int32_t> listed_;
    // The table indices of the live patterns, in table order.
    std::vector<std::int32_t> liveIndices_;
};

}  // namespace

std::vector<TGuessAnalysis> AnalyseGuesses(TTableView table, std::span<const TReviewRow> rows,
                                           const TAnalysisOptions& options) {
    RequirePlayableLength("AnalyseGuesses", table.Length);
    std::vector<TGuessAnalysis> results = WithPatternLength(table.Length, [&](auto length) {
        return TAnalyser<decltype(length)::value>(table.Entries, options).Run(rows);
    });
    if (options.RatePerfectPlay && !Cancelled(options)) {
        const std::vector<TPerfectRating> ratings =
            RatePerfectPlay(table, rows,
                            {std::max(1, options.Threads), options.PerfectBudget,
                             options.PerfectProgress, options.Cancel});
        for (std::size_t k = 0; k < results.size() && k < ratings.size(); ++k)
            results[k].Perfect = ratings[k];
    }
    return results;
}

}  // namespace zembra
