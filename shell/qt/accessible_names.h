#pragma once

class QTabWidget;

namespace pelorin {

// Japanese accessible names for the controls that Qt creates itself inside
// a page control, and that the window description therefore cannot name:
// the tab bar and its scroll buttons, hidden until the tabs no longer fit,
// which Qt names in English where it has no translation loaded.
void NameQtCreatedControls(QTabWidget* pages);

}  // namespace pelorin
