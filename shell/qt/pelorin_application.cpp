#include "shell/qt/pelorin_application.h"

#include <QTimer>

#include "shell/qt/escaped_error.h"

namespace pelorin {

PelorinApplication::PelorinApplication(int& argc, char** argv) : QApplication(argc, argv) {}

EscapedErrors& PelorinApplication::Errors() {
  return static_cast<PelorinApplication*>(instance())->errors_;
}

// Qt cannot unwind an exception through its event dispatch, so nothing
// leaves here: whatever escaped, here or in a handler that kept it, is shown
// once the dispatch is over.
bool PelorinApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  errors_.Guard([&] { handled = QApplication::notify(receiver, event); });
  if (errors_.Waiting() && !boxesDue_) {
    boxesDue_ = true;
    QTimer::singleShot(0, this, [this] {
      boxesDue_ = false;
      OpenEscapedErrorBoxes(errors_);
    });
  }
  return handled;
}

}  // namespace pelorin
