#include "play/computer_reasons.h"

#include <QStringList>
#include <new>

#include "game/game_engine.h"
#include "play/game_view.h"

namespace zembra::ui {

TComputerReasons::TComputerReasons(const TGameEngine& engine, TGameView& view)
    : engine_(engine), view_(view) {}

void TComputerReasons::DescribeGuess() {
    const TGameEngine& e = engine_;
    const TGuessReason reason = ExplainLatestGuess(e);
    if (e.GuessCount >= 1 && e.GuessCount <= BoardRowCount) {
        rowRules_[static_cast<std::size_t>(e.GuessCount)] = reason.Rule;
    }
    view_.ShowGuessReason(e.GuessCount, {QString::fromStdString(ReasonText(reason))});
}

void TComputerReasons::DescribeScore(bool userScores) {
    const TGameEngine& e = engine_;
    // A Stop during the score wait leaves the row unscored; the first row
    // may still hold the previous game's score then.
    if (userScores && e.Outcome == goStopped) return;
    const TGuessRow& row = e.Guesses[static_cast<std::size_t>(e.GuessCount)];
    if (row.Bulls < 0 || row.Cows < 0) return;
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
        QStringList lines{QString::fromStdString(
            ReasonText(ReasonOfTally(rowRules_[static_cast<std::size_t>(k)], tally, weak)))};
        if (tally.Left >= 0) {
            const bool solved = e.Guesses[static_cast<std::size_t>(k)].Bulls == e.PatternLength;
            lines << QString::fromStdString(ScoreLeftText(ScoreLeftOfTally(tally, weak, solved)));
        }
        view_.ShowGuessReason(k, lines);
    }
}

}  // namespace zembra::ui
