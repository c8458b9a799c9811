#pragma once
// TUserSeeks: the games in which the user seeks, Seeker (the computer draws
// the secret) and Both (the user chooses it, then looks for it): the typed
// guesses scored against the secret, the review of the guesses, the closing
// message and the secret shown.

#include <QString>

namespace zembra {
class TGameEngine;
}

namespace zembra::ui {

class TGameSession;
class TGameView;
class TGuessReview;

class TUserSeeks {
public:
    TUserSeeks(TGameSession& session, TGameEngine& engine, TGameView& view, TGuessReview& review);

    // Plays the branch from its set-up to the end steps.
    void Play();

private:
    // The secret drawn or chosen; false when the secret-pattern dialog was
    // cancelled (the start is then abandoned).
    bool SetUp();
    QString ClosingText() const;

    TGameSession& session_;
    TGameEngine& engine_;
    TGameView& view_;
    TGuessReview& review_;
};

}  // namespace zembra::ui
