// The user-seeks games: Seeker (the computer draws the secret) and Both (the
// user chooses it, then looks for it).

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/random.h"
#include "game_control.h"
#include "main_window.h"
#include "message_boxes.h"
#include "pattern_dialog.h"
#include "radio_group.h"

namespace zembra::ui {

// Settles Target before the first guess. False means AbandonStart has already run, so the caller
// must return without playing or calling EndSteps.
bool TGameControl::SetUpUserSeeks() {
    TGameEngine& e = f_.Engine();
    f_.InstLbl2->hide();
    f_.InstLbl->show();
    f_.StopBtn->show();
    e.IQLevel = 0;
    if (f_.RoleBox->itemIndex() == 1) {
        f_.LogProgress(QStringLiteral("User will search for unknown solution"));
        e.Target = e.Candidates[static_cast<std::size_t>(Random(e.TableSize))].Digits;
        return true;
    }
    f_.LogProgress(QStringLiteral("User will search for known solution"));
    TPatternDlg& dialog = *f_.PatternDlg();
    // closing_ is tested first, so a window already closing opens no dialog; any result but 1
    // abandons the start.
    if (closing_ || dialog.ShowModal() != 1) {
        AbandonStart();
        return false;
    }
    e.Target = dialog.Pattern;
    ShowSecret();
    f_.LogProgress(QStringLiteral("Target pattern:") + f_.Edit1->text());
    return true;
}

void TGameControl::PlayUserSeeks() {
    if (!SetUpUserSeeks()) return;
    TGameEngine& e = f_.Engine();
    while (e.Outcome == goPlaying) {
        WaitForUserGuess();
        // A game stopped during the wait has no new guess to score, so the loop ends before a row
        // is touched.
        if (e.Outcome == goStopped) break;
        TGuessRow& row = e.Guesses[e.GuessCount];
        e.ScorePattern(e.Target, row);
        f_.ShowCurrentScore();
        // A Stop handled while the score is shown does not cancel its result.
        if (row.Bulls == e.PatternLength) e.Outcome = goSolved;
        // The right pattern on the last guess still wins: with MaxGuesses 10, a correct tenth
        // guess stays goSolved, a wrong one becomes goOutOfGuesses, even if Stop came while its
        // score was shown.
        if (e.GuessCount >= e.MaxGuesses && e.Outcome != goSolved) e.Outcome = goOutOfGuesses;
        e.EliminateCandidates();
    }
    ShowGuessReview();
    TMessageBoxes::MessageDlgPos(&f_, UserClosingText(), f_.MessagePosition(20));
    // The secret goes up only after the closing message returns, and only if Target holds a valid
    // pattern.
    if (e.IsValidPattern(e.Target)) {
        ShowSecret();
    }
    EndSteps();
}

QString TGameControl::UserClosingText() const {
    const TGameEngine& e = f_.Engine();
    switch (e.Outcome) {
        case goSolved:
            return QStringLiteral("You solved it in %1 guesses, you win!").arg(e.GuessCount);
        case goOutOfGuesses:
            return QStringLiteral("Too many guesses, I win!");
        case goStopped:
            return QStringLiteral("You gave up, I win!");
        // PlayUserSeeks asks for this text after its loop, which goPlaying cannot leave.
        default:
            return {};
    }
}

}  // namespace zembra::ui
