/*
 * Gives a tab bar's accessible tree its tabs and then its scroll buttons as children. The bar's
 * interface makes one stand-alone tab interface per index, the first time that index is asked for.
 * It registers each with Qt, keeps only its ID, and deletes each ID when it goes itself. A tab
 * interface holds a guarded pointer to the bar and its index, and reads every answer live from the
 * bar. The scroll buttons are looked up by object name on each call, so the indexes after the tabs
 * follow whichever buttons exist.
 */
#include "shell/qt/accessible_tab_bar.h"

#include <QPointer>
#include <QTabBar>
#include <QToolButton>

namespace pelorin {
namespace {

// One tab: it has no widget of its own, so its interface stands alone and
// asks the bar for everything.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TabAccessible(QTabBar* bar, int index) : bar_(bar), index_(index) {}

  // The guarded pointer turns null once the bar is destroyed; an index at or past the count means
  // that tab was removed after its interface was made.
  bool isValid() const override { return bar_ != nullptr && index_ < bar_->count(); }
  // No QObject backs a tab; Qt reaches it only through the bar's child().
  QObject* object() const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::PageTab; }

  QString text(QAccessible::Text textKind) const override {
    if (!isValid() || textKind != QAccessible::Name) {
      return {};
    }
    const QString name = bar_->accessibleTabName(index_);
    // Without an accessible name of its own, the tab's text stands in with its mnemonic marks
    // removed: "&Price" gives "Price".
    return name.isEmpty() ? bar_->tabText(index_).remove(QLatin1Char('&')) : name;
  }
  void setText(QAccessible::Text, const QString&) override {}

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    const bool current = index_ == bar_->currentIndex();
    state.selectable = true;
    state.selected = current;
    state.focusable = true;
    state.focused = current && bar_->hasFocus();
    state.disabled = !bar_->isTabEnabled(index_);
    // A hidden bar, or an empty rect for this tab, makes the tab report itself invisible.
    state.invisible = !bar_->isVisible() || bar_->tabRect(index_).isEmpty();
    return state;
  }

  QRect rect() const override {
    if (!isValid()) {
      return {};
    }
    const QRect local = bar_->tabRect(index_);
    // tabRect() is in the bar's coordinates, while accessibility wants screen coordinates.
    return QRect(bar_->mapToGlobal(local.topLeft()), local.size());
  }

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(bar_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // Only the action interface is offered; any other type gives null.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& actionName) override {
    if (isValid() && actionName == pressAction()) {
      // Goes through the bar, so the bar's currentChanged fires just as it does for a click.
      bar_->setCurrentIndex(index_);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QTabBar> bar_;
  int index_;
};

}  // namespace

TabBarAccessible::TabBarAccessible(QTabBar* bar)
    : QAccessibleWidget(bar, QAccessible::PageTabList) {}

TabBarAccessible::~TabBarAccessible() {
  // Qt's registry owns the tab interfaces, so they are released by ID and not deleted here.
  for (const QAccessible::Id id : std::as_const(tabs_)) {
    QAccessible::deleteAccessibleInterface(id);
  }
}

QTabBar* TabBarAccessible::bar() const {
  return static_cast<QTabBar*>(widget());
}

QString TabBarAccessible::text(QAccessible::Text textKind) const {
  if (textKind == QAccessible::Name) {
    return bar()->accessibleName();
  }
  return QAccessibleWidget::text(textKind);
}

QList<QAccessibleInterface*> TabBarAccessible::scrollButtons() const {
  QList<QAccessibleInterface*> buttons;
  // Left first, then right, which fixes their order after the tabs; a button Qt has not made yet
  // is skipped.
  for (const char* name : {"ScrollLeftButton", "ScrollRightButton"}) {
    if (auto* button =
            bar()->findChild<QToolButton*>(QLatin1String(name), Qt::FindDirectChildrenOnly)) {
      buttons << QAccessible::queryAccessibleInterface(button);
    }
  }
  return buttons;
}

int TabBarAccessible::childCount() const {
  // Recounted on each call, so the total follows tabs added or removed and buttons made.
  return bar()->count() + static_cast<int>(scrollButtons().size());
}

QAccessibleInterface* TabBarAccessible::child(int index) const {
  if (index < 0) {
    return nullptr;
  }
  if (index < bar()->count()) {
    // Fills in every missing index up to the one asked for, so tabs_[i] is the interface of tab i:
    // with none made yet, child(2) registers tabs 0, 1 and 2.
    while (tabs_.size() <= index) {
      tabs_ << QAccessible::registerAccessibleInterface(
          new TabAccessible(bar(), static_cast<int>(tabs_.size())));
    }
    return QAccessible::accessibleInterface(tabs_[index]);
  }
  const QList<QAccessibleInterface*> buttons = scrollButtons();
  // Past the tabs, the index counts into the buttons: with 4 tabs and both buttons present, index
  // 4 is the left button and 5 the right.
  const int button = index - bar()->count();
  return button < buttons.size() ? buttons[button] : nullptr;
}

int TabBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int index = 0; index < childCount(); ++index) {
    // Comparing through child() can register tab interfaces as it goes.
    if (this->child(index) == child) {
      return index;
    }
  }
  return -1;
}

}  // namespace pelorin
