#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

namespace pelorin {

// The window's spoken notice: a notification with no place on the screen,
// named by the last outcome told (see accessible_interfaces.h).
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

// Tells assistive technology how a calculation ended, once it has written
// all it writes: its status message, or else each result it wrote with its
// caption and unit (window/outcome_announcement.h). A result is a label that
// names its `captionLabel` and `unitLabel`; the status line is the label
// whose `role` is "StatusLine".
class OutcomeAnnouncer {
 public:
  explicit OutcomeAnnouncer(QWidget* window);

  void LabelWritten(QLabel* label);
  void CalculationEnded();

 private:
  QWidget* window_;
  OutcomeNotice* notice_;
  QList<QPointer<QLabel>> written_;
};

}  // namespace pelorin
