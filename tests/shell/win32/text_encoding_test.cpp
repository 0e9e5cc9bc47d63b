/*
 * Checks that UTF-8 and wide text convert both ways unchanged, including empty, non-ASCII and
 * embedded-NUL text, and that invalid input turns into replacement characters.
 */
#include "shell/win32/text_encoding.h"

#include <gtest/gtest.h>

namespace {

using pelorin::win32::Utf8ToWide;
using pelorin::win32::WideToUtf8;

TEST(TextEncodingTest, ConvertsBothWaysWithoutLoss) {
  struct Case {
    std::string_view utf8;
    std::wstring_view wide;
  };
  const Case cases[] = {
      {"", L""},
      {"-50,238,600", L"-50,238,600"},
      {"\xEF\xBC\xAD\xEF\xBC\xB3 \xEF\xBC\xB0\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF",
       L"ＭＳ Ｐゴシック"},
      {"\xF0\xA0\xAE\xB7", L"\xD842\xDFB7"},  // outside the BMP: a surrogate pair
      {std::string_view("a\0b", 3), std::wstring_view(L"a\0b", 3)},
  };
  // The embedded-NUL case passes only if both conversions go by the view's length rather than by a
  // terminator.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.utf8));
    EXPECT_EQ(Utf8ToWide(c.utf8), c.wide);
    EXPECT_EQ(WideToUtf8(c.wide), c.utf8);
  }
}

TEST(TextEncodingTest, InvalidSequencesBecomeReplacementCharacters) {
  EXPECT_EQ(Utf8ToWide("1\xFF"), L"1\xFFFD");
  EXPECT_EQ(WideToUtf8(std::wstring_view(L"\xD800", 1)), "\xEF\xBF\xBD");
}

}  // namespace
