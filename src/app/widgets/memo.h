#pragma once
// TMemo: the window's multi-line text boxes (the help text, the remaining
// candidates and the status log). Tab and Shift+Tab move the focus on rather
// than typing a tab, a paste or drop that carries no data is ignored, one
// that carries more than PasteLimit characters inserts the first PasteLimit
// of them, and a line of any length is laid out in time linear in its length.

#include <QPlainTextEdit>

namespace zembra::ui {

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

    // The most characters one paste or drop inserts: a hundred pages, far
    // more than the help text, the hints or a game's log ever hold, and few
    // enough that every key typed into a line of them answers at once.
    static constexpr qsizetype PasteLimit = 200'000;
    // A run of this many characters without a blank is longer than any line
    // of a memo can show: a memo holding one wraps its lines anywhere.
    static constexpr qsizetype LongRun = 1000;
    // True while the memo wraps anywhere rather than at word boundaries.
    bool WrapsAnywhere() const { return wordWrapMode() == QTextOption::WrapAnywhere; }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void ContentsChange(int position, int removed, int added);
    void RecheckWrap();

    bool recheckPending_ = false;
};

}  // namespace zembra::ui
