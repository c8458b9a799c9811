#include "dialogs/beside_board_dialog.h"

#include <QShowEvent>

namespace zembra::ui {

int TBesideBoardDialog::ExecBeside(const TBoardPlace& place) {
    place_ = place;
    return exec();
}

// A spontaneous show (the window system mapping the dialog again) keeps the
// focus and the place the user left.
void TBesideBoardDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    FocusFirst();
    PlaceBesideBoard(this, place_);
}

}  // namespace zembra::ui
