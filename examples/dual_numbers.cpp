// Dual numbers a + b e with e * e = 0, over exact fractions: a commutative ring in which a
// value is invertible only when its real part a is not zero, so 0 + 1e is not zero and yet has
// no reciprocal. The type says which pivots it can invert by an invertPivot overload of its
// own; with it, a matrix whose leading pivot is 0 + 1e inverts exactly, and one whose real
// part is singular is reported as having no inverse. Without it, the elimination would take
// 0 + 1e as a pivot and form 1 / e of fractions over zero, and since 0/0 compares equal to
// every fraction, the check "a * inverse == identity" would pass on a meaningless result. Its
// ElementTraits say that it commutes and when a part is such a fraction, so that inverse would
// refuse that result all the same.

#include <ordavine/templates.h>

#include <iostream>
#include <optional>
#include <string>

using namespace ordavine;
using Q = Fraction<Long>;

class Dual {
public:
  // Implicit from an integer, so Dual(0) and Dual(1) are the zero and the one.
  Dual(int real = 0) : real_(real) {}
  Dual(Q real, Q dual) : real_(real), dual_(dual) {}
  const Q& real() const { return real_; }
  const Q& dual() const { return dual_; }

  friend Dual operator+(const Dual& x, const Dual& y) { return {x.real_ + y.real_, x.dual_ + y.dual_}; }
  friend Dual operator-(const Dual& x) { return {-x.real_, -x.dual_}; }
  friend Dual operator-(const Dual& x, const Dual& y) { return x + -y; }
  friend Dual operator*(const Dual& x, const Dual& y) {
    return {x.real_ * y.real_, x.real_ * y.dual_ + x.dual_ * y.real_};
  }
  // (a + b e) / (c + d e) = a / c + (b c - a d) / c^2 e, defined only for c != 0.
  friend Dual operator/(const Dual& x, const Dual& y) {
    return {x.real_ / y.real_, (x.dual_ * y.real_ - x.real_ * y.dual_) / (y.real_ * y.real_)};
  }
  friend bool operator==(const Dual& x, const Dual& y) { return x.real_ == y.real_ && x.dual_ == y.dual_; }

private:
  Q real_;
  Q dual_;
};

// Which pivots a dual number can invert: those with a non-zero real part. Found by the
// elimination through argument-dependent lookup, in preference to the library's default,
// which would accept every non-zero value.
bool invertPivot(const Dual& candidate, Dual& reciprocal) {
  if (candidate.real() == Q(0)) return false;
  reciprocal = Dual(1) / candidate;
  return true;
}

// Dual numbers commute, so matrices of them have determinants; and a dual number is finite
// when both parts are fractions with a denominator, which a comparison cannot tell: 0/0 equals
// every fraction, so a matrix of 0/0 parts equals every matrix. isFinite of a matrix asks it of
// every element.
template <>
struct ordavine::ElementTraits<Dual> {
  static constexpr bool commutative = true;
  static bool isFinite(const Dual& x) { return ordavine::isFinite(x.real()) && ordavine::isFinite(x.dual()); }
};

// "a+be"; "a" when the dual part is zero, "be" when the real part is.
TextBox& appendValue(TextBox& box, const Dual& x) {
  auto text = [](const Q& q) {
    std::string s = toText(q);
    s.pop_back();  // the line feed
    return s;
  };
  if (x.dual() == Q(0)) return box.appendText(text(x.real()).c_str());
  std::string s;
  if (x.real() != Q(0)) s = text(x.real()) + (x.dual().numerator > 0 ? "+" : "");
  s.append(text(x.dual())).push_back('e');
  return box.appendText(s.c_str());
}

Matrix<Dual, 2, 2> matrix(Dual a, Dual b, Dual c, Dual d) {
  Matrix<Dual, 2, 2> m;
  m[0][0] = a, m[0][1] = b;
  m[1][0] = c, m[1][1] = d;
  return m;
}

int main() {
  const Dual e(0, 1);
  const Matrix<Dual, 2, 2> identity(Dual(1));
  bool right = true;
  auto expect = [&right](bool holds, const char* what) {
    if (!holds) std::cerr << "dual_numbers: " << what << "\n";
    right = right && holds;
  };

  // The leading pivot is e: the elimination must pass over it to the 1 below.
  const Matrix<Dual, 2, 2> a = matrix(e, Dual(1), Dual(1), Dual(2));
  const std::optional<Matrix<Dual, 2, 2>> inverse = ordavine::inverse(a);
  expect(inverse.has_value(), "A has an inverse");
  if (inverse) {
    std::cout << "A:\n" << toText(a) << "\nits inverse:\n" << toText(*inverse);
    expect(isFinite(*inverse), "every part of the inverse is a defined fraction");
    expect(a * *inverse == identity && *inverse * a == identity, "A times its inverse is the identity");
    // By hand: the inverse of [[e, 1], [1, 2]] is [[-2 - 4e, 1 + 2e], [1 + 2e, -e]].
    expect(*inverse == matrix(Dual(Q(-2), Q(-4)), Dual(Q(1), Q(2)), Dual(Q(1), Q(2)), Dual(Q(0), Q(-1))),
           "the inverse is the one worked by hand");
  }
  // Its determinant, e * 2 - 1 * 1 = -1 + 2e, has a non-zero real part: A is invertible.
  const Dual det = determinant(a).value();
  std::cout << "\ndet A = " << toText(det);
  expect(det == Dual(Q(-1), Q(2)), "det A is -1+2e");

  // Every element has a zero real part in column 0: no pivot there can be inverted, though
  // none is zero. inverse reports it; the determinant, 2e - 3e = -e, is not invertible either.
  const Matrix<Dual, 2, 2> b = matrix(e, Dual(1), e + e + e, Dual(2));
  std::cout << "\nB:\n" << toText(b) << "\ndet B = " << toText(determinant(b).value());
  expect(!ordavine::inverse(b).has_value(), "B has no inverse");
  expect(determinant(b) == Dual(Q(0), Q(-1)), "det B is -e");
  std::cout << (ordavine::inverse(b) ? "B has an inverse\n" : "B has no inverse\n");
  return right ? 0 : 1;
}
