#pragma once

#include <gtest/gtest.h>

#include <string>

#include "pelorin_driver.h"
#include "window/form_roles.h"

namespace pelorin::win32::testing {

// A fresh pelorin.exe for each test, ended after it. Controls are named by
// their place in the window description (form_roles.h).
class PelorinWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pelorin_.Start()); }

  std::string Text(ControlIndex control) const { return pelorin_.Text(IdOf(control)); }
  void SetText(ControlIndex control, std::string_view text) const {
    pelorin_.SetText(IdOf(control), text);
  }
  void Click(ControlIndex control) const { pelorin_.Click(IdOf(control)); }
  void ChooseUnit(int index) const { pelorin_.Click(ItemIdOf(form::kUnitGroup, index)); }
  int FocusedId() const { return pelorin_.FocusedId(); }

  // Waits until the control shows `text`; false, with the text it shows
  // reported, when it never does.
  ::testing::AssertionResult Shows(ControlIndex control, std::string_view text) const {
    std::string shown;
    if (WaitUntil([&] { return (shown = Text(control)) == text; })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << IdOf(control) << " shows \"" << shown << "\"";
  }

  // Waits until the control with this ID has the keyboard focus.
  ::testing::AssertionResult FocusIsOn(int id) const {
    if (WaitUntil([&] { return FocusedId() == id; })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the focus is on " << FocusedId() << ", not " << id;
  }

  PelorinProcess pelorin_;
};

}  // namespace pelorin::win32::testing
