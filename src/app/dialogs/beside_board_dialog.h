#pragma once
// TBesideBoardDialog: a modal dialog of the game that opens beside the board,
// level with and clear of the rows it names, with the focus on its first
// control.

#include <QDialog>

#include "dialogs/dialog_layout.h"

class QShowEvent;

namespace zembra::ui {

class TBesideBoardDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    // Runs the dialog modally at `place`: QDialog's result code.
    int ExecBeside(const TBoardPlace& place);
    // Gives the control that starts the dialog the focus as it opens.
    virtual void FocusFirst() = 0;
    void showEvent(QShowEvent* event) override;

private:
    TBoardPlace place_;
};

}  // namespace zembra::ui
