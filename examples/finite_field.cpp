// Exact inversion over a finite field: the integers modulo a prime, an element type of this
// program's own, and a 4 x 4 matrix whose leading pivot is zero.

#include <ordavine/templates.h>

#include <iostream>
#include <string>

// The program's own types live in a namespace of its own: the library finds their printed form,
// appendValue below, beside them (argument-dependent lookup).
namespace field {

// An integer modulo the prime P. Every non-zero value has an inverse, so elimination is exact.
template <int P>
class Modular {
public:
  // Implicit from int, so Modular(0) and Modular(1) are the zero and the one.
  Modular(int v = 0) : value_((v % P + P) % P) {}
  int value() const { return value_; }

  friend Modular operator+(Modular a, Modular b) { return a.value_ + b.value_; }
  friend Modular operator-(Modular a, Modular b) { return a.value_ - b.value_; }
  friend Modular operator-(Modular a) { return -a.value_; }
  friend Modular operator*(Modular a, Modular b) { return a.value_ * b.value_; }
  // b to the power P - 1 is 1 for every non-zero b (Fermat), so b to the power P - 2 is 1 / b.
  friend Modular operator/(Modular a, Modular b) {
    Modular reciprocal = 1;
    for (int i = 0; i < P - 2; ++i) reciprocal = reciprocal * b;
    return a * reciprocal;
  }
  friend bool operator==(const Modular&, const Modular&) = default;

private:
  int value_;
};

// The printed form: a one-line leaf, as the library's own numbers print.
template <int P>
ordavine::TextBox& appendValue(ordavine::TextBox& box, Modular<P> x) {
  return box.appendText(std::to_string(x.value()).c_str());
}

}  // namespace field

int main() {
  using namespace ordavine;
  using Z7 = field::Modular<7>;
  const int entries[4][4] = {{0, 1, 2, 3}, {4, 0, 6, 1}, {2, 5, 0, 4}, {1, 3, 5, 0}};
  Matrix<Z7, 4, 4> a;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) a[i][j] = entries[i][j];

  const Matrix<Z7, 4, 4> identity(1);
  const Matrix<Z7, 4, 4> inverse = identity / a;
  std::cout << "A, over the integers modulo 7:\n" << toText(a) << "\nits inverse:\n" << toText(inverse);

  // Multiplied back on either side, the inverse gives the identity exactly.
  if (a * inverse == identity && inverse * a == identity) return 0;
  std::cerr << "finite_field: A times its inverse is not the identity\n";
  return 1;
}
