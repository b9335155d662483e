// A tensor of one level; with LEAVE_OUT defined it has none, which must be one error that states
// the rule (D >= 1).

#include <ordavine/vector/tensor.h>

#ifndef LEAVE_OUT
constexpr int levels = 1;
#else
constexpr int levels = 0;
#endif

ordavine::Tensor<float, 2, levels> unit(float v) { return ordavine::Tensor<float, 2, levels>(v); }
