#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "window/layout.h"

// The display scales the window is tested at, and the window's geometry as
// it is on the screen.
namespace pelorin::win32::testing {

// 100 %, 150 % and 200 %.
inline constexpr int kTestedDpis[] = {96, 144, 192};

inline std::string DpiName(const ::testing::TestParamInfo<int>& dpi) {
  return std::to_string(dpi.param) + "dpi";
}

// This thread sees device pixels, whatever its own DPI, while this lives.
class DevicePixels {
 public:
  DevicePixels()
      : previous_(SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) {}
  ~DevicePixels() { SetThreadDpiAwarenessContext(previous_); }
  DevicePixels(const DevicePixels&) = delete;
  DevicePixels& operator=(const DevicePixels&) = delete;

 private:
  DPI_AWARENESS_CONTEXT previous_;
};

// Whether the window's client area is the description's at `dpi`: how a
// test sees that the program took the scale it was started at. (Wine tells
// another program its own DPI for the window.)
inline ::testing::AssertionResult ClientAreaScaledTo(HWND window, int dpi) {
  RECT client{};
  GetClientRect(window, &client);
  const int width = ScaleToDpi(kForm1.client.width, dpi);
  const int height = ScaleToDpi(kForm1.client.height, dpi);
  if (client.right == width && client.bottom == height) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "client area " << client.right << "x" << client.bottom
                                       << ", not " << width << "x" << height;
}

// A window's rectangle in its parent's client area.
inline RECT PlaceInParent(HWND window) {
  RECT place{};
  GetWindowRect(window, &place);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

inline std::string RectText(const RECT& r) {
  std::ostringstream text;
  text << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
  return text.str();
}

}  // namespace pelorin::win32::testing
