#include "widgets/memo.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTimer>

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

bool HoldsLongRun(const QString& text) {
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run >= TMemo::LongRun) return true;
    }
    return false;
}
}  // namespace

// Qt 6.4's QTextLine::layout, wrapping at word boundaries, measures the whole
// rest of a word before it finds that the word does not fit and breaks it
// anywhere, and it does so again for every line the word fills: one line of
// a megabyte without a blank costs minutes of layout. Wrapping anywhere lays
// the same line out in a fraction of a second, so a memo holding such a run
// wraps anywhere until no such run is left.
TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    // Connected before the document's layout hears of a change, so the wrap
    // mode is right before the changed text is laid out.
    connect(document(), &QTextDocument::contentsChange, this, &TMemo::ContentsChange);
}

void TMemo::ContentsChange(int position, int /*removed*/, int added) {
    const QTextDocument* doc = document();
    for (QTextBlock block = doc->findBlock(position);
         block.isValid() && block.position() <= position + added; block = block.next()) {
        if (!HoldsLongRun(block.text())) continue;
        // A layout frees its glyphs once laid out unless told to keep them;
        // the text cursor's position (every blink of it) would then shape
        // the whole line again.
        block.layout()->setCacheEnabled(true);
        if (!WrapsAnywhere()) setWordWrapMode(QTextOption::WrapAnywhere);
    }
    // What was removed is gone: whether a long run is left is asked of the
    // whole text, once the present burst of changes is over.
    if (WrapsAnywhere() && !recheckPending_) {
        recheckPending_ = true;
        QTimer::singleShot(0, this, &TMemo::RecheckWrap);
    }
}

void TMemo::RecheckWrap() {
    recheckPending_ = false;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (HoldsLongRun(block.text())) return;
    }
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

bool TMemo::canInsertFromMimeData(const QMimeData* source) const {
    return CarriesData(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

// A plain text edit inserts the text of what is pasted or dropped; a longer
// text is cut at PasteLimit, short of a surrogate pair that the cut would
// split.
void TMemo::insertFromMimeData(const QMimeData* source) {
    if (!CarriesData(source)) return;
    if (!source->hasText() || source->text().size() <= PasteLimit) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = source->text();
    qsizetype cut = PasteLimit;
    if (text.at(cut - 1).isHighSurrogate()) --cut;
    text.truncate(cut);
    QMimeData shortened;
    shortened.setText(text);
    QPlainTextEdit::insertFromMimeData(&shortened);
}

}  // namespace zembra::ui
