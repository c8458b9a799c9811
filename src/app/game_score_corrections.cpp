// Correcting the user's scores in a game in which the pattern stays secret:
// the "Correct a score?" dialog once no pattern is left, and "Correct this
// score..." on a scored row's context menu while the game waits for a score.

#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <new>
#include <optional>

#include "core/engine_contract.h"
#include "correct_row_dialog.h"
#include "correct_score_dialog.h"
#include "game/game_reviews.h"
#include "game_control.h"
#include "guess_board.h"
#include "hider_options_dialog.h"
#include "main_window.h"
#include "radio_group.h"
#include "reviews/review_words.h"

namespace zembra::ui {

namespace {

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

// Row k's guess box and score labels, in Panel1's coordinates.
QRect RowBand(const Tf& f, std::int32_t k) {
    return f.GuessEdit(k)->geometry().united(f.CowsLabel(k)->geometry());
}

// A correction dialog's place: beside the board, clear of the rows it names.
TBoardPlace BesideRows(const Tf& f, std::span<const std::int32_t> rows) {
    QRect band;
    for (std::int32_t k : rows) band |= RowBand(f, k);
    auto onScreen = [&f](const QRect& r) {
        return QRect(f.Panel1->mapToGlobal(r.topLeft()), r.size());
    };
    return {onScreen(f.Panel1->rect()), onScreen(band)};
}

// The correction menu's item for row k, which names the row's guess and the
// score it shows: "Correct the score of guess #1, 7139: 1 bull, 1 cow...".
// A screen reader reads a menu item by its text alone, so the right click's
// single item says it all too.
QString CorrectionItemText(const TGameEngine& e, const Tf& f, std::int32_t k) {
    const TGuessRow& row = e.Guesses[static_cast<std::size_t>(k)];
    return QStringLiteral("Correct the score of guess #%1, %2: %3\u2026")
        .arg(k)
        .arg(f.GuessEdit(k)->text(), QString::fromStdString(ShortScoreText(row.Bulls, row.Cows)));
}

}  // namespace

bool TGameControl::SecretScoring() const {
    return f_.GetHiderOptions() && f_.GetHiderOptions()->ScoringTypegrp->itemIndex() == 0 &&
           AutoScore == 0 && f_.RoleBox->itemIndex() == 0;
}

void TGameControl::ShowCorrectedScores(std::span<const TScoreChange> changes) {
    for (const TScoreChange& change : changes) {
        for (QLabel* label : {f_.BullsLabel(change.Row), f_.CowsLabel(change.Row)}) {
            if (!label) continue;
            label->setText(
                QString::number(label == f_.BullsLabel(change.Row) ? change.Bulls : change.Cows));
            label->adjustSize();
            label->show();
        }
        // The row's words for screen readers name the corrected score.
        f_.Board().DescribeRow(change.Row);
    }
}

// The log line before the scores change, so that it names the old ones too.
QString TGameControl::CorrectionLogLine(std::span<const TScoreChange> changes) const {
    QStringList parts;
    for (const TScoreChange& change : changes) parts << ChangeLine(f_.Engine(), change);
    return QStringLiteral("Score corrected: ") + parts.join(QStringLiteral(", "));
}

bool TGameControl::CorrectAfterContradiction() {
    TGameEngine& e = f_.Engine();
    if (closing_ || !SecretScoring()) return false;
    std::vector<TScoreCorrection> corrections;
    try {
        corrections = ListGameCorrections(e);
    } catch (const std::bad_alloc&) {
        return false;  // no room for the list: the game ends as it would without it
    }
    if (corrections.empty()) return false;  // three or more scores wrong
    const int chosen = ChooseCorrection(corrections);
    if (closing_ || chosen < 0) return false;
    const std::vector<TScoreChange>& changes =
        corrections[static_cast<std::size_t>(chosen)].Changes;
    const QString line = CorrectionLogLine(changes);
    // A row given every digit in place was the secret: the game was solved
    // there, and its own pattern, struck out as a guess, is no candidate.
    // The list offers such a row only where its guess fits every other row.
    for (const TScoreChange& change : changes) {
        if (change.Bulls != e.PatternLength) continue;
        if (e.FitsAfterCorrection(changes) != 1) return false;
        SolveAtCorrectedRow(changes, change.Row, line);
        return false;
    }
    const std::int32_t fits = e.FitsAfterCorrection(changes);
    try {
        e.CorrectScores(changes);
    } catch (const TEngineContractError&) {
        return false;  // nothing changed: the game ends as it would have
    }
    ShowCorrectedScores(changes);
    f_.LogProgress(line + LeftAfterCorrection(fits, e.Remaining));
    RedescribeComputerRows();
    MarkStart = Counter();
    e.ChooseGuessFromRemaining();
    MarkStop = Counter();
    ThinkTicks += MarkStop - MarkStart;
    return true;
}

int TGameControl::ChooseCorrection(const std::vector<TScoreCorrection>& corrections) {
    const std::vector<TReviewRow> rows = ScoredGameRows(f_.Engine());
    QStringList lines;
    const TGameEngine& e = f_.Engine();
    for (const TScoreCorrection& c : corrections) {
        // The weak rule of level 1 keeps more than fit every score; a row
        // given every digit in place ends the game with its one pattern.
        std::optional<std::int32_t> keeps;
        const bool solves =
            std::any_of(c.Changes.begin(), c.Changes.end(),
                        [&](const TScoreChange& x) { return x.Bulls == e.PatternLength; });
        if (e.IQLevel == 1 && !solves) keeps = e.CountAfterCorrection(c.Changes);
        lines << QString::fromStdString(CorrectionLine(c, rows, keeps));
    }
    f_.SetBusyCursor(false);
    std::vector<std::int32_t> named;
    for (const TScoreCorrection& c : corrections) {
        for (const TScoreChange& change : c.Changes) named.push_back(change.Row);
    }
    int chosen = -1;
    {
        TCorrectScoreDlg dialog(lines, &f_);
        correctionDialog_ = &dialog;
        const TThinkingClock::TPause reading(clock_);
        chosen = dialog.ShowModal(BesideRows(f_, named));
        correctionDialog_ = nullptr;
    }
    f_.SetBusyCursor(true);
    return chosen;
}

void TGameControl::SolveAtCorrectedRow(std::span<const TScoreChange> changes, std::int32_t row,
                                       const QString& line) {
    TGameEngine& e = f_.Engine();
    for (const TScoreChange& c : changes) {
        e.Guesses[static_cast<std::size_t>(c.Row)].Bulls = c.Bulls;
        e.Guesses[static_cast<std::size_t>(c.Row)].Cows = c.Cows;
    }
    ShowCorrectedScores(changes);
    f_.LogProgress(line);
    e.Outcome = goSolved;
    solvedRow_ = row;
}

void TGameControl::CorrectRow(std::int32_t k) {
    TGameEngine& e = f_.Engine();
    // Row GuessCount awaits its score: the first row still holds the score
    // of the game before until it is scored.
    if (waiting_ != TWait::Score || !SecretScoring() || k < 1 || k >= e.GuessCount) return;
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
        &f_);
    correctionDialog_ = &dialog;
    bool accepted = false;
    {
        const TThinkingClock::TPause reading(clock_);
        accepted = dialog.ShowModal(BesideRows(f_, std::array{k}));
    }
    correctionDialog_ = nullptr;
    // The wait may have ended meanwhile (a close request).
    if (!accepted || closing_ || waiting_ != TWait::Score) return;
    const std::array<TScoreChange, 1> change{{{k, dialog.Bulls(), dialog.Cows()}}};
    if (change[0].Bulls == row.Bulls && change[0].Cows == row.Cows) return;
    const QString line = CorrectionLogLine(change);
    const std::int32_t fits = e.FitsAfterCorrection(change);
    if (change[0].Bulls == e.PatternLength) {
        if (fits != 1) return;  // the dialog refuses it: that guess fits not every row
        // The game was solved at row k: the wait ends without a score for
        // the guess that awaited one.
        SolveAtCorrectedRow(change, k, line);
        f_.Tag = 2;
        WakeWait();
        return;
    }
    try {
        e.CorrectScores(change);
    } catch (const TEngineContractError&) {
        return;  // the dialog refuses such a score; nothing changed
    }
    ShowCorrectedScores(change);
    f_.LogProgress(line + LeftAfterCorrection(fits, e.Remaining));
    RedescribeComputerRows();
    f_.OKBtn2->setFocus();
}

