/*
 * Builds two rows of two equal frames each, lasting 2 steps and 5 steps.
 */
#include "tools/disc/dragonfly_anims.h"

namespace disc {

std::vector<DrawnAnimation> dragonflyAnimations() {
    constexpr const char* kSet = "_bg07_char_table";
    return {
        {kSet, 4, {{0, 2}, {0, 2}}},  // flight
        {kSet, 6, {{0, 5}, {0, 5}}},  // hover
    };
}

}  // namespace disc
