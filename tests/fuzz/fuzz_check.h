#pragma once
// The fuzz targets' one assertion: it aborts, naming the file and line of the check that failed,
// so that a finding says what it broke.

#include <cstdio>
#include <cstdlib>

inline void check(bool condition, const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
  if (condition) return;
  std::fprintf(stderr, "check failed: %s:%u\n", file, line);
  std::abort();
}
