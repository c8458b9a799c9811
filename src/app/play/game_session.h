#pragma once
// TGameSession: the play of one game, from the Start button to the closing
// message, in every role: the Start steps and the end steps, Stop and the
// window's close, and the waits for the user's score or typed guess. The
// turns of each role, the thinking clock, the score corrections and the
// reviews are collaborators of their own; the window is reached only
// through its view (TGameView).
//
// A game runs inside StartBtnClick and returns only when it is over. While it
// waits for the user it runs the window's events in a nested event loop, so
// the window's other handlers (score entry, guess entry, Stop, close, the hint
// switch, resizing) run inside it and answer through the wait signal Tag and
// the engine's Outcome.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "play/computer_reasons.h"
#include "play/computer_seeks.h"
#include "play/game_view.h"
#include "play/guess_review.h"
#include "play/own_guesses.h"
#include "play/score_corrections.h"
#include "play/score_marks.h"
#include "play/thinking_clock.h"
#include "play/user_seeks.h"

class QEventLoop;

namespace zembra {
class TGameEngine;
}

namespace zembra::ui {

class TGameSession {
public:
    // The wait signal, with the design's numbers.
    enum class TTag : std::int32_t {
        GuessAwaited = -1,  // a typed guess is awaited
        NoAnswer = 0,       // a score is awaited, none given yet
        Answered = 1,
        Stop = 2,  // Stop, a close request, or a game solved by a correction
    };

    TGameSession(TGameEngine& engine, TGameView& view);
    TGameSession(const TGameSession&) = delete;
    TGameSession& operator=(const TGameSession&) = delete;

    // Plays one whole game; returns when it is over.
    void StartBtnClick();
    void StopBtnClick();
    // Examines the guess typed in row GuessCount + 1; acts only while a typed
    // guess is awaited.
    void ScoreBtnClick();
    // Takes the score in the score boxes; acts only while a score is awaited.
    void OKBtn2Click();
    // Takes (bulls, cows) as the awaited row's score, as the score boxes'
    // would be taken; acts only while a score is awaited.
    void AnswerScore(std::int32_t bulls, std::int32_t cows);
    // The window's close request: always allowed. During a game it ends the
    // current wait, closes the open dialog or message box, and lets the game
    // run its closing and end steps without waiting for OK.
    void FormCloseQuery(bool& canClose);

    // The waits, each running the window's events until it is answered,
    // stopped or the window closes.
    void WaitForUserScore();
    void WaitForUserGuess();
    // Ends the wait under way as stopped.
    void StopWait();

    TTag Tag() const { return tag_; }
    bool Playing() const { return playing_; }
    // The window has been closed during this game.
    bool Closing() const { return closing_; }
    bool ScoreAwaited() const { return waiting_ == TWait::Score; }
    // The user scores a pattern that stays secret: the game the score
    // corrections serve.
    bool SecretScoring() const;

    // The pause after each guess the computer scored itself; 500 ms unless
    // tests shorten it.
    void SetSelfScorePause(int milliseconds) { computer_.SelfScorePause = milliseconds; }

    // The counter of the thinking intervals; a box or dialog that waits for
    // the user holds it still.
    TThinkingClock& Clock() { return clock_; }

    // ---- Steps the turns share ----
    // The end steps of every game, and the same after a dialog before the
    // game was cancelled.
    void EndSteps();
    void AbandonStart();
    // The secret-pattern dialog: the accepted pattern becomes Target, shown
    // and logged; false (the start abandoned) when it was cancelled.
    bool TakeSecretPattern();
    // Shows Target in the secret box.
    void ShowSecret();
    // The two message boxes, the thinking clock held still while they wait.
    void ShowMessage(const QString& text);
    void MessageDlgPos(const QString& text, int offset);
    // A typed guess checked as the game checks one: its table entry and its
    // text without blanks, or nothing once the game's message has said why
    // it was refused.
    struct TTypedGuess {
        std::int32_t Index = -1;
        QString Text;
    };
    std::optional<TTypedGuess> CheckTypedGuess(const QString& typed);

private:
    enum class TWait { None, Score, Guess };

    // False when the candidate table did not fit in memory: the start is
    // then abandoned with a message.
    bool StartSteps();
    QString SecretText() const;
    // Runs the window's events until stillWaiting() turns false (or the
    // window closes).
    void RunWait(TWait kind, const std::function<bool()>& stillWaiting);
    // Ends the nested event loop so that the wait re-examines its signal.
    void WakeWait();
    // Gives the focus back to the box of the awaited guess.
    void RefocusGuessBox();
    bool GuessAwaited() const { return waiting_ == TWait::Guess && tag_ == TTag::GuessAwaited; }

    TGameEngine& engine_;
    TGameView& view_;
    TThinkingClock clock_;
    TTag tag_ = TTag::NoAnswer;
    TWait waiting_ = TWait::None;
    bool playing_ = false;
    bool closing_ = false;
    QEventLoop* waitLoop_ = nullptr;
    // A score given for the awaited row other than in the score boxes.
    std::optional<TEnteredScore> givenScore_;

    TComputerReasons reasons_;
    TScoreMarks marks_;
    TGuessReview guessReview_;
    TScoreCorrections corrections_;
    TOwnGuesses ownGuesses_;
    TComputerSeeks computer_;
    TUserSeeks user_;
};

}  // namespace zembra::ui
