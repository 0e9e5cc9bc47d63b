#pragma once

#include <cstdio>
#include <optional>

namespace pelorin {

// The program's own arguments are --help and --version; every other argument
// must be one of Qt's own (-platform, -style, -display, ...), which the
// application object takes out of argv. Both checks come before the
// application object exists, which needs a display. They write through C's
// streams: C++'s, with their locale set-up, would cost every start a few
// hundred KiB of memory for an answer almost never asked for.

// Answers --help or --version, in the system locale's language, before any
// window or display is needed. Returns the exit code when the program should
// end here, nothing when it should go on.
std::optional<int> AnswerInformationArgument(int argc, const char* const* argv, std::FILE* out);

// Any argument that is not one of Qt's own options, or that lacks the value
// the option needs, is an error, told with the usage on `err`. Returns the
// exit code when the program should end here. Qt's options are let through
// whichever platform Qt then chooses; those of another platform (X11's
// -display under Wayland) stay unused.
std::optional<int> RejectUnknownArguments(int argc, const char* const* argv, std::FILE* err);

}  // namespace pelorin
