#include "shell/qt/accessible_interfaces.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QRadioButton>
#include <QTabBar>

#include "shell/qt/accessible_label.h"
#include "shell/qt/accessible_tab_bar.h"
#include "shell/qt/accessible_unit_group.h"
#include "shell/qt/announcements.h"
#include "shell/qt/bevel.h"
#include "shell/qt/radio_group.h"
#include "shell/qt/sized_label.h"

namespace pelorin {
namespace {

// The window's notice: a notification without a place on the screen, so that
// a review of the window passes it by.
class NoticeAccessible : public QAccessibleObject {
 public:
  explicit NoticeAccessible(OutcomeNotice* notice) : QAccessibleObject(notice) {}

  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }
  QString text(QAccessible::Text textKind) const override {
    return textKind == QAccessible::Name ? notice()->text() : QString();
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(notice()->parent());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

 private:
  const OutcomeNotice* notice() const { return static_cast<const OutcomeNotice*>(object()); }
};

// A frame is drawing only. Its interface reports itself invalid, so that Qt
// sends no event for it (no "showing" on every page switch) and no container
// lists it.
class DecorationAccessible : public QAccessibleWidget {
 public:
  explicit DecorationAccessible(QWidget* frame) : QAccessibleWidget(frame) {}
  bool isValid() const override { return false; }
};

// A widget's interface with further children of its own after those Qt
// finds: the window lists its notice, and a page leaves out its frames.
class ContainerAccessible : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  int childCount() const override { return static_cast<int>(children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAccessibleInterface*> all = children();
    return index >= 0 && index < all.size() ? all[index] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(children().indexOf(child));
  }

 private:
  QList<QAccessibleInterface*> children() const {
    QList<QAccessibleInterface*> all;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
      QAccessibleInterface* child = QAccessibleWidget::child(i);
      if (child != nullptr && child->isValid()) {
        all << child;
      }
    }
    for (OutcomeNotice* notice :
         widget()->findChildren<OutcomeNotice*>(Qt::FindDirectChildrenOnly)) {
      all << QAccessible::queryAccessibleInterface(notice);
    }
    return all;
  }
};

// Qt asks for each class of the object, from the most derived one it knows
// up to QObject, until a factory answers, this one first.
QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
  if (auto* label = qobject_cast<SizedLabel*>(object)) {
    return new LabelAccessible(label);
  }
  if (auto* frame = qobject_cast<Bevel*>(object)) {
    return new DecorationAccessible(frame);
  }
  if (auto* item = qobject_cast<QRadioButton*>(object);
      item != nullptr && qobject_cast<RadioGroup*>(item->parent()) != nullptr) {
    return new UnitItemAccessible(item);
  }
  if (auto* bar = qobject_cast<QTabBar*>(object)) {
    return new TabBarAccessible(bar);
  }
  if (auto* notice = qobject_cast<OutcomeNotice*>(object)) {
    return new NoticeAccessible(notice);
  }
  // Reached for a widget that no class of its own describes: the window and
  // its pages, which hold the controls.
  if (className == QLatin1String("QWidget") && object->isWidgetType()) {
    return new ContainerAccessible(static_cast<QWidget*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  QAccessible::installFactory(CreateInterface);
}

}  // namespace pelorin
