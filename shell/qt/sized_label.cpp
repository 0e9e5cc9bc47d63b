#include "shell/qt/sized_label.h"

#include <QEvent>

namespace pelorin {

SizedLabel::SizedLabel(QWidget* parent) : QLabel(parent) {
  if (parent != nullptr) {
    parent->installEventFilter(this);
  }
}

void SizedLabel::setText(const QString& text) {
  QLabel::setText(text);
  fitToText();
}

void SizedLabel::clear() {
  QLabel::clear();
  fitToText();
}

// QLabel's setText and clear are not virtual, so a caller holding a QLabel*
// bypasses ours. They still ask the parent to lay its children out again,
// by an event posted to a visible parent, which arrives before the label is
// next drawn; a label on a hidden page fits itself when it is shown.
bool SizedLabel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::LayoutRequest) {
    fitToText();
  }
  return QLabel::eventFilter(watched, event);
}

bool SizedLabel::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::ParentAboutToChange:
      if (parentWidget() != nullptr) {
        parentWidget()->removeEventFilter(this);
      }
      break;
    case QEvent::ParentChange:
      if (parentWidget() != nullptr) {
        parentWidget()->installEventFilter(this);
      }
      break;
    case QEvent::Show:
      fitToText();
      break;
    default:
      break;
  }
  return QLabel::event(event);
}

void SizedLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    fitToText();
  }
}

void SizedLabel::fitToText() {
  const QString shown = text().isEmpty() ? QStringLiteral(" ") : text();
  const int newWidth = fontMetrics().horizontalAdvance(shown);
  const int left = alignment().testFlag(Qt::AlignRight) ? x() + width() - newWidth : x();
  setGeometry(left, y(), newWidth, height());
}

}  // namespace pelorin
