#pragma once

#include <windows.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelorin::win32 {

// The text of the box for an error that escaped a handler: the message, with
// "." appended when its last character sorts after ".".
std::wstring EscapedErrorText(std::wstring_view message);

// Shows the error in the "Pelorin" box with the stop icon, owned by `owner`
// so that it stands above the topmost window.
void ShowEscapedError(HWND owner, const std::exception& error);

// Runs `handler`, showing any exception that escapes it instead of letting
// it leave a window procedure.
template <typename Handler>
void ReportEscapedErrors(HWND owner, Handler&& handler) noexcept {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowEscapedError(owner, error);
  } catch (...) {
    ShowEscapedError(owner, std::runtime_error("unknown error"));
  }
}

}  // namespace pelorin::win32
