// What a screen reader finds in the real pelorin.exe, read from another
// program the way a reader reads it: each control's name, role and state
// through oleacc, and the win events by which a calculation makes its
// outcome heard wherever the focus is. What only Windows makes of these
// (the live regions' urgency, UI Automation, the readers' speech) is beyond
// Wine: docs/accessibility.md.
#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "accessible_probe.h"
#include "find_descendant.h"
#include "pelorin_window_fixture.h"
#include "row_entry.h"
#include "shell/win32/handles.h"
#include "tests/user_texts.h"
#include "window/form_lookup.h"
#include "window/form_roles.h"

namespace pelorin::win32::testing {
namespace {

// The role Microsoft documents for the window each kind of control is.
constexpr std::pair<WidgetKind, long> kRoles[] = {
    {WidgetKind::kPageControl, ROLE_SYSTEM_PAGETABLIST},
    {WidgetKind::kPage, ROLE_SYSTEM_PROPERTYPAGE},
    {WidgetKind::kLabel, ROLE_SYSTEM_STATICTEXT},
    {WidgetKind::kEdit, ROLE_SYSTEM_TEXT},
    {WidgetKind::kButton, ROLE_SYSTEM_PUSHBUTTON},
    {WidgetKind::kRadioGroup, ROLE_SYSTEM_GROUPING},
    {WidgetKind::kCheckBox, ROLE_SYSTEM_CHECKBUTTON},
};

long RoleOf(WidgetKind kind) {
  const auto found = std::find_if(std::begin(kRoles), std::end(kRoles),
                                  [&](const auto& role) { return role.first == kind; });
  return found == std::end(kRoles) ? 0 : found->second;
}

// A control of a fresh window by the description: by its accessible name,
// a blank result or captioned note by its caption, anything else by the
// text it shows.
std::string NameAtStart(ControlIndex control) {
  const ControlDescription& d = Describe(control);
  if (!d.accessibleName.empty()) {
    return std::string(d.accessibleName);
  }
  ControlIndex caption = kNoControl;
  if (const std::optional<ResultControls> result = ResultControlsOf(control)) {
    caption = result->caption;
  } else if (const std::optional<NoteControls> note = NoteControlsOf(control)) {
    caption = note->caption;
  }
  if (caption != kNoControl) {
    return std::string(Describe(caption).text) + " " + std::string(user_texts::kHeardBlankResult);
  }
  return std::string(d.text);
}

// The result labels of a page, in the order its calculation writes them.
std::vector<ControlIndex> ResultLabelsOf(int page) {
  std::vector<ControlIndex> labels;
  for (const Result result : form::kResults) {
    if (PageOf(form::ControlsOf(result).label) == page) {
      labels.push_back(form::ControlsOf(result).label);
    }
  }
  return labels;
}

template <typename Row>
const Row* RowNamed(std::span<const Row> rows, std::string_view name) {
  const auto found =
      std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.name == name; });
  return found == rows.end() ? nullptr : &*found;
}

// The events by which the window tells a reader of a change of its own.
std::vector<WinEvent> Told(const std::vector<WinEvent>& events) {
  std::vector<WinEvent> told;
  std::copy_if(events.begin(), events.end(), std::back_inserter(told), [](const WinEvent& e) {
    return e.object == OBJID_CLIENT &&
           (e.event == EVENT_OBJECT_NAMECHANGE || e.event == EVENT_OBJECT_LIVEREGIONCHANGED ||
            e.event == EVENT_SYSTEM_ALERT);
  });
  return told;
}

std::ptrdiff_t PlaceOf(const std::vector<WinEvent>& events, DWORD event, HWND hwnd) {
  const WinEvent wanted{event, hwnd, OBJID_CLIENT, CHILDID_SELF};
  return std::find(events.begin(), events.end(), wanted) - events.begin();
}

std::size_t CountOf(const std::vector<WinEvent>& events, DWORD event, HWND hwnd) {
  return static_cast<std::size_t>(
      std::count(events.begin(), events.end(), WinEvent{event, hwnd, OBJID_CLIENT, CHILDID_SELF}));
}

// A calculation with results, and the names its results are heard by.
struct ResultsCase {
  std::string_view row;
  std::vector<std::string_view> names;
};

