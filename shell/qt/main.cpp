/*
 * Starts the program. It checks the command line first, before any display is needed, then sets
 * the platform preference, the application object and its setup. It shows the single window and
 * returns the event loop's exit code.
 */
#include <cstdio>

#include "shell/qt/application_setup.h"
#include "shell/qt/command_line.h"
#include "shell/qt/form1.h"
#include "shell/qt/pelorin_application.h"

int main(int argc, char** argv) {
  // Both answered before the application object exists, which needs a display.
  if (const auto exitCode = pelorin::AnswerInformationArgument(argc, argv, stdout)) {
    return *exitCode;
  }
  if (const auto exitCode = pelorin::RejectUnknownArguments(argc, argv, stderr)) {
    return *exitCode;
  }
  pelorin::PreferX11Platform();
  pelorin::PelorinApplication application(argc, argv);
  pelorin::SetUpApplication(application);
  TForm1 form;
  form.show();
  return application.exec();
}
