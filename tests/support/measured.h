#pragma once
// Measured: a number type of a user's own that rounds, says so with its magnitude, and has a
// square root beside it. Some of its operators are only required, never called, so it stands
// outside any anonymous namespace.

#include <ordavine/element_traits.h>

#include <cmath>

struct Measured {
  double value = 0;
  Measured(int v = 0) : value(v) {}
  explicit Measured(double v) : value(v) {}
  friend Measured operator+(Measured a, Measured b) { return Measured(a.value + b.value); }
  friend Measured operator-(Measured a, Measured b) { return Measured(a.value - b.value); }
  friend Measured operator-(Measured a) { return Measured(-a.value); }
  friend Measured operator*(Measured a, Measured b) { return Measured(a.value * b.value); }
  friend Measured operator/(Measured a, Measured b) { return Measured(a.value / b.value); }
  friend bool operator==(Measured a, Measured b) { return a.value == b.value; }
  friend Measured sqrt(Measured x) { return Measured(std::sqrt(x.value)); }
};

template <>
struct ordavine::ElementTraits<Measured> {
  static constexpr bool exact = false;
  static double magnitude(Measured x) { return std::fabs(x.value); }
};
