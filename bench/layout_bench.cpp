// Building and rendering text layouts: the Kronecker tensor of the demonstration, its rendering
// as a function of rank, and the widest line of the sections.

#include <ordavine/scalar/random.h>
#include <ordavine/textlayout/text_box.h>
#include <ordavine/vector/arithmetic.h>
#include <ordavine/vector/linear_system.h>
#include <ordavine/vector/print.h>
#include <ordavine/vector/random_fill.h>
#include <ordavine/vector/tensor.h>

#include "demo/line_output.h"
#include "fixed_seed.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

using namespace ordavine;
using namespace ordavine::demo;

namespace {
using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;
using DemoTensor = Tensor<float, 2, 10>;

// A buffer exactly as large as the rendering of box, with its NUL.
std::vector<char> bufferFor(const TextBox& box) {
  std::size_t height = 0;
  const std::size_t width = box.measure(&height);
  return std::vector<char>(height * (width + 1) + 1);
}

// The size of a tree and the work of rendering it. Rendering a box measures its subtree and
// then each child's subtree again before rendering that child, so a box at depth d (the root
// at 0) is visited 2d + 1 times by measure: the work grows as depth times size.
struct TreeShape {
  long boxes = 0;
  int depth = 0;  // boxes on the longest path from the root
  long measureVisits = 0;
};

void addShape(const TextBox& box, int depth, TreeShape& shape) {
  ++shape.boxes;
  shape.depth = std::max(shape.depth, depth + 1);
  shape.measureVisits += 2L * depth + 1;
  for (PtrListIterator it(box.children()); it.valid(); it.next())
    addShape(*static_cast<const TextBox*>(it.item()), depth + 1, shape);
}

TreeShape shapeOf(const TextBox& box) {
  TreeShape shape;
  addShape(box, 0, shape);
  return shape;
}

void BM_TensorConstruction(benchmark::State& state) {
  for (auto _ : state) {
    const DemoTensor tensor(1.0f);
    benchmark::DoNotOptimize(tensor.read());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TensorConstruction)->Unit(benchmark::kMicrosecond);

// appendValue builds the whole tree of boxes; leaving the scope destroys it.
void BM_TensorLayout(benchmark::State& state) {
  const DemoTensor tensor(1.0f);
  for (auto _ : state) {
    TextBox root;
    appendValue(root, tensor);
    benchmark::DoNotOptimize(root.childCount());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TensorLayout)->Unit(benchmark::kMicrosecond);

void BM_TensorMeasure(benchmark::State& state) {
  const DemoTensor tensor(1.0f);
  TextBox root;
  appendValue(root, tensor);
  for (auto _ : state) {
    std::size_t height = 0;
    benchmark::DoNotOptimize(root.measure(&height));
    benchmark::DoNotOptimize(height);
  }
  state.counters["boxes"] = static_cast<double>(shapeOf(root).boxes);
}
BENCHMARK(BM_TensorMeasure)->Unit(benchmark::kMicrosecond);

void BM_TensorRender(benchmark::State& state) {
  const DemoTensor tensor(1.0f);
  TextBox root;
  appendValue(root, tensor);
  std::vector<char> buffer(outputBufferSize);
  std::size_t written = 0;
  for (auto _ : state) {
    written = root.render(buffer.data(), outputBufferSize);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(written));
}
BENCHMARK(BM_TensorRender)->Unit(benchmark::kMicrosecond);

// Rendering a tensor of rank D: the output grows as 2^D, the tree's depth as D.
template <int D>
void BM_TensorRenderByRank(benchmark::State& state) {
  const Tensor<float, 2, D> tensor(1.0f);
  TextBox root;
  appendValue(root, tensor);
  std::vector<char> buffer = bufferFor(root);
  std::size_t written = 0;
  for (auto _ : state) {
    written = root.render(buffer.data(), buffer.size());
    benchmark::DoNotOptimize(buffer.data());
  }
  const TreeShape shape = shapeOf(root);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(written));
  state.counters["bytes"] = static_cast<double>(written);
  state.counters["boxes"] = static_cast<double>(shape.boxes);
  state.counters["depth"] = shape.depth;
  state.counters["visits"] = static_cast<double>(shape.measureVisits);
  // Time per measure visit: constant when rendering costs depth times size.
  state.counters["per_visit"] =
      benchmark::Counter(static_cast<double>(shape.measureVisits),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_TEMPLATE(BM_TensorRenderByRank, 2);
BENCHMARK_TEMPLATE(BM_TensorRenderByRank, 3);
BENCHMARK_TEMPLATE(BM_TensorRenderByRank, 4);
BENCHMARK_TEMPLATE(BM_TensorRenderByRank, 5);
BENCHMARK_TEMPLATE(BM_TensorRenderByRank, 6);
BENCHMARK_TEMPLATE(BM_TensorRenderByRank, 7);
BENCHMARK_TEMPLATE(BM_TensorRenderByRank, 8);
BENCHMARK_TEMPLATE(BM_TensorRenderByRank, 9);
BENCHMARK_TEMPLATE(BM_TensorRenderByRank, 10);
BENCHMARK_TEMPLATE(BM_TensorRenderByRank, 11);
BENCHMARK_TEMPLATE(BM_TensorRenderByRank, 12);

// The widest line of the sections: a matrix of 2 x 2 fraction matrices, its inverse and their
// product, laid out as the inversion section does.
void BM_InverseLineRender(benchmark::State& state) {
  seedRandom(fixedSeed);
  Matrix<M, 3, 3> m;
  randomize(m);
  const M s(F(1, 1));
  Ket<Bra<M, 3>, 3> i(s);
  i = i / m;
  TextBox line;
  appendItems(line, m, "*", i, "=", m * i);
  std::vector<char> buffer(outputBufferSize);
  std::size_t written = 0;
  for (auto _ : state) {
    written = line.render(buffer.data(), outputBufferSize);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(written));
  state.counters["boxes"] = static_cast<double>(shapeOf(line).boxes);
}
BENCHMARK(BM_InverseLineRender)->Unit(benchmark::kMicrosecond);
}  // namespace
