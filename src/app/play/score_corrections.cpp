#include "play/score_corrections.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStringList>
#include <algorithm>
#include <array>
#include <new>
#include <optional>

#include "core/engine_contract.h"
#include "dialogs/correct_row_dialog.h"
#include "dialogs/correct_score_dialog.h"
#include "game/game_engine.h"
#include "game/game_reviews.h"
#include "play/computer_reasons.h"
#include "play/game_session.h"
#include "play/game_view.h"
#include "play/thinking_clock.h"
#include "reviews/review_words.h"
#include "reviews/score_corrections.h"

namespace zembra::ui {

namespace {

// The row that `changes` give every digit in place, which was the secret;
// 0 where none does.
std::int32_t SolvedRowOf(std::span<const TScoreChange> changes, std::int32_t length) {
    const auto solved = std::find_if(changes.begin(), changes.end(),
                                     [&](const TScoreChange& c) { return c.Bulls == length; });
    return solved == changes.end() ? 0 : solved->Row;
}

// What a correction leaves, for its log line: at the exact levels the
// patterns left; at the weak rule's level both counts, each named.
QString LeftAfterCorrection(std::int32_t fits, std::int32_t kept) {
    if (fits == kept) return QStringLiteral("; %1 left").arg(kept);
    return QStringLiteral("; ") + QString::fromStdString(FitsText(fits, kept));
}

QString ChangeLine(const TGameEngine& e, const TScoreChange& change) {
    const TGuessRow& row = e.Guesses[static_cast<std::size_t>(change.Row)];
    return QStringLiteral("guess #%1 scored %2 instead of %3")
        .arg(change.Row)
        .arg(QString::fromStdString(ShortScoreText(change.Bulls, change.Cows)),
             QString::fromStdString(ShortScoreText(row.Bulls, row.Cows)));
}

// The correction menu's item for row k, which names the row's guess and the
// score it shows: "Correct the score of guess #1, 7139: 1 bull, 1 cow...".
// A screen reader reads a menu item by its text alone, so the right click's
// single item says it all too.
QString CorrectionItemText(const TGameEngine& e, const TGameView& view, std::int32_t k) {
    const TGuessRow& row = e.Guesses[static_cast<std::size_t>(k)];
    return QStringLiteral("Correct the score of guess #%1, %2: %3\u2026")
        .arg(k)
        .arg(view.GuessText(k), QString::fromStdString(ShortScoreText(row.Bulls, row.Cows)));
}

}  // namespace

TScoreCorrections::TScoreCorrections(TGameSession& session, TGameEngine& engine, TGameView& view,
                                     TThinkingClock& clock, TComputerReasons& reasons)
    : session_(session), engine_(engine), view_(view), clock_(clock), reasons_(reasons) {
    view_.WatchBoard(this);
}

void TScoreCorrections::CloseDialog() {
    if (dialog_ && dialog_->isVisible()) dialog_->reject();
}

void TScoreCorrections::ShowCorrectedScores(std::span<const TScoreChange> changes) {
    for (const TScoreChange& change : changes) {
        view_.ShowScore(change.Row, change.Bulls, change.Cows);
    }
}

// The log line before the scores change, so that it names the old ones too.
QString TScoreCorrections::CorrectionLogLine(std::span<const TScoreChange> changes) const {
    QStringList parts;
    for (const TScoreChange& change : changes) parts << ChangeLine(engine_, change);
    return QStringLiteral("Score corrected: ") + parts.join(QStringLiteral(", "));
}

bool TScoreCorrections::ApplyCorrection(std::span<const TScoreChange> changes, std::int32_t fits,
                                        const QString& line) {
    try {
        engine_.CorrectScores(changes);
    } catch (const TEngineContractError&) {
        return false;
    }
    ShowCorrectedScores(changes);
    view_.LogProgress(line + LeftAfterCorrection(fits, engine_.Remaining));
    reasons_.RedescribeRows();
    return true;
}

bool TScoreCorrections::CorrectAfterContradiction() {
    TGameEngine& e = engine_;
    if (session_.Closing() || !session_.SecretScoring()) return false;
    std::vector<TScoreCorrection> corrections;
    try {
        corrections = ListGameCorrections(e);
    } catch (const std::bad_alloc&) {
        return false;  // no room for the list: the game ends as it would without it
    }
    if (corrections.empty()) return false;  // three or more scores wrong
    const int chosen = ChooseCorrection(corrections);
    if (session_.Closing() || chosen < 0) return false;
    // The list's count is the engine's FitsAfterCorrection of its changes.
    const TScoreCorrection& correction = corrections[static_cast<std::size_t>(chosen)];
    const std::vector<TScoreChange>& changes = correction.Changes;
    const QString line = CorrectionLogLine(changes);
    // A row given every digit in place was the secret: the game was solved
    // there, and its own pattern, struck out as a guess, is no candidate.
    // The list offers such a row only where its guess fits every other row.
    if (const std::int32_t solved = SolvedRowOf(changes, e.PatternLength); solved > 0) {
        if (correction.Fits() == 1) SolveAtCorrectedRow(changes, solved, line);
        return false;
    }
    // Refused by the engine, nothing changed: the game ends as it would have.
    if (!ApplyCorrection(changes, correction.Fits(), line)) return false;
    clock_.Start();
    e.ChooseGuessFromRemaining();
    clock_.Stop();
    return true;
}

int TScoreCorrections::ChooseCorrection(const std::vector<TScoreCorrection>& corrections) {
    const TGameEngine& e = engine_;
    const std::vector<TReviewRow> rows = ScoredGameRows(e);
    QStringList lines;
    for (const TScoreCorrection& c : corrections) {
        // The weak rule of level 1 keeps more than fit every score; a row
        // given every digit in place ends the game with its one pattern.
        std::optional<std::int32_t> keeps;
        if (e.IQLevel == 1 && SolvedRowOf(c.Changes, e.PatternLength) == 0) {
            keeps = e.CountAfterCorrection(c.Changes);
        }
        lines << QString::fromStdString(CorrectionLine(c, rows, keeps));
    }
    view_.SetBusyCursor(false);
    std::vector<std::int32_t> named;
    for (const TScoreCorrection& c : corrections) {
        for (const TScoreChange& change : c.Changes) named.push_back(change.Row);
    }
    int chosen = -1;
    {
        TCorrectScoreDlg dialog(lines, view_.DialogParent());
        dialog_ = &dialog;
        chosen = clock_.WhilePaused([&] { return dialog.ShowModal(view_.BesideRows(named)); });
        dialog_ = nullptr;
    }
    view_.SetBusyCursor(true);
    return chosen;
}

void TScoreCorrections::SolveAtCorrectedRow(std::span<const TScoreChange> changes, std::int32_t row,
                                            const QString& line) {
    TGameEngine& e = engine_;
    for (const TScoreChange& c : changes) {
        e.Guesses[static_cast<std::size_t>(c.Row)].Bulls = c.Bulls;
        e.Guesses[static_cast<std::size_t>(c.Row)].Cows = c.Cows;
    }
    ShowCorrectedScores(changes);
    reasons_.DescribeSolvedAt(row);
    view_.LogProgress(line);
    e.Outcome = goSolved;
    solvedRow_ = row;
}

void TScoreCorrections::CorrectRow(std::int32_t k) {
    TGameEngine& e = engine_;
    // Row GuessCount awaits its score: the first row still holds the score
    // of the game before until it is scored.
    if (!session_.ScoreAwaited() || !session_.SecretScoring() || k < 1 || k >= e.GuessCount) {
        return;
    }
    const TGuessRow& row = e.Guesses[static_cast<std::size_t>(k)];
    TCorrectRowDlg dialog(
        k, e.PatternLength, row.Bulls, row.Cows,
        [&e, k](std::int32_t bulls, std::int32_t cows) {
            const std::array<TScoreChange, 1> change{{{k, bulls, cows}}};
            const std::int32_t fits = e.FitsAfterCorrection(change);
            // Every digit in place: the row's own guess was the secret,
            // where it fits every other row.
            if (bulls == e.PatternLength) return TCorrectRowDlg::TCount{fits, fits};
            return TCorrectRowDlg::TCount{fits, e.CountAfterCorrection(change)};
        },
        view_.DialogParent());
    dialog_ = &dialog;
    const bool accepted =
        clock_.WhilePaused([&] { return dialog.ShowModal(view_.BesideRows(std::array{k})); });
    dialog_ = nullptr;
    // The wait may have ended meanwhile (a close request).
    if (!accepted || session_.Closing() || !session_.ScoreAwaited()) return;
    const std::array<TScoreChange, 1> change{{{k, dialog.Bulls(), dialog.Cows()}}};
    if (change[0].Bulls == row.Bulls && change[0].Cows == row.Cows) return;
    const QString line = CorrectionLogLine(change);
    const std::int32_t fits = e.FitsAfterCorrection(change);
    if (change[0].Bulls == e.PatternLength) {
        if (fits != 1) return;  // the dialog refuses it: that guess fits not every row
        // The game was solved at row k: the wait ends without a score for
        // the guess that awaited one.
        SolveAtCorrectedRow(change, k, line);
        session_.StopWait();
        return;
    }
    // The dialog refuses a score the engine would refuse; nothing changed then.
    if (!ApplyCorrection(change, fits, line)) return;
    view_.FocusScoreEntry();
}

// A right click on a scored row offers its correction; the Menu key or
// Shift+F10 on "Enter score" offers every scored row's. Only the board panel
// is watched.
bool TScoreCorrections::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // Qt's xcb platform turns the Menu key into a context-menu event but
        // not Shift+F10, which reaches the panel as a key the score panel's
        // controls leave unused.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier) return false;
        return OfferCorrections(false, QPoint(), view_.FocusCentre());
    }
    if (event->type() != QEvent::ContextMenu) return false;
    const auto* menu = static_cast<QContextMenuEvent*>(event);
    return OfferCorrections(menu->reason() == QContextMenuEvent::Mouse, menu->pos(),
                            menu->globalPos());
}

bool TScoreCorrections::OfferCorrections(bool atRow, QPoint boardPos, QPoint globalPos) {
    const TGameEngine& e = engine_;
    if (!session_.ScoreAwaited() || !session_.SecretScoring() || e.GuessCount < 1) return false;
    QMenu popup(view_.DialogParent());
    popup.setObjectName(QStringLiteral("CorrectionMenu"));
    popup.setAccessibleName(QStringLiteral("Score corrections"));
    for (std::int32_t k = 1; k < e.GuessCount; ++k) {
        if (atRow && !view_.RowHolds(k, boardPos)) continue;
        popup.addAction(CorrectionItemText(e, view_, k), this, [this, k] { CorrectRow(k); });
        if (atRow) break;
    }
    if (!atRow && ownGuess_) {
        if (!popup.actions().isEmpty()) popup.addSeparator();
        popup.addAction(QStringLiteral("Use my own guess here\u2026"), this, ownGuess_);
    }
    if (popup.actions().isEmpty()) return false;
    popup.exec(globalPos);
    return true;
}

}  // namespace zembra::ui
