#include "shell/qt/accessible_label.h"

#include <QLabel>
#include <optional>

#include "shell/qt/sized_label.h"

namespace pelorin {
namespace {

QString CaptionName(const QWidget* label) {
  return label->property("captionLabel").toString();
}

}  // namespace

LabelAccessible::LabelAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

const QLabel* LabelAccessible::label() const {
  return static_cast<const QLabel*>(widget());
}

QString LabelAccessible::shown() const {
  return label()->text();
}

// A result's value is the number its text stands for, exactly, as the
// calculation handed it; as text, so that no slider-like actions come with it.
QString LabelAccessible::text(QAccessible::Text textKind) const {
  if (textKind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
    return shown();
  }
  if (textKind == QAccessible::Value) {
    const auto* sized = qobject_cast<const SizedLabel*>(widget());
    const std::optional<qint64> number = sized != nullptr ? sized->shownNumber() : std::nullopt;
    return number ? QString::number(*number) : QString();
  }
  return QAccessibleWidget::text(textKind);
}

// A result and its caption are siblings on one page.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> LabelAccessible::relations(
    QAccessible::Relation match) const {
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related;
  const QWidget* page = widget()->parentWidget();
  if (page == nullptr) {
    return related;
  }
  if (match & QAccessible::Label) {
    if (const QString caption = CaptionName(widget()); !caption.isEmpty()) {
      if (auto* found = page->findChild<QLabel*>(caption, Qt::FindDirectChildrenOnly)) {
        related.append({QAccessible::queryAccessibleInterface(found), QAccessible::Label});
      }
    }
  }
  if (match & QAccessible::Labelled) {
    for (QLabel* sibling : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (CaptionName(sibling) == widget()->objectName()) {
        related.append({QAccessible::queryAccessibleInterface(sibling), QAccessible::Labelled});
      }
    }
  }
  return related;
}

void* LabelAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QString LabelAccessible::text(int startOffset, int endOffset) const {
  return shown().mid(startOffset, endOffset - startOffset);
}

int LabelAccessible::characterCount() const {
  return static_cast<int>(shown().size());
}

// The label is one line as wide as its text (SizedLabel), so a character
// stands where the text before it ends.
QRect LabelAccessible::characterRect(int offset) const {
  const QString text = shown();
  if (offset < 0 || offset >= text.size()) {
    return {};
  }
  const QFontMetrics metrics = label()->fontMetrics();
  const QRect local(metrics.horizontalAdvance(text.left(offset)), 0,
                    metrics.horizontalAdvance(text.mid(offset, 1)), label()->height());
  return QRect(label()->mapToGlobal(local.topLeft()), local.size());
}

int LabelAccessible::offsetAtPoint(const QPoint& point) const {
  for (int offset = 0; offset < characterCount(); ++offset) {
    if (characterRect(offset).contains(point)) {
      return offset;
    }
  }
  return -1;
}

void LabelAccessible::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

// One run of plain text, with no attributes of its own.
QString LabelAccessible::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

}  // namespace pelorin
