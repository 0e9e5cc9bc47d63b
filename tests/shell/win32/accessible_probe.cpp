#include "accessible_probe.h"

#include <oleacc.h>

#include <algorithm>

#include "pelorin_driver.h"

namespace pelorin::win32::testing {
namespace {

VARIANT Self() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

std::wstring TakeString(BSTR text) {
  std::wstring taken = text != nullptr ? std::wstring(text, SysStringLen(text)) : L"";
  SysFreeString(text);
  return taken;
}

long TakeNumber(IAccessible& object,
                HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*)) {
  VARIANT value;
  VariantInit(&value);
  const long number =
      SUCCEEDED((object.*get)(Self(), &value)) && value.vt == VT_I4 ? value.lVal : 0;
  VariantClear(&value);
  return number;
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

std::ostream& operator<<(std::ostream& out, const WinEvent& event) {
  return out << "event 0x" << std::hex << event.event << std::dec << " on control "
             << GetDlgCtrlID(event.hwnd) << " object " << event.object << " child " << event.child;
}

WinEventRecorder::WinEventRecorder(DWORD processId)
    : thread_([this, processId] { Run(processId); }) {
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
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the queue that WM_QUIT goes to
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, &WinEventRecorder::Record,
                                       processId, 0, WINEVENT_OUTOFCONTEXT);
  {
    std::lock_guard lock(mutex_);
    threadId_ = GetCurrentThreadId();
    ready_ = true;
  }
  changed_.notify_all();
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    DispatchMessageW(&message);
  }
  if (hook != nullptr) {
    UnhookWinEvent(hook);
  }
}

void CALLBACK WinEventRecorder::Record(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object,
                                       LONG child, DWORD, DWORD) {
  WinEventRecorder* self = recorderOfThisThread;
  {
    std::lock_guard lock(self->mutex_);
    self->events_.push_back({event, hwnd, object, child});
  }
  self->changed_.notify_all();
}

std::size_t WinEventRecorder::CountOf(DWORD event, HWND hwnd) const {
  return static_cast<std::size_t>(std::count(events_.begin(), events_.end(),
                                             WinEvent{event, hwnd, OBJID_CLIENT, CHILDID_SELF}));
}

bool WinEventRecorder::WaitFor(DWORD event, HWND hwnd, std::size_t count) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, kBound, [&] { return CountOf(event, hwnd) >= count; });
}

std::vector<WinEvent> WinEventRecorder::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

void WinEventRecorder::Clear() {
  std::lock_guard lock(mutex_);
  events_.clear();
}

}  // namespace pelorin::win32::testing
