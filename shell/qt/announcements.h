#pragma once

class QLabel;

namespace pelorin {

// Tells assistive technology what a calculation just wrote into a label
// (see accessible_interfaces.h for the kinds): a status message is raised as
// an alert each time it is written, the same text as before included, as the
// user asked again; a result is announced as a value change when it changed.
// Labels of no kind announce nothing.
void AnnounceWrittenLabel(QLabel* label, bool changed);

}  // namespace pelorin
