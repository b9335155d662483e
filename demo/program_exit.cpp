#include "demo/program_exit.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ordavine::demo {

namespace {
// One call, and no heap: memory may be what ran out.
void report(const MessageStream& messages, const char* what, int reason) {
  char message[256];
  const int length = std::snprintf(message, sizeof message, "%s: %s%s%s\n", messages.programName, what,
                                   reason != 0 ? ": " : "", reason != 0 ? std::strerror(reason) : "");
  if (length < 0) return;
  messages.stream.write(message, std::min(length, static_cast<int>(sizeof message) - 1));
  messages.stream.flush();
}
}  // namespace

int finishOutput(std::ostream& out, const MessageStream& messages, RunEnd end, int writeError) {
  out.exceptions(std::ios::goodbit);
  if (out) {
    errno = 0;
    out.flush();
    if (!out) writeError = errno;
  }
  if (end == RunEnd::outOfMemory) report(messages, "out of memory", 0);
  if (!out) report(messages, "cannot write standard output", writeError);
  return end == RunEnd::completed && out ? 0 : 1;
}

}  // namespace ordavine::demo
