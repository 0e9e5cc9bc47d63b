#pragma once

namespace pelorin {

// What a screen reader is shown of the window beyond Qt's own description of
// its widgets:
// - a window label (SizedLabel) whose "accessibleKind" property is "status"
//   is a notification named by the message it shows;
// - one whose kind is "result" keeps the accessible name the window
//   description gives it and offers the number it shows as its value;
// - the decorative frames (Bevel) are left out of the tree.
// Call once the application object exists.
void InstallAccessibleInterfaces();

}  // namespace pelorin
