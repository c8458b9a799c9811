/*
 * Runs a game in which the user guesses and the program scores. SetUp settles the target, drawn at
 * random or taken from the session, and Play then repeats waiting, scoring and eliminating
 * candidates until Outcome is no longer goPlaying. The review, the closing message and the secret
 * follow in that order.
 */
#include "play/user_seeks.h"

#include "core/random.h"
#include "game/game_engine.h"
#include "play/game_session.h"
#include "play/game_view.h"
#include "play/guess_review.h"

namespace zembra::ui {

TUserSeeks::TUserSeeks(TGameSession& session, TGameEngine& engine, TGameView& view,
                       TGuessReview& review)
    : session_(session), engine_(engine), view_(view), review_(review) {}

bool TUserSeeks::SetUp() {
    TGameEngine& e = engine_;
    view_.ShowUserSeeks();
    e.IQLevel = 0;
    if (view_.RoleIndex() == 1) {
        view_.LogProgress(QStringLiteral("User will search for unknown solution"));
        e.Target = e.Candidates[static_cast<std::size_t>(Random(e.TableSize))].Digits;
        return true;
    }
    view_.LogProgress(QStringLiteral("User will search for known solution"));
    return session_.TakeSecretPattern();
}

void TUserSeeks::Play() {
    // Without a target there is no game: neither the closing message nor EndSteps is reached.
    if (!SetUp()) return;
    TGameEngine& e = engine_;
    while (e.Outcome == goPlaying) {
        session_.WaitForUserGuess();
        // Giving up leaves before the scoring, so no score is worked out for that wait.
        if (e.Outcome == goStopped) break;
        TGuessRow& row = e.Guesses[e.GuessCount];
        e.ScorePattern(e.Target, row);
        view_.ShowCurrentScore();
        // A Stop handled while the score is shown does not cancel its result.
        if (row.Bulls == e.PatternLength) e.Outcome = goSolved;
        // A right guess in the last row still wins: with 10 guesses allowed, solving at guess 10
        // keeps goSolved.
        if (e.GuessCount >= e.MaxGuesses && e.Outcome != goSolved) e.Outcome = goOutOfGuesses;
        e.EliminateCandidates();
    }
    review_.Show();
    session_.MessageDlgPos(ClosingText(), 20);
    if (e.IsValidPattern(e.Target)) session_.ShowSecret();
    session_.EndSteps();
}

QString TUserSeeks::ClosingText() const {
    const TGameEngine& e = engine_;
    switch (e.Outcome) {
        case goSolved:
            return QStringLiteral("You solved it in %1 guesses, you win!").arg(e.GuessCount);
        case goOutOfGuesses:
            return QStringLiteral("Too many guesses, I win!");
        case goStopped:
            return QStringLiteral("You gave up, I win!");
        default:
            return {};
    }
}

}  // namespace zembra::ui
