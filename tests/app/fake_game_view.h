#pragma once
// A view of the game session without a window: it answers the set-up
// dialogs as told, keeps what the session shows (log lines, message boxes
// and whether the thinking clock stood still while each was open, the
// entries opened, the end steps), and runs the test's answer to each wait
// from inside the wait's event loop.

#include <QThread>
#include <QTimer>
#include <functional>
#include <vector>

#include "game/game_engine.h"
#include "play/game_session.h"
#include "play/game_view.h"

namespace zembra::ui::testing {

class TFakeGameView : public TGameView {
public:
    struct TMessage {
        QString Text;
        int Offset = -1;  // -1 for the plain box
        bool ClockStill = false;
    };

    explicit TFakeGameView(TGameEngine& engine) : engine_(engine) {}

    // Set before the session exists: its clock is read in every box.
    TGameSession* Session = nullptr;

    // ---- What the test decides ----
    std::int32_t Role = 0;
    std::int32_t Mode = 2;
    bool OptionsAccepted = true;
    std::optional<TPattern> Secret;
    TEnteredScore Entered;
    QString Typed;
    // Run from the wait's event loop once each entry has opened.
    std::function<void()> OnScoreEntry;
    std::function<void()> OnGuessEntry;
    // Run inside the scoring-options dialog (a close request, say).
    std::function<void()> InOptions;

    // ---- What the session showed ----
    QStringList Log;
    std::vector<TMessage> Messages;
    int ScoreEntries = 0;
    int GuessEntries = 0;
    int Ends = 0;
    int SetupDialogsClosed = 0;
    QString SecretShown;

    std::int32_t RoleIndex() const override { return Role; }
    bool RepeatsAllowed() const override { return true; }
    std::int64_t TicksPerSecond() const override { return 1'000'000'000; }
    bool AskScoringOptions() override {
        if (InOptions) InOptions();
        return OptionsAccepted;
    }
    std::int32_t ScoringMode() const override { return Mode; }
    QString ScoringModeText(std::int32_t mode) const override {
        return QStringLiteral("mode %1").arg(mode);
    }
    std::int32_t StrengthIndex() const override { return 1; }
    QString StrengthText() const override { return QStringLiteral("Pretty smart"); }
    std::optional<TPattern> AskSecretPattern() override { return Secret; }
    void CloseSetupDialogs() override { ++SetupDialogsClosed; }
    QWidget* DialogParent() override { return nullptr; }

    void ShowGameStarting() override {}
    void SetPatternLength(std::int32_t n) override { engine_.ApplyPatternLength(n); }
    void HideRows(std::int32_t) override {}
    void ShowGameEnded() override { ++Ends; }
    void ShowComputerSeeks(bool) override {}
    void ShowUserSeeks() override {}
    void ShowSecret(const QString& text) override { SecretShown = text; }
    void SetBusyCursor(bool) override {}

    void ClearLog() override { Log.clear(); }
    void LogProgress(const QString& line) override { Log << line; }
    void ShowMessageBox(const QString& text) override { Keep(text, -1); }
    void MessageDlgPos(const QString& text, int offset) override { Keep(text, offset); }

    void ShowCurrentGuess() override {}
    void ShowOwnGuess() override {}
    void ShowCurrentScore() override {}
    void ShowScore(std::int32_t, std::int32_t, std::int32_t) override {}
    QString GuessText(std::int32_t) const override { return {}; }
    std::optional<QString> GuessToolTip(std::int32_t) const override { return QString(); }
    std::uint64_t BoardEdition() const override { return 0; }
    void ClearBoardMarks() override {}
    void MarkSuspectScore(std::int32_t, const QStringList&) override {}
    void MarkPairScore(std::int32_t, const QStringList&) override {}
    void ShowGuessReview(std::int32_t, const QStringList&, bool) override {}
    void ShowGuessReason(std::int32_t, const QStringList&) override {}
    void ShowReviewProgress(std::int32_t, std::int32_t) override {}
    void HideReviewProgress() override {}
    TBoardPlace BesideRows(std::span<const std::int32_t>) const override { return {}; }
    bool RowHolds(std::int32_t, QPoint) const override { return false; }
    void WatchBoard(QObject*) override {}
    QPoint FocusCentre() const override { return {}; }

    void OpenScoreEntry(std::int32_t) override {
        ++ScoreEntries;
        Answer(OnScoreEntry);
    }
    void FocusScoreEntry() override {}
    void WatchScoreBoxes(QObject*) override {}
    void CloseScoreEntry() override {}
    TEnteredScore EnteredScore() const override { return Entered; }

    void OpenGuessEntry(std::int32_t, const QString&) override {
        ++GuessEntries;
        Answer(OnGuessEntry);
    }
    QString TypedGuess(std::int32_t) const override { return Typed; }
    void FocusGuessBox(std::int32_t) override {}
    void CloseGuessEntry() override {}

private:
    // A box holds the clock still: two readings a millisecond apart agree.
    void Keep(const QString& text, int offset) {
        const std::int64_t before = Session->Clock().Now();
        QThread::msleep(1);
        Messages.push_back({text, offset, Session->Clock().Now() == before});
    }

    // The answer runs once the wait's loop runs, as a user's would.
    static void Answer(const std::function<void()>& answer) {
        if (answer) QTimer::singleShot(0, answer);
    }

    TGameEngine& engine_;
};

}  // namespace zembra::ui::testing
