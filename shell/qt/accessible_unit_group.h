#pragma once

#include <QAccessibleWidget>

class QRadioButton;

namespace pelorin {

// An item of a RadioGroup. The group keeps the keyboard focus and the items
// never take it, yet a screen reader speaks only the focused object: so the
// chosen item reports itself focused while its group has the focus, and the
// group reports each move of the focus onto it (ReportItemFocus).
class UnitItemAccessible : public QAccessibleWidget {
 public:
  explicit UnitItemAccessible(QRadioButton* item);

  QString text(QAccessible::Text textKind) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QRadioButton* item() const;
};

// Tells assistive technology that the focus is on `item`, the chosen item
// of a group that has the focus; nothing otherwise.
void ReportItemFocus(QRadioButton* item);

}  // namespace pelorin
