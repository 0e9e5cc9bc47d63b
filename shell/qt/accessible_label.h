#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace pelorin {

// A window label as assistive technology sees it: static text named and
// read as what it shows, so that a screen reader's review of the window reads
// the shown text. A result (a label that names its `captionLabel`) is
// labelled by its caption, and the caption is the label for it.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit LabelAccessible(QLabel* label);

  QString text(QAccessible::Text textKind) const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // The shown text, read only: no caret and no selection.
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  int selectionCount() const override { return 0; }
  void selection(int, int* startOffset, int* endOffset) const override;
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  const QLabel* label() const;
  QString shown() const;
};

}  // namespace pelorin
