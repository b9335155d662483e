#pragma once
// Where the program speaks on standard error: the stream, and the program's own name, which
// starts every line it writes there. main gives each program's name; tests give their own.

#include <ostream>

namespace ordavine::demo {

struct MessageStream {
  std::ostream& stream;
  const char* programName;
};

}  // namespace ordavine::demo
