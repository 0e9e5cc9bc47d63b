#include "shell/qt/pelorin_application.h"

#include "shell/qt/escaped_error.h"

namespace pelorin {

PelorinApplication::PelorinApplication(int& argc, char** argv) : QApplication(argc, argv) {}

// Qt cannot unwind an exception through its event dispatch, so nothing
// leaves here: whatever escaped is reported once the dispatch is over.
bool PelorinApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ReportEscapedError(CurrentErrorMessage());
    return false;
  }
}

}  // namespace pelorin
