#pragma once
// A note on standard error must not end the run where nobody reads that stream: a write to a
// pipe whose reader has gone raises SIGPIPE, which would kill the program before the rest of
// its standard output. While a BrokenPipeIgnored lives, such a write fails with EPIPE instead;
// outside it, SIGPIPE keeps the disposition the program was started with, so that standard
// output ends as any filter's does. The disposition is the process's: the program runs on one
// thread. Where there is no SIGPIPE it does nothing.

#include <csignal>

namespace ordavine::demo {

class BrokenPipeIgnored {
public:
  BrokenPipeIgnored() {
#ifdef SIGPIPE
    previous_ = std::signal(SIGPIPE, SIG_IGN);
#endif
  }
  ~BrokenPipeIgnored() {
#ifdef SIGPIPE
    if (previous_ != SIG_ERR) std::signal(SIGPIPE, previous_);
#endif
  }
  BrokenPipeIgnored(const BrokenPipeIgnored&) = delete;
  BrokenPipeIgnored& operator=(const BrokenPipeIgnored&) = delete;

private:
#ifdef SIGPIPE
  void (*previous_)(int) = SIG_ERR;
#endif
};

}  // namespace ordavine::demo
