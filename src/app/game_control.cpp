/*
 * Stop and the window's close end a game through shared state: both set the engine's Outcome to
 * goStopped and the window's Tag to 2, and a close request is always granted.
 */
#include "game_control.h"

#include "main_window.h"

namespace zembra::ui {

// Placeholder until the game control lands: Start does nothing harmful.
TGameControl::TGameControl(Tf& window) : f_(window) {}
TGameControl::~TGameControl() = default;

void TGameControl::StartBtnClick() {}
void TGameControl::StopBtnClick() {
    f_.Engine().Outcome = goStopped;
    f_.Tag = 2;
}
void TGameControl::ScoreBtnClick() {}
void TGameControl::OKBtn2Click() {}
void TGameControl::FormCloseQuery(bool& canClose) {
    canClose = true;
    f_.Tag = 2;
    f_.Engine().Outcome = goStopped;
}
void TGameControl::WaitForUserScore() {}
void TGameControl::WaitForUserGuess() {}

}  // namespace zembra::ui
