#pragma once

#include <QLabel>

namespace pelorin {

// A single-line label as wide as its text (one space when empty). A
// right-aligned label keeps its right edge, so a number grows to the left
// and ends beside its unit caption; any other keeps its left edge. It holds
// that edge however its text changes: through this type, the `text`
// property, or QLabel's own setText and clear reached through a QLabel*.
class SizedLabel : public QLabel {
  Q_OBJECT
  // Written through the property system, the text resizes the label too.
  Q_PROPERTY(QString text READ text WRITE setText)

 public:
  explicit SizedLabel(QWidget* parent = nullptr);

  // Hide QLabel's, so that a text written through this type, the window
  // description's included, resizes the label at once.
  void setText(const QString& text);

 public slots:
  void clear();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void fitToText();
};

}  // namespace pelorin
