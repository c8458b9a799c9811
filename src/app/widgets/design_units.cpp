#include "widgets/design_units.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace zembra::ui {

namespace {
double& ScaleSlot() {
    static double scale = 0.0;  // 0 until read from the screen
    return scale;
}
}  // namespace

double DesignScale() {
    double& scale = ScaleSlot();
    if (scale <= 0.0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
        scale = (dpi > 0.0 ? dpi : 96.0) / DesignDpi;
    }
    return scale;
}

void SetDesignScale(double scale) { ScaleSlot() = scale; }

int ToScreen(int design) { return static_cast<int>(std::lround(design * DesignScale())); }
int ToDesign(int screen) { return static_cast<int>(std::lround(screen / DesignScale())); }

QPoint ToScreen(QPoint design) { return {ToScreen(design.x()), ToScreen(design.y())}; }
QPoint ToDesign(QPoint screen) { return {ToDesign(screen.x()), ToDesign(screen.y())}; }

QRect ToScreen(const QRect& design) {
    return {ToScreen(design.left()), ToScreen(design.top()), ToScreen(design.width()),
            ToScreen(design.height())};
}

QRect ToDesign(const QRect& screen) {
    return {ToDesign(screen.left()), ToDesign(screen.top()), ToDesign(screen.width()),
            ToDesign(screen.height())};
}

namespace {
// The design rectangle a widget was last placed at, and the screen rectangle
// that gave; kept so that the design values read back exactly while the
// widget keeps that place or size (rounding at a scale such as 0.8 does not
// always give the same design pixel back).
constexpr const char* DesignRectProperty = "zembraDesignRect";
constexpr const char* ScreenRectProperty = "zembraScreenRect";
}  // namespace

void Place(QWidget* widget, int left, int top, int width, int height) {
    const QRect design(left, top, width, height);
    const QRect screen = ToScreen(design);
    widget->setGeometry(screen);
    widget->setProperty(DesignRectProperty, design);
    widget->setProperty(ScreenRectProperty, screen);
}

QRect DesignGeometry(const QWidget* widget) {
    const QRect screen = widget->geometry();
    QRect design = ToDesign(screen);
    const QRect placedScreen = widget->property(ScreenRectProperty).toRect();
    const QRect placedDesign = widget->property(DesignRectProperty).toRect();
    // Position and size are taken back separately: a label fitted to its
    // text keeps the place it was given.
    if (placedScreen.topLeft() == screen.topLeft()) design.moveTopLeft(placedDesign.topLeft());
    if (placedScreen.size() == screen.size()) design.setSize(placedDesign.size());
    return design;
}

QFont DesignFont(const QString& family, int pixelHeight, unsigned style) {
    QFont font(family);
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
