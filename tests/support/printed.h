#pragma once
// The printed form of any printable value, as the lines a line box holding only it renders.

#include "support/render.h"
#include "vector/print.h"

#include <string>

template <class Value>
std::string printed(const Value& value) {
  TextBox line;
  appendValue(line, value);
  return rendered(line);
}
