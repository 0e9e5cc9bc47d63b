#pragma once

#include <QLabel>
#include <optional>

namespace pelorin {

// A single-line label of the window, placed by the window's label rule
// (PlaceLabel): as wide as its text from its fixed edge, and a result that
// would not fit its box drawn smaller. It keeps to the rule however its text
// changes: through this type, the `text` property, or QLabel's own setText
// and clear reached through a QLabel*. A result also holds the number its
// text stands for.
class SizedLabel : public QLabel {
  Q_OBJECT
  // Written through the property system, the text resizes the label too.
  Q_PROPERTY(QString text READ text WRITE setText)

 public:
  explicit SizedLabel(QWidget* parent = nullptr);

  // Hide QLabel's, so that a text written through this type, the window
  // description's included, resizes the label at once.
  void setText(const QString& text);

  std::optional<qint64> shownNumber() const { return shownNumber_; }
  void setShownNumber(std::optional<qint64> number) { shownNumber_ = number; }

 public slots:
  void clear();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void fitToText();

  std::optional<qint64> shownNumber_;
  // What the label was last fitted to.
  bool fitted_ = false;
  QString fittedText_;
  QFont fittedFont_;
};

}  // namespace pelorin
