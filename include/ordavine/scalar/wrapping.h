#pragma once
// Two's-complement arithmetic on a signed integer type that wraps on overflow instead of being
// undefined. The two divisions that trap on x86 (the most negative value divided by -1, and its
// remainder) are answered without dividing.
//
// A wrapped result is not an error, but it is no longer the true value, so every operation that
// wraps raises a sticky overflow flag, in the manner of the floating-point exception flags:
// nothing lowers it but clearOverflow, so a caller clears it, computes, and then asks
// overflowRaised whether anything on the way wrapped. Like those flags it is per thread. A caller
// that clears it to watch a computation of its own puts back what was raised before with
// raiseOverflow, so that its own caller still sees it.

#include <ordavine/scalar/integer.h>

namespace ordavine {

namespace detail {
inline thread_local bool overflowed = false;
}  // namespace detail

inline void clearOverflow() { detail::overflowed = false; }
inline bool overflowRaised() { return detail::overflowed; }
inline void raiseOverflow() { detail::overflowed = true; }

// Watches one computation for overflow without lowering the caller's flag: it saves the flag
// and clears it, wrapped() says whether anything since then wrapped, and on leaving (an
// exception included) the flag is raised again if it was raised before. A computation that
// wrapped leaves it raised either way.
class OverflowScope {
public:
  OverflowScope() : raisedBefore_(overflowRaised()) { clearOverflow(); }
  ~OverflowScope() {
    if (raisedBefore_) raiseOverflow();
  }
  OverflowScope(const OverflowScope&) = delete;
  OverflowScope& operator=(const OverflowScope&) = delete;

  bool wrapped() const { return overflowRaised(); }

private:
  bool raisedBefore_;
};

namespace detail {

template <SignedInteger T>
struct Wrapping {
  // The builtins compute the exact result, store it wrapped to T's width and say whether it
  // fitted; they are defined for every integer type.
  static T add(T a, T b) {
    T r;
    if (__builtin_add_overflow(a, b, &r)) [[unlikely]]
      flagOverflow();
    return r;
  }
  static T multiply(T a, T b) {
    T r;
    if (__builtin_mul_overflow(a, b, &r)) [[unlikely]]
      flagOverflow();
    return r;
  }
  static T negate(T a) {
    T r;
    if (__builtin_sub_overflow(T{0}, a, &r)) [[unlikely]]
      flagOverflow();
    return r;
  }
  // Dividing by 1, the commonest divisor in a reduction, skips the slow hardware division.
  static T divide(T a, T b) {
    if (b == 1) return a;
    return b == -1 ? negate(a) : static_cast<T>(a / b);
  }
  static T remainder(T a, T b) { return b == -1 ? T{0} : static_cast<T>(a % b); }

private:
  static void flagOverflow() { overflowed = true; }
};

}  // namespace detail

}  // namespace ordavine
