// An element type of one's own: the integers modulo 5, a field. The templates find its zero and
// one, its arithmetic, its printed form and its facts as shown here, and then solve, invert,
// take determinants of and print matrices of it as of any number.

#include <ordavine/templates.h>

#include <iostream>
#include <string>

namespace mine {

struct Z5 {
  int v = 0;
  // Implicit from int: Z5(0) and Z5(1) are the zero and the one.
  Z5(int x = 0) : v((x % 5 + 5) % 5) {}
  friend Z5 operator+(Z5 a, Z5 b) { return a.v + b.v; }
  friend Z5 operator-(Z5 a, Z5 b) { return a.v - b.v; }
  friend Z5 operator-(Z5 a) { return -a.v; }
  friend Z5 operator*(Z5 a, Z5 b) { return a.v * b.v; }
  friend Z5 operator/(Z5 a, Z5 b) { return a * b * b * b; }  // b^4 is 1 for every b but 0
  friend bool operator==(const Z5&, const Z5&) = default;
};

// Its printed form, a one-line leaf, found beside the type by argument-dependent lookup.
ordavine::TextBox& appendValue(ordavine::TextBox& box, Z5 x) {
  return box.appendText(std::to_string(x.v).c_str());
}

}  // namespace mine

// Its facts, where they differ from the defaults: it is exact and its division is a field's,
// as every type is unless it says otherwise, and its products commute, which determinant needs.
template <>
struct ordavine::ElementTraits<mine::Z5> {
  static constexpr bool commutative = true;
};

int main() {
  using M = ordavine::Matrix<mine::Z5, 2, 2>;
  const M a{{2, 1}, {1, 1}};
  const ordavine::Result<M> inverse = ordavine::inverse(a);
  const ordavine::Result<mine::Z5> det = ordavine::determinant(a);
  if (!inverse || !det) return 1;
  std::cout << "A:\n" << a << "\nits inverse:\n" << *inverse << "\ndet A = " << ordavine::toText(*det);
  const bool right = a * *inverse == ordavine::identity<M>() && *det == mine::Z5(1) &&
                     ordavine::identity<M>() / a == *inverse;
  return right ? 0 : 1;
}
