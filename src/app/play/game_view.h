#pragma once
// TGameView: what the game session and its collaborators see of the window.
// The session shows its course, reads its settings and opens its entries
// only through this interface; the main window implements it, and the tests
// of the session put a fake in its place.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <span>

#include "core/pattern.h"
#include "dialogs/dialog_layout.h"

class QObject;
class QWidget;

namespace zembra::ui {

// The two counts of the score-entry boxes.
struct TEnteredScore {
    std::int32_t Bulls = 0;
    std::int32_t Cows = 0;
};

class TGameView {
public:
    virtual ~TGameView() = default;

    // ---- Settings ----
    // The role chosen in RoleBox: 0 Hider (the computer seeks), 1 Seeker, 2 Both.
    virtual std::int32_t RoleIndex() const = 0;
    virtual bool RepeatsAllowed() const = 0;
    // Counts per second of the thinking clock.
    virtual std::int64_t TicksPerSecond() const = 0;

    // ---- The set-up dialogs ----
    // The scoring-options dialog, shown modally: true when the user chose OK.
    virtual bool AskScoringOptions() = 0;
    // Its choices: the scoring mode (0 secret, 1 checked, 2 the computer
    // scores; -1 while the window has no such dialog), the mode's words, and
    // the strength (0 to 2) with its words.
    virtual std::int32_t ScoringMode() const = 0;
    virtual QString ScoringModeText(std::int32_t mode) const = 0;
    virtual std::int32_t StrengthIndex() const = 0;
    virtual QString StrengthText() const = 0;
    // The secret-pattern dialog, shown modally: the accepted pattern, or none
    // when the user cancelled.
    virtual std::optional<TPattern> AskSecretPattern() = 0;
    // Rejects whichever set-up dialog is open (a close request).
    virtual void CloseSetupDialogs() = 0;
    // The parent of the game's own dialogs and menus.
    virtual QWidget* DialogParent() = 0;

    // ---- The game's course ----
    // The Start steps on the window: the settings disabled, the board's
    // headings shown, the secret and "Score this guess" hidden.
    virtual void ShowGameStarting() = 0;
    virtual void SetPatternLength(std::int32_t n) = 0;
    // Hides rows 1 to count: their guess boxes and score labels.
    virtual void HideRows(std::int32_t count) = 0;
    // The end steps: the settings back, Stop hidden.
    virtual void ShowGameEnded() = 0;
    // The branch's banners and Stop: the scoring banner only where the user
    // scores (`userScores`).
    virtual void ShowComputerSeeks(bool userScores) = 0;
    virtual void ShowUserSeeks() = 0;
    virtual void ShowSecret(const QString& text) = 0;
    virtual void SetBusyCursor(bool busy) = 0;

    // ---- Status log and message boxes ----
    virtual void ClearLog() = 0;
    // A line of the status log, while hints are shown.
    virtual void LogProgress(const QString& line) = 0;
    // The plain box centred on the screen, and the box placed right of
    // StartBtn by `offset` design pixels.
    virtual void ShowMessageBox(const QString& text) = 0;
    virtual void MessageDlgPos(const QString& text, int offset) = 0;

    // ---- The board ----
    virtual void ShowCurrentGuess() = 0;
    // The latest row's guess, which is the user's own: shown in its box,
    // told in the status log and, while its score is awaited, by the score
    // entry's words.
    virtual void ShowOwnGuess() = 0;
    virtual void ShowCurrentScore() = 0;
    // Row k's score labels showing (bulls, cows), and the row's words for
    // screen readers naming them.
    virtual void ShowScore(std::int32_t k, std::int32_t bulls, std::int32_t cows) = 0;
    // The text of row k's guess box, and its tooltip (none without a row k).
    virtual QString GuessText(std::int32_t k) const = 0;
    virtual std::optional<QString> GuessToolTip(std::int32_t k) const = 0;
    // Grows by one at every rebuild of the board's rows: words worked out
    // for the rows of one edition belong to no other.
    virtual std::uint64_t BoardEdition() const = 0;
    virtual void ClearBoardMarks() = 0;
    virtual void MarkSuspectScore(std::int32_t k, const QStringList& lines) = 0;
    virtual void MarkPairScore(std::int32_t k, const QStringList& lines) = 0;
    virtual void ShowGuessReview(std::int32_t k, const QStringList& lines,
                                 bool couldBeThePattern) = 0;
    virtual void ShowGuessReason(std::int32_t k, const QStringList& lines) = 0;
    // The board's note that the review is under way: `done` of `total`
    // guesses rated so far. Hidden again by HideReviewProgress and by every
    // rebuild of the board's rows.
    virtual void ShowReviewProgress(std::int32_t done, std::int32_t total) = 0;
    virtual void HideReviewProgress() = 0;
    // The place of a dialog beside the board, clear of `rows`.
    virtual TBoardPlace BesideRows(std::span<const std::int32_t> rows) const = 0;
    // True when boardPos (the board panel's coordinates) lies level with row k.
    virtual bool RowHolds(std::int32_t k, QPoint boardPos) const = 0;
    // Routes the board panel's events through `filter` first.
    virtual void WatchBoard(QObject* filter) = 0;
    // The centre of the focused control on the screen, or the mouse's place.
    virtual QPoint FocusCentre() const = 0;

    // ---- Score entry ----
    // The score panel over row k, both boxes at 0 and named for the row.
    virtual void OpenScoreEntry(std::int32_t k) = 0;
    virtual void FocusScoreEntry() = 0;
    // Routes the score boxes' events through `filter` first.
    virtual void WatchScoreBoxes(QObject* filter) = 0;
    virtual void CloseScoreEntry() = 0;
    virtual TEnteredScore EnteredScore() const = 0;

    // ---- Guess entry ----
    // Row k's guess box empty, enabled and focused, "Score this guess"
    // beside it and `instruction` in the banner above the board.
    virtual void OpenGuessEntry(std::int32_t k, const QString& instruction) = 0;
    virtual QString TypedGuess(std::int32_t k) const = 0;
    virtual void FocusGuessBox(std::int32_t k) = 0;
    virtual void CloseGuessEntry() = 0;
};

}  // namespace zembra::ui
