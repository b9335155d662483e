#pragma once
// Every benchmark draws its random operands from this seed, so that each run measures the same
// values and the same amount of work.

#include "scalar/platform.h"

inline constexpr PlainUnsigned fixedSeed = 1;
