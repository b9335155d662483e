#include "demo/demonstration.h"
#include "scalar/random.h"

#include <iostream>

int main() {
  seedRandomFromClock();
  runDemonstration(std::cout, std::cerr);
  return finishOutput(std::cout, std::cerr);
}
