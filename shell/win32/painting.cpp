#include "shell/win32/painting.h"

#include <windowsx.h>

#include <stdexcept>

#include "shell/win32/handles.h"
#include "shell/win32/text_encoding.h"
#include "window/form_lookup.h"
#include "window/layout.h"

namespace pelorin::win32 {
namespace {

COLORREF ToColorRef(std::uint32_t rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A sunken frame: a shadow line inside a light one, each `thickness` deep.
void DrawSunkenFrame(HDC dc, const RECT& frame, int thickness) {
  auto outline = [&](RECT r, int colorIndex) {
    HBRUSH brush = GetSysColorBrush(colorIndex);
    const RECT edges[] = {{r.left, r.top, r.right, r.top + thickness},
                          {r.left, r.bottom - thickness, r.right, r.bottom},
                          {r.left, r.top, r.left + thickness, r.bottom},
                          {r.right - thickness, r.top, r.right, r.bottom}};
    for (const RECT& edge : edges) {
      FillRect(dc, &edge, brush);
    }
  };
  outline({frame.left + thickness, frame.top + thickness, frame.right, frame.bottom},
          COLOR_BTNHIGHLIGHT);
  outline({frame.left, frame.top, frame.right - thickness, frame.bottom - thickness},
          COLOR_BTNSHADOW);
}

// The bevels whose parent is `parent`, drawn on a DC whose origin stands at
// `origin` in the parent's client area.
void DrawBevels(HDC dc, ControlIndex parent, POINT origin, int dpi) {
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    const ControlDescription& d = kForm1.controls[i];
    if (d.kind != WidgetKind::kBevel || d.parent != parent) {
      continue;
    }
    const Rect r = ScaleToDpi(d.geometry, dpi);
    const RECT frame{r.x - origin.x, r.y - origin.y, r.right() - origin.x, r.bottom() - origin.y};
    DrawSunkenFrame(dc, frame, LineThickness(dpi));
  }
}

// High contrast is the user asking every program for the system's colours,
// so it outranks the description's.
bool GroundIsTheSystems() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  const bool highContrast =
      SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) != FALSE &&
      (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
  return highContrast || kForm1Window.groundColor == kDefaultGroundColor;
}

// The description's colour, or the system's window colour.
COLORREF GroundColor() {
  return GroundIsTheSystems() ? GetSysColor(COLOR_WINDOW) : ToColorRef(kForm1Window.groundColor);
}

int DpiOf(HWND hwnd) {
  return static_cast<int>(GetDpiForWindow(hwnd));
}

}  // namespace

// A brush of the description's colour is made once and kept while the
// program runs.
HBRUSH GroundBrush() {
  if (GroundIsTheSystems()) {
    return GetSysColorBrush(COLOR_WINDOW);
  }
  static const UniqueBrush brush = [] {
    UniqueBrush made(CreateSolidBrush(GroundColor()));
    if (!made) {
      throw std::runtime_error("cannot make the window's ground brush");
    }
    return made;
  }();
  return brush.get();
}

void PaintPage(HWND page, HDC dc, ControlIndex index) {
  RECT client;
  GetClientRect(page, &client);
  FillRect(dc, &client, GroundBrush());
  DrawBevels(dc, index, {0, 0}, DpiOf(page));
}

// The text goes over the bevels, so that no frame line cuts a character.
void DrawLabel(const DRAWITEMSTRUCT& item, ControlIndex label) {
  const ControlDescription& d = Describe(label);
  RECT bounds = item.rcItem;
  FillRect(item.hDC, &bounds, GroundBrush());
  if (!d.fillsBackground) {
    RECT place;
    GetWindowRect(item.hwndItem, &place);
    MapWindowRect(nullptr, GetParent(item.hwndItem), &place);
    DrawBevels(item.hDC, d.parent, {place.left, place.top}, DpiOf(item.hwndItem));
  }
  const std::wstring text = WindowText(item.hwndItem);
  const Selection font(item.hDC, GetWindowFont(item.hwndItem));
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, d.textColor == kDefaultTextColor ? GetSysColor(COLOR_WINDOWTEXT)
                                                          : ToColorRef(d.textColor));
  DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &bounds,
            DT_SINGLELINE | DT_NOPREFIX | DT_TOP | DT_LEFT);
}

HBRUSH ColourControl(HDC dc) {
  SetBkColor(dc, GroundColor());
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  return GroundBrush();
}

}  // namespace pelorin::win32
