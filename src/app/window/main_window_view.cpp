// The main window as the game session's view: the session's requests
// carried out on the window's controls, its dialogs and its guess board.

#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include "dialogs/hider_options_dialog.h"
#include "dialogs/pattern_dialog.h"
#include "widgets/design_units.h"
#include "widgets/message_boxes.h"
#include "widgets/radio_group.h"
#include "widgets/review_progress.h"
#include "widgets/spin_value.h"
#include "window/guess_board.h"
#include "window/main_window.h"

namespace zembra::ui {

// ---- Settings and the set-up dialogs ----

std::int32_t Tf::RoleIndex() const { return RoleBox->itemIndex(); }
std::int64_t Tf::TicksPerSecond() const { return TickFrequency; }

bool Tf::AskScoringOptions() { return hiderOptions_->ShowModal() == 1; }

// Answers -1 when there is no options dialog; the scoring text and strength readers below need the
// dialog to exist.
std::int32_t Tf::ScoringMode() const {
    return hiderOptions_ ? hiderOptions_->ScoringTypegrp->itemIndex() : -1;
}

QString Tf::ScoringModeText(std::int32_t mode) const {
    return hiderOptions_->ScoringTypegrp->itemText(mode);
}

std::int32_t Tf::StrengthIndex() const { return hiderOptions_->Smartbox->itemIndex(); }

QString Tf::StrengthText() const {
    return hiderOptions_->Smartbox->itemText(hiderOptions_->Smartbox->itemIndex());
}

// An empty result means the dialog ended with anything but 1, so a caller can tell a cancelled
// entry from a pattern.
std::optional<TPattern> Tf::AskSecretPattern() {
    if (patternDlg_->ShowModal() != 1) return std::nullopt;
    return patternDlg_->Pattern;
}

void Tf::CloseSetupDialogs() {
    for (QDialog* dialog :
         {static_cast<QDialog*>(patternDlg_), static_cast<QDialog*>(hiderOptions_)}) {
        // A missing or hidden dialog is passed over. reject() ends an open one with result 0, not
        // the 1 that the two Ask methods take as consent.
        if (dialog && dialog->isVisible()) dialog->reject();
    }
}

QWidget* Tf::DialogParent() { return this; }

// ---- The game's course ----

void Tf::ShowGameStarting() {
    // Locks the start button and both settings groups for the length of the game; ShowGameEnded
    // unlocks the same three, so a control added to one belongs in the other.
    Memo1->hide();
    Label1->show();
    Label2->show();
    StartBtn->setEnabled(false);
    PegsGrp->setEnabled(false);
    RoleBox->setEnabled(false);
    SecretBox->hide();
    ScoreBtn->hide();
}

void Tf::HideRows(std::int32_t count) {
    // Rows count from 1, so a count of 3 hides rows 1, 2 and 3, and a count of 0 hides none. Each
    // of these rows must have its controls.
    for (std::int32_t k = 1; k <= count; ++k) {
        GuessEdit(k)->hide();
        BullsLabel(k)->hide();
        CowsLabel(k)->hide();
    }
}

void Tf::ShowGameEnded() {
    // Enabled before the focus test below, because a disabled button does not take the focus.
    StartBtn->setEnabled(true);
    // The focus left parked after the last score goes to Start, the next
    // game's first step.
    if (focusWidget() == FocusPark) StartBtn->setFocus();
    PegsGrp->setEnabled(true);
    RoleBox->setEnabled(true);
    StopBtn->hide();
}

// Sets both instruction labels, as ShowUserSeeks does, so neither depends on which side was
// seeking in the game before.
void Tf::ShowComputerSeeks(bool userScores) {
    InstLbl2->setVisible(userScores);
    InstLbl->hide();
    StopBtn->show();
}

void Tf::ShowUserSeeks() {
    InstLbl2->hide();
    InstLbl->show();
    StopBtn->show();
}

void Tf::ShowSecret(const QString& text) {
    SecretBox->show();
    Edit1->setText(text);
}

// ---- Status log and message boxes ----

void Tf::ClearLog() { Memo3->clear(); }

void Tf::ShowMessageBox(const QString& text) { TMessageBoxes::ShowMessage(this, text); }

void Tf::MessageDlgPos(const QString& text, int offset) {
    TMessageBoxes::MessageDlgPos(this, text, MessagePosition(offset));
}

// ---- The board ----

void Tf::ShowScore(std::int32_t k, std::int32_t bulls, std::int32_t cows) {
    for (QLabel* label : {BullsLabel(k), CowsLabel(k)}) {
        if (!label) continue;
        // Comparing the label with the row's bulls label picks the number: for 2 bulls and 1 cow
        // the first pass writes 2 and the second 1.
        label->setText(QString::number(label == BullsLabel(k) ? bulls : cows));
        label->adjustSize();
        label->show();
    }
    // The row's words for screen readers name the score.
    board_->DescribeRow(k);
}

QString Tf::GuessText(std::int32_t k) const {
    const QLineEdit* edit = GuessEdit(k);
    // A row without a box and a row with an empty box both give an empty string; GuessToolTip
    // keeps the two cases apart.
    return edit ? edit->text() : QString();
}

std::optional<QString> Tf::GuessToolTip(std::int32_t k) const {
    const QLineEdit* edit = GuessEdit(k);
    if (edit == nullptr) return std::nullopt;
    return edit->toolTip();
}

std::uint64_t Tf::BoardEdition() const { return board_->Edition(); }

void Tf::ClearBoardMarks() {
    board_->ClearScoreMarks();
    board_->ClearPairMarks();
}

void Tf::MarkSuspectScore(std::int32_t k, const QStringList& lines) {
    board_->MarkSuspectScore(k, lines);
}

void Tf::MarkPairScore(std::int32_t k, const QStringList& lines) {
    board_->MarkPairScore(k, lines);
}

void Tf::ShowGuessReview(std::int32_t k, const QStringList& lines, bool couldBeThePattern) {
    board_->ShowGuessReview(k, lines, couldBeThePattern);
}

void Tf::ShowGuessReason(std::int32_t k, const QStringList& lines) {
    board_->ShowGuessReason(k, lines);
}

void Tf::ShowReviewProgress(std::int32_t done, std::int32_t total) {
    // With a total of 0 there is no share to show, and the bar stays as it was.
    if (total > 0) ShowReviewCount(ReviewProgress, done, total);
}

void Tf::HideReviewProgress() { ReviewProgress->hide(); }

QRect Tf::RowBand(std::int32_t k) const {
    // The smallest rectangle around the guess box and the cows label, in their parent's
    // coordinates. BesideRows and RowHolds treat these as coordinates of Panel1.
    return GuessEdit(k)->geometry().united(CowsLabel(k)->geometry());
}

// Beside the board, clear of the rows named.
TBoardPlace Tf::BesideRows(std::span<const std::int32_t> rows) const {
    QRect band;
    // The band starts as a null rectangle, which adds nothing to a union. Rows 2 and 5 give one
    // band that also covers rows 3 and 4; no rows leave it empty.
    for (std::int32_t k : rows) band |= RowBand(k);
    auto onScreen = [this](const QRect& r) {
        return QRect(Panel1->mapToGlobal(r.topLeft()), r.size());
    };
    return {onScreen(Panel1->rect()), onScreen(band)};
}

bool Tf::RowHolds(std::int32_t k, QPoint boardPos) const {
    const QRect band = RowBand(k);
    // Only the height counts, so a point left or right of the controls still belongs to the row.
    // bottom() is the last pixel line inside: a band from 40 with height 20 holds 40 to 59.
    return boardPos.y() >= band.top() && boardPos.y() <= band.bottom();
}

void Tf::WatchBoard(QObject* filter) { Panel1->installEventFilter(filter); }

QPoint Tf::FocusCentre() const {
    const QWidget* focus = focusWidget();
    // With no focus widget in the window, the mouse pointer's position stands in.
    return focus ? focus->mapToGlobal(focus->rect().center()) : QCursor::pos();
}

// ---- Score entry ----

void Tf::OpenScoreEntry(std::int32_t k) {
    const QRect panel = DesignGeometry(OKPanel2);
    // Only the top changes, to that of the row's guess box; left edge and size are put back as
    // read.
    Place(OKPanel2, panel.left(), DesignGeometry(GuessEdit(k)).top(), panel.width(),
          panel.height());
    // Both boxes restart at 0, so the score typed for an earlier row is not carried into this one.
    SpinEdit1->setValue(0);
    SpinEdit2->setValue(0);
    SpinEdit1->setAccessibleName(QStringLiteral("Bulls for guess %1").arg(k));
    SpinEdit2->setAccessibleName(QStringLiteral("Cows for guess %1").arg(k));
    DescribeAwaitedGuess(k, QStringLiteral("Computer guess #%1: %2. Enter its score"));
    OKPanel2->show();
}

// A screen reader hears the guess as the focus comes to the button.
void Tf::DescribeAwaitedGuess(std::int32_t k, const QString& words) {
    // Each arg() fills the lowest marker left, so the row goes to %1 and the guess to %2: row 3
    // with 1234 reads "Computer guess #3: 1234. Enter its score".
    OKBtn2->setAccessibleDescription(words.arg(k).arg(GuessEdit(k)->text()));
}

void Tf::FocusScoreEntry() { OKBtn2->setFocus(); }

void Tf::WatchScoreBoxes(QObject* filter) {
    for (QSpinBox* box : {SpinEdit1, SpinEdit2}) box->installEventFilter(filter);
}

void Tf::CloseScoreEntry() {
    // Hiding the panel would pass its focus on to the next control of the
    // Tab order (the status log or the repeats box), which a screen reader
    // would then announce at every score.
    if (OKPanel2->isAncestorOf(focusWidget())) FocusPark->setFocus();
    OKPanel2->hide();
}

TEnteredScore Tf::EnteredScore() const { return {SpinValue(SpinEdit1), SpinValue(SpinEdit2)}; }

// ---- Guess entry ----

void Tf::OpenGuessEntry(std::int32_t k, const QString& instruction) {
    QLineEdit* box = GuessEdit(k);
    box->clear();
    box->show();
    box->setEnabled(true);
    ScoreBtn->show();
    InstLbl->setText(instruction);
    InstLbl->show();
    const QRect button = DesignGeometry(ScoreBtn);
    Place(ScoreBtn, button.left(), DesignGeometry(box).top(), button.width(), button.height());
    // Comes after the box is enabled, since a disabled box would not take the focus.
    box->setFocus();
}

QString Tf::TypedGuess(std::int32_t k) const { return GuessEdit(k)->text(); }

void Tf::FocusGuessBox(std::int32_t k) {
    if (QLineEdit* box = GuessEdit(k)) box->setFocus();
}

// Hides the button alone; the row's box stays visible and enabled, and the instruction stays up.
void Tf::CloseGuessEntry() { ScoreBtn->hide(); }

}  // namespace zembra::ui
