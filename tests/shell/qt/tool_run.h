#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

// The end of a helper program (an X tool) run by a window test.
struct ToolRun {
  bool finished = false;
  int exitCode = -1;
  QString output;
  QString errors;
};

// Runs a helper program to its end while this process goes on handling its
// own events: the helper may wait on the window manager, which may wait on
// our window, or ask our window for what it holds (the clipboard). The
// bound is only there so that a fault ends in a failure instead of a hang.
inline ToolRun RunTool(const QString& program, const QStringList& arguments) {
  constexpr int kBoundMs = 15000;
  ToolRun run;
  QProcess process;
  process.start(program, arguments);
  run.finished = process.waitForStarted(kBoundMs) &&
                 QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, kBoundMs);
  if (!run.finished) {
    process.kill();
    process.waitForFinished(kBoundMs);
    return run;
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.errors = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}
