#include "tools/disc/finish_anims.h"

namespace disc {

std::vector<DrawnAnimation> finishAnimations() {
    // About a second and a half on its numbered box.
    return {{"_etc2_char_table", 49, {{0, 30}, {0, 30}, {0, 30}, {255, 1}}}};
}

}  // namespace disc
