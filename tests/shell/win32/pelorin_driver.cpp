/*
 * Drives a separate pelorin.exe process from a test. Start launches it, takes as its window the
 * visible TForm1 "Pelorin" window owned by that process, and waits for the window to take the
 * keyboard. Start must succeed before anything else, because window_ and thread_ are set only
 * there. Controls are then read and changed through window messages that give up after kBound.
 * Keys go through SendInput, so they reach the program only while its window is in the foreground.
 */
#include "pelorin_driver.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "find_descendant.h"
#include "scoped_user_setting.h"
#include "shell/win32/control_ids.h"
#include "window/form_lookup.h"

namespace pelorin::win32::testing {
namespace {

// kBound in milliseconds, for the Win32 calls that take a UINT timeout.
constexpr UINT kBoundMs = static_cast<UINT>(kBound.count());

std::wstring Environment(const wchar_t* name) {
  // The buffer holds the largest value an environment variable can have.
  std::wstring value(32768, L'\0');
  const DWORD length =
      GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
  // A missing variable returns 0; a value too long for the buffer returns the size it needs, which
  // is at least value.size(). Both leave the string empty.
  value.resize(length < value.size() ? length : 0);
  return value;
}

// A message to another process's window that gives up on a hung receiver.
LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  // On a timeout or failure, result stays 0, so a length query made through Send then reads as 0.
  if (SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kBoundMs, &result) == 0) {
    ADD_FAILURE() << "message " << message << " to the window was not answered";
  }
  return static_cast<LRESULT>(result);
}

// The keys a keyboard sends with the extended prefix, the arrow keys and
// the block above them; without it their scan codes are the number pad's.
bool IsExtendedKey(WORD key) {
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_INSERT:
    case VK_DELETE:
      return true;
    default:
      return false;
  }
}

INPUT KeyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  // The event carries the scan code as well as the virtual key. The extended flag is added for the
  // keys IsExtendedKey lists.
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (IsExtendedKey(key) ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

void SendInputs(std::vector<INPUT>& inputs) {
  const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  // A count below inputs.size() means some events were not inserted.
  EXPECT_EQ(sent, inputs.size()) << "SendInput, error " << GetLastError();
}

// Adds one press of the chord's key with its modifiers held around it.
void AddChord(std::vector<INPUT>& inputs, const Chord& chord) {
  // Modifiers are pressed in table order and released in reverse. For Ctrl+Shift+Tab that gives
  // Shift down, Ctrl down, Tab down, Tab up, Ctrl up, Shift up.
  std::vector<WORD> held;
  constexpr std::pair<unsigned, WORD> kModifierKeys[] = {
      {kShift, VK_SHIFT}, {kCtrl, VK_CONTROL}, {kAlt, VK_MENU}};
  for (const auto& [flag, key] : kModifierKeys) {
    if ((chord.modifiers & flag) != 0) {
      held.push_back(key);
      inputs.push_back(KeyInput(held.back(), false));
    }
  }
  inputs.push_back(KeyInput(chord.key, false));
  inputs.push_back(KeyInput(chord.key, true));
  for (auto key = held.rbegin(); key != held.rend(); ++key) {
    inputs.push_back(KeyInput(*key, true));
  }
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + kBound;
  // done runs at least once, and again after each 10 ms sleep. The deadline is checked only after
  // a failed poll.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

std::wstring Widen(std::string_view utf8) {
  if (utf8.empty()) {
    return {};
  }
  const int size = static_cast<int>(utf8.size());
  // UTF-8 never needs more UTF-16 units than it has bytes; "円" is 3 bytes and 1 unit. A failed
  // conversion returns 0 and leaves the string empty.
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  wide.resize(static_cast<std::size_t>(
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size)));
  return wide;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) {
    return {};
  }
  const int size = static_cast<int>(utf16.size());
  // Each UTF-16 unit takes at most 3 UTF-8 bytes, and a surrogate pair (2 units) takes 4.
  std::string narrow(static_cast<std::size_t>(size) * 3, '\0');
  narrow.resize(static_cast<std::size_t>(
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, narrow.data(),
                          static_cast<int>(narrow.size()), nullptr, nullptr)));
  return narrow;
}

int IdOf(ControlIndex control) {
  return ControlId(Describe(control).name);
}

int ItemIdOf(ControlIndex group, int index) {
  return RadioItemId(IdOf(group), index);
}

PelorinProcess::~PelorinProcess() {
  if (process_.hProcess == nullptr) {
    return;
  }
  // A zero-timeout wait tells whether the program still runs. If it does, it is ended with exit
  // code 1 and waited for before the handles are closed.
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, kBoundMs);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

