#pragma once
// The play of one game, from the Start button to the closing message, in
// every role: the Start steps, the computer-seeks branch (the computer finds
// the user's pattern) and the user-seeks branches (Seeker and Both), the
// waits for the user's score or typed guess, Stop and the window's close.
//
// A game runs inside StartBtnClick and returns only when it is over. While it
// waits for the user it runs the window's events in a nested event loop, so
// the other handlers (score entry, guess entry, Stop, close, the hint switch,
// resizing) run inside it and answer through the window's wait signal Tag and
// the engine's Outcome.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/pattern.h"
#include "core/score_change.h"
#include "reviews/guess_reason.h"
#include "thinking_clock.h"

class QDialog;
class QEventLoop;
class QSpinBox;

namespace zembra {
struct TScoreCorrection;
}

namespace zembra::ui {

class Tf;
class TGuessReviewJob;

class TGameControl : public QObject {
    Q_OBJECT
public:
    explicit TGameControl(Tf& window);
    ~TGameControl() override;

    // Plays one whole game; returns when it is over.
    void StartBtnClick();
    void StopBtnClick();
    // Examines the guess typed in row GuessCount + 1; acts only while a typed
    // guess is awaited.
    void ScoreBtnClick();
    // Takes the score in the two spin edits; acts only while a score is awaited.
    void OKBtn2Click();
    // The window's close request: always allowed. During a game it ends the
    // current wait, closes the open dialog or message box, and lets the game
    // run its closing and end steps without waiting for OK.
    void FormCloseQuery(bool& canClose);

    void WaitForUserScore();
    void WaitForUserGuess();

    bool Playing() const { return playing_; }
    bool ScoreAwaited() const { return waiting_ == TWait::Score; }

    // The pause after each guess the computer scored itself; 500 ms unless
    // tests shorten it.
    void SetSelfScorePause(int milliseconds) { selfScorePause_ = milliseconds; }
    int SelfScorePause() const { return selfScorePause_; }

    // The whole number a spin edit shows, or 0 when its text holds none (an
    // emptied box, a lone sign), kept within the box's range.
    static int SpinValue(const QSpinBox* spin);

    // The counter of the thinking intervals; a box or dialog that waits for
    // the user holds it still (TThinkingClock::TPause).
    TThinkingClock& Clock() { return clock_; }

    std::uint8_t AutoScore = 0;  // 1 when the computer scores its own guesses
    std::int64_t ThinkTicks = 0;
    std::int64_t MarkStart = 0;
    std::int64_t MarkStop = 0;
    TPattern UserGuess{};

protected:
    // The context menu of the board's scored rows (game_score_corrections.cpp).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class TWait { None, Score, Guess };

    // False when the candidate table did not fit in memory: the start is
    // then abandoned with a message.
    bool StartSteps();
    void EndSteps();
    void AbandonStart();
    void PlayComputerSeeks();
    bool SetUpComputerSeeks();
    void ScoreComputerGuess();
    void PlayUserSeeks();
    bool SetUpUserSeeks();
    QString ComputerClosingText() const;
    // When no pattern fits every score given: marks the rows that, wrongly
    // scored, would explain it and logs the review (game_score_review.cpp).
    void ShowScoreReview();
    QString UserClosingText() const;
    // The review of the user's guesses after a Seeker or Both game; the
    // computer's reason for its latest guess, and what the guess's score
    // left (game_guess_review.cpp).
    void ShowGuessReview();
    void DescribeComputerGuess();
    void DescribeComputerScore();
    // Every computer row's reason and score line again, from the rows as
    // they stand: after a score was corrected.
    void RedescribeComputerRows();
    // Corrections of the user's scores while the pattern stays secret
    // (game_score_corrections.cpp). After no pattern is left: the "Correct a
    // score?" dialog; true when a correction was made and the next guess
    // chosen. During a score wait: a new score for row k.
    bool CorrectAfterContradiction();
    void CorrectRow(std::int32_t k);
    // The correction menu: the row at panelPos (Panel1's coordinates) only,
    // or every scored row; false when there is none to offer.
    bool OfferCorrections(bool atRow, QPoint panelPos, QPoint globalPos);
    bool SecretScoring() const;
    void ShowCorrectedScores(std::span<const TScoreChange> changes);
    QString CorrectionLogLine(std::span<const TScoreChange> changes) const;
    // The "Correct a score?" dialog over the corrections: the chosen one's
    // index, or -1 when declined.
    int ChooseCorrection(const std::vector<TScoreCorrection>& corrections);
    // A correction that gives `row` every digit in place: the game solved
    // there, the changes on the board and in the engine's rows, no rebuild.
    void SolveAtCorrectedRow(std::span<const TScoreChange> changes, std::int32_t row,
                             const QString& line);

    // Runs the window's events until stillWaiting() turns false (or the window
    // closes).
    void RunWait(TWait kind, const std::function<bool()>& stillWaiting);
    // Ends the nested event loop so that the wait re-examines its signal.
    void WakeWait();
    // Gives the focus back to the box of the awaited guess.
    void RefocusGuessBox();
    // Shows Target in SecretBox.
    void ShowSecret();
    std::int64_t Counter() const { return clock_.Now(); }

    Tf& f_;
    TThinkingClock clock_;
    bool playing_ = false;
    bool closing_ = false;
    int selfScorePause_ = 500;
    TWait waiting_ = TWait::None;
    QEventLoop* waitLoop_ = nullptr;
    TGuessReviewJob* guessReview_ = nullptr;  // a child of this object
    // The open correction dialog, which a close request closes.
    QPointer<QDialog> correctionDialog_;
    // The row a correction showed to hold the secret; 0 while none did.
    std::int32_t solvedRow_ = 0;
    // The rule that chose each computer guess, by row.
    std::array<TGuessRule, BoardRowCount + 1> rowRules_{};
};

}  // namespace zembra::ui
