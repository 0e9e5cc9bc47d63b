#pragma once

#include <QAccessibleWidget>
#include <QList>

class QTabBar;

namespace pelorin {

// A page control's tab bar, named by the name it is given (Qt's own names
// it after the current tab). Its children are its tabs, then its two
// scroll buttons, in the order Qt's own lists them, as Qt's focus and
// selection events for a tab name the tab by that index.
class TabBarAccessible : public QAccessibleWidget {
 public:
  explicit TabBarAccessible(QTabBar* bar);
  ~TabBarAccessible() override;

  QString text(QAccessible::Text textKind) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  QTabBar* bar() const;
  QList<QAccessibleInterface*> scrollButtons() const;

  // The tabs' interfaces, made on demand and registered with Qt, which owns
  // them from then on; each is given back here when the bar's goes.
  mutable QList<QAccessible::Id> tabs_;
};

}  // namespace pelorin
