// A run whose notes nobody reads: standard error a pipe whose reader has gone.

#include <ordavine/scalar/random.h>

#include "demo/broken_pipe.h"
#include "demo/demonstration.h"
#include "support/flavour.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

using namespace ordavine;
using namespace ordavine::demo;

namespace {
// A seed whose run notes an inverse that overflowed.
constexpr std::uint32_t notedSeed = sixteenBitFlavour ? 31 : 13;

// The whole run in a child process with SIGPIPE at its default, standard output on a file and
// standard error on the dead pipe; the child's exit status says whether SIGPIPE was back at its
// default afterwards (0) or not (2). Returns the status as waitpid gives it.
int runWithNotesUnread(std::uint32_t seed, const std::string& outputPath) {
  std::cout.flush();
  std::cerr.flush();
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGPIPE, SIG_DFL);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) _exit(3);
    close(pipeEnds[0]);
    const int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (output < 0 || dup2(output, 1) < 0 || dup2(pipeEnds[1], 2) < 0) _exit(3);
    seedRandom(seed);
    runDemonstration(std::cout, {std::cerr, flavourName});
    std::cout.flush();
    _exit(std::signal(SIGPIPE, SIG_DFL) == SIG_DFL ? 0 : 2);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

TEST(BrokenPipe, ANoteNobodyReadsDoesNotShortenStandardOutput) {
  seedRandom(notedSeed);
  std::ostringstream expected;
  std::ostringstream notes;
  runDemonstration(expected, {notes, flavourName});
  ASSERT_NE(notes.str(), "") << "the seed no longer notes anything";

  const std::string path = testing::TempDir() + "broken_pipe_test_" + flavourName + ".out";
  const int status = runWithNotesUnread(notedSeed, path);
  EXPECT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "SIGPIPE was left ignored";
  std::ifstream written(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), expected.str());
  std::remove(path.c_str());
}

// Outside the note SIGPIPE keeps whatever disposition it had.
TEST(BrokenPipe, TheDispositionIsRestored) {
  const auto previous = std::signal(SIGPIPE, SIG_DFL);
  {
    const BrokenPipeIgnored ignored;
    EXPECT_EQ(std::signal(SIGPIPE, SIG_IGN), SIG_IGN);
  }
  EXPECT_EQ(std::signal(SIGPIPE, previous), SIG_DFL);
}
}  // namespace