std::vector<std::string_view> Heard(std::span<const std::string_view> names) {
  return {names.begin(), names.end()};
}

// A calculation that ends with a red message.
struct MessageCase {
  std::string_view row;
  std::string_view message;
};

class AccessibilityWindowTest : public PelorinWindowTest {
 protected:
  HWND Handle(ControlIndex control) const { return pelorin_.Control(IdOf(control)); }
  std::string NameOf(ControlIndex control) const {
    return Narrow(ReadAccessible(Handle(control)).name);
  }
  // Records what the program raises from now on.
  std::unique_ptr<WinEventRecorder> Listen() const {
    return std::make_unique<WinEventRecorder>(GetProcessId(pelorin_.Process()));
  }

  // Fills in the row of that name and records from then on; none, with a
  // failure, when there is no such row.
  template <typename Row>
  std::unique_ptr<WinEventRecorder> FillInAndListen(std::span<const Row> rows,
                                                    std::string_view name) const {
    const Row* row = RowNamed(rows, name);
    if (row == nullptr) {
      ADD_FAILURE() << "no row " << name;
      return nullptr;
    }
    FillIn(pelorin_, *row);
    return Listen();
  }

  void ExpectItemsChecked(int chosen) const;
  template <typename Row>
  void ExpectResultsAnnounced(std::span<const Row> rows, const ResultsCase& c,
                              const std::vector<ControlIndex>& labels, ControlIndex button) const;
  template <typename Row>
  void ExpectMessageAnnouncedTwice(std::span<const Row> rows, const MessageCase& c, int page,
                                   ControlIndex button) const;

  // oleacc's objects are COM objects: this thread reads them in an apartment.
  const ComApartment apartment_;
};

// Each item of the unit group by its text, the chosen one alone checked.
void AccessibilityWindowTest::ExpectItemsChecked(int chosen) const {
  const ControlDescription& group = Describe(form::kUnitGroup);
  for (std::size_t i = 0; i < group.items.size(); ++i) {
    SCOPED_TRACE(group.items[i]);
    const AccessibleInfo item =
        ReadAccessible(pelorin_.Control(ItemIdOf(form::kUnitGroup, static_cast<int>(i))));
    EXPECT_EQ(Narrow(item.name), group.items[i]);
    EXPECT_EQ(item.role, ROLE_SYSTEM_RADIOBUTTON);
    EXPECT_EQ((item.state & STATE_SYSTEM_CHECKED) != 0, static_cast<int>(i) == chosen);
  }
}

// Every result the calculation wrote says that its name changed, then that
// its live region did; its name is then its caption, number and unit. The
// status line, with no message, is not heard.
template <typename Row>
void AccessibilityWindowTest::ExpectResultsAnnounced(std::span<const Row> rows,
                                                     const ResultsCase& c,
                                                     const std::vector<ControlIndex>& labels,
                                                     ControlIndex button) const {
  SCOPED_TRACE(c.row);
  const std::unique_ptr<WinEventRecorder> recorder = FillInAndListen(rows, c.row);
  ASSERT_NE(recorder, nullptr);
  Click(button);
  ASSERT_EQ(labels.size(), c.names.size());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    HWND label = Handle(labels[i]);
    ASSERT_TRUE(recorder->WaitFor(EVENT_OBJECT_LIVEREGIONCHANGED, label)) << c.names[i];
    const std::vector<WinEvent> events = recorder->Events();
    EXPECT_LT(PlaceOf(events, EVENT_OBJECT_NAMECHANGE, label),
              PlaceOf(events, EVENT_OBJECT_LIVEREGIONCHANGED, label));
    EXPECT_EQ(NameOf(labels[i]), c.names[i]);
  }
  const std::vector<WinEvent> events = recorder->Events();
  HWND status = Handle(form::kStatusLine);
  EXPECT_EQ(CountOf(events, EVENT_OBJECT_LIVEREGIONCHANGED, status), 0u);
  EXPECT_EQ(CountOf(events, EVENT_SYSTEM_ALERT, status), 0u);
}

