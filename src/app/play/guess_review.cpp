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

void TGuessReview::Show() { Start({}); }

void TGuessReview::ShowOwn(const std::function<bool(std::int32_t k)>& own) {
    std::vector<bool> shown;
    for (std::size_t k = 0; k < ScoredGameRows(engine_).size(); ++k) {
        shown.push_back(own(static_cast<std::int32_t>(k + 1)));
    }
    if (std::find(shown.begin(), shown.end(), true) == shown.end()) return;
    Start(std::move(shown));
}

// The review is dropped when the rows it belongs to are gone by the time it
// arrives: every Start and every length change builds the board anew.
void TGuessReview::Start(std::vector<bool> shown) {
    const TGameEngine& e = engine_;
    std::vector<TReviewRow> rows = ScoredGameRows(e);
    if (rows.empty()) return;
    const std::span<const TCandidate> entries = e.Table().Entries;
    std::vector<TCandidate> table;
    try {
        table.assign(entries.begin(), entries.end());
    } catch (const std::bad_alloc&) {
        return;  // no room for the job's copy of the table: no review
    }
    const std::int32_t length = e.PatternLength;
    const std::uint64_t edition = view_.BoardEdition();
    job_.Start(
        std::move(table), length, rows,
        [this, rows, edition, length, shown](const std::vector<TGuessAnalysis>& analyses) {
            if (view_.BoardEdition() != edition) return;
            auto isShown = [&](std::size_t k) { return shown.empty() || shown[k]; };
            for (std::size_t k = 0; k < analyses.size() && k < rows.size(); ++k) {
                if (!isShown(k)) continue;
                view_.ShowGuessReview(static_cast<std::int32_t>(k + 1),
                                      ToLines(GuessReviewLines(analyses[k], rows, k, length)),
                                      analyses[k].Possible);
            }
            // One line a row first, then the summary of the whole game.
            const std::vector<std::string> lines = GuessReviewLogLines(analyses, rows, length);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (!shown.empty() && (i >= shown.size() || !shown[i])) continue;
                view_.LogProgress(QString::fromStdString(lines[i]));
            }
        });
}

}  // namespace zembra::ui
