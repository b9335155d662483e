#pragma once
// Two's-complement arithmetic on a signed integer type that wraps on overflow instead of being
// undefined: sums, differences and products are formed in the unsigned type and converted
// back (well defined since C++20). The two divisions that trap on x86 (the most negative value
// divided by -1, and its remainder) are answered without dividing.

#include <concepts>
#include <type_traits>

template <std::signed_integral T>
struct Wrapping {
  // Unsigned type at least as wide as unsigned int, so that small types do not promote back
  // to a signed int before the operation.
  using U = std::common_type_t<std::make_unsigned_t<T>, unsigned>;

  static constexpr T add(T a, T b) { return static_cast<T>(static_cast<U>(a) + static_cast<U>(b)); }
  static constexpr T multiply(T a, T b) { return static_cast<T>(static_cast<U>(a) * static_cast<U>(b)); }
  static constexpr T negate(T a) { return static_cast<T>(U{0} - static_cast<U>(a)); }
  static constexpr T divide(T a, T b) { return b == -1 ? negate(a) : static_cast<T>(a / b); }
  static constexpr T remainder(T a, T b) { return b == -1 ? T{0} : static_cast<T>(a % b); }
};
