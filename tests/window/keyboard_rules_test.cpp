/*
 * Drives ActionFor through a table of key, modifiers and whether focus is in the unit group, and
 * checks the KeyAction the window should take. Enter calculates only with no modifier held,
 * wherever focus is. Tab moves between tab stops, Ctrl+Tab between pages, and Alt+Tab passes on.
 * Arrow keys pick a unit only inside the unit group. Ctrl+Shift+C copies the page from anywhere,
 * while every other C combination is left to the focused control.
 */
#include "window/keyboard_rules.h"

#include <gtest/gtest.h>

namespace pelorin {
namespace {

// Each key with each set of modifiers, in the unit group and elsewhere.
TEST(KeyboardRulesTest, EachKeyDoesWhatTheWindowSays) {
  // Modifiers are set by designated initializers, so fields left out are false.
  struct Case {
    const char* name;
    Key key;
    Modifiers modifiers;
    bool inUnitGroup;
    KeyAction want;
  };
  // Ctrl+Alt+Shift+C sets all three modifiers positionally and must pass on, so the copy needs
  // exactly Ctrl and Shift. Ctrl+Shift+Tab is tested inside the unit group to show that page
  // stepping does not depend on focus.
  const Case cases[] = {
      {"Enter", Key::kEnter, {}, false, KeyAction::kCalculate},
      {"Enter in the unit group", Key::kEnter, {}, true, KeyAction::kCalculate},
      {"Shift+Enter", Key::kEnter, {.shift = true}, false, KeyAction::kNothing},
      {"Ctrl+Enter", Key::kEnter, {.ctrl = true}, false, KeyAction::kNothing},
      {"Alt+Enter", Key::kEnter, {.alt = true}, false, KeyAction::kNothing},
      {"Tab", Key::kTab, {}, false, KeyAction::kNextTabStop},
      {"Shift+Tab", Key::kTab, {.shift = true}, false, KeyAction::kPreviousTabStop},
      {"Ctrl+Tab", Key::kTab, {.ctrl = true}, false, KeyAction::kNextPage},
      {"Ctrl+Shift+Tab", Key::kTab, {.shift = true, .ctrl = true}, true, KeyAction::kPreviousPage},
      {"Alt+Tab", Key::kTab, {.alt = true}, false, KeyAction::kPassOn},
      {"Right in the unit group", Key::kRight, {}, true, KeyAction::kNextUnit},
      {"Down in the unit group", Key::kDown, {}, true, KeyAction::kNextUnit},
      {"Left in the unit group", Key::kLeft, {}, true, KeyAction::kPreviousUnit},
      {"Up in the unit group", Key::kUp, {}, true, KeyAction::kPreviousUnit},
      {"Left in an entry", Key::kLeft, {}, false, KeyAction::kPassOn},
      {"Down elsewhere", Key::kDown, {}, false, KeyAction::kPassOn},
      {"Ctrl+Shift+C", Key::kC, {.shift = true, .ctrl = true}, false, KeyAction::kCopyPage},
      {"Ctrl+Shift+C, units", Key::kC, {.shift = true, .ctrl = true}, true, KeyAction::kCopyPage},
      {"Ctrl+C: an entry's own copy", Key::kC, {.ctrl = true}, false, KeyAction::kPassOn},
      {"Shift+C: a capital C typed", Key::kC, {.shift = true}, false, KeyAction::kPassOn},
      {"C typed", Key::kC, {}, false, KeyAction::kPassOn},
      {"Ctrl+Alt+Shift+C", Key::kC, {true, true, true}, false, KeyAction::kPassOn},
      {"any other key", Key::kOther, {.ctrl = true}, true, KeyAction::kPassOn},
  };
  // The case name is streamed into the failure message, because the table alone does not say which
  // row failed.
  for (const Case& c : cases) {
    EXPECT_EQ(ActionFor(c.key, c.modifiers, c.inUnitGroup), c.want) << c.name;
  }
}

}  // namespace
}  // namespace pelorin
