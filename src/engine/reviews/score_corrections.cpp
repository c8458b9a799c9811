// The corrections of a contradiction in the user's scores, from the review
// and one pass over the table that finds, for every entry, the rows that
// disagree with it (up to three).

#include "reviews/score_corrections.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <tuple>

#include "core/pattern_length.h"
#include "core/scoring.h"
#include "reviews/review_words.h"

namespace zembra {

namespace {

// A correction's key while the pass groups the entries: the rows (the second
// 0 for a single row) and the score each entry gives their guesses.
using TGroupKey = std::array<std::int32_t, 6>;

// Rows that disagree with one entry: the first two of them, and whether a
// third one does too.
struct TDisagreement {
    std::int32_t Count = 0;  // 0, 1, 2, or 3 for three or more
    std::array<std::size_t, 2> Rows{};
};

template <int Length>
class TRowScorer {
public:
    explicit TRowScorer(std::span<const TReviewRow> rows) {
        codes_.reserve(rows.size());
        for (const TReviewRow& row : rows) codes_.push_back(EncodeScore<Length>(row.Guess));
    }

    // The rows whose score the entry would not have given, up to three.
    TDisagreement Disagreeing(const TPattern& entry, std::span<const TReviewRow> rows) const {
        const TScoreCode code = EncodeScore<Length>(entry);
        TDisagreement found;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const TScore score = ExactScore<Length>(codes_[r], code);
            if (score.Bulls == rows[r].Bulls && score.Cows == rows[r].Cows) continue;
            if (found.Count == 2) {
                found.Count = 3;
                return found;
            }
            found.Rows[static_cast<std::size_t>(found.Count++)] = r;
        }
        return found;
    }

    // The score the entry gives row r's guess, as {bulls, cows}.
    std::array<std::int32_t, 2> Score(const TPattern& entry, std::size_t r) const {
        const TScore score = ExactScore<Length>(codes_[r], EncodeScore<Length>(entry));
        return {score.Bulls, score.Cows};
    }

private:
    std::vector<TScoreCode> codes_;
};

// Groups the entries that only the single suspect rows (pairs false) or only
// the suspect pairs (pairs true) disagree with, by rows and scores.
template <int Length>
std::map<TGroupKey, std::vector<std::int32_t>> GroupEntries(std::span<const TCandidate> table,
                                                            std::span<const TReviewRow> rows,
                                                            bool pairs) {
    const TRowScorer<Length> scorer(rows);
    const std::int32_t wanted = pairs ? 2 : 1;
    std::map<TGroupKey, std::vector<std::int32_t>> groups;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TPattern& entry = table[i].Digits;
        const TDisagreement d = scorer.Disagreeing(entry, rows);
        if (d.Count != wanted) continue;
        TGroupKey key{};
        key[0] = static_cast<std::int32_t>(d.Rows[0] + 1);
        const auto first = scorer.Score(entry, d.Rows[0]);
        key[2] = first[0];
        key[3] = first[1];
        if (pairs) {
            key[1] = static_cast<std::int32_t>(d.Rows[1] + 1);
            const auto second = scorer.Score(entry, d.Rows[1]);
            key[4] = second[0];
            key[5] = second[1];
        }
        groups[key].push_back(static_cast<std::int32_t>(i));
    }
    return groups;
}

std::string ChangeText(const TScoreChange& change, std::span<const TReviewRow> rows) {
    std::string text = ShortScoreText(change.Bulls, change.Cows);
    const auto at = static_cast<std::size_t>(change.Row - 1);
    if (change.Row >= 1 && at < rows.size()) {
        text += " instead of " + ShortScoreText(rows[at].Bulls, rows[at].Cows);
    }
    return text;
}

}  // namespace

bool IsOneSlip(std::int32_t bulls, std::int32_t cows) {
    const std::int32_t distance = std::abs(bulls) + std::abs(cows);
    return distance == 1 || (distance == 2 && bulls == -cows);
}

