#include "window/escaped_errors.h"

#include <exception>

namespace pelorin {

std::string EscapedErrorText(std::string_view message) {
  std::string text(message);
  // Byte order is code point order in UTF-8: any non-ASCII character sorts after ".".
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
    text += '.';
  }
  return text;
}

std::string CurrentErrorMessage() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "Unknown error";
  }
}

std::optional<std::string> EscapedErrors::TakeNext() {
  if (waiting_.empty()) {
    return std::nullopt;
  }
  std::string text = EscapedErrorText(waiting_.front());
  waiting_.pop_front();
  return text;
}

// Out of memory here, nothing more can be kept.
void EscapedErrors::KeepCurrent() noexcept {
  try {
    waiting_.push_back(CurrentErrorMessage());
  } catch (...) {
  }
}

}  // namespace pelorin
