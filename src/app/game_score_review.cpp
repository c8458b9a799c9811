// The review of the user's scores at the end of a computer-seeks game: when
// no pattern fits every score given, the rows that alone would explain it
// are marked on the board, and the review goes to the status log.

#include <QString>
#include <QStringList>

#include "game_control.h"
#include "guess_board.h"
#include "main_window.h"
#include "reviews/score_review.h"

namespace zembra::ui {

void TGameControl::ShowScoreReview() {
    const TGameEngine& e = f_.Engine();
    const std::vector<TReviewRow> rows = ScoredGameRows(e);
    const TScoreReview review = ReviewGameScores(e);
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
