#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

namespace pelorin {

// A captioned group of radio items with one selected, laid out by the
// window's grid rule. The group is one tab stop (the window's key rules move
// the selection with the arrow keys). `Click` is emitted once each time
// another item becomes the selected one, however that comes about (mouse,
// keyboard, accessibility action, setItemIndex or an item's own
// setChecked/toggle), and never when the selection stays as it was.
class RadioGroup : public QGroupBox {
  Q_OBJECT
  Q_PROPERTY(QStringList items READ items WRITE setItems)
  Q_PROPERTY(int columns READ columns WRITE setColumns)
  Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)

 public:
  explicit RadioGroup(QWidget* parent = nullptr);

  QStringList items() const;
  void setItems(const QStringList& items);
  int columns() const { return columns_; }
  void setColumns(int columns);
  int itemIndex() const { return itemIndex_; }
  void setItemIndex(int index);

  QRadioButton* item(int index) const;

 signals:
  void Click();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void arrangeItems();
  void repaintItems();

  QList<QRadioButton*> items_;
  int columns_ = 1;
  int itemIndex_ = -1;
};

}  // namespace pelorin
