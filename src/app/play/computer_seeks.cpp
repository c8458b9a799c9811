#include "play/computer_seeks.h"

#include <QCoreApplication>
#include <QThread>

#include "game/game_engine.h"
#include "play/computer_reasons.h"
#include "play/game_session.h"
#include "play/game_view.h"
#include "play/guess_review.h"
#include "play/score_corrections.h"
#include "play/score_marks.h"
#include "play/thinking_clock.h"
#include "widgets/memory_shortage.h"

namespace zembra::ui {

TComputerSeeks::TComputerSeeks(TGameSession& session, TGameEngine& engine, TGameView& view,
                               TThinkingClock& clock, TComputerReasons& reasons, TScoreMarks& marks,
                               TScoreCorrections& corrections, TGuessReview& review)
    : session_(session),
      engine_(engine),
      view_(view),
      clock_(clock),
      reasons_(reasons),
      marks_(marks),
      corrections_(corrections),
      review_(review) {}

bool TComputerSeeks::SetUp() {
    TGameEngine& e = engine_;
    if (session_.Closing() || !view_.AskScoringOptions()) {
        session_.AbandonStart();
        return false;
    }
    const int mode = view_.ScoringMode();
    view_.ShowComputerSeeks(mode != 2);
    view_.LogProgress(QStringLiteral("Computer will search for solution"));
    e.IQLevel = view_.StrengthIndex() + 1;
    AutoScore = 0;
    e.Remaining = e.CandidateCount;
    view_.LogProgress(view_.ScoringModeText(mode));
    view_.LogProgress(QStringLiteral("IQ Level:") + view_.StrengthText());
    if (mode == 0) {
        session_.ShowMessage(QStringLiteral(
            "You have chosen to keep to keep your number hidden.\n"
            "The computer will not assist you in entering score\n"
            "Any scoring input errors will prevent the program from finding the solution"));
        return true;
    }
    if (!session_.TakeSecretPattern()) return false;
    if (mode == 2) AutoScore = 1;
    return true;
}

void TComputerSeeks::ScoreGuess() {
    TGameEngine& e = engine_;
    if (AutoScore == 1) {
        e.ScorePattern(e.Target, e.Guesses[e.GuessCount]);
        view_.ShowCurrentScore();
        // Pacing the user can watch; the window is not serviced meanwhile.
        if (SelfScorePause > 0) QThread::msleep(static_cast<unsigned long>(SelfScorePause));
    } else {
        session_.WaitForUserScore();
    }
    reasons_.DescribeScore(AutoScore == 0);
}

void TComputerSeeks::Play() {
    if (!SetUp()) return;
    TGameEngine& e = engine_;
    // A Stop during a score wait leaves the row unscored: nothing is tested.
    // So does an earlier row corrected to every digit in place, which ends
    // the game solved at that row.
    auto stoppedInWait = [&] { return AutoScore == 0 && e.Outcome != goPlaying; };

    clock_.Start();
    e.ChooseFirstGuess();
    view_.ShowCurrentGuess();
    clock_.Stop();
    // The reasons are not the computer's thinking: outside the interval.
    reasons_.DescribeGuess();
    ScoreGuess();
    clock_.Start();
    if (!stoppedInWait() && e.Guesses[1].Bulls == e.PatternLength) e.Outcome = goSolved;
    view_.SetBusyCursor(true);

    while (e.Outcome == goPlaying) {
        e.ChooseNextGuess();
        clock_.Stop();
        // In secret mode the user may correct a score and play on.
        if (e.Outcome == goBadScoring && !corrections_.CorrectAfterContradiction()) break;
        view_.ShowCurrentGuess();
        reasons_.DescribeGuess();
        ScoreGuess();
        clock_.Start();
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
    if (e.Outcome == goBadScoring || e.Outcome == goOutOfGuesses) {
        // Without room for the review the closing message follows as without one.
        if (!marks_.Show()) session_.ShowMessage(NoMemoryForReview());
    }
    view_.SetBusyCursor(false);
    // The last interval, from the latest score to the closing message.
    clock_.Stop();
    // The user's own guesses are reviewed as in a Seeker game, the
    // computer's rated against perfect play beside their reasons.
    review_.ShowHider(
        reasons_.ScoredRows(), [this](std::int32_t k) { return reasons_.OwnGuess(k); },
        [this](std::int32_t k, const QStringList& lines) { reasons_.ShowRating(k, lines); });
    session_.MessageDlgPos(ClosingText(), 20);
    session_.EndSteps();
}

QString TComputerSeeks::ClosingText() const {
    const TGameEngine& e = engine_;
    switch (e.Outcome) {
        case goSolved: {
            const double seconds = clock_.Seconds(view_.TicksPerSecond());
            const std::int32_t moves =
                corrections_.SolvedRow() > 0 ? corrections_.SolvedRow() : e.GuessCount;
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
