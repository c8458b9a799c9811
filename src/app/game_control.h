#pragma once
// The play of one game, from the Start button to the closing message, in
// every role: the Start steps, the computer-seeks and user-seeks branches,
// the waits for the user's score or guess, Stop and close.

#include <QObject>
#include <cstdint>

#include "pattern.h"

class QEventLoop;

namespace zembra::ui {

class Tf;

class TGameControl : public QObject {
    Q_OBJECT
public:
    explicit TGameControl(Tf& window);
    ~TGameControl() override;

    // Plays one whole game; returns when it is over.
    void StartBtnClick();
    void StopBtnClick();
    void ScoreBtnClick();
    void OKBtn2Click();
    // The window's close request: always allowed; ends a running game.
    void FormCloseQuery(bool& canClose);

    void WaitForUserScore();
    void WaitForUserGuess();

    bool Playing() const { return playing_; }

    // The pause after each guess the computer scored itself (500 ms; tests
    // shorten it).
    void SetSelfScorePause(int milliseconds) { selfScorePause_ = milliseconds; }

    // Thinking-time bookkeeping of the current computer-seeks game.
    std::uint8_t AutoScore = 0;
    std::int64_t ThinkTicks = 0;
    std::int64_t MarkStart = 0;
    std::int64_t MarkStop = 0;
    TPattern UserGuess{};

private:
    Tf& f_;
    bool playing_ = false;
    int selfScorePause_ = 500;
    QEventLoop* wait_ = nullptr;
};

}  // namespace zembra::ui
