/*
 * Draws a sunken box and passes mouse events through it.
 */
#include "shell/qt/bevel.h"

namespace pelorin {

Bevel::Bevel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Box | QFrame::Sunken);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace pelorin
