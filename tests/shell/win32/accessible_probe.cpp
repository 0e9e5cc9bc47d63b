/*
 * Reads another process's controls through oleacc and records the win events it raises.
 * ReadAccessible and ClientObject fetch one control's client object; WalkTree goes down from a
 * window's client object with AccessibleChildren and stops past a fixed depth. WinEventRecorder
 * runs a thread of its own that sets an out-of-context hook for one process and takes messages.
 * Record, on that thread, appends each event under mutex_ and wakes changed_, on which WaitFor
 * sleeps. The destructor ends the thread's message loop with WM_QUIT and joins it.
 */
#include "accessible_probe.h"

#include <oleacc.h>

#include <algorithm>

#include "pelorin_driver.h"

namespace pelorin::win32::testing {
namespace {

// Passed as the child argument of every get_acc call, so each call asks about the object itself.
VARIANT Self() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

// Frees the string in every case; a null string gives an empty result, and the length comes from
// SysStringLen rather than a terminator.
std::wstring TakeString(BSTR text) {
  std::wstring taken = text != nullptr ? std::wstring(text, SysStringLen(text)) : L"";
  SysFreeString(text);
  return taken;
}

// Gives 0 when the call fails or the value is not VT_I4, so a role or state of 0 may also mean it
// could not be read.
long TakeNumber(IAccessible& object,
                HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*)) {
  VARIANT value;
  VariantInit(&value);
  const long number =
      SUCCEEDED((object.*get)(Self(), &value)) && value.vt == VT_I4 ? value.lVal : 0;
  VariantClear(&value);
  return number;
}

// The result of get_accName is not checked: a call that leaves the string null gives an empty
// name.
std::wstring NameOf(IAccessible& object) {
  BSTR text = nullptr;
  object.get_accName(Self(), &text);
  return TakeString(text);
}

// Deep enough for any window of controls, and an end to a tree that loops.
constexpr int kDeepestWalk = 12;

void Reach(IAccessible& object, int depth, std::vector<ReachedObject>& reached);

void WalkBelow(IAccessible& parent, int depth, std::vector<ReachedObject>& reached) {
  long count = 0;
  if (FAILED(parent.get_accChildCount(&count)) || count <= 0) {
    return;
  }
  // AccessibleChildren may fill fewer than count entries, so only the first obtained are read.
  std::vector<VARIANT> children(static_cast<std::size_t>(count));
  long obtained = 0;
  if (FAILED(AccessibleChildren(&parent, 0, count, children.data(), &obtained))) {
    return;
  }
  for (std::size_t i = 0; i < static_cast<std::size_t>(obtained); ++i) {
    IAccessible* object = nullptr;
    // Children that are not objects of their own, such as VT_I4 child IDs, are not reached but are
    // still cleared below.
    if (children[i].vt == VT_DISPATCH && children[i].pdispVal != nullptr &&
        SUCCEEDED(children[i].pdispVal->QueryInterface(__uuidof(IAccessible),
                                                       reinterpret_cast<void**>(&object)))) {
      const UniqueCom<IAccessible> child(object);
      Reach(*child, depth + 1, reached);
    }
    // Releases the reference the array held; the IAccessible from QueryInterface is released by
    // UniqueCom.
    VariantClear(&children[i]);
  }
}

// Records the object, then walks below it. Wine's window objects
// (OBJID_WINDOW) count no children, where Windows lists the window's client
// object among them: there the walk goes on in the client object.
void Reach(IAccessible& object, int depth, std::vector<ReachedObject>& reached) {
  // WalkTree's root is at depth 0, so objects more than 12 levels below it are neither recorded
  // nor walked.
  if (depth > kDeepestWalk) {
    return;
  }
  ReachedObject found{nullptr, NameOf(object), TakeNumber(object, &IAccessible::get_accRole)};
  // On failure the window stays null, as it was set when found was made.
  WindowFromAccessibleObject(&object, &found.window);
  reached.push_back(found);
  long count = 0;
  // Only a failed child count leads into the window's client object, which is then recorded one
  // level deeper.
  if (SUCCEEDED(object.get_accChildCount(&count))) {
    WalkBelow(object, depth, reached);
  } else if (const UniqueCom<IAccessible> client = ClientObject(found.window)) {
    Reach(*client, depth + 1, reached);
  }
}

// The recorder whose hook thread runs the callback.
thread_local WinEventRecorder* recorderOfThisThread = nullptr;

}  // namespace

