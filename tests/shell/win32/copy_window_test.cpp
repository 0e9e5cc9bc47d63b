// Copying from the real pelorin.exe, read back as the program a user pastes
// into reads it: the results' menu opened with a right click and コピー
// chosen with the pointer, Ctrl+Shift+C typed on the keyboard, and the
// clipboard's Unicode text read from this other program under the same Wine
// server; and the words a screen reader is told of each copy.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "accessible_probe.h"
#include "clipboard_probe.h"
#include "find_descendant.h"
#include "in_process_probe.h"
#include "pelorin_window_fixture.h"
#include "shell/win32/control_ids.h"
#include "shell/win32/handles.h"
#include "tests/copy_rows.h"
#include "window/form_lookup.h"
#include "window/layout.h"

namespace pelorin::win32::testing {
namespace {

// Windows' plain text ends its lines with CR LF, where the rows have LF.
std::string WithCrLf(std::string_view lines) {
  std::string ended;
  for (const char c : lines) {
    ended += c == '\n' ? "\r\n" : std::string(1, c);
  }
  return ended;
}

// Moves the pointer to a point on the screen and clicks a button there.
void ClickAt(POINT screen, DWORD down, DWORD up) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  INPUT inputs[3] = {};
  for (INPUT& input : inputs) {
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screen.x, 65535, width - 1);
    input.mi.dy = MulDiv(screen.y, 65535, height - 1);
  }
  inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[1].mi.dwFlags = down | MOUSEEVENTF_ABSOLUTE;
  inputs[2].mi.dwFlags = up | MOUSEEVENTF_ABSOLUTE;
  EXPECT_EQ(SendInput(3, inputs, sizeof(INPUT)), 3u) << "SendInput, error " << GetLastError();
}

// The popup menu the program shows, none while it shows none.
HWND ShownMenu(DWORD processId) {
  HWND menu = nullptr;
  while ((menu = FindWindowExW(nullptr, menu, L"#32768", nullptr)) != nullptr) {
    DWORD owner = 0;
    GetWindowThreadProcessId(menu, &owner);
    if (owner == processId && IsWindowVisible(menu)) {
      return menu;
    }
  }
  return nullptr;
}

class CopyWindowTest : public PelorinWindowTest {
 protected:
  DWORD ProcessId() const { return GetProcessId(pelorin_.Process()); }

  // The middle of a result's box on the screen. The box has no window: the
  // page draws it, at the window's DPI.
  POINT BoxMiddle(Result result) const {
    const ResultControls r = form::ControlsOf(result);
    HWND page = pelorin_.Control(IdOf(Pages().at(static_cast<std::size_t>(PageOf(r.label)))));
    const Rect box = ScaleToDpi(Describe(r.box).geometry, static_cast<int>(GetDpiForWindow(page)));
    POINT middle{box.x + box.width / 2, box.y + box.height / 2};
    ClientToScreen(page, &middle);
    return middle;
  }

  // A right click in the middle of the result's box, then コピー chosen with
  // the pointer from the menu that opens, its one item.
  void CopyWithTheMenu(Result result) const {
    ClickAt(BoxMiddle(result), MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    HWND menu = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (menu = ShownMenu(ProcessId())) != nullptr; }))
        << "no menu opened";
    EXPECT_EQ(MenuItemTexts(pelorin_.Window(), menu), std::vector<std::string>{"コピー"});
    RECT place{};
    GetWindowRect(menu, &place);
    ClickAt({(place.left + place.right) / 2, (place.top + place.bottom) / 2}, MOUSEEVENTF_LEFTDOWN,
            MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(WaitUntil([&] { return ShownMenu(ProcessId()) == nullptr; }))
        << "the menu stayed open";
  }

  // Waits until the clipboard holds `want`; false, with what it holds, when
  // it never does.
  static ::testing::AssertionResult Pasted(std::string_view want) {
    std::optional<std::string> held;
    if (WaitUntil([&] { return (held = ClipboardText()) == want; })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the clipboard holds \"" << held.value_or("(no text)") << "\"";
  }

  int ShowingPage() const {
    return static_cast<int>(
        SendMessageW(pelorin_.Control(IdOf(form::kPages)), TCM_GETCURSEL, 0, 0));
  }

  // Sets the row's entries, past a field's length too as WM_SETTEXT does,
  // chooses its unit, calculates its page and brings that page to the front
  // as Ctrl+Tab does.
  void Enter(const rows::CopyRow& row) const {
    ChooseUnit(row.unitIndex);
    for (const auto& [into, text] : row.entries) {
      SetText(form::ControlOf(into), text);
    }
    Click(DefaultButtonOf(row.page));
    // Ctrl+Tab round the pages to the row's.
    const auto pages = static_cast<int>(Pages().size());
    for (int presses = (row.page - ShowingPage() + pages) % pages; presses > 0; --presses) {
      pelorin_.Press({{VK_TAB, kCtrl}});
    }
    ASSERT_TRUE(WaitUntil([&] { return ShowingPage() == row.page; }));
  }
};

