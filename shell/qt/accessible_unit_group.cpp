/*
 * Presents a RadioGroup item as a checkable radio button whose focus follows its group's. state()
 * and ReportItemFocus share HoldsGroupFocus, which is true only for the checked item while its
 * parent widget has the focus.
 */
#include "shell/qt/accessible_unit_group.h"

#include <QRadioButton>

namespace pelorin {
namespace {

bool HoldsGroupFocus(const QRadioButton* item) {
  return item->isChecked() && item->parentWidget() != nullptr && item->parentWidget()->hasFocus();
}

}  // namespace

UnitItemAccessible::UnitItemAccessible(QRadioButton* item)
    : QAccessibleWidget(item, QAccessible::RadioButton) {}

QRadioButton* UnitItemAccessible::item() const {
  return static_cast<QRadioButton*>(widget());
}

QString UnitItemAccessible::text(QAccessible::Text textKind) const {
  if (textKind == QAccessible::Name && item()->accessibleName().isEmpty()) {
    return item()->text();
  }
  return QAccessibleWidget::text(textKind);
}

QAccessible::State UnitItemAccessible::state() const {
  // Starts from the widget's own state, so visibility and enabled state stay Qt's; only the check
  // and focus flags are set here.
  QAccessible::State state = QAccessibleWidget::state();
  state.checkable = true;
  state.checked = item()->isChecked();
  state.focusable = true;
  state.focused = HoldsGroupFocus(item());
  return state;
}

QStringList UnitItemAccessible::actionNames() const {
  return {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()};
}

// Either action chooses the item, as a click does.
void UnitItemAccessible::doAction(const QString& actionName) {
  if (actionNames().contains(actionName)) {
    item()->click();
  }
}

void ReportItemFocus(QRadioButton* item) {
  // Skipped for an unchecked item or an unfocused group, so a reader never hears the focus land on
  // an item whose state does not report it focused.
  if (item != nullptr && HoldsGroupFocus(item)) {
    QAccessibleEvent focus(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

}  // namespace pelorin
