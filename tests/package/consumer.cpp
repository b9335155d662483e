// Uses every part that <ordavine/templates.h> promises and checks each result; the exit status
// says whether all were right. It is written as a program with names of its own would be: std and
// Eigen are used whole, and the library's names are qualified.

#include <ordavine/templates.h>

// The consumer's own headers, found first on its include path.
#include "scalar/extended.h"
#include "vector/vector.h"

#include <complex>
#include <iostream>
#include <string>

#ifdef CONSUMER_WITH_EIGEN
#include <Eigen/Dense>
using namespace Eigen;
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

  // bcd: a system solved by elimination.
  o::Matrix<o::bcd, 2, 2> m(o::bcd(4));
  m[0][0] = o::bcd(2);
  expectText(o::toText(o::Ket<o::bcd, 2>(o::bcd(1)) / m), "/ 0.5\\\n\\0.25/\n", "the bcd solution");

  // complex, scaled from the left; and a tensor built from a value.
  expectText(o::toText(complex<double>(0, 1) * o::Bra<o::complex, 2>(o::complex(1, 2))), "<(-2,1) (-2,1)>\n",
             "a complex row");
  expectText(o::toText(o::Tensor<float, 2, 3>(1.0f)), "//1 0\\ /0 0\\\\\n\\\\0 0/ \\0 1//\n", "the tensor");
#ifdef CONSUMER_WITH_EIGEN
  // Eigen's Matrix beside the library's: each name says whose it is.
  const Matrix2d e = Matrix2d::Identity() * 2.0;
  expect(e(1, 1) == 2.0, "Eigen's matrix beside the library's");
#endif
  return failures == 0 ? 0 : 1;
}
