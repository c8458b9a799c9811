/*
 * Offers a list of possible corrections and returns the index of the chosen one, or -1 when the
 * user declines. The Correct button and activating a line both accept the dialog; the other button
 * rejects it. ShowModal then reads the list's current row, which is still there after closing.
 */
#include "dialogs/correct_score_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "dialogs/correction_dialog_parts.h"
#include "dialogs/dialog_layout.h"
#include "widgets/design_units.h"

namespace zembra::ui {

// The lines are shown in the order given and are not sorted, so a row number is also an index into
// `corrections`.
TCorrectScoreDlg::TCorrectScoreDlg(const QStringList& corrections, QWidget* parent)
    : TBesideBoardDialog(parent, CorrectionDialogFlags()) {
    SetCorrectionDialogLooks(this, "CorrectScoreDlg", QStringLiteral("Correct a score?"));

    CorrectLbl = new QLabel(QStringLiteral("Correct a score?"), this);
    CorrectLbl->setObjectName(QStringLiteral("CorrectLbl"));
    CorrectLbl->setFont(DesignFont(QStringLiteral("Arial"), 17, fsBold));
    auto* hint =
        new QLabel(QStringLiteral("These corrections would explain it, likeliest first:"), this);
    hint->setObjectName(QStringLiteral("CorrectHintLbl"));

    CorrectionList = new QListWidget(this);
    CorrectionList->setObjectName(QStringLiteral("CorrectionList"));
    // Added before the width is set below, because sizeHintForColumn measures the items present.
    // At scale 1, a longest line of 500 pixels gives a minimum width of 540, and one of 1200 is
    // held at 1100.
    CorrectionList->addItems(corrections);
    CorrectionList->setAccessibleName(QStringLiteral("Corrections, likeliest first"));
    CorrectionList->setAccessibleDescription(
        QStringLiteral("Up and Down choose a correction, Enter corrects, Escape ends the game"));
    CorrectionList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Preselects the likeliest correction, so that accepting at once takes it. An empty list has
    // no current row, and currentRow() is then -1.
    if (CorrectionList->count() > 0) CorrectionList->setCurrentRow(0);
    // Wide enough for the longest line, at most the screen's width.
    CorrectionList->setMinimumWidth(
        std::min(CorrectionList->sizeHintForColumn(0) + ToScreen(40), ToScreen(1100)));
    // The label's text has no &, so this adds no shortcut key; it only ties the label to the list.
    CorrectLbl->setBuddy(CorrectionList);

    CorrectBtn =
        NewDialogButton(this, QStringLiteral("Correct"), "CorrectBtn", QStyle::SP_DialogOkButton);
    DeclineBtn = NewDialogButton(this, QStringLiteral("No, end the game"), "DeclineBtn",
                                 QStyle::SP_DialogCancelButton);
    connect(CorrectBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(DeclineBtn, &QPushButton::clicked, this, &QDialog::reject);
    // A double click on a line corrects as that line says.
    connect(CorrectionList, &QListWidget::itemActivated, this, &QDialog::accept);

    // Enter always corrects, whatever has the focus.
    QHBoxLayout* buttons = AnswerButtonRow(CorrectBtn, DeclineBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CorrectLbl);
    layout->addWidget(hint);
    // The stretch of 1 gives the list the extra height when the dialog is enlarged.
    layout->addWidget(CorrectionList, 1);
    layout->addLayout(buttons);
    setTabOrder(CorrectionList, CorrectBtn);
    setTabOrder(CorrectBtn, DeclineBtn);
}

// Accepting on the third line returns 2. Callers must test for -1 before using the result as an
// index.
int TCorrectScoreDlg::ShowModal(const TBoardPlace& place) {
    if (ExecBeside(place) != QDialog::Accepted) return -1;
    return CorrectionList->currentRow();
}

// With the focus on the list, Up and Down work as soon as the dialog opens; the preselected row is
// kept.
void TCorrectScoreDlg::FocusFirst() { CorrectionList->setFocus(Qt::OtherFocusReason); }

}  // namespace zembra::ui