// The status line says its name changed, its live region changed, and
// raises an alert, each time; it is named by the message exactly. The
// results the calculation also wrote are not heard over it.
template <typename Row>
void AccessibilityWindowTest::ExpectMessageAnnouncedTwice(std::span<const Row> rows,
                                                          const MessageCase& c, int page,
                                                          ControlIndex button) const {
  SCOPED_TRACE(c.row);
  const std::unique_ptr<WinEventRecorder> recorder = FillInAndListen(rows, c.row);
  ASSERT_NE(recorder, nullptr);
  Click(button);
  Click(button);
  HWND status = Handle(form::kStatusLine);
  ASSERT_TRUE(recorder->WaitFor(EVENT_OBJECT_LIVEREGIONCHANGED, status, 2));
  ASSERT_TRUE(recorder->WaitFor(EVENT_SYSTEM_ALERT, status, 2));
  EXPECT_EQ(NameOf(form::kStatusLine), c.message);
  const std::vector<ControlIndex> labels = ResultLabelsOf(page);
  // The last result is written last: once its name has changed twice, every
  // event of both calculations is in.
  ASSERT_TRUE(recorder->WaitFor(EVENT_OBJECT_NAMECHANGE, Handle(labels.back()), 2));
  const std::vector<WinEvent> events = recorder->Events();
  EXPECT_EQ(CountOf(events, EVENT_OBJECT_NAMECHANGE, status), 2u);
  EXPECT_LT(PlaceOf(events, EVENT_OBJECT_NAMECHANGE, status),
            PlaceOf(events, EVENT_OBJECT_LIVEREGIONCHANGED, status));
  for (const ControlIndex label : labels) {
    EXPECT_EQ(CountOf(events, EVENT_OBJECT_LIVEREGIONCHANGED, Handle(label)), 0u)
        << Describe(label).name;
  }
}

using Quantity = rows::QuantityRow;
using ProfitLoss = rows::ProfitLossRow;
using Risk = rows::RiskRow;

TEST_F(AccessibilityWindowTest, EachControlHasTheNameAndRoleTheDescriptionGivesIt) {
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    const auto control = static_cast<ControlIndex>(i);
    const ControlDescription& d = kForm1.controls[i];
    if (d.kind == WidgetKind::kBevel) {
      continue;
    }
    SCOPED_TRACE(d.name);
    const AccessibleInfo info = ReadAccessible(Handle(control));
    ASSERT_EQ(info.result, S_OK);
    const std::string name = NameAtStart(control);
    EXPECT_EQ(Narrow(info.name), name);
    EXPECT_EQ(info.hasName, !name.empty());
    EXPECT_EQ(info.role, RoleOf(d.kind));
    EXPECT_EQ(Narrow(info.description), d.accessibleDescription);
  }
  ExpectItemsChecked(Describe(form::kUnitGroup).itemIndex);
}

TEST_F(AccessibilityWindowTest, TheChosenUnitIsTheCheckedItem) {
  ChooseUnit(4);
  ExpectItemsChecked(4);
}

// Windows names an entry by the label just before it, as far as Wine shows.
TEST_F(AccessibilityWindowTest, EachEntryComesRightAfterTheLabelThatNamesIt) {
  for (const Entry entry : form::kEntries) {
    const ControlIndex control = form::ControlOf(entry);
    SCOPED_TRACE(Describe(control).name);
    HWND before = GetWindow(Handle(control), GW_HWNDPREV);
    wchar_t className[16] = {};
    GetClassNameW(before, className, 16);
    EXPECT_EQ(std::wstring_view(className), L"Static");
    EXPECT_EQ(pelorin_.Text(GetDlgCtrlID(before)), Describe(control).accessibleName);
  }
}

TEST_F(AccessibilityWindowTest, EachQuantityResultIsHeardByCaptionNumberAndUnit) {
  const ResultsCase cases[] = {
      {"typical use, 100-share lots", Heard(user_texts::quantity_page::kHeardWorkedExample)},
      {"exact fit leaves no remainder", {"売買可能株数 100株", "差し引き余力 空欄"}},
  };
  for (const ResultsCase& c : cases) {
    ExpectResultsAnnounced(std::span<const Quantity>(rows::kQuantityRows), c, ResultLabelsOf(0),
                           form::kQuantityButton);
  }
}

