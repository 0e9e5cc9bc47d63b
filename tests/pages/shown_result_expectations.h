#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "numbers/format_grouped.h"
#include "pages/shown_result.h"
#include "tests/user_texts.h"

namespace pelorin {

// A result shows `text` and stands for the number that text shows: none when
// blank, 0 for the zero text, otherwise the value that formats to it.
inline void ExpectShown(const ShownResult& shown, std::string_view text) {
  EXPECT_EQ(shown.text, text);
  if (text.empty()) {
    EXPECT_FALSE(shown.number.has_value()) << "a blank result stands for no number";
  } else if (text == user_texts::kZeroResult) {
    EXPECT_EQ(shown.number, 0);
  } else {
    ASSERT_TRUE(shown.number.has_value()) << text;
    EXPECT_EQ(FormatGrouped(*shown.number, DisplayCharacters{}), text);
  }
}

}  // namespace pelorin
