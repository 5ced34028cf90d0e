#pragma once
// The animations of _etc_char_table that the moving character special
// objects read the frame types of: the floor prop settling (25) and
// toppling (65) to a frame of type 1, the landing of a thrown thing (58),
// the one-shots ending on 255 (62, 63), the slides starting at type 9 (88,
// 97, 98), the circling ball's throw (101: 9, then 255), the owner's copy
// (61, a record for each of the owner's), the skid (107, played from its
// second record) and the entrance runners (20-23), which move forward by
// their own command.
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

// The rows of drawnAnimations() for them.
std::vector<DrawnAnimation> specialPropAnimations();

}  // namespace disc
