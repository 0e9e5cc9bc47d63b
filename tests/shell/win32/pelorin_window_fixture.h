#pragma once

#include <gtest/gtest.h>

#include <string>

#include "pelorin_driver.h"
#include "shell/win32/control_ids.h"

namespace pelorin::win32::testing {

// A fresh pelorin.exe for each test, ended after it.
class PelorinWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pelorin_.Start()); }

  std::string Text(const char* control) const { return pelorin_.Text(ControlId(control)); }
  void SetText(const char* control, std::string_view text) const {
    pelorin_.SetText(ControlId(control), text);
  }
  void Click(const char* control) const { pelorin_.Click(ControlId(control)); }
  void ChooseUnit(int index) const { pelorin_.Click(RadioItemId(ControlId("RadioGroup1"), index)); }
  int FocusedId() const { return pelorin_.FocusedId(); }

  // Waits until the control shows `text`; false, with the text it shows
  // reported, when it never does.
  ::testing::AssertionResult Shows(const char* control, std::string_view text) const {
    std::string shown;
    if (WaitUntil([&] { return (shown = Text(control)) == text; })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << control << " shows \"" << shown << "\"";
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
