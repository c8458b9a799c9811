#include "play/guess_review.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <new>
#include <span>

#include "game/game_engine.h"
#include "game/game_reviews.h"
#include "play/game_view.h"
#include "reviews/guess_review_text.h"
#include "reviews/perfect_rating_text.h"
#include "reviews/score_review.h"

namespace zembra::ui {

namespace {

QStringList ToLines(const std::vector<std::string>& lines) {
    QStringList result;
    for (const std::string& line : lines) result << QString::fromStdString(line);
    return result;
}

}  // namespace

TGuessReview::TGuessReview(const TGameEngine& engine, TGameView& view)
    : engine_(engine), view_(view) {}

void TGuessReview::Show() { Start(ScoredGameRows(engine_), {}, {}); }

void TGuessReview::ShowHider(std::int32_t scoredRows,
                             const std::function<bool(std::int32_t k)>& own, TRated rated) {
    std::vector<TReviewRow> rows = ScoredGameRows(engine_);
    if (rows.size() > static_cast<std::size_t>(std::max(0, scoredRows)))
        rows.resize(static_cast<std::size_t>(std::max(0, scoredRows)));
    std::vector<bool> shown;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        shown.push_back(own(static_cast<std::int32_t>(k + 1)));
    }
    // Every row the user's: a game with no guess of the computer's to rate.
    if (std::find(shown.begin(), shown.end(), false) == shown.end()) rated = {};
    Start(rows, std::move(shown), std::move(rated));
}

void TGuessReview::Cancel() {
    job_.Cancel();
    view_.HideReviewProgress();
}

// The review is dropped when the rows it belongs to are gone by the time it
// arrives: every Start and every length change builds the board anew.
void TGuessReview::Start(const std::vector<TReviewRow>& rows, std::vector<bool> shown,
                         TRated rated) {
    const TGameEngine& e = engine_;
    if (rows.empty()) return;
    const std::span<const TCandidate> entries = e.Table().Entries;
    std::vector<TCandidate> table;
    try {
        table.assign(entries.begin(), entries.end());
    } catch (const std::bad_alloc&) {
        return;  // no room for the job's copy of the table: no review
    }
    const std::uint64_t edition = view_.BoardEdition();
    const auto total = static_cast<std::int32_t>(rows.size());
    view_.ShowReviewProgress(0, total);
    job_.Start(
        std::move(table), e.PatternLength, rows,
        [this, rows, edition, shown = std::move(shown),
         rated = std::move(rated)](const std::vector<TGuessAnalysis>& analyses) {
            if (view_.BoardEdition() == edition) Apply(analyses, rows, shown, rated);
        },
        [this, edition](std::int32_t done, std::int32_t count) {
            if (view_.BoardEdition() == edition) view_.ShowReviewProgress(done, count);
        },
        [this, edition] {
            if (view_.BoardEdition() == edition) view_.HideReviewProgress();
        });
}

void TGuessReview::Apply(const std::vector<TGuessAnalysis>& analyses,
                         const std::vector<TReviewRow>& rows, const std::vector<bool>& shown,
                         const TRated& rated) const {
    const std::int32_t length = engine_.PatternLength;
    const std::size_t count = std::min(analyses.size(), rows.size());
    auto isShown = [&](std::size_t k) { return shown.empty() || (k < shown.size() && shown[k]); };
    for (std::size_t k = 0; k < count; ++k) {
        const auto row = static_cast<std::int32_t>(k + 1);
        if (isShown(k)) {
            view_.ShowGuessReview(row, ToLines(GuessReviewLines(analyses[k], rows, k, length)),
                                  analyses[k].Possible);
        } else if (rated && analyses[k].Perfect.Rated) {
            rated(row, ToLines(PerfectRatingLines(analyses[k].Perfect, length)));
        }
    }
    // One line a row first, then the summary of the whole game. In a Hider
    // game the rows' lines are the user's own guesses', and the ratings of
    // every row follow them.
    const std::vector<std::string> lines = GuessReviewLogLines(analyses, rows, length);
    if (shown.empty()) {
        for (const std::string& line : lines) view_.LogProgress(QString::fromStdString(line));
        return;
    }
    for (std::size_t k = 0; k < count && k < lines.size(); ++k) {
        if (isShown(k)) view_.LogProgress(QString::fromStdString(lines[k]));
    }
    if (!rated) return;
    std::vector<TPerfectRating> ratings;
    for (std::size_t k = 0; k < count; ++k) ratings.push_back(analyses[k].Perfect);
    for (const std::string& line : PerfectRatingLogLines(ratings, rows, length))
        view_.LogProgress(QString::fromStdString(line));
}

}  // namespace zembra::ui
