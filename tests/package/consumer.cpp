// Uses every part that <ordavine/templates.h> promises and checks each result; the exit status
// says whether all were right.

#include <ordavine/templates.h>

#include <iostream>
#include <string>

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
  using Wide = Fraction<long long>;
  Matrix<Wide, 2, 2> a;
  a[0][1] = Wide(3000000000);
  a[1][0] = Wide(1, 2);
  a[1][1] = Wide(1);
  const Matrix<Wide, 2, 2> identity(Wide(1));
  const Matrix<Wide, 2, 2> inverse = identity / a;
  expect(a * inverse == identity && inverse * a == identity, "a times its inverse is the identity");
  expectText(toText(inverse), "/-1/1500000000 2\\\n\\ 1/3000000000 0/\n", "the inverse");

  // bcd: a system solved by elimination.
  Matrix<bcd, 2, 2> m(bcd(4));
  m[0][0] = bcd(2);
  expectText(toText(Ket<bcd, 2>(bcd(1)) / m), "/ 0.5\\\n\\0.25/\n", "the bcd solution");

  // complex, scaled from the left; and a tensor built from a value.
  expectText(toText(complex(0, 1) * Bra<complex, 2>(complex(1, 2))), "<(-2,1) (-2,1)>\n", "a complex row");
  expectText(toText(Tensor<float, 2, 3>(1.0f)), "//1 0\\ /0 0\\\\\n\\\\0 0/ \\0 1//\n", "the tensor");
  return failures == 0 ? 0 : 1;
}
