/*
 * Turns rows of design units into named, scaled and captioned controls, and centres a window by
 * the size it has at the call, so sizing comes first.
 */
#include "dialog_layout.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "design_units.h"

namespace zembra::ui {

void ApplyDialogLayout(std::initializer_list<TDialogControlRow> rows) {
    for (const TDialogControlRow& row : rows) {
        row.Widget->setObjectName(QString::fromLatin1(row.Name));
        Place(row.Widget, row.Left, row.Top, row.Width, row.Height);
        if (row.Text) {
            // A group box shows its caption as its title.
            const char* property = qobject_cast<QGroupBox*>(row.Widget) ? "title" : "text";
            // Setting the caption by property name serves labels, buttons and group boxes without
            // a cast to each class.
            row.Widget->setProperty(property, QString::fromLatin1(row.Text));
        }
        if (row.FontPixels > 0) {
            row.Widget->setFont(DesignFont(QStringLiteral("Arial"), row.FontPixels));
        }
    }
}

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect frame = window->frameGeometry();
    const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frame.size(),
                                              screen->availableGeometry());
    // For a window, move() places the frame's corner, not the client area's, which is why the
    // frame's size was aligned.
    window->move(centred.topLeft());
}

}  // namespace zembra::ui
