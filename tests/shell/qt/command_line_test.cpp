// The program's arguments, as a user runs it: --help and --version answer in
// the user's language without a display; Qt's own arguments still work; any
// other argument is refused with the usage, display or none.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

constexpr int kBoundMs = 20000;

struct ProgramRun {
  bool finished = false;
  int exitCode = -1;
  QString output;
  QString errors;
};

// Runs the program with no display at all, so that anything that would open
// a window fails, under the given locale.
void Start(QProcess& process, const QStringList& arguments, const QString& locale) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QStringLiteral("LC_ALL"), locale);
  environment.insert(QStringLiteral("LANG"), locale);
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(PELORIN_BINARY), arguments);
}

ProgramRun RunToEnd(const QStringList& arguments, const QString& locale) {
  QProcess process;
  Start(process, arguments, locale);
  ProgramRun run;
  run.finished = process.waitForFinished(kBoundMs);
  if (!run.finished) {
    process.kill();
    process.waitForFinished(kBoundMs);
    return run;
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.output = QString::fromUtf8(process.readAllStandardOutput());
  run.errors = QString::fromUtf8(process.readAllStandardError());
  return run;
}

struct InformationCase {
  const char* argument;
  const char* locale;
  const char* expectedStart;
};

class InformationArgument : public testing::TestWithParam<InformationCase> {};

TEST_P(InformationArgument, AnswersInTheUsersLanguageWithoutADisplay) {
  const InformationCase& c = GetParam();
  const ProgramRun run = RunToEnd({QString::fromLatin1(c.argument)}, QString::fromLatin1(c.locale));
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_TRUE(run.output.startsWith(QString::fromUtf8(c.expectedStart)))
      << run.output.toStdString();
  EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    HelpAndVersion, InformationArgument,
    testing::Values(InformationCase{"--version", "C", "Pelorin version " PELORIN_VERSION "\n"},
                    InformationCase{"--version", "ja_JP.UTF-8",
                                    "Pelorin バージョン " PELORIN_VERSION "\n"},
                    InformationCase{"--help", "C", "Usage: pelorin"},
                    InformationCase{"--help", "en_US.UTF-8", "Usage: pelorin"},
                    InformationCase{"--help", "ja_JP.UTF-8", "使い方: pelorin"},
                    InformationCase{"-h", "ja_JP.UTF-8", "使い方: pelorin"}));

struct RefusedCase {
  const char* name;
  QStringList arguments;
  const char* reason;  // the Japanese one, the user's locale here
  const char* named;   // the argument the message names
};

class RefusedArgument : public testing::TestWithParam<RefusedCase> {};

// No display either: a wrong argument is told before anything needs one.
TEST_P(RefusedArgument, IsToldWithTheUsageAndExitStatusTwoWithoutADisplay) {
  const RefusedCase& c = GetParam();
  const ProgramRun run = RunToEnd(c.arguments, QStringLiteral("ja_JP.UTF-8"));
  ASSERT_TRUE(run.finished) << "the program crashed or hung";
  EXPECT_EQ(run.exitCode, 2) << run.errors.toStdString();
  const QString told = QStringLiteral("pelorin: ") + QString::fromUtf8(c.reason) +
                       QStringLiteral(": ") + QString::fromUtf8(c.named) + QStringLiteral("\n");
  EXPECT_TRUE(run.errors.startsWith(told)) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains(QStringLiteral("使い方: pelorin"))) << run.errors.toStdString();
  EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    WrongArguments, RefusedArgument,
    testing::Values(
        RefusedCase{"UnknownOption", {QStringLiteral("--bogus")}, "不明な引数です", "--bogus"},
        RefusedCase{"AfterQtsOwn",
                    {QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--bogus")},
                    "不明な引数です",
                    "--bogus"},
        RefusedCase{"NotAnOption", {QStringLiteral("prices.txt")}, "不明な引数です", "prices.txt"},
        RefusedCase{"QtOptionWithoutItsEquals",
                    {QStringLiteral("-platform=offscreen")},
                    "不明な引数です",
                    "-platform=offscreen"},
        RefusedCase{"QtOptionWithoutItsValue",
                    {QStringLiteral("-platform")},
                    "値が指定されていません",
                    "-platform"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// Qt's own options, in each form Qt reads, pass the program's check and reach
// Qt, which the last of them stops at once: it names a platform that does not
// exist, and Qt says so and ends. No wait proves a negative: the run ends by
// itself, and only Qt, not the program's check, could have refused it.
TEST(CommandLine, LetsQtsOwnArgumentsThroughToQt) {
  const ProgramRun run = RunToEnd(
      {QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--style=Fusion"),
       QStringLiteral("-reverse"), QStringLiteral("--qwindowtitle"), QStringLiteral("Pelorin"),
       QStringLiteral("-widgetcount"), QStringLiteral("-display"), QStringLiteral(":0"),
       QStringLiteral("-geometry"), QStringLiteral("+10+10"), QStringLiteral("-nograb"),
       QStringLiteral("-platform"), QStringLiteral("pelorin-test-no-such-platform")},
      QStringLiteral("C"));
  ASSERT_TRUE(run.finished);
  EXPECT_FALSE(run.errors.contains(QStringLiteral("Usage: pelorin"))) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains(QStringLiteral("pelorin-test-no-such-platform")))
      << run.errors.toStdString();
}

}  // namespace
