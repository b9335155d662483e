// ordawin's rules, a 32-bit console program's: what the installed package carries by default.

#include <ordavine/platform.h>

namespace ordavine {

constinit const PlatformRules platformRules{
    .drawBits = 31, .reduction = DrawReduction::remainder, .plainUnsignedBits = 32};

}  // namespace ordavine
