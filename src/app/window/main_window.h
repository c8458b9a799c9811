#pragma once
// Tf, the main window "f": the settings, the Start and Stop buttons, the
// board panel with its score-entry panel, the two instruction banners, the
// hint panels and the bottom caption. It owns the engine and serves as its
// host, owns the guess board and the game session and serves as the
// session's view (main_window_view.cpp), and binds every control's event to
// its handler.

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "game/engine_host.h"
#include "game/game_engine.h"
#include "play/game_view.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace zembra::ui {

class TGameSession;
class TGetHiderOptions;
class TGuessBoard;
class TPatternDlg;
class TRadioGroup;

// The caption of the window.
inline constexpr const char* MainWindowCaption = "Zembra   V1.0";
// The bottom caption, and the web address a click on it opens.
inline constexpr const char* CopyrightLine =
    "Copyright \u00a9 2026 The Zembra developers   www.zembra.example";
inline constexpr const char* WebAddress = "https://www.zembra.example/";

class Tf;

// The wait signal of the game (TGameSession::TTag) read as the design's
// number: -1 a typed guess is awaited, 0 no answer yet, 1 answered, 2 stop.
class TTagReading {
public:
    explicit TTagReading(const Tf& window) : window_(window) {}
    // Implicit, so that the signal reads as the number it is.
    operator std::int32_t() const;

private:
    const Tf& window_;
};

class Tf : public QMainWindow, public TEngineHost, public TGameView {
    Q_OBJECT
public:
    explicit Tf(QWidget* parent = nullptr);
    ~Tf() override;

    TGameEngine& Engine() { return engine_; }
    TGuessBoard& Board() { return *board_; }
    const TGuessBoard& Board() const { return *board_; }
    TGameSession& Game() { return *game_; }
    const TGameSession& Game() const { return *game_; }

    // The two dialogs, created after the window (start-up order) and handed
    // over before the event loop runs.
    void SetDialogs(TPatternDlg* patternDlg, TGetHiderOptions* hiderOptions);
    TPatternDlg* PatternDlg() const { return patternDlg_; }
    TGetHiderOptions* GetHiderOptions() const { return hiderOptions_; }

    // ---- Controls on the window ----
    QLabel* InstLbl2 = nullptr;
    QLabel* InstLbl = nullptr;
    QFrame* Panel2 = nullptr;
    TRadioGroup* RoleBox = nullptr;
    QGroupBox* SecretBox = nullptr;
    QCheckBox* ShowPossibles = nullptr;
    QPushButton* StartBtn = nullptr;
    QPushButton* StopBtn = nullptr;
    QLabel* StaticText1 = nullptr;
    QFrame* Panel1 = nullptr;
    TRadioGroup* PegsGrp = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QCheckBox* RepeatsOK = nullptr;
    // ---- On Panel1 ----
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QFrame* OKPanel2 = nullptr;
    QPushButton* ScoreBtn = nullptr;
    QLineEdit* guess1 = nullptr;
    // ---- On OKPanel2 ----
    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QPushButton* OKBtn2 = nullptr;
    // ---- On Panel2 ----
    QLabel* Label8 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    // ---- In SecretBox ----
    QLineEdit* Edit1 = nullptr;
    // Where the focus rests while the computer thinks and the score panel is
    // hidden: a spot on the board with neither a name nor a Tab stop, so
    // that a screen reader has nothing to announce between one "Enter
    // score" and the next.
    QWidget* FocusPark = nullptr;
    // The board's note, above the guesses, that the review of a finished
    // game is under way; hidden otherwise.
    QProgressBar* ReviewProgress = nullptr;

    // The game's wait signal.
    const TTagReading Tag{*this};
    // Panel1's height as the latest resize left it, given back before each
    // board layout.
    std::int32_t SavedPanelHeight = 0;
    // Counts per second of the thinking-time counter (nanoseconds).
    std::int64_t TickFrequency = 1'000'000'000;

    // ---- Board operations (carried out by the guess board) ----
    void SetPatternLength(std::int32_t n) override;
    void ShowGuessInRow(const TPattern& pattern, std::int32_t k);
    void ShowCurrentGuess() override;
    void ShowOwnGuess() override;
    void ShowRowScore(std::int32_t k);
    void ShowCurrentScore() override;
    QLineEdit* GuessEdit(std::int32_t k) const;
    QLabel* BullsLabel(std::int32_t k) const;
    QLabel* CowsLabel(std::int32_t k) const;

    // Appends a line to the status log Memo3 while ShowPossibles is checked.
    void LogProgress(const QString& line) override;

    // Screen position of a placed message box: right of StartBtn by offset
    // design pixels, level with its top.
    QPoint MessagePosition(int offset) const;

    // ---- TEngineHost ----
    bool RepeatsAllowed() const override;
    bool HintsOn() const override;
    void ClearCandidateList() override;
    void AddCandidateLine(const std::string& line) override;
    void EndCandidateList() override;
    void AddStatusLine(const std::string& line) override;
    void SetBusyCursor(bool busy) override;
    void ShowMessage(const std::string& text) override;

