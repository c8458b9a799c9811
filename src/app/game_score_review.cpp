// The review of the user's scores at the end of a computer-seeks game: when
// no pattern fits every score given, the rows that alone would explain it
// are marked on the board, and the review goes to the status log.

#include <QString>
#include <QStringList>
#include <new>

#include "game_control.h"
#include "guess_board.h"
#include "main_window.h"
#include "memory_shortage.h"
#include "reviews/score_review.h"

namespace zembra::ui {

void TGameControl::ShowScoreReview() {
    const TGameEngine& e = f_.Engine();
    std::vector<TReviewRow> rows;
    TScoreReview review;
    try {
        rows = ScoredGameRows(e);
        review = ReviewGameScores(e);
    } catch (const std::bad_alloc&) {
        // The game's closing message follows as without a review.
        f_.ShowMessage(NoMemoryForReview().toStdString());
        return;
    }
    for (const std::string& line : ReviewLines(review, rows, e.PatternLength)) {
        f_.LogProgress(QString::fromStdString(line));
    }
    for (const TSuspectRow& suspect : review.Suspects) {
        QStringList lines;
        for (const std::string& line : SuspectLines(suspect)) lines << QString::fromStdString(line);
        f_.Board().MarkSuspectScore(suspect.Row, lines);
    }
}

}  // namespace zembra::ui
