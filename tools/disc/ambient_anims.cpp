#include "tools/disc/ambient_anims.h"

namespace disc {

std::vector<DrawnAnimation> ambientAnimations() {
    // Background 10 draws from background 3's set. Its occasional object
    // shows for 80 steps and hides at the marked frame; the still prop of
    // background 10 that plays the same animation keeps its one picture
    // on every frame and loops.
    return {{"_bg03_char_table", 0, {{0, 40}, {0, 40}, {1, 1}}}};
}

}  // namespace disc
