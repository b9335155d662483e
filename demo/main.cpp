#include "demo/demonstration.h"
#include "demo/program_exit.h"
#include "scalar/random.h"

#include <cerrno>
#include <iostream>
#include <new>

int main() {
  seedRandomFromClock();
  // A write that fails throws at once, while errno still holds the system's reason for it.
  std::cout.exceptions(std::ios::badbit);
  try {
    runDemonstration(std::cout, std::cerr);
  } catch (const std::ios_base::failure&) {
    return finishOutput(std::cout, std::cerr, RunEnd::writeFailed, errno);
  } catch (const std::bad_alloc&) {
    return finishOutput(std::cout, std::cerr, RunEnd::outOfMemory);
  }
  return finishOutput(std::cout, std::cerr);
}
