#pragma once

#include <QIcon>

namespace pelorin {

// The window's icon in the sizes a window manager reads from the window
// (PELORIN_WINDOW_ICON_SIZES), each drawn at its size. A size's image is
// decoded only when something asks for that size, which Qt's own engine for
// files, decoding every file as it is added, does not do.
QIcon WindowIcon();

}  // namespace pelorin
