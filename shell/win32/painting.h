#pragma once

#include <windows.h>

#include "window/form_description.h"

namespace pelorin::win32 {

// What the window draws itself, at the DPI of the window it draws in: the
// ground of a page with its bevels, the labels, and the colours of the
// controls that draw themselves. The ground is the window's own colour.
HBRUSH GroundBrush();

// Fills the page's client area and draws the bevels on it.
void PaintPage(HWND page, HDC dc, ControlIndex index);

// Draws a label in the font it has been given, over the bevels behind it
// unless it fills its background.
void DrawLabel(const DRAWITEMSTRUCT& item, ControlIndex label);

// Group boxes and radio items take the window's colours, as the labels do;
// the brush to paint their ground with.
HBRUSH ColourControl(HDC dc);

}  // namespace pelorin::win32
