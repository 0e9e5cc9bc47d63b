#include "shell/qt/command_line.h"

#include <QLocale>
#include <string_view>

#ifndef PELORIN_VERSION
#error "PELORIN_VERSION must be defined by the build"
#endif

namespace pelorin {
namespace {

constexpr int kUsageError = 2;

struct Texts {
  std::string_view usage;
  std::string_view version;
  std::string_view unknownArgument;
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
    "Pelorin バージョン ", "pelorin: 使えない引数です: "};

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
    "Pelorin version ", "pelorin: unknown argument: "};

// The user's language is the system locale's, read from LC_ALL, LC_MESSAGES
// or LANG; that needs no application object.
const Texts& UserTexts() {
  return QLocale::system().language() == QLocale::Japanese ? kJapanese : kEnglish;
}

void Write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

std::optional<int> AnswerInformationArgument(int argc, const char* const* argv, std::FILE* out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      Write(out, UserTexts().usage);
      return 0;
    }
    if (argument == "--version") {
      Write(out, UserTexts().version);
      Write(out, PELORIN_VERSION "\n");
      return 0;
    }
  }
  return std::nullopt;
}

std::optional<int> RejectUnknownArguments(int argc, const char* const* argv, std::FILE* err) {
  if (argc <= 1) {
    return std::nullopt;
  }
  Write(err, UserTexts().unknownArgument);
  Write(err, argv[1]);
  Write(err, "\n\n");
  Write(err, UserTexts().usage);
  return kUsageError;
}

}  // namespace pelorin
