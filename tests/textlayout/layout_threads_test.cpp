// Layouts on several threads: boxes that a thread's end destroys after its other objects, threads
// that start and end while others lay out, and trees built on one thread and destroyed on another.

#include <ordavine/textlayout/brackets.h>
#include <ordavine/textlayout/text_box.h>

#include "support/render.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace ordavine;

namespace {

// Destroyed when its thread ends, after whatever the thread made once it was first used.
thread_local TextBox threadBox;

// A line of a few leaves, rendered and compared with what it must print.
bool layOutALine(const std::string& number) {
  TextBox line;
  line.appendText("<").appendText(number.c_str()).appendText(">");
  return rendered(line) == "<" + number + ">\n";
}

// Full-size runs take too long under the sanitizers and memcheck, and their allocators keep
// freed memory aside and add their own records, so the peak is not the program's: there the
// runs are smaller and check the hand-over between threads, not the memory it holds.
#if ORDA_TEST_INSTRUMENTED
constexpr int churnRounds = 100;
constexpr int treeCount = 50'000;
constexpr bool peakIsTheProgramsOwn = false;
#else
constexpr int churnRounds = 500;
constexpr int treeCount = 1'000'000;
constexpr bool peakIsTheProgramsOwn = true;
#endif

// A bracketed row of the texts, as the row printer builds it: a box of its own, with its arena.
std::unique_ptr<TextBox> bracketedRow(const std::vector<std::string>& texts) {
  auto row = std::make_unique<TextBox>();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) row->appendText(" ");
    row->appendText(texts[i].c_str());
  }
  addBrackets(*row);
  return row;
}

// A grid whose elements come from the arenas of two rows of their own, which rowsToColumns
// destroys: the grid's arena keeps theirs. Built on one thread, it is rendered and destroyed
// on another, while the first builds the next; a box taken out of each grid goes to the other
// thread as well and grows there while the first thread goes on with the grid's neighbours.
TEST(LayoutThreads, TreesBuiltOnOneThreadAreRenderedAndDestroyedOnAnother) {
  constexpr int kTrees = 200;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::pair<std::unique_ptr<TextBox>, std::unique_ptr<TextBox>>> handed;
  bool done = false;
  std::atomic<int> wrong = 0;
  std::thread consumer([&] {
    for (;;) {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return !handed.empty() || done; });
      if (handed.empty()) return;
      auto [grid, taken] = std::move(handed.front());
      handed.pop_front();
      lock.unlock();
      taken->appendText("!");
      if (rendered(*grid) != lines({"/ 1 -2\\", "\\10  5/"})) ++wrong;
      if (rendered(*taken) != lines({"<", "!"})) ++wrong;
      grid.reset();
      taken.reset();
    }
  });
  for (int i = 0; i < kTrees; ++i) {
    auto grid = std::make_unique<TextBox>();
    auto rows = std::make_unique<TextBox>(nullptr, TextBox::Vertical);
    rows->append(bracketedRow({"1", "-2"})).append(bracketedRow({"10", "5"}));
    grid->append(std::move(rows));
    addBrackets(rowsToColumns(*grid));
    // A row bracketed inside a tree of this thread, whose left bracket column leaves it.
    TextBox neighbours;
    neighbours.appendText("x");
    addBrackets(neighbours);
    std::unique_ptr<TextBox> taken(neighbours.takeFirst());
    {
      const std::lock_guard lock(mutex);
      handed.emplace_back(std::move(grid), std::move(taken));
      changed.notify_all();
    }
    for (int j = 0; j < 20; ++j) neighbours.appendText("y");
    if (rendered(neighbours).size() != 23) ++wrong;
  }
  {
    const std::lock_guard lock(mutex);
    done = true;
    changed.notify_all();
  }
  consumer.join();
  EXPECT_EQ(wrong, 0);
}

// Threads come and go in overlapping rounds; each uses its thread_local box before its first
// layout, so the box's children outlive everything else the thread allocates.
TEST(LayoutThreads, ThreadsStartAndEndWhileOthersLayOut) {
  constexpr int threadsAtOnce = 4;
  std::atomic<int> wrong = 0;
  const auto work = [&wrong](int id) {
    if (threadBox.childCount() != 0) ++wrong;
    threadBox.appendText("kept").appendText(std::to_string(id).c_str());
    for (int i = 0; i < 50; ++i)
      if (!layOutALine(std::to_string(id * 100 + i))) ++wrong;
    if (rendered(threadBox) != "kept" + std::to_string(id) + "\n") ++wrong;
  };
  std::vector<std::thread> running;
  for (int round = 0; round < churnRounds; ++round) {
    // Half the threads end and are replaced while the other half still lay out.
    for (int t = 0; t < threadsAtOnce; ++t) running.emplace_back(work, round * threadsAtOnce + t);
    for (std::size_t t = 0; t + threadsAtOnce / 2 < running.size(); ++t) running[t].join();
    running.erase(running.begin(), running.end() - threadsAtOnce / 2);
  }
  for (std::thread& thread : running) thread.join();
  EXPECT_EQ(wrong, 0);
}

// The process's peak resident size so far, in bytes.
std::size_t peakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

// One thread builds small trees and hands them over in batches, at most a thousand trees alive
// at once; another destroys them. Memory freed on the consumer must serve the producer's next
// trees, so the peak stays near what a thousand trees take.
TEST(LayoutThreads, TreesDestroyedOnAnotherThreadStrandNoMemory) {
  constexpr std::size_t batchSize = 100;
  constexpr std::size_t batchesAlive = 10;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::vector<TextBox*>> batches;
  bool done = false;

  const std::size_t peakBefore = peakResidentBytes();
  std::thread producer([&] {
    std::vector<TextBox*> batch;
    for (int i = 0; i < treeCount; ++i) {
      auto* tree = new TextBox;
      tree->appendText("1").appendText("+").append(new TextBox("2", TextBox::Vertical));
      batch.push_back(tree);
      if (batch.size() < batchSize && i + 1 < treeCount) continue;
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return batches.size() < batchesAlive; });
      batches.push_back(std::move(batch));
      batch.clear();
      changed.notify_all();
    }
    const std::lock_guard lock(mutex);
    done = true;
    changed.notify_all();
  });
  std::size_t destroyed = 0;
  bool allWhole = true;
  std::thread consumer([&] {
    for (;;) {
      std::vector<TextBox*> batch;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !batches.empty() || done; });
        if (batches.empty()) return;
        batch = std::move(batches.front());
        batches.pop_front();
        changed.notify_all();
      }
      for (TextBox* tree : batch) {
        allWhole = allWhole && tree->childCount() == 3;
        delete tree;
        ++destroyed;
      }
    }
  });
  producer.join();
  consumer.join();
  EXPECT_TRUE(allWhole);
  EXPECT_EQ(destroyed, static_cast<std::size_t>(treeCount));
  // A thousand trees take well under a megabyte; the bound leaves room for any allocator's
  // per-thread caches.
  if (peakIsTheProgramsOwn) {
    EXPECT_LT(peakResidentBytes() - peakBefore, std::size_t{64} << 20);
  }
}

}  // namespace
