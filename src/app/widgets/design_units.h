#pragma once
// Layout values in design units. Every position, size and font height of the
// windows is given at the design resolution of 120 pixels per inch and scaled
// once, when a control is created, by the screen's logical DPI over 120 (0.8
// at the usual 96). This file is the one place that knows the factor, so that
// tests can read geometry back in design units.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace zembra::ui {

inline constexpr double DesignDpi = 120.0;

// The factor from design pixels to screen pixels. Read from the primary
// screen at its first use and fixed from then on.
double DesignScale();
// Overrides the factor (before any window is created); tests use it.
void SetDesignScale(double scale);

int ToScreen(int design);
int ToDesign(int screen);
QPoint ToScreen(QPoint design);
QPoint ToDesign(QPoint screen);
QRect ToScreen(const QRect& design);
QRect ToDesign(const QRect& screen);

// Sets a widget's geometry from design units, relative to its parent.
void Place(QWidget* widget, int left, int top, int width, int height);
// A widget's geometry in design units: exactly the values it was placed at
// while it stays there.
QRect DesignGeometry(const QWidget* widget);

enum TFontStyle : unsigned {
    fsRegular = 0,
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
};

// A font of the given family whose character height is pixelHeight design
// pixels. "Arial" and "MS Sans Serif" map to installed substitutes of the
// same metrics (Liberation Sans) through InstallFontSubstitutes.
QFont DesignFont(const QString& family, int pixelHeight, unsigned style = fsRegular);

// Registers the substitutes for the design fonts; called once at start-up.
void InstallFontSubstitutes();

}  // namespace zembra::ui
