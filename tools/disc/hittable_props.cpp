/*
 * Builds the animations of one background object as short frame lists, each ending on a type 255
 * frame of one step.
 */
#include "tools/disc/hittable_props.h"

namespace disc {

std::vector<DrawnAnimation> hittablePropAnimations() {
    const std::vector<BuiltinFrame> once = {{0, 4}, {0, 4}, {0, 4}, {255, 1}};
    const std::vector<BuiltinFrame> lift = {{0, 6}, {1, 1}, {0, 3}, {1, 1}, {0, 3}, {1, 1}, {0, 3}, {255, 1}};
    return {{"_bg15_char_table", 24, lift}, {"_bg15_char_table", 25, once}, {"_bg15_char_table", 26, once}};
}

}  // namespace disc
