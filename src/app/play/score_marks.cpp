/*
 * Turns the review of the user's scores into log lines and, when they contradict each other, into
 * marks with tooltips on the board. Show takes the scored rows and the review from the engine,
 * logs them, and goes on only when changing one or two rows could explain the contradiction.
 * MarkLines then regroups the engine's corrections by row, and Show hands each row's lines to the
 * view. The engine is only read.
 */
#include "play/score_marks.h"

#include <QString>
#include <QStringList>
#include <map>
#include <new>
#include <set>

#include "game/game_engine.h"
#include "game/game_reviews.h"
#include "play/game_view.h"
#include "reviews/review_words.h"
#include "reviews/score_corrections.h"
#include "reviews/score_review.h"

namespace zembra::ui {

namespace {

// What the board's marks say, row by row, and the rows in the order of
// their likeliest correction.
struct TMarkLines {
    std::vector<std::int32_t> Order;
    std::map<std::int32_t, QStringList> Lines;

    QStringList& Of(std::int32_t row) {
        // The row joins Order at its first mention only. The test must come before Lines[row],
        // which creates the entry.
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
        // A correction that is not a single change is read as a pair, so it must hold two.
        const TScoreChange& first = c.Changes[0];
        const TScoreChange& second = c.Changes[1];
        // One pair of rows can come back with other scores; only its first correction, the
        // likeliest, gets a line.
        if (!pairsSeen.insert({first.Row, second.Row}).second) continue;
        // Both rows get the line, each naming the other: for rows 2 and 5, row 2 speaks of guess
        // #5 and row 5 of guess #2.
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

TScoreMarks::TScoreMarks(const TGameEngine& engine, TGameView& view)
    : engine_(engine), view_(view) {}

bool TScoreMarks::Show() {
    const TGameEngine& e = engine_;
    std::vector<TReviewRow> rows;
    TScoreReview review;
    try {
        rows = ScoredGameRows(e);
        review = ReviewGameScores(e);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (const std::string& line : ReviewLines(review, rows, e.PatternLength)) {
        view_.LogProgress(QString::fromStdString(line));
    }
    if (review.FitAll != 0 || review.ThreeOrMoreWrong) return true;
    std::vector<TScoreCorrection> corrections;
    try {
        corrections = ListGameCorrections(e);
    } catch (const std::bad_alloc&) {
        return true;  // the review stands in the log; the board goes unmarked
    }
    const TMarkLines marks = MarkLines(corrections);
    for (const std::int32_t k : marks.Order) {
        QStringList tip = marks.Lines.at(k);
        // Only one row gets this heading. If the first correction is the pair 2 and 5, Order
        // starts 2, 5 and row 2 alone has it.
        if (k == marks.Order.front()) {
            tip.prepend(QStringLiteral("The likeliest slip is in this row"));
        }
        // The kind of mark is settled once for the whole review, so the two kinds never mix on a
        // board.
        if (review.Suspects.empty()) {
            view_.MarkPairScore(k, tip);
        } else {
            view_.MarkSuspectScore(k, tip);
        }
    }
    return true;
}

}  // namespace zembra::ui
