#pragma once
// The whole demonstration: banner, the five sections under their headers, the Kronecker
// tensor and the closing note, all on out. A section whose printed result is not what its
// line claims adds a note line on err; a run whose results are right writes nothing there.
// The random generator must be seeded before it runs.

#include <ostream>

void runDemonstration(std::ostream& out, std::ostream& err);

// Ends a run that wrote to out: flushes it, and when anything could not be written reports
// that once on err and returns 1 (the exit status); otherwise returns 0.
int finishOutput(std::ostream& out, std::ostream& err);
