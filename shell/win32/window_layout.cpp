/*
 * Places each control the native controls have built at the window's DPI and gives it the font
 * sized for that DPI. Apply records the DPI for later calls and places every built control;
 * ApplyToPage reuses that stored DPI for the controls of one page, so it should follow an Apply.
 * Place dispatches by kind: bevels are skipped, labels go to FitLabel, and a page fills its tab
 * control's display area. Other controls get the description's geometry scaled to the DPI, and a
 * radio group then lays out its items.
 */
#include "shell/win32/window_layout.h"

#include <windowsx.h>

#include <commctrl.h>

#include <vector>

#include "shell/win32/text_encoding.h"
#include "window/form_lookup.h"

namespace pelorin::win32 {
namespace {

// A radio item's round mark and the gap before its text, at 96 dpi.
constexpr int kRadioMarkWidth = 18;

void MoveTo(HWND hwnd, const Rect& r) {
  MoveWindow(hwnd, r.x, r.y, r.width, r.height, TRUE);
}

}  // namespace

SIZE OuterSize(DWORD style, DWORD exStyle, int dpi) {
  // The client size comes from the description scaled to the DPI; the frame for these styles (and
  // no menu) is added around it.
  RECT frame{0, 0, ScaleToDpi(kForm1.client.width, dpi), ScaleToDpi(kForm1.client.height, dpi)};
  AdjustWindowRectExForDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi));
  return {frame.right - frame.left, frame.bottom - frame.top};
}

void WindowLayout::Apply(int dpi) {
  dpi_ = dpi;
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    if (controls_.IsBuilt(static_cast<ControlIndex>(i))) {
      Place(static_cast<ControlIndex>(i));
    }
  }
}

void WindowLayout::ApplyToPage(int page) {
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    const auto control = static_cast<ControlIndex>(i);
    // The page window itself is excluded, so only the controls placed on that page are moved.
    if (PageOf(control) == page && Describe(control).kind != WidgetKind::kPage) {
      Place(control);
    }
  }
}

void WindowLayout::Place(ControlIndex control) {
  const ControlDescription& d = Describe(control);
  HWND hwnd = controls_.Handle(control);
  switch (d.kind) {
    case WidgetKind::kBevel:
      return;
    case WidgetKind::kLabel:
      return FitLabel(control);
    case WidgetKind::kPage: {
      RECT area;
      GetClientRect(GetParent(hwnd), &area);
      // FALSE turns the tab control's client rectangle into its display area, the part below the
      // tabs, which the page fills.
      TabCtrl_AdjustRect(GetParent(hwnd), FALSE, &area);
      MoveWindow(hwnd, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
      return;
    }
    default:
      // The font is set without redrawing; the move that follows repaints.
      SetWindowFont(hwnd, typeface_.Font(FontPixels(d, dpi_)), FALSE);
      MoveTo(hwnd, ScaleToDpi(d.geometry, dpi_));
      if (d.kind == WidgetKind::kRadioGroup) {
        ArrangeItems(control);
      }
      return;
  }
}

void WindowLayout::FitLabel(ControlIndex label) {
  HWND hwnd = controls_.Handle(label);
  const LabelPlacement placement =
      PlaceLabel(label, WideToUtf8(WindowText(hwnd)), dpi_, typeface_.Measurer());
  SetWindowFont(hwnd, typeface_.Font(placement.fontPixels), FALSE);
  MoveTo(hwnd, placement.rect);
  // The label is repainted in its new font even when its rectangle did not change.
  InvalidateRect(hwnd, nullptr, FALSE);
}

// The items are siblings of their group box, placed in its grid.
void WindowLayout::ArrangeItems(ControlIndex group) {
  const ControlDescription& d = Describe(group);
  const int pixels = FontPixels(d, dpi_);
  HFONT font = typeface_.Font(pixels);
  const std::vector<HWND>& items = controls_.Items(group);
  std::vector<int> widths;
  for (HWND item : items) {
    // Each item's width is its text at the group's font size plus the scaled mark, so the grid can
    // fit items to their text.
    widths.push_back(ScaleToDpi(kRadioMarkWidth, dpi_) +
                     typeface_.Measure(WindowText(item), pixels).width);
  }
  const int captionHeight = typeface_.Measure(Utf8ToWide(d.text), pixels).height;
  const Rect box = ScaleToDpi(d.geometry, dpi_);
  const std::vector<Rect> cells = RadioItemRects(group, widths, captionHeight, dpi_);
  for (std::size_t i = 0; i < items.size(); ++i) {
    SetWindowFont(items[i], font, FALSE);
    // The cells are offsets within the box, so the box's position is added to place them in the
    // shared parent.
    MoveTo(items[i], {box.x + cells[i].x, box.y + cells[i].y, cells[i].width, cells[i].height});
  }
}

}  // namespace pelorin::win32
