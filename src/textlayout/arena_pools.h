#pragma once
// Whether the layout arena pools its parts in chunks. The sanitizers and memcheck see heap
// blocks, not the parts of a chunk: there every part is a block of its own. CMake defines
// ORDA_LAYOUT_ON_HEAP for the memcheck build.

#if !defined(ORDA_LAYOUT_ON_HEAP)
#if defined(__SANITIZE_ADDRESS__)
#define ORDA_LAYOUT_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORDA_LAYOUT_ON_HEAP 1
#endif
#endif
#endif

namespace ordavine::detail {
#ifdef ORDA_LAYOUT_ON_HEAP
inline constexpr bool arenaPools = false;
#else
inline constexpr bool arenaPools = true;
#endif
}  // namespace ordavine::detail
