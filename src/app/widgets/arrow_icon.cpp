#include "widgets/arrow_icon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include "widgets/design_palette.h"

namespace zembra::ui {

namespace {

// The arrow's outline: tip at the left edge, a head seven pixels deep and a
// shaft six pixels thick, centred on row 8.
QPolygon ArrowOutline() {
    return QPolygon({QPoint(1, 8), QPoint(8, 1), QPoint(8, 5), QPoint(14, 5), QPoint(14, 11),
                     QPoint(8, 11), QPoint(8, 15)});
}

QImage DrawArrow(const QColor& outline, const QBrush& fill) {
    QImage image(ArrowIconSize, ArrowIconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);  // crisp one-pixel outline
    painter.setPen(QPen(outline, 0));
    painter.setBrush(fill);
    painter.drawPolygon(ArrowOutline());
    return image;
}

struct TArrowImages {
    QImage Enabled = DrawArrow(Qt::black, QColor::fromRgb(ArrowRed));
    QImage Disabled = DrawArrow(QColor::fromRgb(GrayText), Qt::NoBrush);
};

// Images, unlike pixmaps, may outlive the application object, so they are
// what is kept between calls.
const TArrowImages& Images() {
    static const TArrowImages images;
    return images;
}

}  // namespace

QIcon ArrowIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(Images().Enabled), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(Images().Disabled), QIcon::Disabled);
    return icon;
}

}  // namespace zembra::ui
