#pragma once
// How a run of the program ends: its exit status and what it says on standard error.

#include "demo/message_stream.h"

#include <ostream>

namespace ordavine::demo {

enum class RunEnd { completed, outOfMemory, writeFailed };

// Ends a run that wrote to out and returns the exit status: 0 when the run completed and all of
// out was written, else 1. Flushes out first, also after memory ran out, so that what was
// written is kept. Reports on the message stream "out of memory", or "cannot write standard
// output" followed by the system's reason when writeError (an errno value, 0 when unknown) or the
// flush names one, each after the program's name. Each message is written with one call, so that
// programs sharing the stream do not interleave inside it.
int finishOutput(std::ostream& out, const MessageStream& messages, RunEnd end = RunEnd::completed,
                 int writeError = 0);

}  // namespace ordavine::demo
