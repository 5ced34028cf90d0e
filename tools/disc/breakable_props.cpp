#include "tools/disc/breakable_props.h"

namespace disc {

std::vector<DrawnAnimation> breakableAnimations() {
    constexpr const char* kSet = "_bg15_char_table";
    // Cracking over twelve steps, then held broken.
    const std::vector<BuiltinFrame> object = {{0, 4}, {0, 4}, {0, 4}, {255, 1}};
    const std::vector<BuiltinFrame> afterBreak = {{0, 8}, {255, 1}};
    // Tumbling to rest on the type-1 frame.
    const std::vector<BuiltinFrame> resting = {{0, 3}, {0, 3}, {0, 3}, {1, 8}};
    const std::vector<BuiltinFrame> crumbling = {{0, 4}, {0, 4}, {1, 4}};
    return {
        {kSet, 6, object}, {kSet, 66, afterBreak}, {kSet, 7, resting}, {kSet, 8, resting}, {kSet, 49, crumbling},
    };
}

}  // namespace disc
