#include "shell/qt/accessible_names.h"

#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace pelorin {

void NameQtCreatedControls(QTabWidget* pages) {
  auto* bar = pages->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
  if (bar == nullptr) {
    return;
  }
  bar->setAccessibleName(QStringLiteral("計算の切り替え"));
  for (QToolButton* button : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
    if (button->objectName() == QLatin1String("ScrollLeftButton")) {
      button->setAccessibleName(QStringLiteral("前のタブを表示"));
    } else if (button->objectName() == QLatin1String("ScrollRightButton")) {
      button->setAccessibleName(QStringLiteral("次のタブを表示"));
    }
  }
}

}  // namespace pelorin
