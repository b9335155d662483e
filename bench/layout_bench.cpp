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
std::vector<char> bufferFor(const TextBox& box) { return std::vector<char>(box.renderLength() + 1); }

// The size of a tree. Rendering measures the tree once and then places every box once, so the
// work grows with the number of boxes (and the bytes drawn), whatever the depth.
struct TreeShape {
  long boxes = 0;
  int depth = 0;  // boxes on the longest path from the root
};

void addShape(const TextBox& box, int depth, TreeShape& shape) {
  ++shape.boxes;
  shape.depth = std::max(shape.depth, depth + 1);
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
  // Time per box: constant when rendering costs what the tree holds.
  state.counters["per_box"] =
      benchmark::Counter(static_cast<double>(shape.boxes),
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

// One character at the end of a chain of boxes, each the only child of the one before: a tree
// as deep as it is large, which costs what its boxes cost.
void BM_DeepChainRender(benchmark::State& state) {
  TextBox root;
  TextBox* level = &root;
  for (std::int64_t i = 1; i < state.range(0); ++i) {
    auto* inner = new TextBox(nullptr, i % 2 == 0 ? TextBox::Vertical : 0u);
    level->append(inner);
    level = inner;
  }
  level->appendText("x");
  std::vector<char> buffer = bufferFor(root);
  for (auto _ : state) {
    benchmark::DoNotOptimize(root.render(buffer.data(), buffer.size()));
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DeepChainRender)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);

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
