// The waits for the user's score and typed guess, and the handlers that
// answer them.

#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "dialogs/hider_options_dialog.h"
#include "game/typed_input.h"
#include "play/game_control.h"
#include "widgets/design_units.h"
#include "widgets/message_boxes.h"
#include "widgets/radio_group.h"
#include "window/guess_board.h"
#include "window/main_window.h"

namespace zembra::ui {

namespace {
std::u16string_view CodeUnits(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}
}  // namespace

void TGameControl::RunWait(TWait kind, const std::function<bool()>& stillWaiting) {
    waiting_ = kind;
    while (stillWaiting() && !closing_) {
        QEventLoop loop;
        waitLoop_ = &loop;
        // Returns at once when the application is quitting; the loop then ends
        // through closing_ or the signal set by the close request.
        if (loop.exec() < 0) break;
    }
    waitLoop_ = nullptr;
    waiting_ = TWait::None;
}

void TGameControl::WakeWait() {
    if (waitLoop_) waitLoop_->quit();
}

void TGameControl::WaitForUserScore() {
    TGameEngine& e = f_.Engine();
    const std::int32_t g = e.GuessCount;
    const QRect panel = DesignGeometry(f_.OKPanel2);
    Place(f_.OKPanel2, panel.left(), DesignGeometry(f_.GuessEdit(g)).top(), panel.width(),
          panel.height());
    f_.SpinEdit1->setValue(0);
    f_.SpinEdit2->setValue(0);
    f_.SpinEdit1->setAccessibleName(QStringLiteral("Bulls for guess %1").arg(g));
    f_.SpinEdit2->setAccessibleName(QStringLiteral("Cows for guess %1").arg(g));
    // A screen reader hears the guess as the focus comes to the button.
    f_.OKBtn2->setAccessibleDescription(QStringLiteral("Computer guess #%1: %2. Enter its score")
                                            .arg(g)
                                            .arg(f_.GuessEdit(g)->text()));
    f_.OKPanel2->show();
    f_.Tag = 0;
    f_.SetBusyCursor(false);
    f_.OKBtn2->setFocus();
    RunWait(TWait::Score, [this] { return f_.Tag == 0; });
    f_.SetBusyCursor(true);
    // Hiding the panel would pass its focus on to the next control of the
    // Tab order (the status log or the repeats box), which a screen reader
    // would then announce at every score.
    if (f_.OKPanel2->isAncestorOf(f_.focusWidget())) f_.FocusPark->setFocus();
    f_.OKPanel2->hide();
    // Stopped, or solved at an earlier row by a correction: no score.
    if (e.Outcome != goPlaying) return;

    TGuessRow& row = e.Guesses[g];
    row.Bulls = SpinValue(f_.SpinEdit1);
    row.Cows = SpinValue(f_.SpinEdit2);
    // In the checking mode the true score replaces what was entered.
    if (f_.GetHiderOptions()->ScoringTypegrp->itemIndex() == 1 && g <= e.MaxGuesses) {
        TGuessRow truth = row;
        e.ScorePattern(e.Target, truth);
        if (truth.Bulls != row.Bulls || truth.Cows != row.Cows) {
            TMessageBoxes::MessageDlgPos(
                &f_, QStringLiteral("Oops - you made a scoring error, I'll correct it for you"),
                f_.MessagePosition(2));
        }
        row = truth;
        f_.ShowCurrentScore();
    }
}

void TGameControl::OKBtn2Click() {
    if (waiting_ != TWait::Score) return;
    const std::int32_t g = f_.Engine().GuessCount;
    f_.Tag = 1;
    QLabel* bulls = f_.BullsLabel(g);
    QLabel* cows = f_.CowsLabel(g);
    bulls->setText(QString::number(SpinValue(f_.SpinEdit1)));
    cows->setText(QString::number(SpinValue(f_.SpinEdit2)));
    bulls->adjustSize();
    cows->adjustSize();
    bulls->show();
    cows->show();
    f_.Board().DescribeRow(g);
    WakeWait();
}

void TGameControl::WaitForUserGuess() {
    TGameEngine& e = f_.Engine();
    const std::int32_t g = e.GuessCount;
    QLineEdit* box = f_.GuessEdit(g + 1);
    box->clear();
    box->show();
    box->setEnabled(true);
    f_.ScoreBtn->show();
    f_.InstLbl->setText(QStringLiteral("Select boxes and enter %1 digits to make your guess, then "
                                       "click 'Score this guess'  button"
                                       "              You have %2 guesses to find the secret "
                                       "number!")
                            .arg(e.PatternLength)
                            .arg(e.MaxGuesses));
    f_.InstLbl->show();
    const QRect button = DesignGeometry(f_.ScoreBtn);
    Place(f_.ScoreBtn, button.left(), DesignGeometry(box).top(), button.width(), button.height());
    box->setFocus();
    f_.Tag = -1;
    RunWait(TWait::Guess, [this] { return f_.Tag < 0; });
}

void TGameControl::ScoreBtnClick() {
    // Guess boxes stay enabled after a game; a guess counts only while one is
    // awaited, so GuessCount never passes the board's rows.
    if (waiting_ != TWait::Guess || f_.Tag >= 0) return;
    TGameEngine& e = f_.Engine();
    const std::int32_t g = e.GuessCount;
    const QString typed = f_.GuessEdit(g + 1)->text();
    const std::u16string_view s = StripTypedGuess(CodeUnits(typed));
    if (ReadTypedGuess(e, s, UserGuess)) {
        const std::int32_t found = FindCandidate(e, UserGuess);
        if (found < 0) {
            // The repeat rule changed since the table was built: the guess is
            // refused and the wait goes on.
            TMessageBoxes::ShowMessage(&f_, QStringLiteral("System error 2 - Email Dezuzez"));
            RefocusGuessBox();
            return;
        }
        e.GuessCount = g + 1;
        e.Guesses[g + 1].CandidateIndex = found;
        f_.Tag = 1;
        f_.ScoreBtn->hide();
        f_.LogProgress(
            QStringLiteral("User guess: ") +
            QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size())));
        WakeWait();
        return;
    }
    QString text =
        QStringLiteral("Enter %1 digits in boxes first \nthen click \"Score this guess\"\n")
            .arg(e.PatternLength);
    if (!f_.RepeatsAllowed())
        text += QStringLiteral("(Digits may NOT be repeated within your pattern)");
    TMessageBoxes::MessageDlgPos(&f_, text, f_.MessagePosition(20));
    RefocusGuessBox();
}

// After a refused guess the typing goes on in the guess box, whichever
// control the box's OK gave the focus back to ("Score this guess", when it
// was clicked).
void TGameControl::RefocusGuessBox() {
    if (waiting_ != TWait::Guess || f_.Tag >= 0) return;
    if (QLineEdit* box = f_.GuessEdit(f_.Engine().GuessCount + 1)) box->setFocus();
}

}  // namespace zembra::ui
