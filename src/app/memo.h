#pragma once
// TMemo: the window's multi-line text boxes (the help text, the remaining
// candidates and the status log). Tab and Shift+Tab move the focus on rather
// than typing a tab, and a paste or drop that carries no data is ignored.

#include <QPlainTextEdit>

namespace zembra::ui {

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace zembra::ui
