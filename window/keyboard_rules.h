#pragma once

namespace pelorin {

// The keys that hold across the whole window, wherever the focus is on it.

// kC is the letter key C, whatever the keyboard's layout calls it.
enum class Key { kEnter, kTab, kLeft, kRight, kUp, kDown, kC, kOther };

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

enum class KeyAction {
  kPassOn,           // not a window rule: the focused control has it
  kNothing,          // taken, and nothing happens
  kCalculate,        // the showing page's default button is clicked
  kNextPage,         // the next page shows, round the end
  kPreviousPage,     //
  kNextTabStop,      // the focus moves on in tab order, round the end
  kPreviousTabStop,  //
  kNextUnit,         // the next trading unit is chosen, round the end
  kPreviousUnit,     //
  kCopyPage,         // every result of the showing page goes to the clipboard
};

// What a key does. `inUnitGroup`: the focus is on the trading-unit choice.
KeyAction ActionFor(Key key, Modifiers modifiers, bool inUnitGroup);

}  // namespace pelorin
