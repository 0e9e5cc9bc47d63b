#pragma once

class QApplication;

namespace pelorin {

// Chooses the X11 platform where DISPLAY names an X server, even under
// Wayland, where the window could neither be placed nor kept on top, and
// Wayland where that server cannot be reached. Call before the application
// object exists.
void PreferX11Platform();

// Title, icon and fonts of the application, Qt's own texts in the user's
// language, and what a screen reader is shown.
void SetUpApplication(QApplication& application);

}  // namespace pelorin
