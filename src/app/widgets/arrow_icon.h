#pragma once
// The arrow picture of the score buttons: a 16 x 16 arrow pointing left, at
// the board row that the button serves.

#include <QIcon>

namespace zembra::ui {

// Side of the arrow picture in pixels.
inline constexpr int ArrowIconSize = 16;

// Red arrow outlined in black for the enabled button (QIcon::Normal), the same
// arrow as a grey outline for the disabled one (QIcon::Disabled), both on a
// transparent background. The two images are drawn once and reused.
QIcon ArrowIcon();

}  // namespace zembra::ui
