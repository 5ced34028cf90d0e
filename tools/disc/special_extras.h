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

// The catch-box rows a character's throws name past row 1 (its own catch
// attempt's), 0 for none.
int lastCatchRow(int character);

// The animation line the characters' own moves and the extras are written
// in (special_own.cpp):
//   N[/c]      a frame of type N (0x.. or decimal) shown c frames (2)
//   A.. / C..  the same frame starting the move's attack (its strike
//              picture) or showing its catch box
//   ..@E.P     the frame runs frame effect E with parameter P
//   F          airborne: a held frame until the landing register takes it
//   H[T]       a held frame (of type T, showing the catch) until the
//              handler moves the animation on
//   L / Lx     the landing part (the header's cmja) / a second one
//   Rx         the landing register now names part Lx
//   W / S      the part the cmj4 / cmms register names
//   wR=V       script register R = V
//   wR-        script register R counts down by one
//   ?R:LABEL   on at LABEL while script register R is not 0
//   sN         the attack state's step becomes N
//   J8         on in animation 13 of table 8
//   E          the end: type 255 held
// The pictures a line shows: plain frames, the strike, airborne frames and
// the catch; a super art's first frame carries the sign.
struct OwnLook {
    int plain, strike, air, grab;
    bool super;
    AttackRow row;
};
// Animation `entry` of table 5 from `line`, for attack state `state` (the
// sN steps), with the header's posture and kind.
std::string ownLine(int entry, const std::string& name, int status, int kind, int state, const OwnLook& look,
                    const MorePictures& pictures, const std::string& line);
// The copying super art's animation at its row's char_ix + 2, played when
// the transformation controller is refused.
std::string copyRefused(const SpecialMove& m, const MoveRow& row, MorePictures* pictures);

}  // namespace disc
