#pragma once
// The platform's rules that change what the library computes: ordawin is a 32-bit console
// program, ordavine a 16-bit DOS one. The library is compiled once and reads the rules of the
// program it is linked into from platformRules, which exactly one rules library defines:
// ordavine::rules32 (ordawin's, the package's default) or ordavine::rules16 (ordavine's).

#include <cstdint>

namespace ordavine {

// How a draw r of drawBits bits becomes an integer from 0 to n - 1.
enum class DrawReduction : std::uint8_t {
  remainder,  // r mod n
  scaled,     // floor(r * n / 2^drawBits)
};

struct PlatformRules {
  // Width of one draw of the random source: 31 or 15 bits.
  int drawBits;
  DrawReduction reduction;
  // Width of the platform's plain unsigned integer, 32 or 16 bits: a seed keeps that many low
  // bits of the time it comes from, and a block's share count holds at most its largest value.
  int plainUnsignedBits;

  constexpr std::uint32_t plainUnsignedMax() const {
    return plainUnsignedBits >= 32 ? UINT32_MAX : (std::uint32_t{1} << plainUnsignedBits) - 1;
  }
};

extern const PlatformRules platformRules;

}  // namespace ordavine
