#include <ordavine/textlayout/text_width.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

using namespace ordavine;

namespace {
struct WidthCase {
  std::string_view text;
  std::size_t width;       // with the Unicode data
  std::size_t characters;  // without it: one column a character
};

// Widths from an independent source: Python's wcwidth 0.7.0 (the pip package), wcwidth.width(),
// which measures grapheme clusters and emoji sequences (Debian's python3-wcwidth 0.2.5 does
// not: it counts a ZWJ family 6 and a skin-toned emoji 4). Its tables are of Unicode 17.0, the
// utf8proc these builds use of 15.0: every character here is of 15.0 or earlier.
const WidthCase kUnicodeCases[] = {
    {"e\xCC\x81", 1, 2},                                         // e and a combining acute
    {"a\xCC\x81\xCC\xA3", 1, 3},                                 // a with two combining marks
    {"\xCC\x81", 0, 1},                                          // a combining mark alone
    {"\xE6\xBC\xA2\xE5\xAD\x97", 4, 2},                          // two CJK ideographs
    {"\xE6\xBC\xA2\xCC\x81", 2, 2},                              // a CJK ideograph with a combining mark
    {"\xEF\xBC\xA1", 2, 1},                                      // a fullwidth letter
    {"\xEA\xB0\x80", 2, 1},                                      // a Hangul syllable
    {"\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8", 2, 3},              // Hangul jamo: leading, vowel, final
    {"\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", 2, 2},                  // a flag: two regional indicators
    {"\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xA9", 4, 3},  // a flag and a regional indicator alone
    {"\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xA5\xF3\xA0\x81\xAE\xF3\xA0\x81\xA7\xF3"
     "\xA0\x81\xBF",
     2, 7},  // a subdivision flag: black flag and tags
    {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 2,
     5},                                                     // family: man ZWJ woman ZWJ girl
    {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x92\xBB", 2, 3},  // man technologist: man ZWJ laptop
    {"\xF0\x9F\x8F\xB3\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x8C\x88", 2,
     4},  // rainbow flag: white flag VS16 ZWJ rainbow
    {"\xE2\x9D\xA4\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x94\xA5", 2, 4},  // heart on fire: heart VS16 ZWJ fire
    {"\xF0\x9F\x8F\x83\xE2\x80\x8D\xE2\x99\x80\xEF\xB8\x8F", 2,
     4},                                         // woman running: runner ZWJ female sign VS16
    {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 2, 2},  // thumbs up with a skin tone
    {"\xF0\x9F\x8F\xBD", 2, 1},                  // a skin-tone modifier alone
    {"\xF0\x9F\xA7\x91\xF0\x9F\x8F\xBD\xE2\x80\x8D\xF0\x9F\xA4\x9D\xE2\x80\x8D\xF0\x9F\xA7\x91\xF0\x9F\x8F"
     "\xBB",
     2, 7},                                          // people holding hands, two skin tones
    {"a\xF0\x9F\x8F\xBD", 3, 2},                     // a letter then a skin-tone modifier
    {"\xE2\x9D\xA4\xEF\xB8\x8F", 2, 2},              // heart with VS16, emoji presentation
    {"\xE2\x9D\xA4", 1, 1},                          // heart alone, text presentation
    {"\xE2\x9D\xA4\xEF\xB8\x8E", 1, 2},              // heart with VS15, text presentation
    {"\xF0\x9F\x98\x80\xEF\xB8\x8E", 2, 2},          // wide emoji with VS15
    {"\xC2\xA9\xEF\xB8\x8F", 2, 2},                  // copyright sign with VS16
    {"1\xEF\xB8\x8F\xE2\x83\xA3", 2, 3},             // keycap one: digit VS16 keycap
    {"#\xEF\xB8\x8F\xE2\x83\xA3", 2, 3},             // keycap number sign
    {"1\xE2\x83\xA3", 1, 2},                         // digit and keycap without VS16
    {"a\xEF\xB8\x8F", 1, 2},                         // a letter with VS16
    {"\xE6\xBC\xA2\xEF\xB8\x8F", 2, 2},              // a CJK ideograph with VS16
    {"\xE0\xA4\x95\xE0\xA4\xBE", 2, 2},              // Devanagari ka with vowel sign aa
    {"\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7", 2, 3},  // Devanagari ka virama ssa
    {"\xE0\xB8\x81\xE0\xB8\xB3", 2, 2},              // Thai ko kai with sara am
    {"\xEF\xBD\xB6\xEF\xBE\x9E", 2, 2},              // halfwidth katakana ka with voiced mark
    {"\xE2\x80\x8B", 0, 1},                          // a zero width space
    {"\xE2\x80\x8D", 0, 1},                          // a zero-width joiner alone
    {"\xF0\x9F\x98\x80", 2, 1},                      // a wide emoji
    {"x = \xF0\x9F\x87\xAB\xF0\x9F\x87\xB7 + "
     "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7!",
     12, 15},                                                      // a line of them: x = flag + family!
    {"cafe\xCC\x81 \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD ok", 10, 11},  // a line of them: accented word, thumbs
    // A cluster may begin with the ASCII character before the first other byte.
    {"press 1\xEF\xB8\x8F\xE2\x83\xA3", 8, 9},  // "press " and a keycap
};

TEST(DisplayWidth, MeasuresGraphemeClustersAsWcwidthDoes) {
  if (!displayWidthsFromUnicodeData()) GTEST_SKIP() << "built without utf8proc: one column a character";
  for (const WidthCase& c : kUnicodeCases) {
    EXPECT_EQ(displayWidth(c.text), c.width) << "text of " << c.text.size() << " bytes: " << c.text;
    EXPECT_LE(displayWidth(c.text), c.text.size());
  }
}

// Where wcwidth 0.7.0 and a terminal disagree, the layout measures what the terminal draws.
// wcwidth takes whatever follows a zero-width joiner to be joined to what precedes it, but the
// joiner joins only pictographs into one glyph: a terminal draws both letters of a ZWJ b, and
// the emoji and the letter of emoji ZWJ a. And it gives a spacing mark with nothing before it
// no column, where a terminal (by the C library's widths) gives it its own, as it does after a
// consonant.
struct Disagreement {
  std::string_view text;
  std::size_t wcwidth;
  std::size_t width;
};
const Disagreement kDisagreements[] = {
    {"a\xE2\x80\x8D"
     "b",
     1, 2},  // letter ZWJ letter
    {"\xF0\x9F\x98\x80\xE2\x80\x8D"
     "a",
     2, 3},                  // emoji ZWJ letter
    {"\xE0\xA4\xBE", 0, 1},  // Devanagari vowel sign aa alone
};

TEST(DisplayWidth, FollowsTheTerminalWhereWcwidthDiffers) {
  if (!displayWidthsFromUnicodeData()) GTEST_SKIP() << "built without utf8proc: one column a character";
  for (const Disagreement& c : kDisagreements) {
    EXPECT_NE(c.width, c.wcwidth);
    EXPECT_EQ(displayWidth(c.text), c.width) << c.text;
  }
}

TEST(DisplayWidth, WithoutUnicodeDataEveryCharacterIsOneColumn) {
  if (displayWidthsFromUnicodeData()) GTEST_SKIP() << "built with utf8proc, which gives the widths";
  for (const WidthCase& c : kUnicodeCases) EXPECT_EQ(displayWidth(c.text), c.characters) << c.text;
}

// Texts measured the same in every build: ASCII, narrow characters, and bytes that begin no
// character, one column each (a terminal shows a replacement character for each).
const WidthCase kCommonCases[] = {
    {"", 0, 0},
    {"1/2", 3, 3},
    {"\xC2\xBD", 1, 1},      // ½, two bytes
    {"\xCE\xB5", 1, 1},      // ε
    {"\xE2\x86\x92", 1, 1},  // →, three bytes
    {"\xE2\x82\xAC"
     "5",
     2, 2},                 // €5
    {"caf\xC3\xA9", 4, 4},  // café
    {"a\xFF"
     "b",
     3, 3},                  // a byte that begins no character
    {"\xE2\x86", 2, 2},      // a sequence cut short: each byte on its own
    {"\xC0\xAF", 2, 2},      // an overlong '/'
    {"\xED\xA0\x80", 3, 3},  // an encoded surrogate
};

TEST(DisplayWidth, CountsColumnsNotBytes) {
  for (const WidthCase& c : kCommonCases) {
    EXPECT_EQ(displayWidth(c.text), c.width) << "text of " << c.text.size() << " bytes: " << c.text;
  }
}

// The ASCII before the first other byte is counted as it is, the rest decoded.
TEST(DisplayWidth, AsciiAroundOtherText) {
  EXPECT_EQ(displayWidth("x = \xC2\xBD + \xC2\xBD"), 9u);
  EXPECT_EQ(displayWidth(std::string_view("a\0b", 3)), 3u);  // the length given, not a NUL
}
}  // namespace
