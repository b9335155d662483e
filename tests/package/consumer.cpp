// Uses every part that <ordavine/templates.h> promises and checks each result; the exit status
// says whether all were right. It is written as a program with names of its own would be: std and
// Eigen are used whole, and the library's names are qualified.

#include <ordavine/templates.h>

// The consumer's own headers, found first on its include path.
#include "scalar/extended.h"
#include "vector/vector.h"

#include <complex>
#include <iostream>
#include <sstream>
#include <string>

#ifdef CONSUMER_WITH_EIGEN
#include <Eigen/Dense>
using namespace Eigen;
#endif
#ifdef CONSUMER_WITH_FMT
#include <ordavine/format.h>
#endif
using namespace std;

namespace o = ordavine;

static_assert(CONSUMER_OWN_EXTENDED_H && CONSUMER_OWN_VECTOR_H, "the consumer's own headers are its own");

namespace {
int failures = 0;

void expect(bool holds, const char* what) {
  if (holds) return;
  std::cerr << "consumer: " << what << " does not hold\n";
  ++failures;
}

void expectText(const std::string& text, const std::string& expected, const char* what) {
  if (text == expected) return;
  std::cerr << "consumer: " << what << " prints\n" << text << "instead of\n" << expected;
  ++failures;
}
}  // namespace

int main() {
  // 64-bit fractions: an exact inverse with entries beyond 32 bits.
  using Wide = o::Fraction<long long>;
  o::Matrix<Wide, 2, 2> a;
  a[0][1] = Wide(3000000000);
  a[1][0] = Wide(1, 2);
  a[1][1] = Wide(1);
  const o::Matrix<Wide, 2, 2> identity(Wide(1));
  const o::Matrix<Wide, 2, 2> inverse = identity / a;
  expect(a * inverse == identity && inverse * a == identity, "a times its inverse is the identity");
  expectText(o::toText(inverse), "/-1/1500000000 2\\\n\\ 1/3000000000 0/\n", "the inverse");

  // solve and its kin say why they have no value.
  const o::Result<o::Ket<Wide, 2>> none =
      o::solve(o::Matrix<Wide, 2, 2>{{1, 2}, {2, 4}}, o::Ket<Wide, 2>{1, 1});
  expect(!none && none.failure() == o::Failure::singular, "a singular system has no solution");
  const o::Matrix<double, 2, 2> nearlySingular{{0.1, 0.3}, {0.3, 0.9}};
  expect(o::inverse(nearlySingular).failure() == o::Failure::singular && o::rank(nearlySingular) == 1,
         "a matrix singular but for rounding has no inverse");
  expect(o::determinant(a) == Wide(-1500000000), "the determinant of a");

  // bcd: a system solved by elimination.
  o::Matrix<o::bcd, 2, 2> m(o::bcd(4));
  m[0][0] = o::bcd(2);
  expectText(o::toText(o::Ket<o::bcd, 2>(o::bcd(1)) / m), "/ 0.5\\\n\\0.25/\n", "the bcd solution");

  // complex, scaled from the left; and a tensor built from a value.
  expectText(o::toText(complex<double>(0, 1) * o::Bra<o::complex, 2>(o::complex(1, 2))), "<(-2,1) (-2,1)>\n",
             "a complex row");
  expectText(o::toText(o::Tensor<float, 2, 3>(1.0f)), "//1 0\\ /0 0\\\\\n\\\\0 0/ \\0 1//\n", "the tensor");
  // Built from brace lists, read through a const handle and by range, written with <<.
  using Q = o::Fraction<int>;
  const o::Matrix<Q, 2, 2> q{{1, 2}, {3, 4}};
  int sum = 0;
  for (const auto& row : q)
    for (const Q& x : row) sum += x.numerator;
  const auto& [top, bottom] = q;
  expect(sum == 10 && q[1][0] == Q(3) && top[1] == Q(2) && bottom[1] == Q(4) && q.shareCount() == 1,
         "a matrix read through a const handle");
  ostringstream out;
  out << q << '\n' << o::Bra<int, 3>{1, -2, 3} << " " << Q(-1, 2);
  expectText(out.str(), "/1 2\\\n\\3 4/\n<1 -2 3> -1/2", "values written with <<");
  expectText(o::toText(q, {.brackets = o::BracketGlyphs::Unicode}), "\u239b1 2\u239e\n\u239d3 4\u23a0\n",
             "Unicode brackets");
#ifdef CONSUMER_WITH_FMT
  expectText(fmt::format("{} [{}] {:u}", q, Q(-1, 2), o::Bra<int, 2>{1, 2}),
             "/1 2\\\n\\3 4/ [-1/2] \u27e81 2\u27e9", "values written with fmt");
#endif
  expectText(o::toText(o::convert<double>(o::Bra<Q, 2>{Q(1, 4), 3})), "<0.25 3>\n", "a converted row");
  // The overflow flag: raised by a fraction that wraps, and raised again by hand once cleared.
  o::clearOverflow();
  static_cast<void>(Q(2147483647) + Q(1));
  const bool wrapped = o::overflowRaised();
  o::clearOverflow();
  o::raiseOverflow();
  expect(wrapped && o::overflowRaised(), "the overflow flag");

  // Three levels of nesting multiply and invert; the identity of any depth.
  using Deep = o::Matrix<o::Matrix<o::Matrix<Wide, 2, 2>, 2, 2>, 2, 2>;
  Deep deep = o::identity<Deep>();
  deep[0][1] = o::Matrix<o::Matrix<Wide, 2, 2>, 2, 2>(Wide(3));
  const Deep deepInverse = o::identity<Deep>() / deep;
  expect(deep * deepInverse == o::identity<Deep>(), "three levels of nesting invert");
#ifdef __SIZEOF_INT128__
  const o::Fraction<o::Int128> huge(o::Int128{1} << 100, 3);
  expectText(o::toText(huge + o::Fraction<o::Int128>(1, 5)), "6338253001141147007483516026883/15\n",
             "a fraction over __int128");
#endif
#ifdef CONSUMER_WITH_EIGEN
  // Eigen's Matrix beside the library's: each name says whose it is.
  const Matrix2d e = Matrix2d::Identity() * 2.0;
  expect(e(1, 1) == 2.0, "Eigen's matrix beside the library's");
#endif
  return failures == 0 ? 0 : 1;
}
