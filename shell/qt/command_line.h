#pragma once

#include <cstdio>
#include <optional>

namespace pelorin {

// The program's own arguments are --help and --version; every other argument
// must be one of Qt's own (-platform, -style, -display, ...), which the
// application object takes out of argv. They write through C's streams:
// C++'s, with their locale set-up, would cost every start a few hundred KiB
// of memory for an answer almost never asked for.

// Answers --help or --version, in the system locale's language, before any
// window or display is needed. Returns the exit code when the program should
// end here, nothing when it should go on.
std::optional<int> AnswerInformationArgument(int argc, const char* const* argv, std::FILE* out);

// Called once the application object has taken Qt's own arguments out of
// argv: anything left is an error, told with the usage on `err`. Returns the
// exit code when the program should end here.
std::optional<int> RejectUnknownArguments(int argc, const char* const* argv, std::FILE* err);

}  // namespace pelorin
