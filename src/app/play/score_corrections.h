#pragma once
// TScoreCorrections: correcting the user's scores in a Hider game in which
// the pattern stays secret. Once no pattern is left, the "Correct a score?"
// dialog; while the game waits for a score, "Correct this score..." on a
// scored row's context menu (a right click on the row, or the Menu key or
// Shift+F10 for every scored row), and the row's own dialog.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/score_change.h"

class QDialog;

namespace zembra {
class TGameEngine;
struct TScoreCorrection;
}  // namespace zembra

namespace zembra::ui {

class TComputerReasons;
class TGameSession;
class TGameView;
class TThinkingClock;

class TScoreCorrections : public QObject {
    Q_OBJECT
public:
    // Watches the board panel for its context menu from here on.
    TScoreCorrections(TGameSession& session, TGameEngine& engine, TGameView& view,
                      TThinkingClock& clock, TComputerReasons& reasons);

    // A new game: no row has been shown to hold the secret.
    void Reset() { solvedRow_ = 0; }
    // After no pattern is left: true when a correction was made and the next
    // guess chosen (timed as thinking).
    bool CorrectAfterContradiction();
    // During a score wait: a new score for row k.
    void CorrectRow(std::int32_t k);
    // Rejects the open correction dialog (a close request).
    void CloseDialog();
    // The row a correction showed to hold the secret; 0 while none did.
    std::int32_t SolvedRow() const { return solvedRow_; }
    // The keyboard's menu on "Enter score" offers, after the corrections,
    // the awaited row's own guess: `use` opens its dialog.
    void OfferOwnGuessToo(std::function<void()> use) { ownGuess_ = std::move(use); }

protected:
    // The board panel's context menu and Shift+F10.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The correction menu: the row at boardPos (the board panel's
    // coordinates) only, or every scored row and then the awaited row's own
    // guess; false when there is none to offer.
    bool OfferCorrections(bool atRow, QPoint boardPos, QPoint globalPos);
    void ShowCorrectedScores(std::span<const TScoreChange> changes);
    QString CorrectionLogLine(std::span<const TScoreChange> changes) const;
    // The "Correct a score?" dialog over the corrections: the chosen one's
    // index, or -1 when declined.
    int ChooseCorrection(const std::vector<TScoreCorrection>& corrections);
    // A correction that gives `row` every digit in place: the game solved
    // there, the changes on the board and in the engine's rows, no rebuild.
    void SolveAtCorrectedRow(std::span<const TScoreChange> changes, std::int32_t row,
                             const QString& line);
    // Corrects the engine's rows, then the board, the log and the rows'
    // reasons follow; false when the engine refused it (nothing changed).
    bool ApplyCorrection(std::span<const TScoreChange> changes, std::int32_t fits,
                         const QString& line);

    TGameSession& session_;
    TGameEngine& engine_;
    TGameView& view_;
    TThinkingClock& clock_;
    TComputerReasons& reasons_;
    // The open correction dialog, which a close request closes.
    QPointer<QDialog> dialog_;
    std::int32_t solvedRow_ = 0;
    std::function<void()> ownGuess_;
};

}  // namespace zembra::ui
