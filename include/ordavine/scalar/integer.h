#pragma once
// The integer types the scalars are built on. The standard's std::signed_integral and
// std::make_unsigned leave out __int128 in strict ISO mode (-std=c++20, no GNU extensions),
// though it computes like any other integer type there; these say the same for every mode.
// std::numeric_limits knows __int128 in every mode (libstdc++ and libc++ alike), so the scalars
// take its bounds and digit counts from there.

#include <concepts>
#include <type_traits>

namespace ordavine {

// The 128-bit integer types where the compiler has them.
#ifdef __SIZEOF_INT128__
__extension__ using Int128 = __int128;
__extension__ using UnsignedInt128 = unsigned __int128;
#endif

namespace detail {

template <class T>
struct UnsignedOfType {
  using type = std::make_unsigned_t<T>;
};
#ifdef __SIZEOF_INT128__
template <>
struct UnsignedOfType<Int128> {
  using type = UnsignedInt128;
};
template <>
struct UnsignedOfType<UnsignedInt128> {
  using type = UnsignedInt128;
};
#endif

// The unsigned type of T's width.
template <class T>
using UnsignedOf = typename UnsignedOfType<T>::type;

}  // namespace detail

#ifdef __SIZEOF_INT128__
template <class T>
concept SignedInteger = std::signed_integral<T> || std::same_as<T, Int128>;
template <class T>
concept UnsignedInteger = std::unsigned_integral<T> || std::same_as<T, UnsignedInt128>;
#else
template <class T>
concept SignedInteger = std::signed_integral<T>;
template <class T>
concept UnsignedInteger = std::unsigned_integral<T>;
#endif

}  // namespace ordavine
