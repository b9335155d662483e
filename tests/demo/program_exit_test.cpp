#include <ordavine/scalar/random.h>

#include "demo/demonstration.h"
#include "demo/program_exit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>

using namespace ordavine;
using namespace ordavine::demo;

namespace {
// An output device behind a buffer: bytes reach `written` when the stream is flushed, unless
// the device fails, which it does with errno set to `failure` (0: it works).
class Device : public std::streambuf {
public:
  explicit Device(int failure) : failure_(failure) { setp(buffer_, buffer_ + sizeof buffer_); }
  std::string written;

protected:
  int sync() override {
    if (failure_ != 0) {
      errno = failure_;
      return -1;
    }
    written.append(pbase(), pptr());
    setp(buffer_, buffer_ + sizeof buffer_);
    return 0;
  }

private:
  int failure_;
  char buffer_[64];
};

// The name the messages start with: the caller's, whatever program it is.
constexpr const char* programName = "exiting";

std::string line(const char* text) { return std::string(programName) + ": " + text + "\n"; }
std::string cannotWrite(int reason) {
  return line((std::string("cannot write standard output: ") + std::strerror(reason)).c_str());
}

TEST(FinishOutput, SaysHowTheRunEndedAndKeepsWhatWasWritten) {
  struct Case {
    const char* what;
    RunEnd end;
    int writeError;  // the reason a failed write gave during the run
    int flushError;  // the device's reason for refusing the final flush (0: it works)
    int status;
    std::string err;
  };
  const Case cases[] = {
      {"a complete run", RunEnd::completed, 0, 0, 0, ""},
      {"a final flush that fails", RunEnd::completed, 0, EIO, 1, cannotWrite(EIO)},
      {"memory that ran out", RunEnd::outOfMemory, 0, 0, 1, line("out of memory")},
      {"both", RunEnd::outOfMemory, 0, ENOSPC, 1, line("out of memory") + cannotWrite(ENOSPC)},
      {"a write that failed", RunEnd::writeFailed, ENOSPC, 0, 1, cannotWrite(ENOSPC)},
      {"a write that failed for no known reason", RunEnd::writeFailed, 0, 0, 1,
       line("cannot write standard output")},
  };
  for (const Case& c : cases) {
    Device device(c.flushError);
    std::ostream out(&device);
    out << "written";
    if (c.end == RunEnd::writeFailed) out.setstate(std::ios::badbit);
    std::ostringstream err;
    EXPECT_EQ(finishOutput(out, {err, programName}, c.end, c.writeError), c.status) << c.what;
    EXPECT_EQ(err.str(), c.err) << c.what;
    if (c.flushError == 0 && c.end != RunEnd::writeFailed) {
      EXPECT_EQ(device.written, "written") << c.what;
    }
  }
}

// A stream that refuses every byte.
class FullDevice : public std::streambuf {
protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// The program asks its output to throw on the first failed write; the run lets that through.
TEST(FinishOutput, AFailedWriteEndsTheRun) {
  FullDevice device;
  std::ostream out(&device);
  out.exceptions(std::ios::badbit);
  seedRandom(1);
  std::ostringstream notes;
  EXPECT_THROW(runDemonstration(out, {notes, programName}), std::ios_base::failure);
  std::ostringstream err;
  EXPECT_EQ(finishOutput(out, {err, programName}, RunEnd::writeFailed, ENOSPC), 1);
  EXPECT_EQ(err.str(), cannotWrite(ENOSPC));
}
}  // namespace
