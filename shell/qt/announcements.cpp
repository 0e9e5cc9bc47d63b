#include "shell/qt/announcements.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "window/outcome_announcement.h"

namespace pelorin {
namespace {

std::string LabelText(const QWidget* window, const QVariant& labelName) {
  const auto* label = window->findChild<QLabel*>(labelName.toString());
  return label != nullptr ? label->text().toStdString() : std::string();
}

}  // namespace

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

OutcomeAnnouncer::OutcomeAnnouncer(QWidget* window)
    : window_(window), notice_(new OutcomeNotice(window)) {}

void OutcomeAnnouncer::LabelWritten(QLabel* label) {
  if (!written_.contains(label)) {
    written_ << label;
  }
}

void OutcomeAnnouncer::CalculationEnded() {
  std::string message;
  // caption, shown text, unit of each result, kept alive for the views below
  std::vector<std::array<std::string, 3>> texts;
  for (const QLabel* label : std::as_const(written_)) {
    if (label == nullptr) {
      continue;
    }
    if (label->property("role").toString() == QLatin1String("StatusLine")) {
      message = label->text().toStdString();
    } else if (const QVariant caption = label->property("captionLabel"); caption.isValid()) {
      texts.push_back({LabelText(window_, caption), label->text().toStdString(),
                       LabelText(window_, label->property("unitLabel"))});
    }
  }
  written_.clear();
  std::vector<ShownResult> results;
  for (const auto& [caption, shown, unit] : texts) {
    results.push_back({caption, shown, unit});
  }
  const std::string announcement = OutcomeAnnouncement(message, results);
  if (!announcement.empty()) {
    notice_->Tell(QString::fromStdString(announcement));
  }
}

}  // namespace pelorin
