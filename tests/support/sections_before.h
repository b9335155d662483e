#pragma once
// Replays the draws a whole run takes before one of its sections: the sections before it run
// in the demonstration's order, their output and notes discarded, so that the section a test
// runs next gets the run's own draws.

#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/vector.h>

#include "demo/sections.h"
#include "support/flavour.h"

#include <sstream>

// The sections in the order a run runs them.
enum class Section { braArithmetic, ketArithmetic, vectorMatrixProducts, equationSolution, matrixInverse };

inline void runSectionsBefore(Section section) {
  using namespace ordavine;
  using namespace ordavine::demo;
  std::ostringstream discarded;
  const MessageStream messages{discarded, flavourName};
  if (section == Section::braArithmetic) return;
  showBraArithmetic(discarded);
  if (section == Section::ketArithmetic) return;
  showKetArithmetic(discarded);
  if (section == Section::vectorMatrixProducts) return;
  Matrix<Fraction<Long>, 3, 5> products;
  showVectorMatrixProducts(products, discarded, messages);
  if (section == Section::equationSolution) return;
  Matrix<bcd, 7, 7> system;
  showEquationSolution(system, discarded, messages);
}