    // ---- TGameView (main_window_view.cpp) ----
    std::int32_t RoleIndex() const override;
    std::int64_t TicksPerSecond() const override;
    bool AskScoringOptions() override;
    std::int32_t ScoringMode() const override;
    QString ScoringModeText(std::int32_t mode) const override;
    std::int32_t StrengthIndex() const override;
    QString StrengthText() const override;
    std::optional<TPattern> AskSecretPattern() override;
    void CloseSetupDialogs() override;
    QWidget* DialogParent() override;
    void ShowGameStarting() override;
    void HideRows(std::int32_t count) override;
    void ShowGameEnded() override;
    void ShowComputerSeeks(bool userScores) override;
    void ShowUserSeeks() override;
    void ShowSecret(const QString& text) override;
    void ClearLog() override;
    void ShowMessageBox(const QString& text) override;
    void MessageDlgPos(const QString& text, int offset) override;
    void ShowScore(std::int32_t k, std::int32_t bulls, std::int32_t cows) override;
    QString GuessText(std::int32_t k) const override;
    std::optional<QString> GuessToolTip(std::int32_t k) const override;
    std::uint64_t BoardEdition() const override;
    void ClearBoardMarks() override;
    void MarkSuspectScore(std::int32_t k, const QStringList& lines) override;
    void MarkPairScore(std::int32_t k, const QStringList& lines) override;
    void ShowGuessReview(std::int32_t k, const QStringList& lines, bool couldBeThePattern) override;
    void ShowGuessReason(std::int32_t k, const QStringList& lines) override;
    void ShowReviewProgress(std::int32_t done, std::int32_t total) override;
    void HideReviewProgress() override;
    TBoardPlace BesideRows(std::span<const std::int32_t> rows) const override;
    bool RowHolds(std::int32_t k, QPoint boardPos) const override;
    void WatchBoard(QObject* filter) override;
    QPoint FocusCentre() const override;
    void OpenScoreEntry(std::int32_t k) override;
    void FocusScoreEntry() override;
    void WatchScoreBoxes(QObject* filter) override;
    void CloseScoreEntry() override;
    TEnteredScore EnteredScore() const override;
    void OpenGuessEntry(std::int32_t k, const QString& instruction) override;
    QString TypedGuess(std::int32_t k) const override;
    void FocusGuessBox(std::int32_t k) override;
    void CloseGuessEntry() override;

public slots:
    void SizeGrpClick();
    void ShowPossiblesClick();
    void StaticText1Click();
    void StartBtnClick();
    void StopBtnClick();
    void ScoreBtnClick();
    void OKBtn2Click();

protected:
    void resizeEvent(QResizeEvent* event) override;              // FormResize
    void closeEvent(QCloseEvent* event) override;                // FormCloseQuery
    bool eventFilter(QObject* watched, QEvent* event) override;  // guess1KeyPress

private:
    // Builds every control of the window from its layout table
    // (main_window_layout.cpp) and binds the control pointers.
    void CreateControls();
    void ApplyTabOrder();
    void BindEvents();
    // Keeps StaticText1 docked at the bottom of the visible client area, over
    // its full width.
    void DockCaption();
    // Grows the scrolled client area to hold every control (an enlarged
    // Panel1 in a short window), keeping the caption below them.
    void FitScrollRange();
    QSize ViewportFor(QSize content) const;
    QSize ContentExtent() const;
    // Row k's guess box and score labels, in Panel1's coordinates.
    QRect RowBand(std::int32_t k) const;
    // "Enter score" describes the awaited guess of row k for screen readers:
    // `words` with the row's number and its guess for %1 and %2.
    void DescribeAwaitedGuess(std::int32_t k, const QString& words);

    void FormCreate();
    void FormResize();
    void FormCloseQuery(bool& canClose);
    // Enter in a guess box scores the guess and never reaches the box.
    bool guess1KeyPress(QObject* sender, int key);
    bool ScoreBoxKeyPress(int key);

    TGameEngine engine_;
    QScrollArea* scroll_ = nullptr;
    QWidget* client_ = nullptr;  // the teal client area inside scroll_
    std::unique_ptr<TGuessBoard> board_;
    std::unique_ptr<TGameSession> game_;
    TPatternDlg* patternDlg_ = nullptr;
    TGetHiderOptions* hiderOptions_ = nullptr;
    bool busyCursor_ = false;
    // The candidate lines of the elimination step under way. QPlainTextEdit
    // lays out and updates its view at every append, so a thousand lines
    // appended one by one take some forty times as long as the same lines
    // appended as one text, which leaves the same lines, view and cursor.
    // The engine ends every list of candidates with EndCandidateList, which
    // puts them into Memo2.
    QStringList pendingCandidateLines_;
};

}  // namespace zembra::ui
