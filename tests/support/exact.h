#pragma once
// Exact rational arithmetic over 64-bit integers (with 128-bit intermediates) and an
// elimination over it: expected results worked out without the project's Fraction, bcd or
// Vector operations, to compare the demonstration's printed results against.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

using namespace ordavine;

__extension__ typedef __int128 Wide;

// Always in lowest terms with a positive denominator; a result that does not fit 64 bits
// throws instead of wrapping.
class Exact {
public:
  Exact(std::int64_t n = 0) : numerator_(n), denominator_(1) {}
  Exact(Wide n, Wide d) {
    if (d == 0) throw std::domain_error("exact division by zero");
    if (d < 0) {
      n = -n;
      d = -d;
    }
    const Wide g = gcd(n < 0 ? -n : n, d);
    n /= g;
    d /= g;
    if (n < INT64_MIN || n > INT64_MAX || d > INT64_MAX)
      throw std::overflow_error("exact value beyond 64 bits");
    numerator_ = static_cast<std::int64_t>(n);
    denominator_ = static_cast<std::int64_t>(d);
  }

  std::int64_t numerator() const { return numerator_; }
  std::int64_t denominator() const { return denominator_; }
  long double value() const { return static_cast<long double>(numerator_) / denominator_; }

  friend Exact operator+(const Exact& x, const Exact& y) {
    return Exact(Wide{x.numerator_} * y.denominator_ + Wide{y.numerator_} * x.denominator_,
                 Wide{x.denominator_} * y.denominator_);
  }
  friend Exact operator-(const Exact& x, const Exact& y) {
    return x + Exact(-Wide{y.numerator_}, y.denominator_);
  }
  friend Exact operator*(const Exact& x, const Exact& y) {
    return Exact(Wide{x.numerator_} * y.numerator_, Wide{x.denominator_} * y.denominator_);
  }
  friend Exact operator/(const Exact& x, const Exact& y) {
    return Exact(Wide{x.numerator_} * y.denominator_, Wide{x.denominator_} * y.numerator_);
  }
  friend bool operator==(const Exact&, const Exact&) = default;

private:
  static Wide gcd(Wide a, Wide b) {
    while (b != 0) {
      const Wide r = a % b;
      a = b;
      b = r;
    }
    return a == 0 ? 1 : a;
  }

  std::int64_t numerator_;
  std::int64_t denominator_;
};

template <std::size_t N>
using ExactMatrix = std::array<std::array<Exact, N>, N>;

template <std::size_t N>
ExactMatrix<N> exactIdentity() {
  ExactMatrix<N> identity{};
  for (std::size_t i = 0; i < N; ++i) identity[i][i] = 1;
  return identity;
}

template <std::size_t N>
ExactMatrix<N> operator*(const ExactMatrix<N>& a, const ExactMatrix<N>& b) {
  ExactMatrix<N> product{};
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = 0; j < N; ++j)
      for (std::size_t k = 0; k < N; ++k) product[i][j] = product[i][j] + a[i][k] * b[k][j];
  return product;
}

// The inverse by Gauss-Jordan elimination with row exchanges; none for a singular matrix.
template <std::size_t N>
std::optional<ExactMatrix<N>> exactInverse(ExactMatrix<N> a) {
  ExactMatrix<N> x = exactIdentity<N>();
  for (std::size_t k = 0; k < N; ++k) {
    std::size_t p = k;
    while (p < N && a[p][k] == 0) ++p;
    if (p == N) return std::nullopt;
    std::swap(a[k], a[p]);
    std::swap(x[k], x[p]);
    const Exact pivot = a[k][k];
    for (std::size_t j = 0; j < N; ++j) {
      a[k][j] = a[k][j] / pivot;
      x[k][j] = x[k][j] / pivot;
    }
    for (std::size_t r = 0; r < N; ++r) {
      if (r == k) continue;
      const Exact factor = a[r][k];
      for (std::size_t j = 0; j < N; ++j) {
        a[r][j] = a[r][j] - factor * a[k][j];
        x[r][j] = x[r][j] - factor * x[k][j];
      }
    }
  }
  return x;
}

// Whether the leading k x k part of a is invertible, for every k in `orders`: then an
// elimination that takes its pivots from the diagonal, in blocks of those orders, meets only
// invertible ones and exchanges no rows.
template <std::size_t N, std::size_t K>
bool leadingPartsInvertible(const ExactMatrix<N>& a, const std::array<std::size_t, K>& orders) {
  for (std::size_t order : orders) {
    ExactMatrix<N> part = exactIdentity<N>();
    for (std::size_t i = 0; i < order; ++i)
      for (std::size_t j = 0; j < order; ++j) part[i][j] = a[i][j];
    if (!exactInverse(part)) return false;
  }
  return true;
}
