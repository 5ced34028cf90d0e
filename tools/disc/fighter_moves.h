#pragma once
// The moves of the demo fighters: every attack row {state, animation,
// motion row} a character's set must serve. The sets are drawn from them
// and the game's generated attack tables are written from them.
#include <array>
#include <vector>

#include "UlmSDK/common/types.h"

namespace disc {

struct MoveRow {
    s16 r_no = 0, char_ix = 0, data_ix = 0;
};

constexpr int kFighters = 20;
// Normal attacks: standing, crouching, straight, forward and back jumps;
// six buttons (light, medium, heavy punch, then the kicks); three variants.
constexpr int kPostures = 5, kButtons = 6, kVariants = 3;
// Command-move groups: ground super arts and full-gauge moves, ground
// specials, air super arts, air specials; each from its base slot.
constexpr int kGroups = 4;
constexpr int kGroupBase[kGroups] = {20, 28, 38, 46};
constexpr int kGroupEnd[kGroups] = {28, 38, 46, 56};
// The ground and air throw attempts by lever (none, forward, back).
constexpr s16 kGroundThrow = 144, kAirThrow = 150;

struct FighterMoves {
    MoveRow normal[kPostures][kButtons][kVariants];
    // Four rows a slot (strengths 0-3) from the group's base to its last
    // used slot; zero rows for the slots between that the character lacks.
    std::vector<MoveRow> command[kGroups];
    MoveRow taunt, leap;
    std::array<MoveRow, 3> ground_throw, air_throw;
    bool throws_in_air = false;
};

// The ground special of slot kGrabSlot is a command grab for characters 11
// and 2: it starts a throw that moves (catching state 3 pushes off at its
// end, 7 runs the partner along), from the motion rows its rows name.
constexpr int kGrabSlot = 30;
// The catching state of character c's command grab, 0 for none.
int grabState(int character);

// Whether character c's command lists fill slot s (20-55).
bool usesSlot(int character, int slot);

// The moves of character c (0-19).
const FighterMoves& fighterMoves(int character);

}  // namespace disc
