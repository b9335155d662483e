#pragma once
// Result<T>: the value of a computation that can fail, or why it has none. It reads as a
// std::optional<T> does (a test as bool, *, ->, value(), has_value(), value_or, == against
// std::nullopt or a value, conversion to std::optional<T>), and adds failure(), the reason
// for an empty one. value() on an empty result throws BadResultAccess, a
// std::bad_optional_access that names the reason.

#include <cstdint>
#include <optional>
#include <utility>

namespace ordavine {

enum class Failure : std::uint8_t {
  singular,   // a column of the matrix has no usable pivot
  overflow,   // the element arithmetic wrapped during the call (overflowRaised)
  notFinite,  // a NaN or an infinity, or a fraction over zero, in the operands or the result
};

// The reason in words, for messages.
constexpr const char* describe(Failure failure) {
  switch (failure) {
    case Failure::singular:
      return "singular: a column without a usable pivot";
    case Failure::overflow:
      return "overflow: the element arithmetic wrapped";
    case Failure::notFinite:
      return "not finite: a NaN, an infinity or a zero denominator";
  }
  return "unknown failure";
}

class BadResultAccess : public std::bad_optional_access {
public:
  explicit BadResultAccess(Failure failure) : failure_(failure) {}
  Failure failure() const noexcept { return failure_; }
  const char* what() const noexcept override { return describe(failure_); }

private:
  Failure failure_;
};

template <class T>
class Result {
public:
  Result(T value) : value_(std::move(value)) {}
  Result(Failure failure) : failure_(failure) {}

  explicit operator bool() const noexcept { return value_.has_value(); }
  bool has_value() const noexcept { return value_.has_value(); }

  // The value; only where there is one, unchecked as with std::optional.
  // NOLINTBEGIN(bugprone-unchecked-optional-access)
  const T& operator*() const& { return *value_; }
  T& operator*() & { return *value_; }
  T&& operator*() && { return *std::move(value_); }
  const T* operator->() const { return &*value_; }
  T* operator->() { return &*value_; }
  // NOLINTEND(bugprone-unchecked-optional-access)

  // The value, or BadResultAccess when there is none.
  const T& value() const& { return valueOrThrow(value_, failure_); }
  T& value() & { return valueOrThrow(value_, failure_); }
  T&& value() && { return std::move(valueOrThrow(value_, failure_)); }

  template <class U>
  T value_or(U&& fallback) const& {
    return value_.value_or(std::forward<U>(fallback));
  }
  template <class U>
  T value_or(U&& fallback) && {
    return std::move(value_).value_or(std::forward<U>(fallback));
  }

  // Why there is no value; none where there is one.
  std::optional<Failure> failure() const noexcept {
    if (value_) return std::nullopt;
    return failure_;
  }

  operator std::optional<T>() const& { return value_; }
  operator std::optional<T>() && { return std::move(value_); }

  friend bool operator==(const Result& r, std::nullopt_t /*unused*/) noexcept { return !r.value_; }
  // As optional compares with a value: equal when there is a value and it equals v.
  friend bool operator==(const Result& r, const T& v) { return r.value_ && *r.value_ == v; }

private:
  template <class O>
  static auto& valueOrThrow(O& value, Failure failure) {
    if (!value) throw BadResultAccess(failure);
    return *value;
  }

  std::optional<T> value_;
  Failure failure_ = Failure::singular;  // read only when value_ is empty
};

}  // namespace ordavine