bool LikelierCorrection(const TScoreCorrection& a, const TScoreCorrection& b) {
    // One-slip corrections form one class, whatever their distance.
    const auto rank = [](const TScoreCorrection& c) {
        return std::pair{c.OneSlip ? 0 : 1, c.OneSlip ? 0 : c.Distance};
    };
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    if (a.Fits() != b.Fits()) return a.Fits() > b.Fits();
    const auto rowsOf = [](const TScoreCorrection& c) {
        std::array<std::int32_t, 2> rows{};
        for (std::size_t k = 0; k < c.Changes.size() && k < 2; ++k) rows[k] = c.Changes[k].Row;
        return rows;
    };
    if (rowsOf(a) != rowsOf(b)) return rowsOf(a) < rowsOf(b);
    const auto scoresOf = [](const TScoreCorrection& c) {
        std::array<std::int32_t, 4> scores{};
        for (std::size_t k = 0; k < c.Changes.size() && k < 2; ++k) {
            scores[2 * k] = c.Changes[k].Bulls;
            scores[2 * k + 1] = c.Changes[k].Cows;
        }
        return scores;
    };
    return scoresOf(a) < scoresOf(b);
}

std::vector<TScoreCorrection> ListScoreCorrections(std::span<const TCandidate> table,
                                                   std::int32_t length,
                                                   std::span<const TReviewRow> rows) {
    RequirePlayableLength("ListScoreCorrections", length);
    const TScoreReview review = ReviewScores(table, length, rows);
    std::vector<TScoreCorrection> corrections;
    if (review.FitAll != 0 || review.ThreeOrMoreWrong) return corrections;
    const bool pairs = review.Suspects.empty();
    std::map<TGroupKey, std::vector<std::int32_t>> groups = WithPatternLength(
        length,
        [&](auto constant) { return GroupEntries<decltype(constant)::value>(table, rows, pairs); });
    for (auto& [key, patterns] : groups) {
        TScoreCorrection correction;
        correction.Changes.push_back({key[0], key[2], key[3]});
        if (pairs) correction.Changes.push_back({key[1], key[4], key[5]});
        correction.OneSlip = true;
        for (const TScoreChange& change : correction.Changes) {
            const TReviewRow& given = rows[static_cast<std::size_t>(change.Row - 1)];
            // Wide: a score kept as typed may be any number.
            const std::int64_t bulls = std::int64_t{change.Bulls} - given.Bulls;
            const std::int64_t cows = std::int64_t{change.Cows} - given.Cows;
            const std::int64_t distance = std::abs(bulls) + std::abs(cows);
            correction.OneSlip =
                correction.OneSlip && distance <= 2 &&
                IsOneSlip(static_cast<std::int32_t>(bulls), static_cast<std::int32_t>(cows));
            correction.Distance = static_cast<std::int32_t>(
                std::min<std::int64_t>(correction.Distance + distance, INT32_MAX));
        }
        correction.Patterns = std::move(patterns);
        corrections.push_back(std::move(correction));
    }
    std::sort(corrections.begin(), corrections.end(), LikelierCorrection);
    return corrections;
}

std::string CorrectionLine(const TScoreCorrection& correction, std::span<const TReviewRow> rows,
                           std::optional<std::int32_t> levelKeeps) {
    std::string line;
    if (correction.Changes.size() == 1) {
        line = "Row " + std::to_string(correction.Changes[0].Row) + ": " +
               ChangeText(correction.Changes[0], rows);
    } else if (correction.Changes.size() == 2) {
        line = "Rows " + std::to_string(correction.Changes[0].Row) + " and " +
               std::to_string(correction.Changes[1].Row) + ": " +
               ChangeText(correction.Changes[0], rows) + "; " +
               ChangeText(correction.Changes[1], rows);
    }
    return line + " (" + FitsText(correction.Fits(), levelKeeps.value_or(correction.Fits())) + ")";
}

}  // namespace zembra
