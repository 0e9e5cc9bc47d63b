#pragma once

#include "window/form_description.h"

class QTabWidget;

namespace pelorin {

// Japanese accessible names, as the window description gives them, for the
// controls that Qt creates itself inside a page control: the tab bar and its
// scroll buttons, hidden until the tabs no longer fit, which Qt names in
// English where it has no translation loaded.
void NameQtCreatedControls(QTabWidget* pages, const TabBarNames& names);

}  // namespace pelorin
