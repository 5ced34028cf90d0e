/*
 * Both lists are empty, so callers get no animations or pictures.
 */
#include "tools/disc/message_set.h"

namespace disc {

std::vector<DrawnAnimation> messageAnimations() { return {}; }

std::vector<std::pair<u32, std::vector<TrsChip>>> messagePictures() { return {}; }

}  // namespace disc