TEST_F(AccessibilityWindowTest, EachProfitLossResultIsHeardByCaptionNumberAndUnit) {
  const ResultsCase cases[] = {
      {"typical use", Heard(user_texts::profit_loss_page::kHeardWorkedExample)},
      {"P = 0, L = 0", Heard(user_texts::profit_loss_page::kHeardAllBlank)},
  };
  for (const ResultsCase& c : cases) {
    ExpectResultsAnnounced(std::span<const ProfitLoss>(rows::kProfitLossRows), c, ResultLabelsOf(1),
                           form::kProfitLossButton);
  }
}

// The risk page's results and its notes, in the order the page writes
// them: the tick after the stop price it rounded, the deciding limit last.
TEST_F(AccessibilityWindowTest, EachRiskResultAndNoteIsHeardInThePagesOrder) {
  const std::vector<ControlIndex> labels = {form::ControlsOf(Result::kAllowedLoss).label,
                                            form::ControlsOf(Result::kOrderableStop).label,
                                            form::ControlsOf(Note::kStopTick).label,
                                            form::ControlsOf(Result::kRiskTradableShares).label,
                                            form::ControlsOf(Result::kMoneyNeeded).label,
                                            form::ControlsOf(Result::kExpectedLoss).label,
                                            form::ControlsOf(Note::kDecidingLimit).label};
  const ResultsCase cases[] = {
      {"typical use: the allowed loss decides", Heard(user_texts::risk_page::kHeardWorkedExample)},
      {"the allowed loss pays for no lot", Heard(user_texts::risk_page::kHeardNoLot)},
  };
  for (const ResultsCase& c : cases) {
    ExpectResultsAnnounced(std::span<const Risk>(rows::kRiskRows), c, labels, form::kRiskButton);
  }
}

// The check box is one to a screen reader, named by its text, its state
// following each click.
TEST_F(AccessibilityWindowTest, TheTickTableIsACheckBoxThatTellsItsState) {
  const ControlIndex topix500 = form::ControlOf(Option::kTopix500);
  for (const bool checked : {false, true, false}) {
    SCOPED_TRACE(checked);
    if (checked != ((ReadAccessible(Handle(topix500)).state & STATE_SYSTEM_CHECKED) != 0)) {
      Click(topix500);
    }
    const AccessibleInfo info = ReadAccessible(Handle(topix500));
    EXPECT_EQ(Narrow(info.name), "TOPIX500構成銘柄");
    EXPECT_EQ(info.role, ROLE_SYSTEM_CHECKBUTTON);
    EXPECT_EQ((info.state & STATE_SYSTEM_CHECKED) != 0, checked);
    EXPECT_NE(info.state & STATE_SYSTEM_FOCUSABLE, 0);
  }
}

TEST_F(AccessibilityWindowTest, ARedMessageIsHeardEachTimeOverTheResults) {
  ExpectMessageAnnouncedTwice(
      std::span<const Quantity>(rows::kQuantityRows),
      {"negative buying power", user_texts::quantity_page::kBuyingPowerNegative}, 0,
      form::kQuantityButton);
  ExpectMessageAnnouncedTwice(std::span<const ProfitLoss>(rows::kProfitLossRows),
                              {"P > 0, L > 100", user_texts::profit_loss_page::kStopLossOver100}, 1,
                              form::kProfitLossButton);
  ExpectMessageAnnouncedTwice(
      std::span<const Risk>(rows::kRiskRows),
      {"stop at the share price", user_texts::risk_page::kStopNotBelowSharePrice}, 2,
      form::kRiskButton);
}

