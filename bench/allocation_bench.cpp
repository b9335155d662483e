// The layout's allocation path: the general heap, against the standard library's pool resource
// for the same sizes; the whole life of one leaf, on one thread and on several at once; and
// trees built on one thread and destroyed on another.

#include <ordavine/textlayout/text_box.h>

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory_resource>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

using namespace ordavine;

namespace {
// A box, a list node, a short text copy and a small scratch buffer: the sizes a run asks for.
constexpr std::size_t kSizes[] = {sizeof(TextBox), sizeof(PtrListNode), 6, 24};

void BM_HeapAllocateRelease(benchmark::State& state) {
  for (auto _ : state) {
    void* blocks[std::size(kSizes)];
    for (std::size_t i = 0; i < std::size(kSizes); ++i) blocks[i] = ::operator new(kSizes[i]);
    benchmark::DoNotOptimize(blocks);
    for (std::size_t i = 0; i < std::size(kSizes); ++i) ::operator delete(blocks[i]);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kSizes)));
}
BENCHMARK(BM_HeapAllocateRelease);

void BM_PmrPoolAllocateRelease(benchmark::State& state) {
  std::pmr::unsynchronized_pool_resource pool;
  for (auto _ : state) {
    void* blocks[std::size(kSizes)];
    for (std::size_t i = 0; i < std::size(kSizes); ++i) blocks[i] = pool.allocate(kSizes[i]);
    benchmark::DoNotOptimize(blocks);
    for (std::size_t i = 0; i < std::size(kSizes); ++i) pool.deallocate(blocks[i], kSizes[i]);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kSizes)));
}
BENCHMARK(BM_PmrPoolAllocateRelease);

// A leaf appended to a box and destroyed with it: a box, its text copy and a list node.
void BM_LeafLifecycle(benchmark::State& state) {
  for (auto _ : state) {
    TextBox box;
    box.appendText("0.333");
    benchmark::DoNotOptimize(box.firstChild());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LeafLifecycle)->Threads(1)->Threads(8);

// Each iteration builds a batch of small trees and hands it to a thread that destroys them, at
// most ten batches waiting: every block crosses to the other thread and back into use.
void BM_TreesHandedToAnotherThread(benchmark::State& state) {
  constexpr std::size_t batchSize = 100;
  constexpr std::size_t batchesWaiting = 10;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::vector<TextBox*>> batches;
  bool done = false;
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
      for (TextBox* tree : batch) delete tree;
    }
  });
  for (auto _ : state) {
    std::vector<TextBox*> batch;
    batch.reserve(batchSize);
    for (std::size_t i = 0; i < batchSize; ++i) {
      auto* tree = new TextBox;
      tree->appendText("1").appendText("+").append(new TextBox("2", TextBox::Vertical));
      batch.push_back(tree);
    }
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return batches.size() < batchesWaiting; });
    batches.push_back(std::move(batch));
    changed.notify_all();
  }
  {
    const std::lock_guard lock(mutex);
    done = true;
    changed.notify_all();
  }
  consumer.join();
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(batchSize));
}
BENCHMARK(BM_TreesHandedToAnotherThread)->UseRealTime();
}  // namespace
