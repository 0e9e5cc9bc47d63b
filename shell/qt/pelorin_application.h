#pragma once

#include <QApplication>

#include "window/escaped_errors.h"

namespace pelorin {

// The application object. An error that escapes an event's handling, in a
// handler or anywhere else, waits in Errors() and is shown in the error box
// once the event is delivered, instead of ending the program.
class PelorinApplication : public QApplication {
 public:
  PelorinApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // The errors of the running application.
  static EscapedErrors& Errors();

 private:
  EscapedErrors errors_;
  bool boxesDue_ = false;
};

}  // namespace pelorin
