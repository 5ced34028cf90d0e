#include "tools/disc/special_moves.h"

namespace disc {

bool fitOwnRow(const char*, const SpecialMove&, MoveRow*, int*) { return false; }

std::string ownAnimation(const char*, const SpecialMove&, const MoveRow&, MorePictures*, MotionRows*) { return ""; }

}  // namespace disc
