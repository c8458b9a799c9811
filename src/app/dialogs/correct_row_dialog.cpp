/*
 * Lets the user rescore one row in two spin boxes, opened beside the board by the base class. The
 * fits_ callback returns two counts for a score: Keeps alone decides whether it may be accepted,
 * while Fits serves only the label's wording. Recount runs at the end of construction and on each
 * change of a box, and OK checks Keeps afresh before accepting.
 */
#include "dialogs/correct_row_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include "dialogs/correction_dialog_parts.h"
#include "dialogs/dialog_layout.h"
#include "reviews/review_words.h"
#include "widgets/spin_value.h"

namespace zembra::ui {

// `fits` is moved into fits_ and first called before the constructor returns, so it must be
// callable by then, and what it refers to must live as long as the dialog.
TCorrectRowDlg::TCorrectRowDlg(std::int32_t row, std::int32_t length, std::int32_t bulls,
                               std::int32_t cows, TFits fits, QWidget* parent)
    : TBesideBoardDialog(parent, CorrectionDialogFlags()), fits_(std::move(fits)) {
    SetCorrectionDialogLooks(this, "CorrectRowDlg", QStringLiteral("Correct this score"));

    auto* heading =
        new QLabel(QStringLiteral("Row %1: scored %2, %3").arg(row).arg(bulls).arg(cows), this);
    heading->setObjectName(QStringLiteral("CorrectRowLbl"));
    BullsEdit = new QSpinBox(this);
    BullsEdit->setObjectName(QStringLiteral("BullsEdit"));
    CowsEdit = new QSpinBox(this);
    CowsEdit->setObjectName(QStringLiteral("CowsEdit"));
    // Set before the values, which a spin box clamps to its range. The sum of the two boxes is not
    // limited here: with length 4, 3 and 3 can be entered and is judged by fits_ alone.
    for (QSpinBox* spin : {BullsEdit, CowsEdit}) spin->setRange(0, length);
    BullsEdit->setValue(bulls);
    CowsEdit->setValue(cows);
    BullsEdit->setAccessibleName(QStringLiteral("Bulls for guess %1").arg(row));
    CowsEdit->setAccessibleName(QStringLiteral("Cows for guess %1").arg(row));
    // Gets its text and its accessible name from Recount, so both follow the score.
    FitsLbl = new QLabel(this);
    FitsLbl->setObjectName(QStringLiteral("FitsLbl"));

    OKBtn = NewDialogButton(this, QStringLiteral("OK"), "OKBtn", QStyle::SP_DialogOkButton);
    CancelBtn =
        NewDialogButton(this, QStringLiteral("Cancel"), "CancelBtn", QStyle::SP_DialogCancelButton);
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        // Enter reaches the default button even while it is disabled by a
        // score that leaves nothing; the refusal holds there too.
        if (fits_(Bulls(), Cows()).Keeps > 0) accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Both boxes already hold the starting score, so setting it does not call Recount before the
    // label and buttons are in place.
    for (QSpinBox* spin : {BullsEdit, CowsEdit}) {
        connect(spin, &QSpinBox::valueChanged, this, &TCorrectRowDlg::Recount);
    }

    // addRow makes each label the buddy of its box, so the letters marked with & (Alt+B, Alt+C)
    // move the focus there.
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Bulls:"), BullsEdit);
    form->addRow(QStringLiteral("&Cows:"), CowsEdit);
    QHBoxLayout* buttons = AnswerButtonRow(OKBtn, CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(form);
    layout->addWidget(FitsLbl);
    layout->addLayout(buttons);
    Recount();
}

std::int32_t TCorrectRowDlg::Bulls() const { return SpinValue(BullsEdit); }
std::int32_t TCorrectRowDlg::Cows() const { return SpinValue(CowsEdit); }

// The test is on Keeps, not Fits: a score with Fits 0 and Keeps 5 leaves OK enabled, and FitsText
// words both counts. With Keeps 0 the refusal text is shown and OK is disabled.
void TCorrectRowDlg::Recount() {
    const TCount fits = fits_(Bulls(), Cows());
    const QString count = fits.Keeps <= 0 ? QStringLiteral("No pattern would fit this score")
                                          : QString::fromStdString(FitsText(fits.Fits, fits.Keeps));
    FitsLbl->setText(count);
    // A label offers a screen reader its name, not its text; the boxes being
    // changed carry the count too, so that it is heard where the focus is.
    FitsLbl->setAccessibleName(count);
    for (QSpinBox* spin : {BullsEdit, CowsEdit}) spin->setAccessibleDescription(count);
    OKBtn->setEnabled(fits.Keeps > 0);
}

// Blocks until the dialog closes. After false the boxes may still hold a score the user tried and
// dropped, so Bulls() and Cows() are meaningful as an answer only after true.
bool TCorrectRowDlg::ShowModal(const TBoardPlace& place) {
    return ExecBeside(place) == QDialog::Accepted;
}

// Called by the base class's showEvent as the dialog opens. With the text selected, a typed digit
// replaces the old value.
void TCorrectRowDlg::FocusFirst() {
    BullsEdit->setFocus(Qt::OtherFocusReason);
    BullsEdit->selectAll();
}

}  // namespace zembra::ui
