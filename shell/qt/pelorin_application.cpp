#include "shell/qt/pelorin_application.h"

#include "shell/qt/escaped_error.h"

namespace pelorin {

PelorinApplication::PelorinApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool PelorinApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  ReportEscapedErrors([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace pelorin
