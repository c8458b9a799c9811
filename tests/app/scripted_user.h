#pragma once
// A scripted user for whole-game tests: answers the two dialogs, enters
// scores, types guesses and records every message box, from a short
// repeating timer that fires inside the game's own waits and modal loops.

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

#include "message_boxes.h"
#include "pattern.h"

namespace zembra::ui {

class Tf;

class TScriptedUser : public QObject {
    Q_OBJECT
public:
    explicit TScriptedUser(Tf& f);
    ~TScriptedUser() override;

    // Scoring-options dialog: mode and strength items, or Cancel.
    int ScoringMode = 2;
    int Strength = 0;
    bool CancelOptions = false;
    // Secret-pattern dialog: the text typed, or Cancel.
    QString SecretText = QStringLiteral("1234");
    bool CancelSecret = false;

    // The score the user enters for the computer's guess in row `row`;
    // defaults to the true score against SecretText.
    std::function<std::pair<int, int>(const TPattern& guess, int row)> Scorer;
    // The guesses typed in the user-seeks games, in order (Enter ends each).
    QStringList TypedGuesses;
    // Runs on every tick before the default answers; return true to skip them.
    std::function<bool(TScriptedUser&)> Step;

    std::vector<TMessageRecord> Messages;
    int ScoreWaits = 0;   // score waits answered or met
    int GuessWaits = 0;   // guess waits met

    // The true score of a guess against a pattern text.
    std::pair<int, int> TrueScore(const TPattern& guess) const;
    QStringList MessageTexts() const;
    QStringList StatusLines() const;

    Tf& Window() { return f_; }

private:
    void Tick();

    Tf& f_;
    QTimer timer_;
    int nextGuess_ = 0;
};

}  // namespace zembra::ui
