/*
 * Keeps pauses out of the measured time by subtracting their total from a running source, so Stop
 * adds only unpaused time to the sum.
 */
#include "play/thinking_clock.h"

#include <utility>

namespace zembra::ui {

TThinkingClock::TThinkingClock() : source_([this] { return elapsed_.nsecsElapsed(); }) {
    elapsed_.start();
}

TThinkingClock::TThinkingClock(TSource source) : source_(std::move(source)) {}

std::int64_t TThinkingClock::Now() const {
    // While paused, the counter stays where the pause began.
    const std::int64_t now = pauses_ > 0 ? pauseStart_ : source_();
    return now - paused_;
}

void TThinkingClock::Stop() {
    MarkStop = Now();
    ThinkTicks += MarkStop - MarkStart;
}

double TThinkingClock::Seconds(std::int64_t ticksPerSecond) const {
    return static_cast<double>(ThinkTicks) / static_cast<double>(ticksPerSecond);
}

TThinkingClock::TPause::TPause(TThinkingClock& clock) : clock_(clock) {
    if (clock_.pauses_++ == 0) clock_.pauseStart_ = clock_.source_();
}

TThinkingClock::TPause::~TPause() {
    // The count must fall to 0 first: with an outermost pause from 100 to 160, paused_ grows by
    // 60, and at source 200 Now gives 140.
    if (--clock_.pauses_ == 0) clock_.paused_ += clock_.source_() - clock_.pauseStart_;
}

}  // namespace zembra::ui
