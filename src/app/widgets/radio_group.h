#pragma once
// A captioned group of radio buttons laid out in columns, with one selected
// item index: the radio group of the forms.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace zembra::ui {

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    void setItems(const QStringList& items);
    QStringList items() const { return items_; }
    void setColumns(int columns);
    int columns() const { return columns_; }

    // -1 when no item is selected.
    int itemIndex() const;
    void setItemIndex(int index);
    QString itemText(int index) const;

    QRadioButton* button(int index) const;

signals:
    // A click on an item (by mouse or keyboard), after the selection changed.
    void itemClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutButtons();
    void updateTabStops();

    QButtonGroup* group_;
    QStringList items_;
    int columns_ = 1;
};

}  // namespace zembra::ui
