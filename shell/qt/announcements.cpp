#include "shell/qt/announcements.h"

#include <QAccessible>

namespace pelorin {
OutcomeNotice::OutcomeNotice(QObject* window) : QObject(window) {
  setObjectName(QStringLiteral("OutcomeNotice"));
}

void OutcomeNotice::Tell(const QString& text) {
  text_ = text;
  // The name first, so that the reader finds the new text when the notice
  // shows.
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace pelorin
