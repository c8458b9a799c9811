// The review of a game's guesses: the patterns still possible are kept as
// score codes, and one pass per row both splits them by their score against
// the row's guess and keeps the group of the row's own score for the next.

#include "reviews/guess_analysis.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "game/engine_host.h"
#include "game/game_engine.h"
#include "game/score_code.h"
#include "search/fast_minimax.h"
#include "search/minimax.h"

namespace zembra {

namespace {

// Scores tallied by bulls * ScoreStride + cows: a key of its own per score.
constexpr std::size_t ScoreStride = MaxPatternLength + 1;
constexpr std::size_t ScoreKeys = ScoreStride * ScoreStride;

// A pattern still possible: its table index and its score code.
struct TLive {
    std::int32_t Index = 0;
    TScoreCode Code{};
};

template <int Length>
std::size_t ScoreKey(const TScoreCode& guess, const TScoreCode& other) {
    const int bulls = Length - Mismatches(guess.Digits, other.Digits);
    const int cows = CommonDigits(guess.Counts, other.Counts) - bulls;
    return static_cast<std::size_t>(bulls) * ScoreStride + static_cast<std::size_t>(cows);
}

// The key of a given score; ScoreKeys for one no pattern can give.
std::size_t KeyOf(std::int32_t bulls, std::int32_t cows, std::int32_t length) {
    if (bulls < 0 || cows < 0 || bulls + cows > length) return ScoreKeys;
    return static_cast<std::size_t>(bulls) * ScoreStride + static_cast<std::size_t>(cows);
}

// The strongest level's choice runs on an engine; this one holds only the
// patterns to choose among, and reports to no window.
class TChoiceHost final : public TEngineHost {
public:
    bool RepeatsAllowed() const override { return true; }
    bool HintsOn() const override { return false; }
    void ClearCandidateList() override {}
    void AddCandidateLine(const std::string&) override {}
    void AddStatusLine(const std::string&) override {}
    void SetBusyCursor(bool) override {}
    void ShowMessage(const std::string&) override {}
};

template <int Length>
class TAnalyser {
public:
    TAnalyser(std::span<const TCandidate> table, const TAnalysisOptions& options)
        : table_(table), options_(options) {
        // The choice's table holds only the patterns chosen among, never the
        // whole table the length gives.
        choiceEngine_.ApplyPatternLength(Length);
        choiceEngine_.Candidates.clear();
        choiceEngine_.Candidates.shrink_to_fit();
    }

    std::vector<TGuessAnalysis> Run(std::span<const TReviewRow> rows) {
        std::vector<TGuessAnalysis> results;
        results.reserve(rows.size());
        live_.resize(table_.size());
        for (std::size_t i = 0; i < table_.size(); ++i) {
            live_[i] = {static_cast<std::int32_t>(i), EncodeScore<Length>(table_[i].Digits)};
        }
        for (std::size_t k = 0; k < rows.size(); ++k) {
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

        std::array<std::int32_t, ScoreKeys + 1> counts{};
        const std::size_t own = KeyOf(row.Bulls, row.Cows, Length);
        std::size_t kept = 0;
        for (const TLive& live : live_) {
            const std::size_t key = ScoreKey<Length>(guess, live.Code);
            ++counts[key];
            live_[kept] = live;
            kept += key == own ? 1 : 0;
        }
        live_.resize(kept);
        for (std::size_t key = 0; key < ScoreKeys; ++key) {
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
            const std::size_t key = ScoreKey<Length>(EncodeScore<Length>(rows[j].Guess), guess);
            if (key == KeyOf(rows[j].Bulls, rows[j].Cows, Length)) continue;
            result.ContradictedBy = static_cast<std::int32_t>(j + 1);
            result.WouldBulls = static_cast<std::int32_t>(key / ScoreStride);
            result.WouldCows = static_cast<std::int32_t>(key % ScoreStride);
            return;
        }
    }

    // The choice is made on an engine whose table is the live patterns
    // alone, all of them listed: the minimax depends only on the patterns
    // and their order, so it picks the same guess as on the whole table with
    // only these eligible.
    void Strongest(TGuessAnalysis& result) {
        if (live_.size() > static_cast<std::size_t>(StrongestGuessLimit)) return;
        choiceEngine_.Candidates.resize(live_.size());
        listed_.resize(live_.size());
        for (std::size_t i = 0; i < live_.size(); ++i) {
            choiceEngine_.Candidates[i] = table_[static_cast<std::size_t>(live_[i].Index)];
            listed_[i] = static_cast<std::int32_t>(i);
        }
        choiceEngine_.TableSize = static_cast<std::int32_t>(live_.size());
        const std::int32_t choice =
            options_.LiteralReference
                ? MinimaxChoice(choiceEngine_, listed_)
                : FastMinimaxChoice(choiceEngine_, listed_, std::max(1, options_.Threads));
        const TLive& chosen = live_[static_cast<std::size_t>(choice)];
        std::array<std::int32_t, ScoreKeys> counts{};
        for (const TLive& live : live_) ++counts[ScoreKey<Length>(chosen.Code, live.Code)];
        result.HasStrongest = true;
        result.StrongestIndex = chosen.Index;
        result.Strongest = table_[static_cast<std::size_t>(chosen.Index)].Digits;
        result.StrongestLargest = *std::max_element(counts.begin(), counts.end());
    }

    std::span<const TCandidate> table_;
    TAnalysisOptions options_;
    std::vector<TLive> live_;
    TChoiceHost host_;
    TGameEngine choiceEngine_{host_};
    std::vector<std::int32_t> listed_;
};

}  // namespace

std::vector<TGuessAnalysis> AnalyseGuesses(std::span<const TCandidate> table, std::int32_t length,
                                           std::span<const TReviewRow> rows,
                                           const TAnalysisOptions& options) {
    switch (length) {
        case 3:
            return TAnalyser<3>(table, options).Run(rows);
        case 4:
            return TAnalyser<4>(table, options).Run(rows);
        case 5:
            return TAnalyser<5>(table, options).Run(rows);
        case 6:
            return TAnalyser<6>(table, options).Run(rows);
        default:
            return {};
    }
}

}  // namespace zembra
