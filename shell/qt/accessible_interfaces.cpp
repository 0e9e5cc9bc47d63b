#include "shell/qt/accessible_interfaces.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "shell/qt/bevel.h"

namespace pelorin {
namespace {

// The status line: its name is the message, so that a screen reader that
// presents the notification reads the message itself.
class StatusLabelAccessible : public QAccessibleWidget {
 public:
  explicit StatusLabelAccessible(QLabel* label)
      : QAccessibleWidget(label, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) {
      return static_cast<const QLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(kind);
  }
};

// A result: named by what it is ("売買可能株数"), valued by the number shown.
class ResultLabelAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ResultLabelAccessible(QLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) {
      return shown();
    }
    return QAccessibleWidget::text(kind);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  // The shown number without its grouping characters; none while the label
  // is empty.
  QVariant currentValue() const override {
    QString digits;
    for (const QChar c : shown()) {
      if (c.isDigit() || c == QLatin1Char('-')) {
        digits += c;
      }
    }
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    return ok ? QVariant(static_cast<double>(value)) : QVariant();
  }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return {}; }
  QVariant minimumValue() const override { return {}; }
  QVariant minimumStepSize() const override { return {}; }

 private:
  QString shown() const { return static_cast<const QLabel*>(widget())->text(); }
};

bool IsDecorative(const QAccessibleInterface* child) {
  return qobject_cast<const Bevel*>(child->object()) != nullptr;
}

// A container of controls and decorative frames, listing the controls only.
class DecorationHidingAccessible : public QAccessibleWidget {
 public:
  explicit DecorationHidingAccessible(QWidget* container) : QAccessibleWidget(container) {}

  int childCount() const override { return static_cast<int>(shownChildren().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QAccessibleInterface*> children = shownChildren();
    return index >= 0 && index < children.size() ? children[index] : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(shownChildren().indexOf(child));
  }

 private:
  QList<QAccessibleInterface*> shownChildren() const {
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
      QAccessibleInterface* child = QAccessibleWidget::child(i);
      if (child != nullptr && !IsDecorative(child)) {
        children << child;
      }
    }
    return children;
  }
};

bool HasDecorativeChild(const QWidget* widget) {
  return widget->findChild<Bevel*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
  // Asked once for each class from the object's own up to QObject: decided
  // on the first.
  if (!object->isWidgetType() || className != QLatin1String(object->metaObject()->className())) {
    return nullptr;
  }
  auto* widget = static_cast<QWidget*>(object);
  const QString kind = widget->property("accessibleKind").toString();
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (kind == QLatin1String("status")) {
      return new StatusLabelAccessible(label);
    }
    if (kind == QLatin1String("result")) {
      return new ResultLabelAccessible(label);
    }
  }
  if (!widget->isWindow() && HasDecorativeChild(widget)) {
    return new DecorationHidingAccessible(widget);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  QAccessible::installFactory(CreateInterface);
}

}  // namespace pelorin
