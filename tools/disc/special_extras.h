#pragma once
// What every demo fighter set holds beyond its command moves for the
// special-move handlers: the personal action's animation, the fixed
// extras the handlers play by number, and the fallbacks a refused move
// plays.
#include <map>
#include <set>
#include <string>

#include "tools/disc/special_moves.h"

namespace disc {

// The table-5 entries no command row may take in character c's set.
std::set<int> reservedEntries(int character);
// How many table-5 entries after a command row's own the handler may play
// in its place.
int fallbacksAfter(const char* handler);
// Table-5 animations the set gains by entry (the personal action's at the
// taunt row's entry among them); they add the pictures and motion rows
// they use.
std::map<int, std::string> specialExtras(int character, MorePictures* pictures, MotionRows* motion);
// Table-8 animations the set gains by entry.
std::map<int, std::string> specialTable8(int character, MorePictures* pictures);

}  // namespace disc
