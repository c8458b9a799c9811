#include "play/thinking_clock.h"

namespace zembra::ui {

TThinkingClock::TThinkingClock() { elapsed_.start(); }

std::int64_t TThinkingClock::Now() const {
    // While paused, the counter stays where the pause began.
    const std::int64_t now = pauses_ > 0 ? pauseStart_ : elapsed_.nsecsElapsed();
    return now - paused_;
}

TThinkingClock::TPause::TPause(TThinkingClock& clock) : clock_(clock) {
    if (clock_.pauses_++ == 0) clock_.pauseStart_ = clock_.elapsed_.nsecsElapsed();
}

TThinkingClock::TPause::~TPause() {
    if (--clock_.pauses_ == 0)
        clock_.paused_ += clock_.elapsed_.nsecsElapsed() - clock_.pauseStart_;
}

}  // namespace zembra::ui
