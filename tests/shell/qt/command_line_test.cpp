// The program's arguments, as a user runs it: --help and --version answer in
// the user's language without a display; Qt's own arguments still work; any
// other argument is refused with the usage.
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
  run.finished = process.waitForFinished(kBoundMs) && process.exitStatus() == QProcess::NormalExit;
  if (!run.finished) {
    process.kill();
    process.waitForFinished(kBoundMs);
    return run;
  }
  run.exitCode = process.exitCode();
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

TEST(CommandLine, RefusesAnUnknownArgumentWithTheUsage) {
  QProcess process;
  Start(process,
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--bogus")},
        QStringLiteral("ja_JP.UTF-8"));
  ASSERT_TRUE(process.waitForFinished(kBoundMs));
  EXPECT_EQ(process.exitCode(), 2);
  const QString errors = QString::fromUtf8(process.readAllStandardError());
  EXPECT_TRUE(errors.contains(QStringLiteral("--bogus"))) << errors.toStdString();
  EXPECT_TRUE(errors.contains(QStringLiteral("使い方: pelorin"))) << errors.toStdString();
  EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
}

// Qt's own options are taken by Qt and the window opens: the program is
// still running when it is closed from outside.
TEST(CommandLine, AcceptsQtsOwnArguments) {
  QProcess process;
  Start(process,
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style"),
         QStringLiteral("Fusion")},
        QStringLiteral("C"));
  ASSERT_TRUE(process.waitForStarted(kBoundMs));
  EXPECT_FALSE(process.waitForFinished(3000)) << "ended with " << process.exitCode() << ": "
                                              << process.readAllStandardError().toStdString();
  process.terminate();
  process.waitForFinished(kBoundMs);
}

}  // namespace
