/*
 * Converts between design units and screen pixels with one scale factor, and uses it to place
 * widgets and size fonts. The factor is the screen's logical DPI over DesignDpi, worked out at the
 * first DesignScale() call and then kept, unless SetDesignScale replaces it.
 */
#include "design_units.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace zembra::ui {

namespace {
double& ScaleSlot() {
    static double scale = 0.0;  // 0 until read from the screen
    return scale;
}
}  // namespace

// With no primary screen, or a DPI that is not positive, 96 stands in. That result is kept as
// well, so a screen that appears later is not consulted.
double DesignScale() {
    double& scale = ScaleSlot();
    if (scale <= 0.0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
        scale = (dpi > 0.0 ? dpi : 96.0) / DesignDpi;
    }
    return scale;
}

// Affects later conversions only; widgets already placed stay as they are. Zero or less makes the
// next DesignScale() read the screen again.
void SetDesignScale(double scale) { ScaleSlot() = scale; }

// Rounds to the nearest pixel, halves away from zero: at scale 1.25, 10 becomes 12.5 and so 13,
// and ToDesign(13) gives 10.4 and so 10. Below scale 1 the way back can miss: at 0.5, 3 becomes 2,
// which returns as 4.
int ToScreen(int design) { return static_cast<int>(std::lround(design * DesignScale())); }
int ToDesign(int screen) { return static_cast<int>(std::lround(screen / DesignScale())); }

QPoint ToScreen(QPoint design) { return {ToScreen(design.x()), ToScreen(design.y())}; }
QPoint ToDesign(QPoint screen) { return {ToDesign(screen.x()), ToDesign(screen.y())}; }

// Position and size are rounded separately, so equal design widths give equal screen widths, but
// edges can shift by a pixel: at scale 1.25, left 2 and width 2 end at 3 + 3 = 6, while design
// edge 4 alone maps to 5.
QRect ToScreen(const QRect& design) {
    return {ToScreen(design.left()), ToScreen(design.top()), ToScreen(design.width()),
            ToScreen(design.height())};
}

QRect ToDesign(const QRect& screen) {
    return {ToDesign(screen.left()), ToDesign(screen.top()), ToDesign(screen.width()),
            ToDesign(screen.height())};
}

void Place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(ToScreen(QRect(left, top, width, height)));
}

QRect DesignGeometry(const QWidget* widget) { return ToDesign(widget->geometry()); }

QFont DesignFont(const QString& family, int pixelHeight, unsigned style) {
    QFont font(family);
    // At least 1, since QFont does not accept a pixel size of zero or less.
    font.setPixelSize(std::max(1, ToScreen(pixelHeight)));
    font.setBold((style & fsBold) != 0);
    font.setItalic((style & fsItalic) != 0);
    font.setUnderline((style & fsUnderline) != 0);
    return font;
}

void InstallFontSubstitutes() {
    // Liberation Sans has Arial's metrics; it also stands in for the bitmap
    // font "MS Sans Serif", which has no Linux counterpart.
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans")});
}

}  // namespace zembra::ui
