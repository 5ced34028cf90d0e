#pragma once
// Character 11's normal attacks that put props on the screen: each calls
// effect-table entries on successive frames of its own (the placed
// objects, the companion, the suction, the particles, the rose, the
// sprite copy, the walking creature, the cast-off prop and the thrown
// pieces), in place of the plain normal of its button.
#include <map>
#include <string>

#include "tools/disc/fighter_moves.h"

namespace disc {

// For character 11 only: replaces the table-4 animations of its crouching
// medium punch, medium kick and light kick and of its jumping heavy kick.
void withPropMoves(int character, const FighterMoves& moves, std::map<int, std::string>* table4);

}  // namespace disc
