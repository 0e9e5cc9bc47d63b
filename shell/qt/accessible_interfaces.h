#pragma once

namespace pelorin {

// What a screen reader is shown of the window beyond Qt's own description of
// its widgets:
// - every window label (SizedLabel) is static text read as what it shows; a
//   result is labelled by its caption (accessible_label.h);
// - the window lists its outcome notice (announcements.h), a notification;
// - the decorative frames (Bevel) are neither listed nor heard of.
// Call once the application object exists.
void InstallAccessibleInterfaces();

}  // namespace pelorin
