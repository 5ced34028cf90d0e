#pragma once
// The car game's character set (built-in set B, slot 17, `_bonus_char_table`):
// its animation table and the car's rows of set A's box tables, which set B
// shares; the pictures of the car, its parts, base, fragments and particles
// (group 33 from 32075, the car stage's); and the game's `car_parts`.
#include <map>
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"
#include "tools/disc/texgroup_file.h"

namespace disc {

constexpr u32 kCarAnimations = 145, kCarFourWord = 67;
// Sprites the game names: the second phase's car by stage, a part by kind
// and level, and part 3 over the car.
constexpr u32 kCarStagePattern = 32170, kCarPartPattern = 32200, kCarFrontOver = 32282;
// Our own, below the named ones: base, tumbling car, fragments, particles,
// the jump signal.
constexpr u32 kCarOwnPattern = 32080;
// Set A's box-set and body rows of part kind k (1-7): kCarPartRow + k - 1;
// the second phase's car: kCarBodyRow.
constexpr u32 kCarPartRow = 64, kCarBodyRow = 71;

// Set B's description (absolute pattern numbers); its tables are set A's.
const std::string& bonusCarSetText();
// The car's rows of set A's tables, by table name ("hiit", "boda",
// "hosa"), to follow set A's own.
std::string carBoxRows(const std::string& table);
// The C++ source of the game's car_parts.
std::string carTablesSource();
const std::map<u32, std::vector<TrsChip>>& carPictures();

}  // namespace disc
