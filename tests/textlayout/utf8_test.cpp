#include <ordavine/textlayout/utf8.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

using namespace ordavine;

namespace {
// The first and last code point of each encoded length, and the neighbours of the surrogates,
// each followed by a byte that is not part of it.
TEST(DecodeUtf8, GivesTheCodePointAndLengthOfEveryForm) {
  const struct {
    std::string_view text;
    char32_t codePoint;
    std::size_t length;
  } cases[] = {
      {std::string_view("\0x", 2), 0x0, 1},
      {"\x7Fx", 0x7F, 1},
      {"\xC2\x80x", 0x80, 2},
      {"\xDF\xBFx", 0x7FF, 2},
      {"\xE0\xA0\x80x", 0x800, 3},
      {"\xED\x9F\xBFx", 0xD7FF, 3},
      {"\xEE\x80\x80x", 0xE000, 3},
      {"\xEF\xBF\xBFx", 0xFFFF, 3},
      {"\xF0\x90\x80\x80x", 0x10000, 4},
      {"\xF4\x8F\xBF\xBFx", 0x10FFFF, 4},
      {"\xE2\x82\xAC", 0x20AC, 3},  // €
  };
  for (const auto& c : cases) {
    const detail::Utf8Character decoded = detail::decodeUtf8(c.text);
    EXPECT_EQ(decoded.codePoint, c.codePoint) << testing::PrintToString(c.text);
    EXPECT_EQ(decoded.length, c.length) << testing::PrintToString(c.text);
  }
}

TEST(DecodeUtf8, RefusesWhatIsNotTheShortestFormOfACodePoint) {
  const std::string_view invalid[] = {
      "\x80",              // a continuation byte alone
      "\xBF",              //
      "\xC0\xAF",          // overlong '/', two bytes
      "\xC1\xBF",          // overlong U+007F
      "\xE0\x9F\xBF",      // overlong U+07FF, three bytes
      "\xF0\x8F\xBF\xBF",  // overlong U+FFFF, four bytes
      "\xED\xA0\x80",      // U+D800, the first surrogate
      "\xED\xBF\xBF",      // U+DFFF, the last
      "\xF4\x90\x80\x80",  // U+110000
      "\xF5\x80\x80\x80",  // a lead byte beyond the range
      "\xFF",              //
      "\xE2\x82",          // cut short
      "\xF0\x9F\x98",      //
      "\xC2",              //
      "\xE2\x28\xA1",      // a second byte that is no continuation
      "\xE2\x82\x28",      // a third
      "\xC3\xC3",          //
  };
  for (const std::string_view text : invalid) {
    EXPECT_EQ(detail::decodeUtf8(text).length, 0u) << testing::PrintToString(text);
  }
}
}  // namespace
