#pragma once
// TThinkingClock: the game's timing of the computer's thinking. Its counter
// runs in nanoseconds since its first reading and stands still while a
// message box or dialog waits for the user; the game's thinking intervals
// are differences of its readings (MarkStart to MarkStop, summed in
// ThinkTicks), so the time spent reading a box is never counted, inside an
// interval or out, and no interval is ever negative.

#include <QElapsedTimer>
#include <cstdint>
#include <functional>

namespace zembra::ui {

class TThinkingClock {
public:
    // Nanoseconds of a source that never runs backwards.
    using TSource = std::function<std::int64_t()>;

    // Counts the time of a QElapsedTimer, or that of `source`.
    TThinkingClock();
    explicit TThinkingClock(TSource source);
    TThinkingClock(const TThinkingClock&) = delete;
    TThinkingClock& operator=(const TThinkingClock&) = delete;

    // The counter now; never less than an earlier reading.
    std::int64_t Now() const;

    // The design's timing fields: the sum of the ended intervals, and the
    // readings at the latest interval's start and stop.
    std::int64_t ThinkTicks = 0;
    std::int64_t MarkStart = 0;
    std::int64_t MarkStop = 0;

    // A new game: no thinking counted yet.
    void Reset() { ThinkTicks = 0; }
    // An interval of thinking starts; it ends at Stop, which adds it to
    // ThinkTicks.
    void Start() { MarkStart = Now(); }
    void Stop();
    // ThinkTicks in seconds.
    double Seconds(std::int64_t ticksPerSecond) const;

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

    // Runs `show` (a box or dialog) with the counter held still; its result.
    template <typename F>
    decltype(auto) WhilePaused(F&& show) {
        const TPause reading(*this);
        return show();
    }

private:
    QElapsedTimer elapsed_;
    TSource source_;
    // Nanoseconds of the ended pauses; the start of the open one.
    std::int64_t paused_ = 0;
    std::int64_t pauseStart_ = 0;
    int pauses_ = 0;
};

}  // namespace zembra::ui
