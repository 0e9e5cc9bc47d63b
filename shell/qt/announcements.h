#pragma once

#include <QObject>
#include <QString>

namespace pelorin {

// The window's spoken notice: a notification with no place on the screen,
// named by the last calculation's outcome (see accessible_interfaces.h).
class OutcomeNotice : public QObject {
  Q_OBJECT

 public:
  explicit OutcomeNotice(QObject* window);

  QString text() const { return text_; }
  // Names the notice and shows it again, which a screen reader speaks
  // wherever the focus is, the same text as before included.
  void Tell(const QString& text);

 private:
  QString text_;
};

}  // namespace pelorin
