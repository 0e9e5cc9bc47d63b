/*
 * Reaches the X side through files in the folder named by PELORIN_X_REQUESTS. AskX writes a
 * command line as request-N and polls for reply-N, whose first line is the exit status and whose
 * rest is the output. The X helpers build xdotool, xprop and xwininfo command lines and parse
 * their printed output. Where the window manager acts later, they poll with WaitUntil until its
 * properties show the change.
 */
#include "x_side.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>

#include "pelorin_driver.h"

namespace pelorin::win32::testing {
namespace {

std::wstring RequestFolder() {
  wchar_t folder[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableW(L"PELORIN_X_REQUESTS", folder, MAX_PATH);
  // A length of MAX_PATH or more means the value did not fit, so it is treated like an unset
  // variable and AskX reports no folder.
  return length > 0 && length < MAX_PATH ? std::wstring(folder, length) : std::wstring();
}

bool WriteWholeFile(const std::wstring& path, std::string_view contents) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return false;
  }
  DWORD written = 0;
  const bool ok =
      WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr) &&
      written == contents.size();
  CloseHandle(file);
  return ok;
}

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return std::nullopt;
  }
  std::string contents;
  char buffer[4096];
  DWORD read = 0;
  // Reads until ReadFile returns zero bytes, which marks the end of the file.
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
    contents.append(buffer, read);
  }
  CloseHandle(file);
  return contents;
}

std::optional<std::uint64_t> ParseNumber(std::string_view text, int base = 10) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // from_chars stops at the first non-digit, so "42\n" parses as 42; only no digits at all or an
  // overflow give none.
  if (error != std::errc() || end == text.data()) {
    return std::nullopt;
  }
  return value;
}

std::string Id(std::uint64_t window) {
  return std::to_string(window);
}

}  // namespace

