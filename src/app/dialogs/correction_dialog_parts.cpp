/*
 * Builds the parts that a pair of dialogs have in common: window flags, fonts and background, and
 * a foot row of two answer buttons. A dialog takes its flags at construction, then its looks, then
 * makes its buttons and hands both to the row, which sets how Enter acts.
 */
#include "dialogs/correction_dialog_parts.h"

#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>

#include "widgets/design_units.h"

namespace zembra::ui {

Qt::WindowFlags CorrectionDialogFlags() {
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

int TitleBarWidth(const QString& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // A 130-pixel title in a font 20 pixels high gives 130 + 6 * 20 = 250.
    return metrics.horizontalAdvance(title) + 6 * metrics.height();
}

void SetCorrectionDialogLooks(QDialog* dialog, const char* name, const QString& title) {
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(title);
    dialog->setMinimumWidth(TitleBarWidth(title));
    dialog->setFont(DesignFont(QStringLiteral("Arial"), 14));
    dialog->setBackgroundRole(QPalette::Button);  // the button-face colour, as the game's dialogs
    dialog->setAutoFillBackground(true);
}

// The parent must not be null: its style supplies the icon, and it owns the button.
QPushButton* NewDialogButton(QWidget* parent, const QString& text, const char* name,
                             QStyle::StandardPixmap icon) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAccessibleName(text);
    return button;
}

// The row has no parent until the caller adds it to a layout, which then owns it.
QHBoxLayout* AnswerButtonRow(QPushButton* accept, QPushButton* reject) {
    for (QPushButton* button : {accept, reject}) button->setAutoDefault(false);
    accept->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(accept);
    buttons->addWidget(reject);
    return buttons;
}

}  // namespace zembra::ui
