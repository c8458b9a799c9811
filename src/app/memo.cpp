#include "memo.h"

#include <QMimeData>

namespace zembra::ui {

namespace {
// Qt 6.4's QWidgetTextControl::insertFromMimeData reads the first entry of
// source->formats() without checking that there is one. On X11 the clipboard
// and the selection hand out such an empty QMimeData whenever nothing owns
// them (the usual state right after log-in), so Ctrl+V, Shift+Insert or a
// middle click in a plain text edit dereferences an empty list and the
// program dies. A paste or drop without any format carries nothing to insert.
bool CarriesData(const QMimeData* source) {
    return source != nullptr && !source->formats().isEmpty();
}
}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) { setTabChangesFocus(true); }

bool TMemo::canInsertFromMimeData(const QMimeData* source) const {
    return CarriesData(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TMemo::insertFromMimeData(const QMimeData* source) {
    if (CarriesData(source)) QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace zembra::ui
