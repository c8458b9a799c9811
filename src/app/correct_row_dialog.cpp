/*
 * Edits the bulls and cows of one scored row in two spin boxes and accepts the new score only if
 * some pattern is left under it. Each change of a box runs Recount, which passes the shown score
 * to the fits_ callback, writes the count to the label and enables OK when the count is above
 * zero. OK asks the callback once more before it accepts. Bulls() and Cows() read the boxes
 * directly, so they give the chosen score after the dialog has closed, as long as the object
 * exists.
 */
#include "correct_row_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include "design_units.h"
#include "dialog_layout.h"
#include "game_control.h"

namespace zembra::ui {

// The constructor already calls `fits` through Recount, so it must hold a callable: an empty
// std::function would throw here. Whatever it captures by reference must outlive the dialog.
TCorrectRowDlg::TCorrectRowDlg(std::int32_t row, std::int32_t length, std::int32_t bulls,
                               std::int32_t cows, TFits fits, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      fits_(std::move(fits)) {
    setObjectName(QStringLiteral("CorrectRowDlg"));
    setWindowTitle(QStringLiteral("Correct this score"));
    setFont(DesignFont(QStringLiteral("Arial"), 14));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    auto* heading =
        new QLabel(QStringLiteral("Row %1: scored %2, %3").arg(row).arg(bulls).arg(cows), this);
    heading->setObjectName(QStringLiteral("CorrectRowLbl"));
    BullsEdit = new QSpinBox(this);
    BullsEdit->setObjectName(QStringLiteral("BullsEdit"));
    CowsEdit = new QSpinBox(this);
    CowsEdit->setObjectName(QStringLiteral("CowsEdit"));
    // The range is set before the values because a spin box clamps a value to its current range.
    // Each box is limited on its own: with length 4 the pair 4 and 4 can be entered, and only
    // fits_ decides whether it passes.
    for (QSpinBox* spin : {BullsEdit, CowsEdit}) spin->setRange(0, length);
    BullsEdit->setValue(bulls);
    CowsEdit->setValue(cows);
    BullsEdit->setAccessibleName(QStringLiteral("Bulls for guess %1").arg(row));
    CowsEdit->setAccessibleName(QStringLiteral("Cows for guess %1").arg(row));
    FitsLbl = new QLabel(this);
    FitsLbl->setObjectName(QStringLiteral("FitsLbl"));
    FitsLbl->setAccessibleName(QStringLiteral("Patterns that would fit"));

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Buttons in a QDialog are auto-default unless told otherwise, so a focused Cancel would take
    // Enter over from OK.
    for (QPushButton* button : {OKBtn, CancelBtn}) button->setAutoDefault(false);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        // Enter reaches the default button even while it is disabled by a
        // score that leaves nothing; the refusal holds there too.
        if (fits_(Bulls(), Cows()) > 0) accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after the starting values are set and after FitsLbl and OKBtn exist, since Recount
    // uses both.
    for (QSpinBox* spin : {BullsEdit, CowsEdit}) {
        connect(spin, &QSpinBox::valueChanged, this, &TCorrectRowDlg::Recount);
    }

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Bulls:"), BullsEdit);
    form->addRow(QStringLiteral("&Cows:"), CowsEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(form);
    layout->addWidget(FitsLbl);
    layout->addLayout(buttons);
    // No valueChanged has reached Recount yet, so the label and the state of OK need this first
    // call.
    Recount();
}

std::int32_t TCorrectRowDlg::Bulls() const { return TGameControl::SpinValue(BullsEdit); }
std::int32_t TCorrectRowDlg::Cows() const { return TGameControl::SpinValue(CowsEdit); }

// A count of 1 gives "1 pattern would fit", 12 gives "12 patterns would fit", and zero or less
// gives the refusal text and disables OK.
void TCorrectRowDlg::Recount() {
    const std::int32_t fits = fits_(Bulls(), Cows());
    FitsLbl->setText(
        fits > 0 ? QStringLiteral("%1 %2 would fit")
                       .arg(fits)
                       .arg(fits == 1 ? QStringLiteral("pattern") : QStringLiteral("patterns"))
                 : QStringLiteral("No pattern would fit this score"));
    OKBtn->setEnabled(fits > 0);
}

bool TCorrectRowDlg::ShowModal() { return exec() == QDialog::Accepted; }

// Selecting the bulls text lets a typed digit replace it. A spontaneous show, such as the window
// being restored, returns early and so keeps the user's focus and window position.
void TCorrectRowDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    BullsEdit->setFocus(Qt::OtherFocusReason);
    BullsEdit->selectAll();
    CentreOnScreen(this);
}

}  // namespace zembra::ui
