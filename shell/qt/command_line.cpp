/*
 * Checks the command line before the application object exists. One pass answers --help, -h or
 * --version on the given stream. Another walks the arguments against a table of Qt's own options,
 * steps over an option's value, and refuses anything else on the error stream. Messages come from
 * one of two text sets, chosen by the system locale's language. Each function returns an exit code
 * when the program should stop (0 after an answer, 2 after a refusal) and nothing when it should
 * go on.
 */
#include "shell/qt/command_line.h"

#include <QLocale>
#include <string_view>

#ifndef PELORIN_VERSION
#error "PELORIN_VERSION must be defined by the build"
#endif

namespace pelorin {
namespace {

// Exit code of every refused command line; the answers to --help and --version exit with 0
// instead.
constexpr int kUsageError = 2;

// One language's messages; all but usage are prefixes, which the caller completes with the version
// string or with the argument at fault.
struct Texts {
  std::string_view usage;
  std::string_view version;
  std::string_view unknownArgument;
  std::string_view missingValue;
};

constexpr Texts kJapanese{
    "使い方: pelorin [--help | --version] [Qt のオプション]\n"
    "株式売買の計算機です。余力と株価から売買可能株数を、損益％から利益確定と\n"
    "損切りの株価と損益を、円で計算します。\n"
    "\n"
    "  --help      この使い方を表示して終了します\n"
    "  --version   バージョンを表示して終了します\n"
    "\n"
    "Qt 自身のオプション (-platform、-style、-display など) も使えます。\n"
    "それ以外の引数はエラーになります。\n",
    "Pelorin バージョン ", "pelorin: 不明な引数です: ", "pelorin: 値が指定されていません: "};

constexpr Texts kEnglish{
    "Usage: pelorin [--help | --version] [Qt options]\n"
    "A share-trading calculator: the shares your buying power buys, and the\n"
    "take-profit and stop-loss prices with their profit and loss, in yen.\n"
    "\n"
    "  --help      show this usage and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Qt's own options (-platform, -style, -display, ...) are accepted.\n"
    "Any other argument is an error.\n",
    "Pelorin version ", "pelorin: unknown argument: ", "pelorin: missing value for: "};

// The user's language is the system locale's, read from LC_ALL, LC_MESSAGES
// or LANG; that needs no application object.
const Texts& UserTexts() {
  // Every language other than Japanese gets the English texts.
  return QLocale::system().language() == QLocale::Japanese ? kJapanese : kEnglish;
}

// Writes the bytes as they stand, with no formatting, so a '%' in an argument is written
// literally.
void Write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

// How an option takes its value: not at all, always as the next argument, or as the next argument
// or after "=".
enum class Value { kNone, kNext, kNextOrAttached };

struct QtOption {
  std::string_view name;
  Value value;
};

// The options Qt 6 takes out of argv itself, as the application object
// reads them: those of every platform, then the X11 platform's own. A value
// comes as the next argument, or for some after "=".
constexpr QtOption kQtOptions[] = {
    {"-platform", Value::kNext},
    {"-platformpluginpath", Value::kNext},
    {"-platformtheme", Value::kNext},
    {"-plugin", Value::kNext},
    {"-qwindowgeometry", Value::kNext},
    {"-qwindowicon", Value::kNext},
    {"-qwindowtitle", Value::kNext},
    {"-reverse", Value::kNone},
    {"-session", Value::kNext},
    {"-qmljsdebugger", Value::kNextOrAttached},
    {"-testability", Value::kNone},
    {"-style", Value::kNextOrAttached},
    {"-stylesheet", Value::kNextOrAttached},
    {"-widgetcount", Value::kNone},
    {"-display", Value::kNext},
    {"-geometry", Value::kNext},
    {"-title", Value::kNext},
    {"-icon", Value::kNext},
    {"-name", Value::kNext},
    {"-visual", Value::kNext},
    {"-nograb", Value::kNone},
    {"-dograb", Value::kNone},
};

// option stays null when the argument is none of Qt's; valueAttached means the value came after
// "=", so no further argument is consumed.
struct QtArgument {
  const QtOption* option = nullptr;
  bool valueAttached = false;
};

// Qt reads two leading dashes as one, and takes "-style=Fusion" as
// "-style Fusion" where the option allows it.
QtArgument FindQtOption(std::string_view argument) {
  // Only one dash is removed: "--style" becomes "-style", and "---style" becomes "--style", which
  // matches nothing.
  if (argument.starts_with("--")) {
    argument.remove_prefix(1);
  }
  // With no "=", find gives npos and substr takes the whole argument as the name.
  const auto equals = argument.find('=');
  const std::string_view name = argument.substr(0, equals);
  for (const QtOption& option : kQtOptions) {
    if (option.name != name) {
      continue;
    }
    if (equals == std::string_view::npos) {
      return {&option, false};
    }
    // "-style=Fusion" returns -style with its value attached. "-platform=xcb" matches by name, but
    // -platform takes only a next argument, so the loop goes on, nothing else matches, and the
    // argument counts as unknown.
    if (option.value == Value::kNextOrAttached) {
      return {&option, true};
    }
  }
  return {};
}

int Refuse(std::FILE* err, std::string_view reason, std::string_view argument) {
  Write(err, reason);
  Write(err, argument);
  Write(err, "\n\n");
  Write(err, UserTexts().usage);
  return kUsageError;
}

}  // namespace

// argv[0] is skipped; the first information argument met decides the answer, wherever it stands
// among the others.
std::optional<int> AnswerInformationArgument(int argc, const char* const* argv, std::FILE* out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      Write(out, UserTexts().usage);
      return 0;
    }
    if (argument == "--version") {
      Write(out, UserTexts().version);
      // PELORIN_VERSION must be a string literal, as it is joined to "\n" at compile time.
      Write(out, PELORIN_VERSION "\n");
      return 0;
    }
  }
  return std::nullopt;
}

std::optional<int> RejectUnknownArguments(int argc, const char* const* argv, std::FILE* err) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const QtArgument qt = FindQtOption(argument);
    if (qt.option == nullptr) {
      return Refuse(err, UserTexts().unknownArgument, argument);
    }
    // The value itself is not examined: in "-display --bogus", "--bogus" is skipped as the value
    // of -display.
    if (qt.option->value != Value::kNone && !qt.valueAttached) {
      // "pelorin -style" has argc 2, and i is 1 here, so i + 1 == argc and the missing value is
      // reported.
      if (i + 1 == argc) {
        return Refuse(err, UserTexts().missingValue, argument);
      }
      ++i;
    }
  }
  return std::nullopt;
}

}  // namespace pelorin
