#pragma once
// The special moves of the demo fighters: the handler the game runs for
// each command slot, the rows fitted to it, and the table-5 animation that
// carries the signals the handler reads.
#include <array>
#include <map>
#include <string>

#include "tools/disc/demo_frames.h"
#include "tools/disc/fighter_moves.h"

namespace disc {

// Motion rows a set gains: row number to {x speed, x acceleration, x mode,
// y speed, y acceleration, y mode}.
using MotionRows = std::map<int, std::array<s16, 6>>;

struct SpecialMove {
    int character, slot, strength;
};

// The state (16-33) the command table starts for the slot at the strength,
// 0 for a slot the character has not.
int commandState(int character, int slot, int strength);
// The handler the game runs for character c's state (16-33), by its name
// without the "Att_" prefix ("ZEMPAGAN"); null outside 16-33.
const char* specialHandler(int character, int state);

// The attack kind of a command move's animation header: super arts 32 (40
// for slots 24-27), air specials 24, ground specials 8; two more per strength.
int commandKind(const SpecialMove& m);

// The effect-table entry (and its parameter) a plain command move's
// strike calls, entry 0 for none: character 11's slot 29 throws projectile
// row 12 (entry 2), character 9's super art of slot 20 summons three rocks
// (entry 15, 0; its two-button version's own move summons five).
struct StrikeEffect {
    int entry, param;
};
StrikeEffect strikeEffect(const SpecialMove& m);

// Whether a special move's first frame starts the EX sign (entry 49, row
// 0): character 11's two-button versions.
bool startsExSign(const SpecialMove& m);

// Fits r_no and data_ix of a command row to its handler, taking fresh
// motion rows from *next_row on.
void fitSpecialRow(const SpecialMove& m, MoveRow* row, int* next_row);
// The row's table-5 animation, empty where the plain command move serves;
// it adds the pictures and motion rows it shows or names.
std::string specialAnimation(const SpecialMove& m, const MoveRow& row, MorePictures* pictures, MotionRows* motion);

// The two halves of those, by handler: the shared behaviours
// (special_shared.cpp) and the characters' own handlers (special_own.cpp).
// Each answers false / empty for a handler it does not build.
bool fitSharedRow(const char* handler, const SpecialMove& m, MoveRow* row, int* next_row);
std::string sharedAnimation(const char* handler, const SpecialMove& m, const MoveRow& row, MorePictures* pictures,
                            MotionRows* motion);
bool fitOwnRow(const char* handler, const SpecialMove& m, MoveRow* row, int* next_row);
std::string ownAnimation(const char* handler, const SpecialMove& m, const MoveRow& row, MorePictures* pictures,
                         MotionRows* motion);

}  // namespace disc