AccessibleInfo ReadAccessible(HWND control) {
  AccessibleInfo info;
  IAccessible* object = nullptr;
  info.result =
      AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                 reinterpret_cast<void**>(&object));
  if (FAILED(info.result) || object == nullptr) {
    return info;
  }
  BSTR text = nullptr;
  info.hasName = object->get_accName(Self(), &text) == S_OK;
  info.name = TakeString(text);
  info.role = TakeNumber(*object, &IAccessible::get_accRole);
  info.state = TakeNumber(*object, &IAccessible::get_accState);
  text = nullptr;
  if (object->get_accDescription(Self(), &text) == S_OK) {
    info.description = TakeString(text);
  }
  object->Release();
  return info;
}

UniqueCom<IAccessible> ClientObject(HWND control) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                        __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&object)))) {
    return nullptr;
  }
  return UniqueCom<IAccessible>(object);
}

std::vector<ReachedObject> WalkTree(HWND window) {
  std::vector<ReachedObject> reached;
  if (const UniqueCom<IAccessible> root = ClientObject(window)) {
    WalkBelow(*root, 0, reached);
  }
  return reached;
}

std::ostream& operator<<(std::ostream& out, const WinEvent& event) {
  return out << "event 0x" << std::hex << event.event << std::dec << " on control "
             << GetDlgCtrlID(event.hwnd) << " object " << event.object << " child " << event.child;
}

WinEventRecorder::WinEventRecorder(DWORD processId)
    : thread_([this, processId] { Run(processId); }) {
  // Waiting for ready_ makes sure threadId_ is set and the hook placed before the caller acts or
  // the destructor posts to the thread.
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return ready_; });
}

WinEventRecorder::~WinEventRecorder() {
  PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
  thread_.join();
}

void WinEventRecorder::Run(DWORD processId) {
  recorderOfThisThread = this;
  MSG message;
  // Makes the thread's message queue now, so a WM_QUIT posted before the loop starts is not lost.
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the queue that WM_QUIT goes to
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, &WinEventRecorder::Record,
                                       processId, 0, WINEVENT_OUTOFCONTEXT);
  {
    std::lock_guard lock(mutex_);
    threadId_ = GetCurrentThreadId();
    ready_ = true;
  }
  changed_.notify_all();
  // GetMessageW gives 0 on WM_QUIT and -1 on error; either ends the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    DispatchMessageW(&message);
  }
  if (hook != nullptr) {
    UnhookWinEvent(hook);
  }
}

void CALLBACK WinEventRecorder::Record(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object,
                                       LONG child, DWORD, DWORD) {
  // The hook runs on the thread that set it, where Run stored this recorder.
  WinEventRecorder* self = recorderOfThisThread;
  {
    std::lock_guard lock(self->mutex_);
    self->events_.push_back({event, hwnd, object, child});
  }
  self->changed_.notify_all();
}

// Reads events_ without locking: callers must hold mutex_, as WaitFor's predicate does.
std::size_t WinEventRecorder::CountOf(DWORD event, HWND hwnd) const {
  return static_cast<std::size_t>(std::count(events_.begin(), events_.end(),
                                             WinEvent{event, hwnd, OBJID_CLIENT, CHILDID_SELF}));
}

bool WinEventRecorder::WaitFor(DWORD event, HWND hwnd, std::size_t count) {
  std::unique_lock lock(mutex_);
  // Only events on OBJID_CLIENT with CHILDID_SELF count; false once kBound passes first.
  return changed_.wait_for(lock, kBound, [&] { return CountOf(event, hwnd) >= count; });
}

std::vector<WinEvent> WinEventRecorder::Events() const {
  std::lock_guard lock(mutex_);
  // A copy, so the caller reads it while recording goes on.
  return events_;
}

void WinEventRecorder::Clear() {
  std::lock_guard lock(mutex_);
  // Counts in later WaitFor calls start again from zero.
  events_.clear();
}

}  // namespace pelorin::win32::testing
