#include "vector/to_text.h"
#include "scalar/fraction.h"

#include "support/render.h"

#include <gtest/gtest.h>

#include <string>

// An element type of a program's own, printed by its own appendValue, found where it is
// declared.
struct Tally {
  int marks = 0;
};

TextBox& appendValue(TextBox& box, const Tally& t) {
  return box.appendText(std::string(t.marks, '|').c_str());
}

namespace {
using F = Fraction<Long>;

static_assert(Printable<double> && Printable<Matrix<F, 2, 2>> && Printable<Ket<Tally, 2>>);
static_assert(!Printable<int*>);

TEST(ToText, TheLayoutOfAValueWithLinesEndedByLineFeeds) {
  Matrix<F, 2, 2> m(F(1, 2));
  m[1][0] = F(-3);
  EXPECT_EQ(toText(m), lines({"/1/2  0 \\", "\\ -3 1/2/"}));
  EXPECT_EQ(toText(Fraction<long long>(-5000000000, 3)), "-5000000000/3\n");

  Ket<Tally, 2> tallies;
  tallies[0].marks = 3;
  tallies[1].marks = 1;
  EXPECT_EQ(toText(tallies), lines({"/|||\\", "\\ | /"}));
}
}  // namespace
