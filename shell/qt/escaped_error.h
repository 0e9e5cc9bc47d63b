#pragma once

#include <QString>

namespace pelorin {

// The text shown for an error that no calculation caught: its message, with
// a "." appended when the last character sorts after ".".
QString EscapedErrorText(const QString& message);

// The message of the exception being handled: what() of a standard one, a
// fixed text for anything else. Call it only inside a catch block.
QString CurrentErrorMessage();

// Shows the message in a box captioned with the application's title, with
// the stop icon and an OK button, modal to the window the user works in
// and centred over it. The box opens on the event loop's next pass, never
// from inside the caller, which may be in the middle of delivering an event;
// the program goes on meanwhile.
void ReportEscapedError(const QString& message);

// Runs a handler's body; anything that escapes it is reported, not
// propagated into the event loop.
template <typename Body>
void ReportEscapedErrors(Body body) {
  try {
    body();
  } catch (...) {
    ReportEscapedError(CurrentErrorMessage());
  }
}

}  // namespace pelorin