XReply AskX(std::string_view commandLine) {
  // Numbers rise from 0 for the life of the process, so each request gets its own request and
  // reply names.
  static int next = 0;
  const std::wstring folder = RequestFolder();
  if (folder.empty()) {
    ADD_FAILURE() << "PELORIN_X_REQUESTS names no folder; run this through run_under_wine";
    return {};
  }
  const std::wstring number = std::to_wstring(next++);
  const std::wstring request = folder + L"\\request-" + number;
  const std::wstring reply = folder + L"\\reply-" + number;
  // Written aside and renamed, so that the other side never reads half of it.
  if (!WriteWholeFile(request + L".part", std::string(commandLine) + "\n") ||
      !MoveFileExW((request + L".part").c_str(), request.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    ADD_FAILURE() << "cannot write the request " << commandLine;
    return {};
  }
  std::optional<std::string> contents;
  // The reply counts as there once it can be opened and read.
  if (!WaitUntil([&] { return (contents = ReadWholeFile(reply)).has_value(); })) {
    ADD_FAILURE() << "no answer to " << commandLine;
    return {};
  }
  DeleteFileW(reply.c_str());
  XReply answer;
  const std::size_t endOfStatus = contents->find('\n');
  // For "0\nabc\n" the status is 0 and the output "abc\n"; without a newline the reply is not
  // answered, and a status that is not a number becomes 255.
  answer.answered = endOfStatus != std::string::npos;
  answer.status = static_cast<int>(
      ParseNumber(std::string_view(*contents).substr(0, endOfStatus)).value_or(255));
  answer.output = answer.answered ? contents->substr(endOfStatus + 1) : std::string();
  return answer;
}

// The window manager may show the window a moment after Windows programs
// see it shown.
std::optional<std::uint64_t> FindXWindow(std::string_view title) {
  XReply reply;
  auto exactlyOne = [&] {
    const std::size_t end = reply.output.find('\n');
    // "123\n" passes; two ids, an empty output or a nonzero status do not.
    return reply.status == 0 && end != std::string::npos && end + 1 == reply.output.size();
  };
  if (!WaitUntil([&] {
        // The ^ and $ anchor xdotool's pattern, so the whole title must match.
        reply = AskX("xdotool search --onlyvisible --name ^" + std::string(title) + "$");
        return exactlyOne();
      })) {
    ADD_FAILURE() << "not exactly one X window titled " << title << ": " << reply.output;
    return std::nullopt;
  }
  return ParseNumber(std::string_view(reply.output).substr(0, reply.output.find('\n')));
}

std::optional<std::uint32_t> XOpacity(std::uint64_t window) {
  const XReply reply = AskX("xprop -id " + Id(window) + " _NET_WM_WINDOW_OPACITY");
  EXPECT_EQ(reply.status, 0) << reply.output;
  // "_NET_WM_WINDOW_OPACITY(CARDINAL) = 1684300900", or "...:  not found."
  const std::string_view prefix = "_NET_WM_WINDOW_OPACITY(CARDINAL) = ";
  if (!reply.output.starts_with(prefix)) {
    return std::nullopt;
  }
  // The number after the prefix is parsed and cast to 32 bits; a missing number is reported and
  // gives 0.
  const std::optional<std::uint64_t> value =
      ParseNumber(std::string_view(reply.output).substr(prefix.size()));
  EXPECT_TRUE(value.has_value()) << reply.output;
  return static_cast<std::uint32_t>(value.value_or(0));
}

namespace {

// Whether the window manager has put the window in this state, as in
// "_NET_WM_STATE(ATOM) = _NET_WM_STATE_ABOVE, _NET_WM_STATE_HIDDEN".
bool XHasState(std::uint64_t window, std::string_view state) {
  const XReply reply = AskX("xprop -id " + Id(window) + " _NET_WM_STATE");
  // This is a plain substring search over the listed states; a failed xprop counts as not in the
  // state.
  return reply.status == 0 && reply.output.find(state) != std::string::npos;
}

}  // namespace

bool XStaysAbove(std::uint64_t window) {
  return XHasState(window, "_NET_WM_STATE_ABOVE");
}

// "_NET_ACTIVE_WINDOW(WINDOW): window id # 0x1200004", "# 0x0" for none.
std::optional<std::uint64_t> XActiveWindow() {
  const XReply reply = AskX("xprop -root _NET_ACTIVE_WINDOW");
  const std::string_view marker = "window id # 0x";
  const std::size_t at = reply.output.find(marker);
  if (reply.status != 0 || at == std::string::npos) {
    return std::nullopt;
  }
  // The digits after "0x" are read as hex, so "# 0x1200004" gives 0x1200004 and "# 0x0" gives 0,
  // which names no window.
  return ParseNumber(std::string_view(reply.output).substr(at + marker.size()), 16);
}

// xdotool's own waits (--sync) give up after about 17 s without saying so
// when the window manager does not do what was asked; the properties it sets
// are its word.
bool XActivate(std::uint64_t window) {
  const XReply reply = AskX("xdotool windowactivate " + Id(window));
  EXPECT_EQ(reply.status, 0) << reply.output;
  std::optional<std::uint64_t> active;
  // Success is judged by the root window's active property, polled until it names this window, not
  // by xdotool's status alone.
  if (!WaitUntil([&] { return (active = XActiveWindow()) == window; })) {
    ADD_FAILURE() << "the window manager names " << active.value_or(0) << " active, not " << window;
    return false;
  }
  return true;
}

bool XKey(std::string_view keys) {
  const XReply reply = AskX("xdotool key " + std::string(keys));
  EXPECT_EQ(reply.status, 0) << reply.output;
  return reply.status == 0;
}

bool XMinimise(std::uint64_t window) {
  const XReply reply = AskX("xdotool windowminimize " + Id(window));
  EXPECT_EQ(reply.status, 0) << reply.output;
  // Likewise waits until the window manager lists the hidden state.
  if (!WaitUntil([&] { return XHasState(window, "_NET_WM_STATE_HIDDEN"); })) {
    ADD_FAILURE() << "the window manager never hid " << window;
    return false;
  }
  return true;
}

// xwininfo prints one "Name: value" line each, such as "  Width: 316".
std::optional<Rect> XWindowGeometry(std::uint64_t window) {
  const XReply reply = AskX("xwininfo -id " + Id(window));
  auto field = [&](std::string_view name) -> std::optional<int> {
    const std::size_t at = reply.output.find(std::string(name) + ":");
    if (at == std::string::npos) {
      return std::nullopt;
    }
    std::string_view rest = std::string_view(reply.output).substr(at + name.size() + 1);
    // Skips the spaces after the colon; if nothing but spaces follows, npos is clamped and the
    // whole rest is removed.
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    int value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // "  Width: 316" gives 316; any text after the digits is ignored.
    return error == std::errc() ? std::optional<int>(value) : std::nullopt;
  };
  const auto x = field("Absolute upper-left X");
  const auto y = field("Absolute upper-left Y");
  const auto width = field("Width");
  const auto height = field("Height");
  // All four fields and a zero status are needed.
  if (reply.status != 0 || !x || !y || !width || !height) {
    ADD_FAILURE() << "no geometry in: " << reply.output;
    return std::nullopt;
  }
  return Rect{*x, *y, *width, *height};
}

}  // namespace pelorin::win32::testing
