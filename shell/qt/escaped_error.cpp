#include "shell/qt/escaped_error.h"

#include <QApplication>
#include <QMessageBox>
#include <optional>
#include <string>

#include "window/escaped_errors.h"

namespace pelorin {
namespace {

// The window the box belongs over: a box already open, else the active
// window, else any window showing. Owned by it, the box stacks above it
// even when that window stays on top of all others.
QWidget* BoxOwner() {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    return modal;
  }
  if (QWidget* active = QApplication::activeWindow()) {
    return active;
  }
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowType() == Qt::Window) {
      return window;
    }
  }
  return nullptr;
}

// A message box centred on its owner. Qt's own placement guesses at the
// frame the window manager will add and leaves the box off centre; the
// frame round the owner tells it exactly, as the box gets the same one.
class ErrorBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // gives the box its final size
    if (const QWidget* owner = parentWidget()) {
      const QRect client = owner->geometry();
      const QRect frame = owner->frameGeometry();
      const QMargins edges(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
      const QRect framed(QPoint(), size().grownBy(edges));
      const QPoint frameTopLeft = frame.center() - framed.center();
      setGeometry(QRect(frameTopLeft + QPoint(edges.left(), edges.top()), size()));
    }
  }
};

void OpenErrorBox(const std::string& text) {
  auto* box = new ErrorBox(QMessageBox::Critical, QApplication::applicationDisplayName(),
                           QString::fromStdString(text), QMessageBox::Ok, BoxOwner());
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Modal without a loop of its own: it blocks its window until answered.
  box->open();
}

}  // namespace

void OpenEscapedErrorBoxes(EscapedErrors& errors) {
  while (const std::optional<std::string> text = errors.TakeNext()) {
    OpenErrorBox(*text);
  }
}

}  // namespace pelorin
