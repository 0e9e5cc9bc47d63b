#include "shell/qt/result_menu.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

#include "shell/qt/qt_toolkit_window.h"
#include "window/form_behaviour.h"
#include "window/form_lookup.h"
#include "window/layout.h"
#include "window/result_copy.h"

namespace pelorin {

ResultMenu::ResultMenu(QWidget* window, const QtToolkitWindow& toolkit, FormBehaviour& behaviour)
    : QObject(window),
      window_(window),
      toolkit_(toolkit),
      behaviour_(behaviour),
      menu_(new QMenu(window)) {
  menu_->setObjectName(QStringLiteral("ResultMenu"));
  menu_->setFont(window->font());
  const QAction* copy = menu_->addAction(
      QString::fromUtf8(kCopyCommand.data(), static_cast<qsizetype>(kCopyCommand.size())));
  connect(copy, &QAction::triggered, this, [this] {
    if (offeredFor_) {
      behaviour_.CopyResult(*offeredFor_);
    }
  });
  // No control of the window takes a right click over a result, so its
  // menu request goes up to the window.
  window->installEventFilter(this);
}

// Qt lays the window out at 96 dpi and scales it by itself.
bool ResultMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_ || event->type() != QEvent::ContextMenu) {
    return false;
  }
  const auto* request = static_cast<QContextMenuEvent*>(event);
  const QWidget* page =
      toolkit_.Widget(Pages().at(static_cast<std::size_t>(toolkit_.ShowingPage())));
  const QPoint at = page->mapFrom(window_, request->pos());
  offeredFor_ = behaviour_.ResultAt(at.x(), at.y(), kDesignDpi);
  if (!offeredFor_) {
    return false;
  }
  menu_->popup(request->globalPos());
  return true;
}

}  // namespace pelorin
