/*
 * The Win32 entry point, which hands the instance and show command to RunApplication.
 */
#include <windows.h>

#include "shell/win32/application.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  return pelorin::win32::RunApplication(instance, showCommand);
}
