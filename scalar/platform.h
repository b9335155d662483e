#pragma once
// The one place where the two programs differ. The build compiles every library once per
// program with ORDA_PLATFORM_BITS set: 32 for ordawin (a 32-bit console program), 16 for
// ordavine (a 16-bit DOS program). Everything below follows from that number.

#include <cstdint>
#include <type_traits>

#if !defined(ORDA_PLATFORM_BITS) || (ORDA_PLATFORM_BITS != 16 && ORDA_PLATFORM_BITS != 32)
#error "compile with ORDA_PLATFORM_BITS=16 (ordavine) or ORDA_PLATFORM_BITS=32 (ordawin)"
#endif

// The demonstration's `long`: 32 bits on both platforms, whatever the host's long is.
using Long = std::int32_t;

inline constexpr bool sixteenBitPlatform = ORDA_PLATFORM_BITS == 16;

// The platform's plain unsigned integer, used for share counts.
using PlainUnsigned = std::conditional_t<sixteenBitPlatform, std::uint16_t, std::uint32_t>;

// Width of one draw of the platform's random source: 15 bits on the 16-bit platform, 31 on
// the 32-bit one.
inline constexpr int randomDrawBits = sixteenBitPlatform ? 15 : 31;

inline constexpr const char* programName = sixteenBitPlatform ? "ordavine" : "ordawin";