bool PelorinProcess::Start() {
  const std::wstring program = Environment(L"PELORIN_EXE");
  if (program.empty()) {
    ADD_FAILURE() << "PELORIN_EXE names no program; run this through run_under_wine";
    return false;
  }
  // The quotes keep a path with spaces as one argument. The buffer is mutable because
  // CreateProcessW may write into it.
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process_)) {
    ADD_FAILURE() << "cannot start " << Narrow(program) << ", error " << GetLastError();
    // Cleared so the destructor sees no process to end.
    process_ = {};
    return false;
  }
  const bool shown = WaitUntil([&] {
    HWND found = FindWindowW(L"TForm1", L"Pelorin");
    DWORD owner = 0;
    thread_ = found != nullptr ? GetWindowThreadProcessId(found, &owner) : 0;
    // The owner check rejects a same-named window of another process. thread_ is kept for
    // FocusedId and Focus.
    window_ = owner == process_.dwProcessId && IsWindowVisible(found) ? found : nullptr;
    return window_ != nullptr;
  });
  if (!shown) {
    ADD_FAILURE() << "no visible window of class TForm1 captioned Pelorin";
    return false;
  }
  // The window manager gives a new window the keyboard; keys sent before
  // that would go elsewhere.
  if (!WaitUntil([&] { return IsForeground() && FocusedId() != 0; })) {
    ADD_FAILURE() << "the window never got the keyboard";
    return false;
  }
  return true;
}

// The program reads the setting as it starts.
bool PelorinProcess::StartAt(int dpi) {
  ScopedUserSetting logPixels(L"Control Panel\\Desktop", L"LogPixels");
  return logPixels.Set(static_cast<DWORD>(dpi)) && Start();
}

HWND PelorinProcess::Control(int id) const {
  const HWND found = FindControlWindow(window_, id);
  EXPECT_NE(found, nullptr) << "no control with ID " << id;
  return found;
}

std::string PelorinProcess::Text(int id) const {
  HWND control = Control(id);
  const auto length = static_cast<std::size_t>(Send(control, WM_GETTEXTLENGTH, 0, 0));
  // One more character for the terminator. WM_GETTEXT returns the count copied without it, and the
  // resize trims to that.
  std::wstring text(length + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      Send(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return Narrow(text);
}

void PelorinProcess::SetText(int id, std::string_view utf8) const {
  // An empty text, not a null one: Wine passes a null pointer on as one.
  const std::wstring text = Widen(utf8);
  Send(Control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void PelorinProcess::Click(int id) const {
  Send(Control(id), BM_CLICK, 0, 0);
}

void PelorinProcess::Focus(int id) const {
  HWND control = Control(id);
  // Only a thread that shares the window's input state may move its focus.
  MSG message;
  // Gives this thread a message queue before it attaches its input to the program's thread.
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
  const DWORD self = GetCurrentThreadId();
  ASSERT_TRUE(AttachThreadInput(self, thread_, TRUE)) << "AttachThreadInput";
  SetFocus(control);
  // Detached straight away, so later input state is not shared.
  AttachThreadInput(self, thread_, FALSE);
  ASSERT_TRUE(WaitUntil([&] { return FocusedId() == id; })) << "the focus stays on " << FocusedId();
  // The caret after the text, where a click to the right of it leaves it.
  const LRESULT length = Send(control, WM_GETTEXTLENGTH, 0, 0);
  // Start and end both at the length collapse the selection at the end of the text.
  Send(control, EM_SETSEL, static_cast<WPARAM>(length), length);
}

int PelorinProcess::FocusedId() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // Reads the focus of the program's GUI thread. The result is 0 when the call fails or nothing
  // has focus.
  if (!GetGUIThreadInfo(thread_, &info) || info.hwndFocus == nullptr) {
    return 0;
  }
  return GetDlgCtrlID(info.hwndFocus);
}

bool PelorinProcess::IsForeground() const {
  return window_ != nullptr && GetForegroundWindow() == window_;
}

void PelorinProcess::Press(std::initializer_list<Chord> chords) const {
  EXPECT_TRUE(IsForeground()) << "keys sent now would go to another window";
  std::vector<INPUT> inputs;
  for (const Chord& chord : chords) {
    AddChord(inputs, chord);
  }
  SendInputs(inputs);
}

void PelorinProcess::Type(std::wstring_view text) const {
  EXPECT_TRUE(IsForeground()) << "keys sent now would go to another window";
  std::vector<INPUT> inputs;
  for (const wchar_t c : text) {
    // The key of the character on the keyboard in use, with Shift when it
    // needs it; Unicode input for a character that no key makes.
    const SHORT key = VkKeyScanW(c);
    // VkKeyScanW returns -1 when no key makes the character. Its high byte holds the modifiers (1
    // Shift, 2 Ctrl, 4 Alt), and only characters needing nothing or just Shift are typed as keys.
    // 'A' on a US layout gives high byte 1, so Shift+A is sent.
    if (key != -1 && (HIBYTE(key) & ~1) == 0) {
      AddChord(inputs, {LOBYTE(key), (HIBYTE(key) & 1) != 0 ? kShift : kNoModifier});
      continue;
    }
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    // Unicode events carry the character in wScan with wVk left 0.
    input.ki.wScan = c;
    input.ki.dwFlags = KEYEVENTF_UNICODE;
    inputs.push_back(input);
    input.ki.dwFlags |= KEYEVENTF_KEYUP;
    inputs.push_back(input);
  }
  SendInputs(inputs);
}

long PelorinProcess::WaitForExit() const {
  // -1 also when the wait fails, including when no process was started.
  if (WaitForSingleObject(process_.hProcess, kBoundMs) != WAIT_OBJECT_0) {
    return -1;
  }
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return static_cast<long>(code);
}

}  // namespace pelorin::win32::testing
