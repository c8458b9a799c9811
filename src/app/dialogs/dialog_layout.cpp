#include "dialogs/dialog_layout.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "widgets/design_units.h"

namespace zembra::ui {

void ApplyDialogLayout(std::initializer_list<TDialogControlRow> rows) {
    for (const TDialogControlRow& row : rows) {
        row.Widget->setObjectName(QString::fromLatin1(row.Name));
        Place(row.Widget, row.Left, row.Top, row.Width, row.Height);
        if (row.Text) {
            // A group box shows its caption as its title.
            const char* property = qobject_cast<QGroupBox*>(row.Widget) ? "title" : "text";
            row.Widget->setProperty(property, QString::fromLatin1(row.Text));
        }
        if (row.FontPixels > 0) {
            row.Widget->setFont(DesignFont(QStringLiteral("Arial"), row.FontPixels));
        }
    }
}

namespace {

const QScreen* ScreenOf(const QWidget* window) {
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// The frame's size. A window not yet mapped has no frame that Qt knows of
// (xcb learns it from the window manager afterwards): a title bar of two
// lines of the window's font and thin borders are allowed for then.
QSize FrameSize(const QWidget* window) {
    const QSize frame = window->frameGeometry().size();
    if (frame != window->size()) return frame;
    const int border = ToScreen(6);
    return frame + QSize(2 * border, border + 2 * window->fontMetrics().height());
}

}  // namespace

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = ScreenOf(window);
    if (!screen) return;
    const QRect frame = window->frameGeometry();
    const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frame.size(),
                                              screen->availableGeometry());
    window->move(centred.topLeft());
}

void PlaceBesideBoard(QWidget* window, const TBoardPlace& place) {
    const QScreen* screen = ScreenOf(window);
    if (!screen || place.Board.isEmpty()) {
        CentreOnScreen(window);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize frame = FrameSize(window);
    const int gap = ToScreen(12);
    const QRect rows = place.Rows.isEmpty() ? place.Board : place.Rows;
    // Level with the rows, within the screen.
    const int levelTop = std::clamp(rows.center().y() - frame.height() / 2, area.top(),
                                    std::max(area.top(), area.bottom() + 1 - frame.height()));
    const int right = place.Board.right() + 1 + gap;
    const int left = place.Board.left() - gap - frame.width();
    QPoint at;
    if (right + frame.width() <= area.right() + 1) {
        at = {right, levelTop};
    } else if (left >= area.left()) {
        at = {left, levelTop};
    } else {
        const int below = rows.bottom() + 1 + gap;
        const int above = rows.top() - gap - frame.height();
        const int x = std::clamp(place.Board.center().x() - frame.width() / 2, area.left(),
                                 std::max(area.left(), area.right() + 1 - frame.width()));
        at = {x, below + frame.height() <= area.bottom() + 1 ? below : std::max(above, area.top())};
    }
    window->move(at);
}

}  // namespace zembra::ui
