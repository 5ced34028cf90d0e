#pragma once
// The projectile character set (built-in set A, slot 11) and the 243
// projectile rows, written from one description so that the rows' animation
// and motion numbers always name what the set holds; with the pictures of
// the patterns its frames show (group 26, the resident group).
#include <array>
#include <map>
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"
#include "tools/disc/texgroup_file.h"

namespace disc {

constexpr u32 kProjectileAnimations = 226;
constexpr u32 kProjectileFourWord = 104;
constexpr u32 kProjectileRows = 243;
constexpr u32 kProjectileMotionRows = 154;
// The patterns of the set's pictures: the top of group 26 (29344-30639),
// clear of the placeholders' 29344-29838, which the background-4 props'
// 29344-29375 share.
constexpr u32 kProjectileFirstPattern = 30620, kProjectilePatterns = 20;

// One row as the game stores it (the game's TAMA_DATA, field by field).
struct ProjectileRow {
    s16 my_wkid;
    u8 waza_num, vs_refrect;
    u16 koa;
    u8 kind_of_tama, kage_index, chix, ernm, erht, erdf, erex, col_1p, col_2p, data00, data01, disp_type;
    s16 def_power, life_time, hos_x, hos_y;
    u8 kz_blocking, free;
};

const std::vector<ProjectileRow>& projectileRows();
// The motion rows {x speed, x acceleration, x mode, y speed, y
// acceleration, y mode}.
const std::vector<std::array<s16, 6>>& projectileMotion();
// Set A's description for the set builder (absolute pattern numbers).
const std::string& projectileSetText();
// The C++ source of the game's tama_data.
std::string projectileTablesSource();
// The chip list of every pattern the set's frames show, by pattern number.
const std::map<u32, std::vector<TrsChip>>& projectilePictures();

}  // namespace disc
