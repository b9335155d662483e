#pragma once
// Every benchmark draws its random operands from this seed, so that each run measures the same
// values and the same amount of work.

#include <cstdint>

using namespace ordavine;

inline constexpr std::uint32_t fixedSeed = 1;