// A screen reader that builds its view of the window from the top, with
// AccessibleChildren, finds every control of the description, on both
// pages, and every unit, each as the window names it: the page control and
// the pages give their children as the system enumerates them.
TEST_F(AccessibilityWindowTest, AWalkFromTheWindowReachesEveryControlByItsNameAndRole) {
  struct Wanted {
    HWND window;
    std::string name;
    long role;
  };
  std::vector<Wanted> wanted;
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    const auto control = static_cast<ControlIndex>(i);
    if (kForm1.controls[i].kind != WidgetKind::kBevel) {
      wanted.push_back({Handle(control), NameAtStart(control), RoleOf(kForm1.controls[i].kind)});
    }
  }
  const ControlDescription& units = Describe(form::kUnitGroup);
  for (std::size_t i = 0; i < units.items.size(); ++i) {
    wanted.push_back({pelorin_.Control(ItemIdOf(form::kUnitGroup, static_cast<int>(i))),
                      std::string(units.items[i]), ROLE_SYSTEM_RADIOBUTTON});
  }

  const std::vector<ReachedObject> reached = WalkTree(pelorin_.Window());
  for (const Wanted& w : wanted) {
    SCOPED_TRACE(GetDlgCtrlID(w.window));
    const auto found = std::find_if(reached.begin(), reached.end(), [&](const ReachedObject& r) {
      return r.window == w.window && r.role == w.role;
    });
    ASSERT_TRUE(found != reached.end()) << "not reached";
    EXPECT_EQ(Narrow(found->name), w.name);
  }
}

// The window makes a page's controls when something first needs them; a
// screen reader's walk, the first thing to reach the window, must still find
// those of the pages never shown. Each is looked up only after the walk, by
// a search that makes nothing.
TEST_F(AccessibilityWindowTest, AWalkBeforeAnyPageIsShownReachesTheHiddenPagesControls) {
  const std::vector<ReachedObject> reached = WalkTree(pelorin_.Window());
  const int showing = Describe(form::kPages).itemIndex;
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    const auto control = static_cast<ControlIndex>(i);
    if (kForm1.controls[i].kind == WidgetKind::kBevel || PageOf(control) < 0 ||
        PageOf(control) == showing) {
      continue;
    }
    SCOPED_TRACE(kForm1.controls[i].name);
    HWND window = FindDescendant(pelorin_.Window(), IdOf(control));
    ASSERT_NE(window, nullptr) << "not made";
    EXPECT_TRUE(std::any_of(reached.begin(), reached.end(), [&](const ReachedObject& r) {
      return r.window == window;
    })) << "not reached";
  }
}

// A client that reads late-bound, through IDispatch::Invoke, hears what one
// that calls get_accName hears: the window's own name for each control.
TEST_F(AccessibilityWindowTest, ALateBoundClientHearsTheSameNames) {
  struct Case {
    const char* name;
    HWND control;
    std::string_view heard;
  };
  const Case cases[] = {
      {"an entry", Handle(form::ControlOf(Entry::kBuyingPower)), "余力入力"},
      {"a blank result", Handle(form::ControlsOf(Result::kTradableShares).label),
       "売買可能株数 空欄"},
      {"the page control", Handle(form::kPages), "計算ページ"},
      {"a unit", pelorin_.Control(ItemIdOf(form::kUnitGroup, 4)), "100株"},
      {"a button", Handle(form::kQuantityButton), "計算"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const UniqueCom<IAccessible> object = ClientObject(c.control);
    ASSERT_NE(object, nullptr);
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    for (const UINT arguments : {1u, 0u}) {  // the child given, and left out
      DISPPARAMS params{&self, nullptr, arguments, 0};
      VARIANT name;
      VariantInit(&name);
      ASSERT_EQ(object->Invoke(DISPID_ACC_NAME, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                               &params, &name, nullptr, nullptr),
                S_OK)
          << arguments << " arguments";
      ASSERT_EQ(name.vt, VT_BSTR);
      EXPECT_EQ(Narrow(std::wstring_view(name.bstrVal, SysStringLen(name.bstrVal))), c.heard);
      VariantClear(&name);
    }
  }
}

// A client that holds a control's object finds the control's window from it.
TEST_F(AccessibilityWindowTest, EachControlsObjectGivesBackItsWindow) {
  std::vector<HWND> controls;
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    if (kForm1.controls[i].kind != WidgetKind::kBevel) {
      controls.push_back(Handle(static_cast<ControlIndex>(i)));
    }
  }
  for (std::size_t i = 0; i < Describe(form::kUnitGroup).items.size(); ++i) {
    controls.push_back(pelorin_.Control(ItemIdOf(form::kUnitGroup, static_cast<int>(i))));
  }
  for (HWND control : controls) {
    SCOPED_TRACE(GetDlgCtrlID(control));
    const UniqueCom<IAccessible> object = ClientObject(control);
    ASSERT_NE(object, nullptr);
    HWND window = nullptr;
    EXPECT_EQ(WindowFromAccessibleObject(object.get(), &window), S_OK);
    EXPECT_EQ(window, control);
  }
}

