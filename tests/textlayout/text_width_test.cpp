#include <ordavine/textlayout/text_width.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

using namespace ordavine;

namespace {
struct WidthCase {
  std::string_view text;
  std::size_t width;        // with the Unicode data
  std::size_t withoutData;  // one column a character
};

const WidthCase kWidthCases[] = {
    {"", 0, 0},
    {"1/2", 3, 3},
    {"\xC2\xBD", 1, 1},      // ½, two bytes
    {"\xCE\xB5", 1, 1},      // ε
    {"\xE2\x86\x92", 1, 1},  // →, three bytes
    {"\xE2\x82\xAC"
     "5",
     2, 2},                              // €5
    {"caf\xC3\xA9", 4, 4},               // café
    {"\xE6\xBC\xA2\xE5\xAD\x97", 4, 2},  // two wide CJK ideographs
    {"e\xCC\x81", 1, 2},                 // e and a combining acute accent
    {"\xF0\x9F\x98\x80", 2, 1},          // a wide emoji, four bytes
    {"a\xFF"
     "b",
     3, 3},              // a byte that begins no sequence counts one
    {"\xE2\x86", 2, 1},  // a sequence cut short: each byte on its own
};

TEST(DisplayWidth, CountsColumnsNotBytes) {
  for (const WidthCase& c : kWidthCases) {
    const std::size_t expected = displayWidthsFromUnicodeData() ? c.width : c.withoutData;
    EXPECT_EQ(displayWidth(c.text), expected) << "text of " << c.text.size() << " bytes: " << c.text;
    EXPECT_LE(displayWidth(c.text), c.text.size());
  }
}

// The ASCII before the first other byte is counted as it is, the rest decoded.
TEST(DisplayWidth, AsciiAroundOtherText) {
  EXPECT_EQ(displayWidth("x = \xC2\xBD + \xC2\xBD"), 9u);
  EXPECT_EQ(displayWidth(std::string_view("a\0b", 3)), 3u);  // the length given, not a NUL
}
}  // namespace
