#pragma once

#include <windows.h>

#include <oleacc.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "shell/win32/handles.h"

// Reads a running program's windows the way a screen reader does, from
// another process: oleacc for names and roles, and an out-of-context win
// event hook for what the program tells of its changes.
namespace pelorin::win32::testing {

// What oleacc reports of a control's client object.
struct AccessibleInfo {
  HRESULT result = E_FAIL;  // of AccessibleObjectFromWindow
  std::wstring name;
  bool hasName = false;  // S_OK from get_accName; S_FALSE is no name at all
  long role = 0;
  long state = 0;
  std::wstring description;
};

// The control's client object as a screen reader gets it. The calling thread
// must have entered a COM apartment.
AccessibleInfo ReadAccessible(HWND control);

// The client object itself, none when oleacc gives none.
UniqueCom<IAccessible> ClientObject(HWND control);

// An object that a walk through the tree reached, and what it reports: its
// window (WindowFromAccessibleObject), name and role.
struct ReachedObject {
  HWND window = nullptr;
  std::wstring name;
  long role = 0;
};

// Walks the tree below `window`'s client object the way a screen reader
// builds its view of a window: AccessibleChildren on each object, and on
// into each child that is an object of its own. Every object reached, in
// the order reached.
std::vector<ReachedObject> WalkTree(HWND window);

struct WinEvent {
  DWORD event;
  HWND hwnd;
  LONG object;
  LONG child;

  friend bool operator==(const WinEvent&, const WinEvent&) = default;
};

// The event's number and the control ID of its window, for failure messages.
std::ostream& operator<<(std::ostream& out, const WinEvent& event);

// Records every win event that one process raises, from when it is made.
// The hook lives on a thread of its own that takes messages: out-of-context
// events reach only the thread that set the hook, and only while it takes
// messages. The callback only records; reading an object there would run
// the callback again inside the cross-process call.
class WinEventRecorder {
 public:
  explicit WinEventRecorder(DWORD processId);
  ~WinEventRecorder();
  WinEventRecorder(const WinEventRecorder&) = delete;
  WinEventRecorder& operator=(const WinEventRecorder&) = delete;

  // Waits until `event` has been recorded `count` times for the client object
  // of `hwnd`; false when the bound passes first.
  bool WaitFor(DWORD event, HWND hwnd, std::size_t count = 1);
  // The events recorded so far, in the order the program raised them.
  std::vector<WinEvent> Events() const;
  void Clear();

 private:
  static void CALLBACK Record(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD,
                              DWORD);
  void Run(DWORD processId);
  std::size_t CountOf(DWORD event, HWND hwnd) const;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<WinEvent> events_;
  bool ready_ = false;
  DWORD threadId_ = 0;
  std::thread thread_;
};

}  // namespace pelorin::win32::testing
