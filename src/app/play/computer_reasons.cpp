#include "play/computer_reasons.h"

#include <QStringList>
#include <new>

#include "game/game_engine.h"
#include "game/game_reviews.h"
#include "play/game_view.h"

namespace zembra::ui {

namespace {

bool IsRow(std::int32_t k) { return k >= 1 && k <= BoardRowCount; }

// The words of a row: its rule's (the computer's guess), or for a guess of
// the user's own "Your own guess" in the rule's place, followed alike by
// what the guess meets. No rule's words hold "; ", so the rule's end at the
// first.
QString ReasonLine(const TGuessReason& reason, bool own) {
    QString text = QString::fromStdString(ReasonText(reason));
    if (!own) return text;
    return QStringLiteral("Your own guess") + text.mid(text.indexOf(QStringLiteral("; ")));
}

}  // namespace

TComputerReasons::TComputerReasons(const TGameEngine& engine, TGameView& view)
    : engine_(engine), view_(view) {}

void TComputerReasons::DescribeGuess() {
    const TGameEngine& e = engine_;
    const TGuessReason reason = ExplainLatestGuess(e);
    if (IsRow(e.GuessCount)) {
        rowRules_[static_cast<std::size_t>(e.GuessCount)] = reason.Rule;
        ownRows_[static_cast<std::size_t>(e.GuessCount)] = false;
        scoredRows_[static_cast<std::size_t>(e.GuessCount)] = false;
    }
    view_.ShowGuessReason(e.GuessCount, {ReasonLine(reason, false)});
}

void TComputerReasons::DescribeOwnGuess() {
    const TGameEngine& e = engine_;
    if (!IsRow(e.GuessCount)) return;
    ownRows_[static_cast<std::size_t>(e.GuessCount)] = true;
    scoredRows_[static_cast<std::size_t>(e.GuessCount)] = false;
    view_.ShowGuessReason(e.GuessCount, {ReasonLine(ExplainLatestGuess(e), true)});
}

bool TComputerReasons::OwnGuess(std::int32_t k) const {
    return IsRow(k) && k <= engine_.GuessCount && ownRows_[static_cast<std::size_t>(k)];
}

void TComputerReasons::DescribeScore(bool userScores) {
    const TGameEngine& e = engine_;
    // A Stop during the score wait leaves the row unscored; the first row
    // may still hold the previous game's score then.
    if (userScores && e.Outcome == goStopped) return;
    const TGuessRow& row = e.Guesses[static_cast<std::size_t>(e.GuessCount)];
    if (row.Bulls < 0 || row.Cows < 0) return;
    if (IsRow(e.GuessCount)) scoredRows_[static_cast<std::size_t>(e.GuessCount)] = true;
    const std::optional<QString> tip = view_.GuessToolTip(e.GuessCount);
    if (!tip) return;
    QStringList lines = tip->split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The same row shown once more keeps one score line.
    if (lines.size() > 1) lines = lines.mid(0, 1);
    lines << QString::fromStdString(ScoreLeftText(LatestScoreLeft(e)));
    view_.ShowGuessReason(e.GuessCount, lines);
}

void TComputerReasons::DescribeSolvedAt(std::int32_t k) {
    const std::optional<QString> tip = view_.GuessToolTip(k);
    if (!tip) return;
    view_.ShowGuessReason(k, {tip->section(QLatin1Char('\n'), 0, 0),
                              QString::fromStdString(ScoreLeftText({0, 0, false, true}))});
}

std::int32_t TComputerReasons::ScoredRows() const {
    std::int32_t k = 0;
    while (k < engine_.GuessCount && IsRow(k + 1) && scoredRows_[static_cast<std::size_t>(k) + 1])
        ++k;
    return k;
}

void TComputerReasons::ShowRating(std::int32_t k, const QStringList& lines) {
    const std::optional<QString> tip = view_.GuessToolTip(k);
    if (!tip) return;
    // The reason, and the score line of a scored row, come first.
    QStringList shown = tip->split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(0, 2);
    shown << lines;
    view_.ShowGuessReason(k, shown);
}

// Each row keeps the rule that chose its guess; what the guess met and what
// its score left are counted again over the rows as they now stand.
void TComputerReasons::RedescribeRows() {
    const TGameEngine& e = engine_;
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
        QStringList lines{ReasonLine(
            ReasonOfTally(rowRules_[static_cast<std::size_t>(k)], tally, weak), OwnGuess(k))};
        if (tally.Left >= 0) {
            const bool solved = e.Guesses[static_cast<std::size_t>(k)].Bulls == e.PatternLength;
            lines << QString::fromStdString(ScoreLeftText(ScoreLeftOfTally(tally, weak, solved)));
        }
        view_.ShowGuessReason(k, lines);
    }
}

}  // namespace zembra::ui
