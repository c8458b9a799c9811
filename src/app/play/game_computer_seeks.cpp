// The computer-seeks game: the computer finds the pattern the user keeps.

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

#include "dialogs/hider_options_dialog.h"
#include "dialogs/pattern_dialog.h"
#include "play/game_control.h"
#include "widgets/message_boxes.h"
#include "widgets/radio_group.h"
#include "window/main_window.h"

namespace zembra::ui {

// Dialogs and the first lines of the status log; false when a dialog was
// cancelled (the start is then abandoned).
bool TGameControl::SetUpComputerSeeks() {
    TGameEngine& e = f_.Engine();
    TGetHiderOptions& options = *f_.GetHiderOptions();
    if (closing_ || options.ShowModal() != 1) {
        AbandonStart();
        return false;
    }
    const int mode = options.ScoringTypegrp->itemIndex();
    f_.InstLbl2->setVisible(mode != 2);
    f_.LogProgress(QStringLiteral("Computer will search for solution"));
    f_.InstLbl->hide();
    f_.StopBtn->show();
    e.IQLevel = options.Smartbox->itemIndex() + 1;
    AutoScore = 0;
    e.Remaining = e.CandidateCount;
    f_.LogProgress(options.ScoringTypegrp->itemText(mode));
    f_.LogProgress(QStringLiteral("IQ Level:") +
                   options.Smartbox->itemText(options.Smartbox->itemIndex()));
    if (mode == 0) {
        f_.ShowMessage(
            "You have chosen to keep to keep your number hidden.\n"
            "The computer will not assist you in entering score\n"
            "Any scoring input errors will prevent the program from finding the solution");
        return true;
    }
    TPatternDlg& dialog = *f_.PatternDlg();
    if (closing_ || dialog.ShowModal() != 1) {
        AbandonStart();
        return false;
    }
    if (mode == 2) AutoScore = 1;
    e.Target = dialog.Pattern;
    ShowSecret();
    f_.LogProgress(QStringLiteral("Target pattern:") + f_.Edit1->text());
    return true;
}

void TGameControl::ScoreComputerGuess() {
    TGameEngine& e = f_.Engine();
    if (AutoScore == 1) {
        e.ScorePattern(e.Target, e.Guesses[e.GuessCount]);
        f_.ShowCurrentScore();
        // Pacing the user can watch; the window is not serviced meanwhile.
        if (selfScorePause_ > 0) QThread::msleep(static_cast<unsigned long>(selfScorePause_));
    } else {
        WaitForUserScore();
    }
    DescribeComputerScore();
}

void TGameControl::PlayComputerSeeks() {
    if (!SetUpComputerSeeks()) return;
    TGameEngine& e = f_.Engine();
    // A Stop during a score wait leaves the row unscored: nothing is tested.
    // So does an earlier row corrected to every digit in place, which ends
    // the game solved at that row.
    auto stoppedInWait = [&] { return AutoScore == 0 && e.Outcome != goPlaying; };

    MarkStart = Counter();
    e.ChooseFirstGuess();
    f_.ShowCurrentGuess();
    MarkStop = Counter();
    ThinkTicks += MarkStop - MarkStart;
    // The reasons are not the computer's thinking: outside the interval.
    DescribeComputerGuess();
    ScoreComputerGuess();
    MarkStart = Counter();
    if (!stoppedInWait() && e.Guesses[1].Bulls == e.PatternLength) e.Outcome = goSolved;
    f_.SetBusyCursor(true);

    while (e.Outcome == goPlaying) {
        e.ChooseNextGuess();
        MarkStop = Counter();
        ThinkTicks += MarkStop - MarkStart;
        // In secret mode the user may correct a score and play on.
        if (e.Outcome == goBadScoring && !CorrectAfterContradiction()) break;
        f_.ShowCurrentGuess();
        DescribeComputerGuess();
        ScoreComputerGuess();
        MarkStart = Counter();
        if (!stoppedInWait()) {
            if (e.Guesses[e.GuessCount].Bulls == e.PatternLength) {
                e.Outcome = goSolved;
            } else if (e.GuessCount >= e.MaxGuesses) {
                e.Outcome = goOutOfGuesses;
            }
        }
        // A Stop or close handled here comes after this turn's result: a game
        // already solved or out of guesses keeps it.
        const TGameOutcome decided = e.Outcome;
        QCoreApplication::processEvents();
        if (decided != goPlaying) e.Outcome = decided;
    }

    // The user has acknowledged "No eligle patterns left" by now. Guesses
    // that ran out may hide contradicting scores too: the weak rule of level
    // 1 keeps patterns that the exact scores rule out.
    if (e.Outcome == goBadScoring || e.Outcome == goOutOfGuesses) ShowScoreReview();
    f_.SetBusyCursor(false);
    MarkStop = Counter();
    TMessageBoxes::MessageDlgPos(&f_, ComputerClosingText(), f_.MessagePosition(20));
    EndSteps();
}

QString TGameControl::ComputerClosingText() const {
    const TGameEngine& e = f_.Engine();
    switch (e.Outcome) {
        case goSolved: {
            const double seconds = static_cast<double>(ThinkTicks + MarkStop - MarkStart) /
                                   static_cast<double>(f_.TickFrequency);
            const std::int32_t moves = solvedRow_ > 0 ? solvedRow_ : e.GuessCount;
            return QStringLiteral("Solved it , I win in %1 moves! \n").arg(moves) +
                   QString::asprintf("Time= %6.1f seconds", seconds);
        }
        case goOutOfGuesses:
            return QStringLiteral("Too many guesses, you win");
        case goStopped:
            return QStringLiteral("You stopped me, I win!");
        case goBadScoring:
            return QStringLiteral("You scored incorrectly, I win!");
        default:
            return {};
    }
}

}  // namespace zembra::ui
