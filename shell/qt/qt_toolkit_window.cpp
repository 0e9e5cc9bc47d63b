/*
 * Maps the window description's controls onto Qt widgets. The constructor looks up each control of
 * kForm1.controls by object name, once and in order, so a ControlIndex is a position in widgets_.
 * A missing name throws std::logic_error, so the description and the generated form must agree.
 * Accessors reach a widget by index (std::out_of_range past the end) and As<> checks its kind,
 * throwing std::logic_error on a mismatch. The class also moves focus, writes the clipboard, sends
 * announcements through an OutcomeNotice on the window, sets opacity and keeps the display
 * characters.
 */
#include "shell/qt/qt_toolkit_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "shell/qt/accessible_page_switch.h"
#include "shell/qt/announcements.h"
#include "shell/qt/radio_group.h"
#include "shell/qt/sized_label.h"
#include "window/form_lookup.h"
#include "window/form_roles.h"

namespace pelorin {

QtToolkitWindow::QtToolkitWindow(QWidget* window)
    : window_(window), notice_(new OutcomeNotice(window)) {
  for (const ControlDescription& control : kForm1.controls) {
    auto* widget = window->findChild<QWidget*>(
        QString::fromUtf8(control.name.data(), static_cast<qsizetype>(control.name.size())));
    if (widget == nullptr) {
      throw std::logic_error("the window has no control " + std::string(control.name));
    }
    widgets_.push_back(widget);
  }
  // Only after widgets_ is full, since As looks the page control up there.
  ReportPageVisibility(As<QTabWidget>(form::kPages));
  RefreshDisplayCharacters();
}

QWidget* QtToolkitWindow::Widget(ControlIndex control) const {
  return widgets_.at(static_cast<std::size_t>(control));
}

template <typename Kind>
Kind* QtToolkitWindow::As(ControlIndex control) const {
  auto* widget = qobject_cast<Kind*>(Widget(control));
  if (widget == nullptr) {
    throw std::logic_error("the control " + std::string(Describe(control).name) +
                           " is not of the kind asked for");
  }
  return widget;
}

// Walks up from the widget through its parents, stopping before the window, so a part inside a
// control counts as that control. For example, focus on the tab bar of the page control finds its
// QTabWidget and returns form::kPages. Null, the window itself or a widget outside it give
// kNoControl.
ControlIndex QtToolkitWindow::ControlOf(const QWidget* widget) const {
  for (; widget != nullptr && widget != window_; widget = widget->parentWidget()) {
    const auto at = std::find(widgets_.begin(), widgets_.end(), widget);
    if (at != widgets_.end()) {
      return static_cast<ControlIndex>(at - widgets_.begin());
    }
  }
  return kNoControl;
}

std::string QtToolkitWindow::EntryText(ControlIndex entry) const {
  return As<QLineEdit>(entry)->text().toStdString();
}

void QtToolkitWindow::ShowLabel(ControlIndex label, std::string_view text,
                                std::optional<std::int64_t> number) {
  auto* shown = As<SizedLabel>(label);
  const QString written = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  shown->setText(written);
  shown->setShownNumber(number);
}

bool QtToolkitWindow::IsChecked(ControlIndex checkBox) const {
  return As<QCheckBox>(checkBox)->isChecked();
}

int QtToolkitWindow::CheckedItem(ControlIndex group) const {
  return As<RadioGroup>(group)->itemIndex();
}

void QtToolkitWindow::ChooseItem(ControlIndex group, int item) {
  auto* units = As<RadioGroup>(group);
  // Moves the focus to the group as Tab would.
  units->setItemIndex(item);
  units->setFocus(Qt::TabFocusReason);
}

void QtToolkitWindow::Click(ControlIndex button) {
  As<QPushButton>(button)->click();
}

int QtToolkitWindow::ShowingPage() const {
  return As<QTabWidget>(form::kPages)->currentIndex();
}

void QtToolkitWindow::ShowPage(int page) {
  As<QTabWidget>(form::kPages)->setCurrentIndex(page);
}

ControlIndex QtToolkitWindow::FocusedControl() const {
  return ControlOf(QApplication::focusWidget());
}

// The page control takes the focus on its tabs; an entry given the focus
// by Tab has its text selected by Qt itself.
void QtToolkitWindow::FocusFromKeyboard(ControlIndex control) {
  QWidget* target = Widget(control);
  // Focus given to the page control itself would not reach its tabs, so its tab bar takes it.
  if (auto* pages = qobject_cast<QTabWidget*>(target)) {
    target = pages->tabBar();
  }
  target->setFocus(Qt::TabFocusReason);
}

void QtToolkitWindow::Announce(const Announcement& announcement) {
  notice_->Tell(QString::fromStdString(announcement.text));
}

void QtToolkitWindow::AnnounceDone(std::string_view words) {
  notice_->Tell(QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size())));
}

// The application owns the clipboard's text until another program takes it.
bool QtToolkitWindow::PutOnClipboard(std::string_view text) {
  QGuiApplication::clipboard()->setText(
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  // QClipboard::setText reports no failure, so this always answers true.
  return true;
}

// A Wayland client can set neither its opacity nor its stacking, and Qt
// would warn at every change of focus; there the user's compositor does both
// (the manual says how).
void QtToolkitWindow::ShowOpacity(const Opacity& opacity) {
  // startsWith covers every Wayland platform name, such as "wayland" and "wayland-egl".
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    return;
  }
  // An alpha of 255 gives full opacity and 128 about 0.502; with blending off the window is fully
  // opaque.
  window_->setWindowOpacity(opacity.blend ? opacity.alpha / 255.0 : 1.0);
}

void QtToolkitWindow::RefreshDisplayCharacters() {
  // Same source as in QtPageControls: the default locale's group separator and decimal point.
  const QLocale locale;
  characters_ = DisplayCharactersFromLocale(locale.groupSeparator().toStdString(),
                                            locale.decimalPoint().toStdString());
}

}  // namespace pelorin
