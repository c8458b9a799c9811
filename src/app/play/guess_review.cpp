#include "play/guess_review.h"

#include <QString>
#include <QStringList>
#include <new>
#include <span>

#include "game/game_engine.h"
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

// The review is dropped when the rows it belongs to are gone by the time it
// arrives: every Start and every length change builds the board anew.
void TGuessReview::Show() {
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
    job_.Start(std::move(table), length, rows,
               [this, rows, edition, length](const std::vector<TGuessAnalysis>& analyses) {
                   if (view_.BoardEdition() != edition) return;
                   for (std::size_t k = 0; k < analyses.size() && k < rows.size(); ++k) {
                       view_.ShowGuessReview(
                           static_cast<std::int32_t>(k + 1),
                           ToLines(GuessReviewLines(analyses[k], rows, k, length)),
                           analyses[k].Possible);
                   }
                   for (const std::string& line : GuessReviewLogLines(analyses, rows, length)) {
                       view_.LogProgress(QString::fromStdString(line));
                   }
               });
}

}  // namespace zembra::ui
