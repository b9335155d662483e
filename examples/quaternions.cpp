// A non-commutative element type: quaternions with exact rational coefficients. Every product
// keeps its left factor on the left, so q * row and row * q differ, and elimination still gives
// an inverse that works on both sides.

#include <ordavine/templates.h>

#include <iostream>
#include <string>

// The program's own types live in a namespace of its own: the library finds their printed form,
// appendValue below, beside them (argument-dependent lookup).
namespace algebra {

using Rational = ordavine::Fraction<long long>;

// w + x i + y j + z k, where i j = k but j i = -k.
struct Quaternion {
  Rational w, x, y, z;

  // Implicit from a number, so Quaternion(0) and Quaternion(1) are the zero and the one.
  Quaternion(Rational real = 0, Rational i = 0, Rational j = 0, Rational k = 0) : w(real), x(i), y(j), z(k) {}

  friend Quaternion operator+(const Quaternion& a, const Quaternion& b) {
    return {a.w + b.w, a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend Quaternion operator-(const Quaternion& a) { return {-a.w, -a.x, -a.y, -a.z}; }
  friend Quaternion operator-(const Quaternion& a, const Quaternion& b) { return a + -b; }
  friend Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
  }
  // a times the inverse of b, its conjugate over its squared norm: every non-zero b has one.
  friend Quaternion operator/(const Quaternion& a, const Quaternion& b) {
    const Rational norm = b.w * b.w + b.x * b.x + b.y * b.y + b.z * b.z;
    return a * Quaternion(b.w / norm, -b.x / norm, -b.y / norm, -b.z / norm);
  }
  friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

// The non-zero terms, as in "1-1/2i+k"; zero prints as "0".
ordavine::TextBox& appendValue(ordavine::TextBox& box, const Quaternion& q) {
  const Rational parts[] = {q.w, q.x, q.y, q.z};
  const char* const units[] = {"", "i", "j", "k"};
  std::string text;
  for (int u = 0; u < 4; ++u) {
    if (parts[u] == 0) continue;
    std::string term = ordavine::toText(parts[u]);
    term.pop_back();                                              // the line feed
    if (u > 0 && (term == "1" || term == "-1")) term.pop_back();  // "-k", not "-1k"
    text += (text.empty() || term.starts_with('-') ? "" : "+") + term + units[u];
  }
  return box.appendText(text.empty() ? "0" : text.c_str());
}

}  // namespace algebra

int main() {
  using namespace ordavine;
  using algebra::Quaternion, algebra::Rational;
  const Quaternion one(1), i(0, 1), j(0, 0, 1), k(0, 0, 0, 1);
  Bra<Quaternion, 2> row;
  row[0] = j;
  row[1] = one + k;
  const Bra<Quaternion, 2> left = i * row, right = row * i;
  std::cout << "i * row:\n" << toText(left) << "row * i:\n" << toText(right);

  Matrix<Quaternion, 3, 3> a;
  a[0][0] = one, a[0][1] = i, a[0][2] = j;
  a[1][0] = k, a[1][1] = one + one, a[1][2] = one + i;
  a[2][0] = j, a[2][1] = Rational(1, 2), a[2][2] = i - k;
  const Matrix<Quaternion, 3, 3> identity(one);
  const Matrix<Quaternion, 3, 3> inverse = identity / a;
  std::cout << "\nA:\n" << toText(a) << "\nits inverse:\n" << toText(inverse);

  if (left != right && a * inverse == identity && inverse * a == identity) return 0;
  std::cerr
      << "quaternions: the products do not keep their order, or A times its inverse is not the identity\n";
  return 1;
}
