#pragma once
// A scripted user for whole-game tests: answers the two dialogs, enters
// scores, types guesses and records every message box, from a short
// repeating timer that fires inside the game's own waits and modal loops.
// Message boxes are recorded through the boxes' test hook, or, with real
// boxes, opened for real and answered with OK like the dialogs.

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

#include "core/pattern.h"
#include "widgets/message_boxes.h"

namespace zembra::ui {

class Tf;

class TScriptedUser : public QObject {
    Q_OBJECT
public:
    enum class TBoxes { Hooked, Real };

    explicit TScriptedUser(Tf& f, TBoxes boxes = TBoxes::Hooked);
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
    // Types TypedGuesses from its first entry again.
    void RestartTyping() { nextGuess_ = 0; }
    // Once TypedGuesses has run out: type a guess that fits every score the
    // board shows (the first such pattern of the game's table).
    bool GuessFromBoard = false;
    // Real boxes only: answer them with OK (and record them) or leave them open.
    bool AnswerBoxes = true;
    // "Correct a score?": the line to correct (0 the likeliest), or -1 to
    // decline, which ends the game as it would end without the dialog.
    int CorrectionChoice = -1;
    int CorrectionDialogs = 0;  // "Correct a score?" dialogs answered
    // Runs on every tick before the default answers; return true to skip them.
    std::function<bool(TScriptedUser&)> Step;

    std::vector<TMessageRecord> Messages;
    int ScoreWaits = 0;  // score waits answered or met
    int GuessWaits = 0;  // guess waits met

    // The true score of a guess against a pattern text.
    std::pair<int, int> TrueScore(const TPattern& guess) const;
    QStringList MessageTexts() const;
    QStringList StatusLines() const;

    Tf& Window() { return f_; }

    // A pattern of the game's table that gives every guess on the board the
    // score its row shows.
    QString ConsistentGuess();

private:
    void Tick();
    bool AnswerBox(QWidget* modal);
    void TypeGuess(const QString& typed);

    Tf& f_;
    TBoxes boxes_;
    QTimer timer_;
    int nextGuess_ = 0;
    // ConsistentGuess's survivors and the rows already applied to them.
    std::vector<TPattern> survivors_;
    int rowsApplied_ = 0;
};

}  // namespace zembra::ui
