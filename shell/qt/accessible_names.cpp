/*
 * Finds the page control's own tab bar and names it, then names its two scroll buttons, which Qt
 * tells apart only by fixed object names. Nothing is named when the tab bar is not a direct child.
 */
#include "shell/qt/accessible_names.h"

#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace pelorin {
namespace {

QString FromUtf8(std::string_view text) {
  // The view need not end in a null, so its length is passed as well.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void NameQtCreatedControls(QTabWidget* pages, const TabBarNames& names) {
  auto* bar = pages->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
  if (bar == nullptr) {
    return;
  }
  bar->setAccessibleName(FromUtf8(names.bar));
  for (QToolButton* button : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
    if (button->objectName() == QLatin1String("ScrollLeftButton")) {
      button->setAccessibleName(FromUtf8(names.previousTab));
    } else if (button->objectName() == QLatin1String("ScrollRightButton")) {
      button->setAccessibleName(FromUtf8(names.nextTab));
    }
  }
}

}  // namespace pelorin
