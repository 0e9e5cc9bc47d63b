#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "window/form_description.h"

// Drives a running pelorin.exe from another program under the same Wine
// server, the way a user would: through its window's controls, found by
// their control IDs, and through the keyboard.
namespace pelorin::win32::testing {

// Bounds every wait, only so that a fault ends in a failure instead of a
// hang; nothing here depends on how fast anything is.
inline constexpr std::chrono::milliseconds kBound{15000};

// Polls `done` until it holds or the bound has passed; true when it held.
bool WaitUntil(const std::function<bool()>& done);

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// The control ID of a control of the window description, and of an item
// of a radio group.
int IdOf(ControlIndex control);
int ItemIdOf(ControlIndex group, int index);

// Modifier keys, to be held down around a key.
enum Modifiers : unsigned { kNoModifier = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

// A key together with the modifiers held down while it is pressed.
struct Chord {
  WORD key;
  unsigned modifiers = kNoModifier;
};

// One run of pelorin.exe, ended when this is destroyed if it still runs.
class PelorinProcess {
 public:
  PelorinProcess() = default;
  ~PelorinProcess();
  PelorinProcess(const PelorinProcess&) = delete;
  PelorinProcess& operator=(const PelorinProcess&) = delete;

  // Starts the program named by PELORIN_EXE and waits for its window to be
  // shown and to hold the keyboard. Reports any failure to GoogleTest and
  // returns false then.
  bool Start();
  // The same with the display at `dpi` for the program, as the user's
  // setting; the other programs find the setting as it was.
  bool StartAt(int dpi);

  HWND Window() const { return window_; }
  HANDLE Process() const { return process_.hProcess; }

  // The window's control with this ID, at any depth; none when missing.
  HWND Control(int id) const;
  // The control's text, read with WM_GETTEXT, as UTF-8.
  std::string Text(int id) const;
  // Replaces an entry's text at once, as pasting would.
  void SetText(int id, std::string_view utf8) const;
  // A mouse click on a button or radio item; returns once it has been handled.
  void Click(int id) const;
  // Puts the keyboard focus on a control, as a click into it would.
  void Focus(int id) const;
  // The ID of the control with the keyboard focus, 0 for none.
  int FocusedId() const;
  // Whether the window is the one that gets the keyboard.
  bool IsForeground() const;

  // Presses each chord in turn, through the system's keyboard input.
  void Press(std::initializer_list<Chord> chords) const;
  // Types the text through the system's keyboard input, one key a character.
  void Type(std::wstring_view text) const;

  // Waits for the program to end; its exit code, or -1 when it did not end.
  long WaitForExit() const;

 private:
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
  DWORD thread_ = 0;
};

}  // namespace pelorin::win32::testing
