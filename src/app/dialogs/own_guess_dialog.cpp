/*
 * Lets the user type a guess and, if wanted, its score, while a line of text keeps describing the
 * entry. The dialog holds no game rules: one callback words the description, another accepts or
 * refuses the typed text. Every edit leads to Describe(), which reads the controls afresh, so no
 * copy of the entry can go stale. OK closes the dialog only after the check passes, and the caller
 * then reads the result from the same controls.
 */
#include "dialogs/own_guess_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include "dialogs/correction_dialog_parts.h"
#include "widgets/spin_value.h"

namespace zembra::ui {

// The describe callback already runs once before the constructor returns, so whatever it uses must
// be ready by then. Both callbacks are kept for the dialog's lifetime, and so must be what they
// refer to.
TOwnGuessDlg::TOwnGuessDlg(std::int32_t row, std::int32_t length, TDescribe describe, TCheck check,
                           QWidget* parent)
    : TBesideBoardDialog(parent, CorrectionDialogFlags()),
      describe_(std::move(describe)),
      check_(std::move(check)) {
    SetCorrectionDialogLooks(this, "OwnGuessDlg", QStringLiteral("Use my own guess"));

    auto* heading = new QLabel(
        QStringLiteral("Row %1: your own guess in place of the computer's").arg(row), this);
    heading->setObjectName(QStringLiteral("OwnGuessLbl"));
    GuessEdit = new QLineEdit(this);
    GuessEdit->setObjectName(QStringLiteral("GuessEdit"));
    GuessEdit->setAccessibleName(QStringLiteral("Your own guess for row %1").arg(row));
    ScoredBox = new QCheckBox(QStringLiteral("I have its &score"), this);
    ScoredBox->setObjectName(QStringLiteral("ScoredBox"));
    ScoredBox->setAccessibleName(QStringLiteral("I have its score"));
    BullsEdit = new QSpinBox(this);
    BullsEdit->setObjectName(QStringLiteral("BullsEdit"));
    CowsEdit = new QSpinBox(this);
    CowsEdit->setObjectName(QStringLiteral("CowsEdit"));
    for (QSpinBox* spin : {BullsEdit, CowsEdit}) {
        spin->setRange(0, length);
        // Matches the box's unticked start, for which no toggled signal is sent.
        spin->setEnabled(false);
    }
    BullsEdit->setAccessibleName(QStringLiteral("Bulls for guess %1").arg(row));
    CowsEdit->setAccessibleName(QStringLiteral("Cows for guess %1").arg(row));
    EntryLbl = new QLabel(this);
    EntryLbl->setObjectName(QStringLiteral("EntryLbl"));
    EntryLbl->setWordWrap(true);

    OKBtn = NewDialogButton(this, QStringLiteral("OK"), "OKBtn", QStyle::SP_DialogOkButton);
    CancelBtn =
        NewDialogButton(this, QStringLiteral("Cancel"), "CancelBtn", QStyle::SP_DialogCancelButton);
    // Only the text goes to the check, not the score. A refusal leaves the dialog open with the
    // text selected, so the next key replaces it.
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        if (check_(Typed())) {
            accept();
            return;
        }
        // The typing goes on in the box, whichever control the message's OK
        // gave the focus back to.
        GuessEdit->setFocus(Qt::OtherFocusReason);
        GuessEdit->selectAll();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(GuessEdit, &QLineEdit::textChanged, this, &TOwnGuessDlg::Describe);
    // Unticking disables the counts but does not reset them: with 2 and 1 entered, Score() gives
    // none while the box is clear and 2 and 1 again once it is ticked.
    connect(ScoredBox, &QCheckBox::toggled, this, [this](bool scored) {
        for (QSpinBox* spin : {BullsEdit, CowsEdit}) spin->setEnabled(scored);
        Describe();
    });
    for (QSpinBox* spin : {BullsEdit, CowsEdit}) {
        connect(spin, &QSpinBox::valueChanged, this, &TOwnGuessDlg::Describe);
    }

    auto* form = new QFormLayout;
    // The form makes each text label the buddy of its field, so Alt+G reaches the guess box.
    form->addRow(QStringLiteral("&Guess:"), GuessEdit);
    form->addRow(ScoredBox);
    form->addRow(QStringLiteral("&Bulls:"), BullsEdit);
    form->addRow(QStringLiteral("&Cows:"), CowsEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(form);
    layout->addWidget(EntryLbl);
    layout->addLayout(AnswerButtonRow(OKBtn, CancelBtn));
    // No signal has fired yet, so the first description is asked for here, once all the controls
    // it reads and writes exist.
    Describe();
}

QString TOwnGuessDlg::Typed() const { return GuessEdit->text(); }

// An absent score differs from a score of 0 and 0, which is a real answer; the tick alone decides
// between them.
std::optional<TOwnGuessDlg::TScore> TOwnGuessDlg::Score() const {
    if (!ScoredBox->isChecked()) return std::nullopt;
    return TScore{SpinValue(BullsEdit), SpinValue(CowsEdit)};
}

void TOwnGuessDlg::Describe() {
    const QString words = describe_(Typed(), Score());
    EntryLbl->setText(words);
    // A label offers a screen reader its name, not its text; the controls
    // being changed carry the words too, so that they are heard where the
    // focus is.
    EntryLbl->setAccessibleName(words);
    for (QWidget* w : {static_cast<QWidget*>(GuessEdit), static_cast<QWidget*>(ScoredBox),
                       static_cast<QWidget*>(BullsEdit), static_cast<QWidget*>(CowsEdit)}) {
        w->setAccessibleDescription(words);
    }
}

// Any result other than Accepted, such as Cancel's, gives false; the typed text stays in the
// controls even then, so test this before reading them.
bool TOwnGuessDlg::ShowModal(const TBoardPlace& place) {
    return ExecBeside(place) == QDialog::Accepted;
}

void TOwnGuessDlg::FocusFirst() { GuessEdit->setFocus(Qt::OtherFocusReason); }

}  // namespace zembra::ui
