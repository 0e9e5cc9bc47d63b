#include "shell/qt/escaped_error.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <exception>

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

void OpenErrorBox(const QString& message) {
  auto* box = new ErrorBox(QMessageBox::Critical, QApplication::applicationDisplayName(),
                           EscapedErrorText(message), QMessageBox::Ok, BoxOwner());
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Modal without a loop of its own: it blocks its window until answered.
  box->open();
}

}  // namespace

QString EscapedErrorText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
    return message + QLatin1Char('.');
  }
  return message;
}

QString CurrentErrorMessage() {
  try {
    throw;
  } catch (const std::exception& error) {
    return QString::fromUtf8(error.what());
  } catch (...) {
    return QStringLiteral("Unknown error");
  }
}

void ReportEscapedError(const QString& message) {
  QTimer::singleShot(0, qApp, [message] { OpenErrorBox(message); });
}

}  // namespace pelorin
