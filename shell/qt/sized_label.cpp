#include "shell/qt/sized_label.h"

#include <QEvent>

#include "window/form_lookup.h"
#include "window/layout.h"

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
    case QEvent::Polish: {
      // Polishing comes once, when the window is first shown, to every
      // label of it, the hidden pages' included; by then the label has its
      // text and the font it is drawn in.
      const bool handled = QLabel::event(event);
      fitToText();
      return handled;
    }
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

// Qt scales the window by itself, so the rule places the label at 96 dpi.
// Until it is polished, a label is still being built: its text, and the
// font it will be drawn in, may yet change, and measuring would load and
// shape glyphs at a size it never shows.
void SizedLabel::fitToText() {
  if (!testAttribute(Qt::WA_WState_Polished)) {
    return;
  }
  const ControlIndex control = FindControl(objectName().toStdString());
  if (control == kNoControl) {
    return;  // not yet named by the window description
  }
  const QFont face = font();
  if (fitted_ && fittedText_ == text() && fittedFont_ == face) {
    return;  // the rule gives the same place for the same text and face
  }
  const LabelPlacement placement =
      PlaceLabel(control, text().toStdString(), kDesignDpi, [&](std::string_view t, int pixels) {
        QFont sized = face;
        sized.setPixelSize(pixels);
        const QFontMetrics metrics(sized);
        return TextSize{metrics.horizontalAdvance(
                            QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()))),
                        metrics.height()};
      });
  if (font().pixelSize() != placement.fontPixels) {
    QFont sized = font();
    sized.setPixelSize(placement.fontPixels);
    setFont(sized);
  }
  const Rect& r = placement.rect;
  setGeometry(r.x, r.y, r.width, r.height);
  fitted_ = true;
  fittedText_ = text();
  fittedFont_ = font();
}

}  // namespace pelorin
