#pragma once

class QTabWidget;

namespace pelorin {

// Qt's AT-SPI bridge tells a page switch only as "showing" changes, of the
// page and of each control on it, though its answer to a reader that asks
// ties "visible" to "showing". A screen reader's AT-SPI library keeps each
// state as it first read it and then changes only the states it is told of,
// and Orca's flat review takes only what is both showing and visible there:
// a page hidden when Orca first read it, or a control on it, would stay out
// of its review for good. So from now on, each time `pages` shows another
// page, the "visible" state of the page left and of the page shown, and of
// every control on them, is told as it then stands, in the words of Qt's
// own bridge and over its connection; nothing while no bridge is connected.
void ReportPageVisibility(QTabWidget* pages);

}  // namespace pelorin
