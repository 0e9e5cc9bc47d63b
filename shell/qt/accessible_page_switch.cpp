#include "shell/qt/accessible_page_switch.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QPointer>
#include <QTabWidget>
#include <utility>

namespace pelorin {
namespace {

// The bridge's connection to the accessibility bus, by the name the bridge
// opens it with.
QDBusConnection BridgeConnection() {
  return QDBusConnection(QStringLiteral("a11y"));
}

// Where the bridge puts an object on the bus: "root" for the application,
// the object's accessible ID for any other.
QString ObjectPath(const QString& object) {
  return QStringLiteral("/org/a11y/atspi/accessible/") + object;
}

// An AT-SPI object reference: (bus name, object path).
QDBusArgument Reference(const QDBusConnection& bus, const QString& path) {
  QDBusArgument reference;
  reference.beginStructure();
  reference << bus.baseService() << QDBusObjectPath(path);
  reference.endStructure();
  return reference;
}

// object:state-changed:visible, with the arguments the bridge gives every
// state change: the state, its new value, 0, the object itself, and the
// application's root object.
void TellVisible(const QDBusConnection& bus, QAccessibleInterface* object) {
  const QAccessible::State state = object->state();
  const int visible = state.invisible || state.offscreen ? 0 : 1;
  const QString path = ObjectPath(QString::number(QAccessible::uniqueId(object)));
  QDBusMessage event = QDBusMessage::createSignal(
      path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
  event << QStringLiteral("visible") << visible << 0
        << QVariant::fromValue(QDBusVariant(QVariant::fromValue(Reference(bus, path))))
        << QVariant::fromValue(Reference(bus, ObjectPath(QStringLiteral("root"))));
  bus.send(event);
}

// The page and each control on it that the bridge shows a reader: the
// decorative frames report themselves invalid and are left out, as the
// bridge leaves them out.
void TellVisibleWithin(const QDBusConnection& bus, QWidget* page) {
  QList<QWidget*> widgets = page->findChildren<QWidget*>();
  widgets.prepend(page);
  for (QWidget* widget : widgets) {
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(widget);
    if (object != nullptr && object->isValid()) {
      TellVisible(bus, object);
    }
  }
}

void TellSwitch(QWidget* left, QWidget* shown) {
  const QDBusConnection bus = BridgeConnection();
  if (!QAccessible::isActive() || !bus.isConnected()) {
    return;
  }
  if (left != nullptr && left != shown) {
    TellVisibleWithin(bus, left);
  }
  if (shown != nullptr) {
    TellVisibleWithin(bus, shown);
  }
}

}  // namespace

void ReportPageVisibility(QTabWidget* pages) {
  QObject::connect(pages, &QTabWidget::currentChanged, pages,
                   [pages, shown = QPointer<QWidget>(pages->currentWidget())](int index) mutable {
                     QWidget* left = std::exchange(shown, pages->widget(index));
                     TellSwitch(left, shown);
                   });
}

}  // namespace pelorin
