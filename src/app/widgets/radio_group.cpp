#include "widgets/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace zembra::ui {

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this)) {
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idClicked, this, &TRadioGroup::itemClicked);
    connect(group_, &QButtonGroup::idToggled, this, &TRadioGroup::updateTabStops);
}

void TRadioGroup::setItems(const QStringList& items) {
    const int selected = itemIndex();
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    items_ = items;
    for (int i = 0; i < items_.size(); ++i) {
        auto* b = new QRadioButton(items_[i], this);
        b->setObjectName(objectName() + QStringLiteral("_item%1").arg(i));
        group_->addButton(b, i);
        b->show();
    }
    setItemIndex(selected);
    updateTabStops();
    layoutButtons();
}

void TRadioGroup::setColumns(int columns) {
    columns_ = std::max(1, columns);
    layoutButtons();
}

int TRadioGroup::itemIndex() const { return group_->checkedId(); }

void TRadioGroup::setItemIndex(int index) {
    if (QAbstractButton* b = group_->button(index)) {
        b->setChecked(true);
    } else if (QAbstractButton* checked = group_->checkedButton()) {
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
}

QString TRadioGroup::itemText(int index) const {
    return index >= 0 && index < items_.size() ? items_[index] : QString();
}

QRadioButton* TRadioGroup::button(int index) const {
    return qobject_cast<QRadioButton*>(group_->button(index));
}

// Qt's focus chain stops at every radio button that takes Tab focus, and
// Tab enters an exclusive group at its first button, selected or not. The
// group is one stop for Tab and Shift+Tab, its selected item; the arrow keys
// move within it. So only the selected item takes Tab focus (all of them
// while none is selected); a click still focuses any.
void TRadioGroup::updateTabStops() {
    QAbstractButton* checked = group_->checkedButton();
    for (QAbstractButton* b : group_->buttons()) {
        b->setFocusPolicy(!checked || b == checked ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    layoutButtons();
}

// Items fill the columns top to bottom, each column taking an equal share of
// the width and each row an equal share of the height under the caption.
void TRadioGroup::layoutButtons() {
    const int count = static_cast<int>(items_.size());
    if (count == 0) return;
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect contents =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    const int rows = (count + columns_ - 1) / columns_;
    const int margin = 4;
    const int cellWidth = std::max(1, (contents.width() - 2 * margin) / columns_);
    const int cellHeight = std::max(1, (contents.height() - 2 * margin) / rows);
    for (int i = 0; i < count; ++i) {
        QAbstractButton* b = group_->button(i);
        const int column = i / rows;
        const int row = i % rows;
        const int h = std::min(cellHeight, b->sizeHint().height());
        b->setGeometry(contents.left() + margin + column * cellWidth,
                       contents.top() + margin + row * cellHeight + (cellHeight - h) / 2, cellWidth,
                       h);
    }
}

}  // namespace zembra::ui
