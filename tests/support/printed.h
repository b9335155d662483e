#pragma once
// The printed form of any printable value, as the lines a line box holding only it renders.

#include <ordavine/vector/to_text.h>

#include <string>

using namespace ordavine;

template <class Value>
std::string printed(const Value& value) {
  return toText(value);
}
