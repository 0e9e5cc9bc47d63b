#include "window/escaped_errors.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace pelorin {
namespace {

TEST(EscapedErrorsTest, AppendsAFullStopAfterCharactersThatSortAfterIt) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Out of memory", "Out of memory."},
      {"Done.", "Done."},
      {"Stop!", "Stop!"},
      {"Why -", "Why -"},
      {"", ""},
      {"a/", "a/."},
      {"1", "1."},
      {"エラー", "エラー."},
  };
  for (const auto& [message, shown] : cases) {
    EXPECT_EQ(EscapedErrorText(message), shown) << message;
  }
}

// Whatever escapes is kept, not thrown on into the toolkit's dispatch, and
// each box's text comes out once, oldest first.
TEST(EscapedErrorsTest, GuardKeepsWhateverEscapesForTheBoxes) {
  EscapedErrors errors;
  EXPECT_FALSE(errors.Waiting());
  EXPECT_NO_THROW(errors.Guard([] { throw std::runtime_error("Handler failed"); }));
  EXPECT_NO_THROW(errors.Guard([] { throw 42; }));
  errors.Guard([] {});
  EXPECT_TRUE(errors.Waiting());
  EXPECT_EQ(errors.TakeNext(), "Handler failed.");
  EXPECT_EQ(errors.TakeNext(), "Unknown error.");
  EXPECT_EQ(errors.TakeNext(), std::nullopt);
  EXPECT_FALSE(errors.Waiting());
}

}  // namespace
}  // namespace pelorin
