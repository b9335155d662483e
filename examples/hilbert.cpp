// The Hilbert matrix, h(i, j) = 1 / (i + j + 1), inverted exactly: over Fraction<long long> its
// inverse's integers outgrow 64 bits within a few orders, and inverse() reports the overflow;
// over fractions of Boost's unbounded cpp_int the inverse of order 30 is exact, each entry
// checked against the closed form
//   (-1)^(i+j) (i+j+1) C(n+i, n-j-1) C(n+j, n-i-1) C(i+j, i)^2   (i, j from 0).

#include <ordavine/scalar/multiprecision_numbers.h>
#include <ordavine/templates.h>

#include <boost/multiprecision/cpp_int.hpp>

#include <exception>
#include <iostream>
#include <string>
#include <utility>

using namespace ordavine;
using Big = boost::multiprecision::cpp_int;

namespace {

Big binomial(unsigned n, unsigned k) {
  Big c = 1;
  for (unsigned i = 1; i <= k; ++i) c = c * (n - k + i) / i;  // each partial product is C(n-k+i, i)
  return c;
}

Big inverseEntry(unsigned n, unsigned i, unsigned j) {
  const Big c = binomial(i + j, i);
  const Big entry = (i + j + 1) * binomial(n + i, n - j - 1) * binomial(n + j, n - i - 1) * c * c;
  return (i + j) % 2 == 0 ? entry : Big(-entry);
}

template <class T, int N>
Matrix<T, N, N> hilbert() {
  Matrix<T, N, N> h;
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) h[i][j] = T(1) / T(i + j + 1);
  return h;
}

// The first order up to the largest of orders whose inverse over T is not exact but reported
// as an overflow; 0 when every one of them inverts.
template <class T, int... orders>
int firstOverflow(std::integer_sequence<int, orders...>) {
  int first = 0;
  auto check = [&first]<int N>() {
    if (first == 0 && inverse(hilbert<T, N>()).failure() == Failure::overflow) first = N;
  };
  (check.template operator()<orders + 1>(), ...);
  return first;
}

int run() {
  constexpr int order = 30;
  using Q = Fraction<Big>;
  const auto x = inverse(hilbert<Q, order>());
  if (!x) {
    std::cerr << "hilbert: no inverse of order " << order << "\n";
    return 1;
  }
  std::string largest;
  for (int i = 0; i < order; ++i)
    for (int j = 0; j < order; ++j) {
      const Q& entry = (*x)[i][j];
      if (entry.denominator != 1 || entry.numerator != inverseEntry(order, i, j)) {
        std::cerr << "hilbert: entry " << i << ", " << j << " is " << entry << ", not "
                  << inverseEntry(order, i, j) << "\n";
        return 1;
      }
      const std::string digits = Big(abs(entry.numerator)).str();
      if (digits.size() > largest.size() || (digits.size() == largest.size() && digits > largest))
        largest = digits;
    }
  std::cout << "The inverse of the Hilbert matrix of order " << order
            << " over Fraction<cpp_int> equals its closed form; its largest entry is " << largest << " ("
            << largest.size() << " digits).\n";

  const int first = firstOverflow<Fraction<long long>>(std::make_integer_sequence<int, 20>());
  if (first == 0) {
    std::cerr << "hilbert: Fraction<long long> inverted every order up to 20\n";
    return 1;
  }
  std::cout << "Over Fraction<long long>, inverse() first reports an overflow at order " << first << ".\n";
  return 0;
}

}  // namespace

// Boost's integers throw where memory runs out.
int main() {
  try {
    return run();
  } catch (const std::exception& e) {
    std::cerr << "hilbert: " << e.what() << "\n";
    return 1;
  }
}
