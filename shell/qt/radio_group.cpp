#include "shell/qt/radio_group.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <numeric>

#include "shell/qt/accessible_unit_group.h"

namespace pelorin {
namespace {

// A radio item that never takes the focus itself; it shows the focus mark
// while its group has the focus and it is the selected item.
class RadioItem : public QRadioButton {
 public:
  RadioItem(const QString& text, QWidget* group) : QRadioButton(text, group) {
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (isChecked() && parentWidget()->hasFocus()) {
      option.state |= QStyle::State_HasFocus;
    }
    painter.drawControl(QStyle::CE_RadioButton, option);
  }
};

}  // namespace

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent) {
  setFocusPolicy(Qt::TabFocus);
}

QStringList RadioGroup::items() const {
  QStringList texts;
  for (const QRadioButton* button : items_) {
    texts << button->text();
  }
  return texts;
}

void RadioGroup::setItems(const QStringList& items) {
  qDeleteAll(items_);
  items_.clear();
  for (const QString& text : items) {
    auto* button = new RadioItem(text, this);
    const int index = static_cast<int>(items_.size());
    // Every way an item comes to be checked (a click, a key, a screen
    // reader's toggle action, a call from the program) ends here.
    connect(button, &QRadioButton::toggled, this, [this, index](bool checked) {
      if (checked) {
        selectionMade(index);
      }
    });
    connect(button, &QRadioButton::clicked, this, [this] { setFocus(Qt::MouseFocusReason); });
    items_ << button;
    button->show();
  }
  itemIndex_ = -1;
  arrangeItems();
}

void RadioGroup::setColumns(int columns) {
  columns_ = std::max(1, columns);
  arrangeItems();
}

void RadioGroup::setItemIndex(int index) {
  if (index >= 0 && index < items_.size()) {
    // Being exclusive, the item clears the one checked before it.
    items_[index]->setChecked(true);
    return;
  }
  itemIndex_ = -1;
  for (QRadioButton* button : items_) {
    // An exclusive item refuses to be cleared, so it stops being one first.
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
  }
}

QRadioButton* RadioGroup::item(int index) const {
  return (index >= 0 && index < items_.size()) ? items_[index] : nullptr;
}

void RadioGroup::selectionMade(int index) {
  if (index != itemIndex_) {
    itemIndex_ = index;
    // Told before Click, so that a screen reader says the unit before what
    // choosing it starts.
    ReportItemFocus(items_[index]);
    emit Click();
  }
}

void RadioGroup::keyPressEvent(QKeyEvent* event) {
  const auto count = static_cast<int>(items_.size());
  int step = 0;
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      step = 1;
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      step = -1;
      break;
    default:
      QGroupBox::keyPressEvent(event);
      return;
  }
  if (count > 0) {
    const int from = itemIndex_ < 0 ? (step > 0 ? -1 : 0) : itemIndex_;
    setItemIndex((from + step + count) % count);
  }
}

void RadioGroup::focusInEvent(QFocusEvent* event) {
  QGroupBox::focusInEvent(event);
  repaintItems();
  // Qt tells assistive technology of the group's focus after this handler;
  // the chosen item's comes after that.
  QMetaObject::invokeMethod(
      this, [this] { ReportItemFocus(item(itemIndex_)); }, Qt::QueuedConnection);
}

void RadioGroup::focusOutEvent(QFocusEvent* event) {
  QGroupBox::focusOutEvent(event);
  repaintItems();
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  arrangeItems();
}

void RadioGroup::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    arrangeItems();
  }
}

// Each column is as wide as its widest caption, with the spare width shared
// out equally; rows share the height below the group's caption.
void RadioGroup::arrangeItems() {
  const auto count = static_cast<int>(items_.size());
  if (count == 0) {
    return;
  }
  const int rows = (count + columns_ - 1) / columns_;
  QList<int> columnWidths(columns_, 0);
  for (int i = 0; i < count; ++i) {
    columnWidths[i / rows] = std::max(columnWidths[i / rows], items_[i]->sizeHint().width());
  }
  const int used = std::accumulate(columnWidths.begin(), columnWidths.end(), 0);
  const int spare = std::max(0, width() - 10 - used) / columns_;
  const int captionHeight = fontMetrics().height();
  const int cellHeight = (height() - captionHeight - 5) / rows;
  int left = 6;
  for (int column = 0; column < columns_; ++column) {
    for (int row = 0; row < rows && column * rows + row < count; ++row) {
      items_[column * rows + row]->setGeometry(left, captionHeight + 1 + row * cellHeight,
                                               columnWidths[column] + spare, cellHeight);
    }
    left += columnWidths[column] + spare;
  }
}

void RadioGroup::repaintItems() {
  for (QRadioButton* button : items_) {
    button->update();
  }
}

}  // namespace pelorin
