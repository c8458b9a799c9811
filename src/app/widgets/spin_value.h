#pragma once
// The whole number a spin box shows, for the score boxes of the window and
// of the correction dialog.

class QSpinBox;

namespace zembra::ui {

// The number in the box's text, or 0 when its text holds none (an emptied
// box, a lone sign), kept within the box's range.
int SpinValue(const QSpinBox* spin);

}  // namespace zembra::ui
