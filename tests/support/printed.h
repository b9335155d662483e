#pragma once
// The printed form of any printable value, as the lines a line box holding only it renders.

#include "vector/to_text.h"

#include <string>

template <class Value>
std::string printed(const Value& value) {
  return toText(value);
}
