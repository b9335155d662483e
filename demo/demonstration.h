#pragma once
// The whole demonstration: banner, the five sections under their headers, the Kronecker
// tensor and the closing note, all on out. A section whose printed result is not what its
// line claims adds a note line on the message stream; a run whose results are right writes
// nothing there. The random generator must be seeded before it runs.

#include "demo/message_stream.h"

#include <ostream>

namespace ordavine::demo {

void runDemonstration(std::ostream& out, const MessageStream& messages);

}  // namespace ordavine::demo
