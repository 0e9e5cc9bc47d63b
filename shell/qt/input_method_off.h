#pragma once

class QWidget;

namespace pelorin {

// Turns the input method off in an entry for numbers, so that a user who
// left a Japanese input method on types half-width digits there. The
// platform's input context asks the focused widget whether it takes an input
// method (Qt::ImEnabled), and a QLineEdit answers that it does whenever it
// is enabled and not read-only, whatever its attributes; the entry now
// answers that it does not, and keeps its other answers.
void TurnInputMethodOff(QWidget* entry);

}  // namespace pelorin
