#include "shell/qt/accessible_interfaces.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "shell/qt/bevel.h"
#include "shell/qt/sized_label.h"

namespace pelorin {
namespace {

// A label of the window. Its kind is read on every question, as Qt may make
// the interface before the window description has set the kind.
class LabelAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label) {}

  QAccessible::Role role() const override {
    return kind() == QLatin1String("status") ? QAccessible::Notification : QAccessible::StaticText;
  }

  // The status line is named by its message, so that a screen reader that
  // presents the notification reads the message itself; a result by what it
  // is ("売買可能株数"), its number being its value; any other label by its
  // caption.
  QString text(QAccessible::Text textKind) const override {
    if (textKind == QAccessible::Name &&
        (kind() == QLatin1String("status") || widget()->accessibleName().isEmpty())) {
      return shown();
    }
    if (textKind == QAccessible::Value && isResult()) {
      return shown();
    }
    return QAccessibleWidget::text(textKind);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface && isResult()) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  // The number the shown text stands for, as the calculation handed it; none
  // while the label is blank.
  QVariant currentValue() const override {
    const auto* label = qobject_cast<const SizedLabel*>(widget());
    const std::optional<qint64> number = label != nullptr ? label->shownNumber() : std::nullopt;
    return number ? QVariant(static_cast<double>(*number)) : QVariant();
  }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return {}; }
  QVariant minimumValue() const override { return {}; }
  QVariant minimumStepSize() const override { return {}; }

 private:
  QString kind() const { return widget()->property("accessibleKind").toString(); }
  bool isResult() const { return kind() == QLatin1String("result"); }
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

// Qt asks for each class of the object, from the most derived one it knows
// up to QObject, until a factory answers; the answer here depends on the
// object's type only.
QAccessibleInterface* CreateInterface(const QString&, QObject* object) {
  if (auto* label = qobject_cast<SizedLabel*>(object)) {
    return new LabelAccessible(label);
  }
  // The pages are plain widgets holding the controls and their frames.
  if (object->metaObject() == &QWidget::staticMetaObject) {
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->isWindow()) {
      return new DecorationHidingAccessible(widget);
    }
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  QAccessible::installFactory(CreateInterface);
}

}  // namespace pelorin
