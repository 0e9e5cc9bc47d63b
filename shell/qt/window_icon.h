#pragma once

#include <QIcon>

namespace pelorin {

// The window's icon in the sizes a window manager reads from the window
// (PELORIN_WINDOW_ICON_SIZES), each drawn at its size. The images are built
// in as plain pixels, so nothing is decoded at start; a size becomes a
// pixmap only when something asks for it.
QIcon WindowIcon();

}  // namespace pelorin
