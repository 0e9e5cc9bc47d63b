#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace pelorin {

// The text of the box for an error that escaped a handler: its message, with
// "." appended when the last character sorts after ".".
std::string EscapedErrorText(std::string_view message);

// The message of the exception being handled: what() of a standard one, a
// fixed text for anything else. Call it only inside a catch block.
std::string CurrentErrorMessage();

// Errors that escaped an event's handling, waiting for their box. A box runs
// a loop of its own, so it never opens inside the handling of an event: the
// toolkit opens each one once that handling is over and its own loop has
// control again.
class EscapedErrors {
 public:
  // Runs an event's handling; whatever escapes it waits for its box.
  template <typename Body>
  void Guard(Body&& body) noexcept {
    try {
      body();
    } catch (...) {
      KeepCurrent();
    }
  }

  // Keeps the exception being handled. Call it only inside a catch block.
  void KeepCurrent() noexcept;

  bool Waiting() const { return !waiting_.empty(); }
  // The next box's text, oldest first; none when nothing waits.
  std::optional<std::string> TakeNext();

 private:
  std::deque<std::string> waiting_;
};

}  // namespace pelorin
