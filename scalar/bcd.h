#pragma once
// bcd: a decimal floating-point number, held as a decimal coefficient of at most 18
// significant digits and a power-of-ten exponent, so every bcd survives a round trip through
// long double unchanged. Arithmetic goes through long double: each result is rounded once.
// (Interface draft; the implementation fills in the representation.)

class bcd {
public:
  // Every decimal count at or above this keeps the full precision of the type.
  static constexpr int fullPrecision = 5000;

  bcd();               // zero
  bcd(int value);      // exact; implicit, so bcd(0) and bcd(1) are the type's zero and one
  bcd(long double value, int places);  // nearest value with at most `places` decimals

  long double toLongDouble() const;  // the nearest long double
  explicit operator long double() const { return toLongDouble(); }

  friend bcd operator+(const bcd& a, const bcd& b);
  friend bcd operator-(const bcd& a, const bcd& b);
  friend bcd operator*(const bcd& a, const bcd& b);
  friend bcd operator/(const bcd& a, const bcd& b);
  friend bcd operator-(const bcd& a);  // exact: flips the sign
  friend bool operator==(const bcd& a, const bcd& b);  // compares the long double values
};