// A right click on a scored row offers its correction; the Menu key or
// Shift+F10 on "Enter score" offers every scored row's.
bool TGameControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched != f_.Panel1) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        // Qt's xcb platform turns the Menu key into a context-menu event but
        // not Shift+F10, which reaches the panel as a key the score panel's
        // controls leave unused.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier) return false;
        QWidget* focus = f_.focusWidget();
        const QPoint at = focus ? focus->mapToGlobal(focus->rect().center()) : QCursor::pos();
        return OfferCorrections(false, f_.Panel1->mapFromGlobal(at), at);
    }
    if (event->type() != QEvent::ContextMenu) return false;
    const auto* menu = static_cast<QContextMenuEvent*>(event);
    return OfferCorrections(menu->reason() == QContextMenuEvent::Mouse, menu->pos(),
                            menu->globalPos());
}

bool TGameControl::OfferCorrections(bool atRow, QPoint panelPos, QPoint globalPos) {
    const TGameEngine& e = f_.Engine();
    if (waiting_ != TWait::Score || !SecretScoring() || e.GuessCount < 2) return false;
    QMenu popup(&f_);
    popup.setObjectName(QStringLiteral("CorrectionMenu"));
    popup.setAccessibleName(QStringLiteral("Score corrections"));
    for (std::int32_t k = 1; k < e.GuessCount; ++k) {
        if (atRow) {
            const QRect band = RowBand(f_, k);
            if (panelPos.y() < band.top() || panelPos.y() > band.bottom()) continue;
        }
        popup.addAction(CorrectionItemText(e, f_, k), this, [this, k] { CorrectRow(k); });
        if (atRow) break;
    }
    if (popup.actions().isEmpty()) return false;
    popup.exec(globalPos);
    return true;
}

}  // namespace zembra::ui
