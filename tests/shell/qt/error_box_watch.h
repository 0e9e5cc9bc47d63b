#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

// Watches, from the event loop, for the error box: the first time one is
// showing, hands it to `inspect`, then closes it by its OK button. Works
// whether the box runs a loop of its own or not.
class ErrorBoxWatch {
 public:
  explicit ErrorBoxWatch(std::function<void(QMessageBox*)> inspect) : inspect_(std::move(inspect)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start();
  }

  bool done() const { return done_; }

 private:
  void look() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(window);
      if (box != nullptr && box->isVisible()) {
        timer_.stop();  // `inspect` may run the event loop itself
        inspect_(box);
        box->button(QMessageBox::Ok)->click();
        done_ = true;
        return;
      }
    }
  }

  std::function<void(QMessageBox*)> inspect_;
  QTimer timer_;
  bool done_ = false;
};
