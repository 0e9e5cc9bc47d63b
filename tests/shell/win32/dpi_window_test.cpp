// The real pelorin.exe at 150 % and 200 %: started with the display at 144
// and 192 dpi, it scales its client area, every control and every font from the
// figures it has at 96 dpi, so that it is drawn crisp rather than enlarged.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "in_process_probe.h"
#include "pelorin_driver.h"
#include "scoped_user_setting.h"
#include "shell/win32/control_ids.h"

namespace pelorin::win32::testing {
namespace {

constexpr int kDesignDpi = 96;

// Controls of both pages and of the frame, placed by their edges.
constexpr const char* kPlacedControls[] = {"PageControl1", "Edit1", "Edit2", "Button1",
                                           "RadioGroup1",  "Edit3", "Edit4", "Button2"};
// A label sized to its text, with its fixed edge, and one entry and one
// label for the fonts.
constexpr const char* kRightAlignedLabel = "Label4";
constexpr const char* kFontControls[] = {"Edit1", "Label1"};

// What the window looks like from outside, in device pixels: its client
// size, its controls' rectangles within their parents and their font heights.
struct Layout {
  SIZE client{};
  std::map<std::string, RECT> places;
  std::map<std::string, LONG> fontHeights;
};

RECT PlaceInParent(HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

// Starts pelorin.exe with the display at `dpi` and reads its layout.
std::optional<Layout> LayoutAt(int dpi) {
  PelorinProcess pelorin;
  {
    ScopedUserSetting logPixels(L"Control Panel\\Desktop", L"LogPixels");
    if (!logPixels.Set(static_cast<DWORD>(dpi)) || !pelorin.Start()) {
      return std::nullopt;
    }
  }  // the program has read its DPI: the other programs get 96 again
  // Device pixels, whatever this program's own DPI.
  const DPI_AWARENESS_CONTEXT previous =
      SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  Layout layout;
  RECT client{};
  GetClientRect(pelorin.Window(), &client);
  layout.client = {client.right, client.bottom};
  for (const char* name : kPlacedControls) {
    layout.places[name] = PlaceInParent(pelorin.Control(ControlId(name)));
  }
  layout.places[kRightAlignedLabel] = PlaceInParent(pelorin.Control(ControlId(kRightAlignedLabel)));
  for (const char* name : kFontControls) {
    const std::optional<LOGFONTW> font = ControlFont(pelorin.Window(), ControlId(name));
    EXPECT_TRUE(font.has_value()) << name << " has no font";
    layout.fontHeights[name] = font.has_value() ? font->lfHeight : 0;
  }
  SetThreadDpiAwarenessContext(previous);
  return layout;
}

// The layout at 96 dpi, read once for all the scales.
const std::optional<Layout>& DesignLayout() {
  static const std::optional<Layout> layout = LayoutAt(kDesignDpi);
  return layout;
}

class DpiWindowTest : public ::testing::TestWithParam<int> {
 protected:
  // A length at 96 dpi as it should be at the test's DPI, give or take the
  // rounding of each edge.
  double Scaled(LONG length) const { return static_cast<double>(length) * GetParam() / kDesignDpi; }
};

TEST_P(DpiWindowTest, ScalesTheFrameTheControlsAndTheFonts) {
  const std::optional<Layout>& design = DesignLayout();
  ASSERT_TRUE(design.has_value());
  const std::optional<Layout> scaled = LayoutAt(GetParam());
  ASSERT_TRUE(scaled.has_value());

  EXPECT_NEAR(scaled->client.cx, Scaled(design->client.cx), 1.0);
  EXPECT_NEAR(scaled->client.cy, Scaled(design->client.cy), 1.0);
  for (const char* name : kPlacedControls) {
    SCOPED_TRACE(name);
    const RECT& want = design->places.at(name);
    const RECT& got = scaled->places.at(name);
    EXPECT_NEAR(got.left, Scaled(want.left), 1.0);
    EXPECT_NEAR(got.top, Scaled(want.top), 1.0);
    EXPECT_NEAR(got.right, Scaled(want.right), 1.0);
    EXPECT_NEAR(got.bottom, Scaled(want.bottom), 1.0);
  }
  // Sized to its text from its right edge: the edge and the top scale, and
  // the height follows the font.
  const RECT& label = scaled->places.at(kRightAlignedLabel);
  const RECT& designLabel = design->places.at(kRightAlignedLabel);
  EXPECT_NEAR(label.right, Scaled(designLabel.right), 1.0);
  EXPECT_NEAR(label.top, Scaled(designLabel.top), 1.0);
  EXPECT_NEAR(label.bottom - label.top, Scaled(designLabel.bottom - designLabel.top), 2.0);
  for (const char* name : kFontControls) {
    SCOPED_TRACE(name);
    EXPECT_NE(design->fontHeights.at(name), 0);
    EXPECT_NEAR(scaled->fontHeights.at(name), Scaled(design->fontHeights.at(name)), 0.5);
  }
}

INSTANTIATE_TEST_SUITE_P(DisplayScales, DpiWindowTest, ::testing::Values(144, 192),
                         [](const ::testing::TestParamInfo<int>& scale) {
                           return std::to_string(scale.param) + "dpi";
                         });

}  // namespace
}  // namespace pelorin::win32::testing
