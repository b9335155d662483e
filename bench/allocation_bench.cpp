// The layout's allocation path: the general heap, against the standard library's pool resource
// for the same sizes, and the whole life of one leaf.

#include <ordavine/textlayout/text_box.h>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <new>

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
BENCHMARK(BM_LeafLifecycle);
}  // namespace