// Microsoft's alert: the status line reports the high alert state while it
// shows its message, and raises the alert after the changes that show it;
// once the message has gone, the state has too, and the alert is raised
// once more so that a reader finds that out.
TEST_F(AccessibilityWindowTest, TheStatusLineIsAnAlertWhileItShowsItsMessage) {
  HWND status = Handle(form::kStatusLine);
  EXPECT_EQ(ReadAccessible(status).state & STATE_SYSTEM_ALERT_HIGH, 0);

  std::unique_ptr<WinEventRecorder> recorder =
      FillInAndListen(std::span<const Quantity>(rows::kQuantityRows), "negative buying power");
  ASSERT_NE(recorder, nullptr);
  Click(form::kQuantityButton);
  ASSERT_TRUE(recorder->WaitFor(EVENT_SYSTEM_ALERT, status));
  std::vector<WinEvent> events = recorder->Events();
  EXPECT_LT(PlaceOf(events, EVENT_OBJECT_LIVEREGIONCHANGED, status),
            PlaceOf(events, EVENT_SYSTEM_ALERT, status));
  const AccessibleInfo alerting = ReadAccessible(status);
  EXPECT_EQ(Narrow(alerting.name), "余力がマイナスの値です");
  EXPECT_NE(alerting.state & STATE_SYSTEM_ALERT_HIGH, 0);

  SetText(form::ControlOf(Entry::kBuyingPower), "1000");
  recorder = Listen();
  Click(form::kQuantityButton);
  ASSERT_TRUE(recorder->WaitFor(EVENT_SYSTEM_ALERT, status));
  events = recorder->Events();
  EXPECT_EQ(CountOf(events, EVENT_OBJECT_LIVEREGIONCHANGED, status), 0u);
  EXPECT_LT(PlaceOf(events, EVENT_OBJECT_NAMECHANGE, status),
            PlaceOf(events, EVENT_SYSTEM_ALERT, status));
  const AccessibleInfo ended = ReadAccessible(status);
  EXPECT_FALSE(ended.hasName);
  EXPECT_EQ(ended.state & STATE_SYSTEM_ALERT_HIGH, 0);
}

// Typing and a page switch tell a reader nothing of their own: with them
// before it, a calculation raises exactly what it raises alone.
TEST_F(AccessibilityWindowTest, TypingAndSwitchingPagesAnnounceNothing) {
  const std::unique_ptr<WinEventRecorder> recorder = Listen();
  pelorin_.Press({{VK_TAB}});
  ASSERT_TRUE(FocusIsOn(IdOf(form::ControlOf(Entry::kBuyingPower))));
  pelorin_.Type(L"1000000");
  pelorin_.Press({{VK_TAB}});
  pelorin_.Type(L"1234");
  pelorin_.Press({{VK_TAB, kCtrl}});
  ASSERT_TRUE(FocusIsOn(IdOf(form::ControlOf(Entry::kTakeProfitPercent))));
  pelorin_.Type(L"10");
  pelorin_.Press({{VK_TAB}});
  pelorin_.Type(L"5");
  ASSERT_TRUE(Shows(form::ControlOf(Entry::kStopLossPercent), "5"));

  HWND last = Handle(ResultLabelsOf(1).back());
  pelorin_.Press({{VK_RETURN}});
  ASSERT_TRUE(recorder->WaitFor(EVENT_OBJECT_LIVEREGIONCHANGED, last));
  const std::vector<WinEvent> withTyping = Told(recorder->Events());
  recorder->Clear();
  pelorin_.Press({{VK_RETURN}});
  ASSERT_TRUE(recorder->WaitFor(EVENT_OBJECT_LIVEREGIONCHANGED, last));
  const std::vector<WinEvent> alone = Told(recorder->Events());
  EXPECT_FALSE(alone.empty());
  EXPECT_EQ(withTyping, alone);
}

}  // namespace
}  // namespace pelorin::win32::testing
