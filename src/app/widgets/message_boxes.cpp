/*
 * Shows modal message boxes, governed by one process-wide state that can redirect or silence them.
 * Both public calls wrap their arguments in a record for Show, which either drops it, hands it to
 * the hook or blocks in a QMessageBox. Each box is listed while it runs, which lets SetSuppressed
 * end it from code called by its event loop.
 */
#include "widgets/message_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <vector>

namespace zembra::ui {

namespace {
struct TState {
    TMessageBoxes::THook hook;
    bool suppressed = false;
    std::vector<QPointer<QMessageBox>> open;
};

TState& State() {
    static TState state;
    return state;
}
}  // namespace

void TMessageBoxes::ShowMessage(QWidget* parent, const QString& text) {
    Show(parent, {TMessageKind::Plain, text, QPoint()});
}

void TMessageBoxes::MessageDlgPos(QWidget* parent, const QString& text, QPoint screenPosition) {
    Show(parent, {TMessageKind::Placed, text, screenPosition});
}

void TMessageBoxes::SetHook(THook hook) { State().hook = std::move(hook); }

void TMessageBoxes::SetSuppressed(bool suppressed) {
    TState& state = State();
    state.suppressed = suppressed;
    if (!suppressed) return;
    for (const QPointer<QMessageBox>& box : state.open) {
        // done() makes the box's exec() return later; Show erases the entry then, so the vector
        // stays unchanged during this loop.
        if (box) box->done(QMessageBox::Ok);
    }
}

bool TMessageBoxes::Suppressed() { return State().suppressed; }

int TMessageBoxes::OpenCount() { return static_cast<int>(State().open.size()); }

void TMessageBoxes::Show(QWidget* parent, const TMessageRecord& record) {
    TState& state = State();
    // Tested before the hook, so a suppressed message does not reach the hook either.
    if (state.suppressed) return;
    if (state.hook) {
        state.hook(record);
        return;
    }
    QMessageBox box(parent);
    box.setObjectName(record.Kind == TMessageKind::Placed ? QStringLiteral("MessageDlgPos")
                                                          : QStringLiteral("ShowMessage"));
    box.setText(record.Text);
    box.setStandardButtons(QMessageBox::Ok);
    if (record.Kind == TMessageKind::Placed) {
        box.setWindowTitle(QStringLiteral("Information"));
        box.setIcon(QMessageBox::Information);
        box.move(record.Position);  // a moved dialog is not centred again when shown
    } else {
        // The plain box carries the program's name as its caption.
        box.setWindowTitle(QCoreApplication::applicationName());
    }
    // exec() handles events, so a nested Show may list a second box meanwhile; OpenCount() is then
    // 2.
    state.open.emplace_back(&box);
    box.exec();
    std::erase_if(state.open, [&box](const QPointer<QMessageBox>& p) { return p == &box; });
}

}  // namespace zembra::ui
