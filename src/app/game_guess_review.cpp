// The words beside the guesses of a game: at the end of a Seeker or Both
// game the review of the user's guesses on the board and, with hints shown,
// in the status log; in a Hider game the computer's reason for each guess
// as it is shown, and what the guess's score left once it is scored.

#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <new>
#include <span>

#include "game/game_reviews.h"
#include "game_control.h"
#include "guess_board.h"
#include "guess_review_job.h"
#include "main_window.h"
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

// The review is worked out off the window's thread and applied when it
// arrives, after the game's last log line. It is dropped when the rows it
// belongs to are gone by then: every Start and every length change builds
// the board anew.
void TGameControl::ShowGuessReview() {
    const TGameEngine& e = f_.Engine();
    std::vector<TReviewRow> rows = ScoredGameRows(e);
    if (rows.empty()) return;
    std::vector<QPointer<QLineEdit>> edits;
    for (std::size_t k = 1; k <= rows.size(); ++k) {
        edits.emplace_back(f_.Board().GuessEdit(static_cast<std::int32_t>(k)));
    }
    const std::span<const TCandidate> entries = e.Table().Entries;
    std::vector<TCandidate> table;
    try {
        table.assign(entries.begin(), entries.end());
    } catch (const std::bad_alloc&) {
        return;  // no room for the job's copy of the table: no review
    }
    const std::int32_t length = e.PatternLength;
    guessReview_->Start(
        std::move(table), length, rows,
        [this, rows, edits, length](const std::vector<TGuessAnalysis>& analyses) {
            for (std::size_t k = 0; k < edits.size(); ++k) {
                if (edits[k].isNull() ||
                    edits[k] != f_.Board().GuessEdit(static_cast<std::int32_t>(k + 1))) {
                    return;
                }
            }
            for (std::size_t k = 0; k < analyses.size() && k < rows.size(); ++k) {
                f_.Board().ShowGuessReview(static_cast<std::int32_t>(k + 1),
                                           ToLines(GuessReviewLines(analyses[k], rows, k, length)),
                                           analyses[k].Possible);
            }
            for (const std::string& line : GuessReviewLogLines(analyses, rows, length)) {
                f_.LogProgress(QString::fromStdString(line));
            }
        });
}

void TGameControl::DescribeComputerGuess() {
    const TGameEngine& e = f_.Engine();
    const TGuessReason reason = ExplainLatestGuess(e);
    if (e.GuessCount >= 1 && e.GuessCount <= BoardRowCount) {
        rowRules_[static_cast<std::size_t>(e.GuessCount)] = reason.Rule;
    }
    f_.Board().ShowGuessReason(e.GuessCount, {QString::fromStdString(ReasonText(reason))});
}

void TGameControl::DescribeComputerScore() {
    const TGameEngine& e = f_.Engine();
    // A Stop during the score wait leaves the row unscored; the first row
    // may still hold the previous game's score then.
    if (AutoScore == 0 && e.Outcome == goStopped) return;
    const TGuessRow& row = e.Guesses[static_cast<std::size_t>(e.GuessCount)];
    if (row.Bulls < 0 || row.Cows < 0) return;
    QLineEdit* edit = f_.Board().GuessEdit(e.GuessCount);
    if (edit == nullptr) return;
    QStringList lines = edit->toolTip().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The same row shown once more keeps one score line.
    if (lines.size() > 1) lines = lines.mid(0, 1);
    lines << QString::fromStdString(ScoreLeftText(LatestScoreLeft(e)));
    f_.Board().ShowGuessReason(e.GuessCount, lines);
}

// Each row keeps the rule that chose its guess; what the guess met and what
// its score left are counted again over the rows as they now stand.
void TGameControl::RedescribeComputerRows() {
    const TGameEngine& e = f_.Engine();
    std::vector<TGameEngine::TRowTally> tallies;
    try {
        tallies = e.TallyRows();
    } catch (const std::bad_alloc&) {
        return;  // no room to count: the rows keep their words
    }
    const bool weak = e.IQLevel == 1;
    for (std::size_t r = 0; r < tallies.size(); ++r) {
        const auto k = static_cast<std::int32_t>(r + 1);
        const TGameEngine::TRowTally& tally = tallies[r];
        QStringList lines{QString::fromStdString(
            ReasonText(ReasonOfTally(rowRules_[static_cast<std::size_t>(k)], tally, weak)))};
        if (tally.Left >= 0) {
            const bool solved = e.Guesses[static_cast<std::size_t>(k)].Bulls == e.PatternLength;
            lines << QString::fromStdString(ScoreLeftText(ScoreLeftOfTally(tally, weak, solved)));
        }
        f_.Board().ShowGuessReason(k, lines);
    }
}

}  // namespace zembra::ui
