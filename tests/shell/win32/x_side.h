#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "window/layout.h"

// What other X clients see of the window, and what the window manager does
// with it. A program under Wine cannot run X tools itself, so run_under_wine
// runs them on its behalf: each request is a file in the folder named by
// PELORIN_X_REQUESTS, answered by a file beside it.
namespace pelorin::win32::testing {

struct XReply {
  bool answered = false;
  int status = -1;
  std::string output;
};

// Runs one xprop, xdotool or xwininfo command line (words split at spaces)
// in the test's X session.
XReply AskX(std::string_view commandLine);

// The X window of the one visible top-level window with this exact title.
std::optional<std::uint64_t> FindXWindow(std::string_view title);

// _NET_WM_WINDOW_OPACITY of the window; none when the property is absent,
// which means fully opaque.
std::optional<std::uint32_t> XOpacity(std::uint64_t window);

// Whether the window manager keeps the window above others.
bool XStaysAbove(std::uint64_t window);

// The window that the window manager names active (_NET_ACTIVE_WINDOW);
// none when it cannot be read.
std::optional<std::uint64_t> XActiveWindow();

// Makes the window the active one through the window manager, as a click on
// it would, and waits until the window manager says it is. False on failure.
bool XActivate(std::uint64_t window);

// Presses keys (xdotool's names, such as alt+F4) into the active window.
bool XKey(std::string_view keys);

// Asks the window manager to minimise the window, as its minimise button
// would, and waits until the window manager says it has. False on failure.
bool XMinimise(std::uint64_t window);

// Where the window is on the screen and how large, as other X clients see it.
std::optional<Rect> XWindowGeometry(std::uint64_t window);

}  // namespace pelorin::win32::testing
