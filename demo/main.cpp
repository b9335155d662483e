#include <ordavine/scalar/random.h>

#include "demo/demonstration.h"
#include "demo/message_stream.h"
#include "demo/program_exit.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <new>

using namespace ordavine;
using namespace ordavine::demo;

namespace {
// The program's own name, which starts every line it writes on standard error. The build gives
// each program its name; the library it links knows none.
constexpr const char* programName = ORDA_PROGRAM_NAME;
const MessageStream messages{std::cerr, programName};

// Memory that runs out ends the run here, without throwing: an exception needs memory too, and
// a runtime that could not reserve its emergency store at start-up would turn the bad_alloc
// into std::terminate.
[[noreturn]] void outOfMemory() { std::_Exit(finishOutput(std::cout, messages, RunEnd::outOfMemory)); }
}  // namespace

int main() {
  std::set_new_handler(outOfMemory);
  seedRandomFromClock();
  // A write that fails throws at once, while errno still holds the system's reason for it.
  std::cout.exceptions(std::ios::badbit);
  try {
    runDemonstration(std::cout, messages);
  } catch (const std::ios_base::failure&) {
    return finishOutput(std::cout, messages, RunEnd::writeFailed, errno);
  } catch (const std::bad_alloc&) {
    // Thrown without asking for memory, e.g. for an array length past what can be allocated.
    return finishOutput(std::cout, messages, RunEnd::outOfMemory);
  }
  return finishOutput(std::cout, messages);
}
