#include "shell/qt/announcements.h"

#include <QAccessible>
#include <QLabel>

namespace pelorin {

void AnnounceWrittenLabel(QLabel* label, bool changed) {
  const QString kind = label->property("accessibleKind").toString();
  if (kind == QLatin1String("status") && !label->text().isEmpty()) {
    // An alert where the platform has one; on AT-SPI, which drops alerts,
    // a notification that shows again is what a screen reader speaks.
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QAccessibleEvent shown(label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  } else if (kind == QLatin1String("result") && changed) {
    QAccessibleValueChangeEvent event(label, label->text());
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace pelorin
