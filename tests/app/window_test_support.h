#pragma once
// Helpers shared by the main-window and guess-board tests. The tests run at
// the design scale (1.0), so design figures are screen pixels.

#include <QSize>
#include <QTest>

#include "widgets/design_units.h"
#include "window/main_window.h"

namespace zembra::ui::testing {

// Restores the window and gives its client area the size in design pixels;
// false when the platform did not apply it.
inline bool ResizeClient(Tf& f, int width, int height) {
    f.showNormal();
    const QSize target(ToScreen(width), ToScreen(height));
    f.resize(target);
    return QTest::qWaitFor([&] { return f.size() == target && !f.isMaximized(); });
}

// A client area whose Panel1 comes out panelHeight high after the resize:
// Panel1's top 63, the gap of 8 and the caption's 20 below it.
inline bool ResizeForPanelHeight(Tf& f, int panelHeight) {
    return ResizeClient(f, 1270, 63 + panelHeight + 8 + 20);
}

}  // namespace zembra::ui::testing
