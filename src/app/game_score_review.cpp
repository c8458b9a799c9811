// The review of the user's scores at the end of a computer-seeks game: when
// no pattern fits every score given, the rows that alone would explain it
// are marked on the board, or, when only pairs would, both rows of each pair;
// and the review goes to the status log.

#include <QString>
#include <QStringList>
#include <map>
#include <new>
#include <set>

#include "game/game_reviews.h"
#include "game_control.h"
#include "guess_board.h"
#include "main_window.h"
#include "memory_shortage.h"
#include "reviews/review_words.h"
#include "reviews/score_corrections.h"

namespace zembra::ui {

namespace {

// What the board's marks say, row by row, and the rows in the order of
// their likeliest correction.
struct TMarkLines {
    std::vector<std::int32_t> Order;
    std::map<std::int32_t, QStringList> Lines;

    QStringList& Of(std::int32_t row) {
        if (Lines.count(row) == 0) Order.push_back(row);
        return Lines[row];
    }
};

// Each row's alternatives, and each pair's likeliest scores once a pair, in
// the order of the corrections, likeliest first.
TMarkLines MarkLines(const std::vector<TScoreCorrection>& corrections) {
    TMarkLines marks;
    std::set<std::pair<std::int32_t, std::int32_t>> pairsSeen;
    for (const TScoreCorrection& c : corrections) {
        if (c.Changes.size() == 1) {
            const TScoreChange& change = c.Changes[0];
            marks.Of(change.Row) << QString::fromStdString(
                AlternativeLine({change.Bulls, change.Cows, c.Fits()}));
            continue;
        }
        const TScoreChange& first = c.Changes[0];
        const TScoreChange& second = c.Changes[1];
        if (!pairsSeen.insert({first.Row, second.Row}).second) continue;
        for (const auto& [here, there] : {std::pair{first, second}, std::pair{second, first}}) {
            marks.Of(here.Row)
                << QStringLiteral(
                       "One of two with guess #%1: likeliest %2 here and %3 there "
                       "(%4 would fit)")
                       .arg(there.Row)
                       .arg(QString::fromStdString(ShortScoreText(here.Bulls, here.Cows)),
                            QString::fromStdString(ShortScoreText(there.Bulls, there.Cows)),
                            QString::fromStdString(CountText(c.Fits(), "pattern", "patterns")));
        }
    }
    return marks;
}

}  // namespace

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
    if (review.FitAll != 0 || review.ThreeOrMoreWrong) return;
    std::vector<TScoreCorrection> corrections;
    try {
        corrections = ListGameCorrections(e);
    } catch (const std::bad_alloc&) {
        return;  // the review stands in the log; the board goes unmarked
    }
    const TMarkLines marks = MarkLines(corrections);
    for (const std::int32_t k : marks.Order) {
        QStringList tip = marks.Lines.at(k);
        if (k == marks.Order.front()) {
            tip.prepend(QStringLiteral("The likeliest slip is in this row"));
        }
        if (review.Suspects.empty()) {
            f_.Board().MarkPairScore(k, tip);
        } else {
            f_.Board().MarkSuspectScore(k, tip);
        }
    }
}

}  // namespace zembra::ui
