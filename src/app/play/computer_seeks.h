#pragma once
// TComputerSeeks: the Hider game, in which the computer finds the pattern
// the user keeps: the scoring-options and secret dialogs, the turns (each
// guess chosen as timed thinking, shown with its reason, and scored by the
// computer or the user), a correction after no pattern is left, the review
// of the scores, the review of the user's own guesses among the computer's,
// and the closing message.

#include <QString>
#include <cstdint>

namespace zembra {
class TGameEngine;
}

namespace zembra::ui {

class TComputerReasons;
class TGameSession;
class TGameView;
class TGuessReview;
class TScoreCorrections;
class TScoreMarks;
class TThinkingClock;

class TComputerSeeks {
public:
    TComputerSeeks(TGameSession& session, TGameEngine& engine, TGameView& view,
                   TThinkingClock& clock, TComputerReasons& reasons, TScoreMarks& marks,
                   TScoreCorrections& corrections, TGuessReview& review);

    // Plays the branch from its dialogs to the end steps.
    void Play();

    std::uint8_t AutoScore = 0;  // 1 when the computer scores its own guesses
    // The pause in milliseconds after each guess the computer scored itself.
    int SelfScorePause = 500;

private:
    // Dialogs and the first lines of the status log; false when a dialog was
    // cancelled (the start is then abandoned).
    bool SetUp();
    void ScoreGuess();
    QString ClosingText() const;

    TGameSession& session_;
    TGameEngine& engine_;
    TGameView& view_;
    TThinkingClock& clock_;
    TComputerReasons& reasons_;
    TScoreMarks& marks_;
    TScoreCorrections& corrections_;
    TGuessReview& review_;
};

}  // namespace zembra::ui
