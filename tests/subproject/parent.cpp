// The parent's program: an exact system solved with the templates of the subproject, and the
// platform rules it links, ordawin's.

#include <ordavine/platform.h>
#include <ordavine/templates.h>

#include <iostream>

namespace o = ordavine;

int main() {
  using F = o::Fraction<long>;
  o::Matrix<F, 2, 2> a(F(2));
  a[0][1] = F(1);
  const o::Ket<F, 2> b(F(1));
  const o::Ket<F, 2> x = b / a;
  const bool solved = a * x == b && o::toText(x) == "/1/4\\\n\\1/2/\n";
  const bool rules32 = o::platformRules.plainUnsignedBits == 32;
  if (!solved) std::cerr << "parent: the solution is\n" << o::toText(x);
  if (!rules32) std::cerr << "parent: the platform rules are not ordawin's\n";
  return solved && rules32 ? 0 : 1;
}
