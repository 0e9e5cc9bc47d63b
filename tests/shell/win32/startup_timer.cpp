// Times how long Windows programs take from their start until their window
// is shown, as a user waits for it: runs each program in turn, interleaved,
// each run in the reverse order of the one before, so that neither always
// follows the other into a warm or a busy machine, and prints each time, the median of each
// program, and the ratio of each program to the first: the ratio of the medians, and the median of
// the ratios within each run, which a machine busy with other work upsets less. Used by
// scripts/measure_windows_startup.
//
//   startup_timer RUNS PROGRAM CLASS TITLE [PROGRAM CLASS TITLE ...]
//
// "Shown" is the moment the program's window of that class and title is
// visible; under Wine the X window is mapped at that moment.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Program {
  std::wstring path, windowClass, title;
  std::vector<double> milliseconds;
};

double Now() {
  static const LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

HWND ShownWindow(const Program& program, DWORD processId) {
  HWND window = FindWindowW(program.windowClass.c_str(), program.title.c_str());
  DWORD owner = 0;
  if (window != nullptr) {
    GetWindowThreadProcessId(window, &owner);
  }
  return owner == processId && IsWindowVisible(window) ? window : nullptr;
}

// One start: the time to the shown window, or a negative value on failure.
// The program is closed again and waited for, so that runs do not overlap.
double TimeOneStart(const Program& program) {
  std::wstring commandLine = L"\"" + program.path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const double start = Now();
  if (!CreateProcessW(program.path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    return -1;
  }
  HWND window = nullptr;
  while ((window = ShownWindow(program, process.dwProcessId)) == nullptr &&
         WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT && Now() - start < 30000) {
    Sleep(1);
  }
  const double elapsed = window != nullptr ? Now() - start : -1;
  if (window != nullptr) {
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, 10000);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return elapsed;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 5 || (argc - 2) % 3 != 0) {
    std::fwprintf(stderr, L"usage: %ls RUNS PROGRAM CLASS TITLE [PROGRAM CLASS TITLE ...]\n",
                  argv[0]);
    return 2;
  }
  const int runs = std::max(1, _wtoi(argv[1]));
  std::vector<Program> programs;
  for (int i = 2; i + 2 < argc; i += 3) {
    programs.push_back({argv[i], argv[i + 1], argv[i + 2], {}});
  }
  // One start of each first, not counted: it fills the file caches.
  for (int run = -1; run < runs; ++run) {
    for (std::size_t turn = 0; turn < programs.size(); ++turn) {
      Program& program = programs[run % 2 == 0 ? turn : programs.size() - 1 - turn];
      const double elapsed = TimeOneStart(program);
      if (elapsed < 0) {
        std::fwprintf(stderr, L"%ls: no window of class %ls titled %ls\n", program.path.c_str(),
                      program.windowClass.c_str(), program.title.c_str());
        return 1;
      }
      if (run >= 0) {
        program.milliseconds.push_back(elapsed);
        std::wprintf(L"run %d  %-40ls %8.1f ms\n", run + 1, program.title.c_str(), elapsed);
      }
    }
  }
  const std::vector<double>& yardstick = programs.front().milliseconds;
  for (const Program& program : programs) {
    std::vector<double> ratios;
    for (std::size_t run = 0; run < yardstick.size(); ++run) {
      ratios.push_back(program.milliseconds[run] / yardstick[run]);
    }
    const double median = Median(program.milliseconds);
    std::wprintf(L"median %-40ls %8.1f ms  ratio of medians %.2f  median ratio %.2f\n",
                 program.title.c_str(), median, median / Median(yardstick), Median(ratios));
  }
  return 0;
}
