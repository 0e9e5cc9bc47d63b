#include "shell/qt/input_method_off.h"

#include <QEvent>
#include <QInputMethodQueryEvent>
#include <QWidget>

namespace pelorin {
namespace {

// Answers the input method's questions for the entry it belongs to, with
// Qt::ImEnabled false.
class NoInputMethod : public QObject {
 public:
  explicit NoInputMethod(QWidget* entry) : QObject(entry) { entry->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::InputMethodQuery) {
      return false;
    }
    watched->event(event);
    static_cast<QInputMethodQueryEvent*>(event)->setValue(Qt::ImEnabled, false);
    return true;
  }
};

}  // namespace

void TurnInputMethodOff(QWidget* entry) {
  entry->setAttribute(Qt::WA_InputMethodEnabled, false);
  new NoInputMethod(entry);
}

}  // namespace pelorin
