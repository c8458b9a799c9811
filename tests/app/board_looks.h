#pragma once
// What the tests of the board's marks share: the palette of a dark desktop
// for the length of a scope, and what a control shows on the screen.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace zembra::ui::testing {

// Light grey on near black for the window, the boxes and the buttons while
// it lives, when `dark`; the application's palette as it was afterwards.
class TDarkPalette {
public:
    explicit TDarkPalette(bool dark) : saved_(QApplication::palette()) {
        if (!dark) return;
        QPalette palette;
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, QColor(32, 32, 32));
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(role, QColor(240, 240, 240));
        }
        QApplication::setPalette(palette);
    }
    ~TDarkPalette() { QApplication::setPalette(saved_); }
    TDarkPalette(const TDarkPalette&) = delete;
    TDarkPalette& operator=(const TDarkPalette&) = delete;

private:
    const QPalette saved_;
};

// The colour in the middle of a label's left edge: its background, clear of
// the digit.
inline QColor BackgroundOf(QLabel* label) {
    const QImage image = label->grab().toImage();
    return image.pixelColor(0, image.height() / 2);
}

// Whether any pixel of the control shows `colour`.
inline bool ShowsColour(QWidget* widget, const QColor& colour) {
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) return true;
        }
    }
    return false;
}

}  // namespace zembra::ui::testing
