/*
 * Checks EscapedErrorText against messages, each paired with the text it should come back as.
 */
#include "shell/win32/escaped_error.h"

#include <gtest/gtest.h>

namespace {

using pelorin::win32::EscapedErrorText;

TEST(EscapedErrorTest, AppendsAFullStopAfterCharactersThatSortAfterIt) {
  // '!' and '-' sort before '.' and keep their text; '/', '1' and letters sort after it and gain a
  // stop.
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"Out of memory", L"Out of memory."},
      {L"Done.", L"Done."},
      {L"Stop!", L"Stop!"},
      {L"Why -", L"Why -"},
      {L"", L""},
      {L"a/", L"a/."},
      {L"1", L"1."},
      {L"エラー", L"エラー."},
  };
  for (const auto& [message, shown] : cases) {
    EXPECT_EQ(EscapedErrorText(message), shown);
  }
}

}  // namespace