// Blank, negative and 19-digit results on both pages (tests/copy_rows.h).
TEST_F(CopyWindowTest, AnotherProgramPastesTheNumbersCopied) {
  for (const rows::CopyRow& row : rows::kCopyRows) {
    SCOPED_TRACE(row.name);
    Enter(row);
    ASSERT_TRUE(EmptyTheClipboard());
    CopyWithTheMenu(row.copied);
    EXPECT_TRUE(Pasted(row.number));
    ASSERT_TRUE(EmptyTheClipboard());
    pelorin_.Press({{'C', kCtrl | kShift}});
    EXPECT_TRUE(Pasted(WithCrLf(row.pageLines)));
  }
}

// Ctrl+C in an entry copies its selected text, as an edit control does.
TEST_F(CopyWindowTest, CtrlCInAnEntryStillCopiesItsSelection) {
  const ControlIndex buyingPower = form::ControlOf(Entry::kBuyingPower);
  SetText(buyingPower, "1000000");
  pelorin_.Focus(IdOf(buyingPower));
  SendMessageW(pelorin_.Control(IdOf(buyingPower)), EM_SETSEL, 0, -1);
  ASSERT_TRUE(EmptyTheClipboard());
  pelorin_.Press({{'C', kCtrl}});
  EXPECT_TRUE(Pasted("1000000"));
  EXPECT_EQ(Text(buyingPower), "1000000");
}

// Each copy is heard through the window's notice, a live region with no
// place on the screen, named by what was copied; every time.
TEST_F(CopyWindowTest, EachCopyTellsWhatWasCopied) {
  const ComApartment apartment;
  struct Step {
    const char* name;
    std::function<void()> copy;
    std::string_view said;
  };
  const Step steps[] = {
      {"Ctrl+Shift+C",
       [&] {
         pelorin_.Press({{'C', kCtrl | kShift}});
       },
       "売買可能数計算の結果をコピーしました"},
      {"Ctrl+Shift+C again",
       [&] {
         pelorin_.Press({{'C', kCtrl | kShift}});
       },
       "売買可能数計算の結果をコピーしました"},
      {"コピー on the share count", [&] { CopyWithTheMenu(Result::kTradableShares); },
       "売買可能株数をコピーしました"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    WinEventRecorder recorder(ProcessId());
    step.copy();
    ASSERT_TRUE(WaitUntil([&] { return FindDescendant(pelorin_.Window(), kNoticeId) != nullptr; }));
    HWND notice = FindDescendant(pelorin_.Window(), kNoticeId);
    ASSERT_TRUE(recorder.WaitFor(EVENT_OBJECT_LIVEREGIONCHANGED, notice));
    const std::vector<WinEvent> events = recorder.Events();
    const WinEvent named{EVENT_OBJECT_NAMECHANGE, notice, OBJID_CLIENT, CHILDID_SELF};
    const WinEvent live{EVENT_OBJECT_LIVEREGIONCHANGED, notice, OBJID_CLIENT, CHILDID_SELF};
    EXPECT_LT(std::find(events.begin(), events.end(), named) - events.begin(),
              std::find(events.begin(), events.end(), live) - events.begin());
    EXPECT_EQ(Narrow(ReadAccessible(notice).name), step.said);
    RECT place{};
    GetWindowRect(notice, &place);
    EXPECT_TRUE(IsRectEmpty(&place)) << "the notice shows nothing";
  }
}

}  // namespace
}  // namespace pelorin::win32::testing
