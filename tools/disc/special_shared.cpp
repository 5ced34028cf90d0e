#include "tools/disc/special_moves.h"

namespace disc {

bool fitSharedRow(const char*, const SpecialMove&, MoveRow*, int*) { return false; }

std::string sharedAnimation(const char*, const SpecialMove&, const MoveRow&, MorePictures*, MotionRows*) { return ""; }

}  // namespace disc
