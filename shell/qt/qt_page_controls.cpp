/*
 * Answers the pages' questions about the window by looking its controls up by object name on each
 * call, throwing std::logic_error for a name that matches none. It writes label texts and tells
 * the announcer of each label written. The display characters are cached from the default locale
 * at construction and on every RefreshDisplayCharacters.
 */
#include "shell/qt/qt_page_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <stdexcept>

#include "shell/qt/radio_group.h"
#include "shell/qt/sized_label.h"

namespace pelorin {
namespace {

template <typename Control>
Control* FindControl(QWidget* window, std::string_view name) {
  // findChild searches all descendants and returns the first widget of that kind with the name.
  auto* control = window->findChild<Control*>(
      QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  if (control == nullptr) {
    throw std::logic_error("the window has no control " + std::string(name));
  }
  return control;
}

}  // namespace

QtPageControls::QtPageControls(QWidget* window) : window_(window), announcer_(window) {
  RefreshDisplayCharacters();
}

std::string QtPageControls::EntryText(std::string_view entryName) const {
  return FindControl<QLineEdit>(window_, entryName)->text().toStdString();
}

int QtPageControls::UnitIndex() const {
  return FindControl<RadioGroup>(window_, "RadioGroup1")->itemIndex();
}

void QtPageControls::SetLabelText(std::string_view labelName, std::string_view text) {
  auto* label = FindControl<QLabel>(window_, labelName);
  const QString written = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // A window label resizes to its text only through its own setText, which
  // QLabel's does not reach.
  if (auto* sized = qobject_cast<SizedLabel*>(label)) {
    sized->setText(written);
  } else {
    label->setText(written);
  }
  announcer_.LabelWritten(label);
}

void QtPageControls::RefreshDisplayCharacters() {
  // A default-constructed QLocale is the application's default locale, the system's unless one was
  // set.
  const QLocale locale;
  characters_ = DisplayCharactersFromLocale(locale.groupSeparator().toStdString(),
                                            locale.decimalPoint().toStdString());
}

}  // namespace pelorin
