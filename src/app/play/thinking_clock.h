#pragma once
// The counter that times the computer's thinking: nanoseconds since its
// first reading, standing still while a message box or dialog waits for the
// user. The game's thinking intervals are differences of its readings, so
// the time spent reading a box is never counted, inside an interval or out,
// and no interval is ever negative.

#include <QElapsedTimer>
#include <cstdint>

namespace zembra::ui {

class TThinkingClock {
public:
    TThinkingClock();

    // The counter now; never less than an earlier reading.
    std::int64_t Now() const;

    // Holds the counter still while it lives: a box or dialog that waits
    // for the user. Pauses may nest; the outermost one counts.
    class TPause {
    public:
        explicit TPause(TThinkingClock& clock);
        ~TPause();
        TPause(const TPause&) = delete;
        TPause& operator=(const TPause&) = delete;

    private:
        TThinkingClock& clock_;
    };

private:
    QElapsedTimer elapsed_;
    // Nanoseconds of the ended pauses; the start of the open one.
    std::int64_t paused_ = 0;
    std::int64_t pauseStart_ = 0;
    int pauses_ = 0;
};

}  // namespace zembra::ui
