#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/to_text.h>

#include "support/render.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace ordavine;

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

// Threads print at once: a matrix (whose rows become aligned columns) beside a column of
// numbers, each thread's layout its own.
TEST(ToText, ThreadsPrintAtOnce) {
  Matrix<F, 2, 2> m(F(1, 2));
  m[1][0] = F(-3);
  const Ket<F, 2> k(F(7));
  const std::string matrixText = toText(m);
  const std::string columnText = toText(k);
  std::vector<int> wrong(8, 0);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < wrong.size(); ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 2000; ++i) {
        if (t % 2 == 0 ? toText(m) != matrixText : toText(k) != columnText) ++wrong[t];
      }
    });
  for (std::thread& thread : threads) thread.join();
  for (std::size_t t = 0; t < wrong.size(); ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}
}  // namespace
