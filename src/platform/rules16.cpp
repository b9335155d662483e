// ordavine's rules, a 16-bit DOS program's.

#include <ordavine/platform.h>

namespace ordavine {

constinit const PlatformRules platformRules{
    .drawBits = 15, .reduction = DrawReduction::scaled, .plainUnsignedBits = 16};

}  // namespace ordavine
