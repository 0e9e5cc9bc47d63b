#pragma once

#include <array>
#include <string_view>

namespace pelorin::win32 {

// Every control of the window has a fixed dialog-control ID that follows from
// its name in the window description, so the window and an outside test
// driver agree without sharing a table: the base of its kind plus the number
// in its name ("Label20" is 1020, "Edit3" is 1103). A radio group's items
// follow the group: item i of RadioGroup1 (1301) is 1302 + i.
struct ControlKind {
  std::string_view prefix;
  int base;
};

inline constexpr std::array<ControlKind, 8> kControlKinds = {{
    {"Label", 1000},
    {"Edit", 1100},
    {"Button", 1200},
    {"RadioGroup", 1300},
    {"Bevel", 1400},
    {"PageControl", 1500},
    {"TabSheet", 1510},
    {"CheckBox", 1600},
}};

// The ID of the control called `name`, or 0 when the name follows no kind.
constexpr int ControlId(std::string_view name) {
  for (const ControlKind& kind : kControlKinds) {
    if (!name.starts_with(kind.prefix) || name.size() == kind.prefix.size()) {
      continue;
    }
    int number = 0;
    for (const char c : name.substr(kind.prefix.size())) {
      if (c < '0' || c > '9' || number > 99) {
        return 0;
      }
      number = number * 10 + (c - '0');
    }
    return kind.base + number;
  }
  return 0;
}

// The spoken notice, a label the window adds for words that no control
// shows (a copy made), with no place on the screen: beyond every kind's IDs.
inline constexpr int kNoticeId = 1700;

// The ID of item `index` of the radio group whose ID is `groupId`.
constexpr int RadioItemId(int groupId, int index) {
  return groupId + 1 + index;
}

static_assert(ControlId("Label20") == 1020);
static_assert(ControlId("Edit3") == 1103);
static_assert(ControlId("TabSheet2") == 1512);
static_assert(ControlId("CheckBox1") == 1601);
static_assert(RadioItemId(ControlId("RadioGroup1"), 6) == 1308);
static_assert(ControlId("Form1") == 0);

}  // namespace pelorin::win32
