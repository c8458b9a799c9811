/*
 * Parses the spin box's displayed text itself instead of asking for its value().
 */
#include "widgets/spin_value.h"

#include <QSpinBox>
#include <algorithm>

namespace zembra::ui {

int SpinValue(const QSpinBox* spin) {
    bool ok = false;
    // cleanText() drops any prefix or suffix, which would make toInt() fail.
    const int value = spin->cleanText().toInt(&ok);
    if (!ok) return 0;
    return std::clamp(value, spin->minimum(), spin->maximum());
}

}  // namespace zembra::ui
