#include "shell/qt/radio_group.h"

#include <QEvent>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <vector>

#include "shell/qt/accessible_unit_group.h"
#include "window/form_lookup.h"
#include "window/layout.h"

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
    // reader's toggle action, a call from the program) ends here, and an
    // item is toggled on only when it was not on before. The item is told
    // to a screen reader before Click, so that the unit is said before what
    // choosing it starts.
    connect(button, &QRadioButton::toggled, this, [this, index](bool checked) {
      if (checked) {
        itemIndex_ = index;
        ReportItemFocus(items_[index]);
        emit Click();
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

// The grid is the window's rule; Qt measures each item's mark and caption.
void RadioGroup::arrangeItems() {
  const ControlIndex control = FindControl(objectName().toStdString());
  if (items_.isEmpty() || control == kNoControl) {
    return;
  }
  std::vector<int> widths;
  for (const QRadioButton* item : items_) {
    widths.push_back(item->sizeHint().width());
  }
  const std::vector<Rect> rects =
      RadioItemRects(control, widths, fontMetrics().height(), kDesignDpi);
  for (qsizetype i = 0; i < items_.size(); ++i) {
    const Rect& r = rects[static_cast<std::size_t>(i)];
    items_[i]->setGeometry(r.x, r.y, r.width, r.height);
  }
}

void RadioGroup::repaintItems() {
  for (QRadioButton* button : items_) {
    button->update();
  }
}

}  // namespace pelorin
