#pragma once
// The characters' own moves that work on gauges, vitality, damage and the
// transformation, and character 9's projectile placement. The handlers are
// declared with the other own moves.
#include "UlmSDK/common/types.h"

struct WORK;

// Vitality added per frame by the resurrection, by frame type 20-28.
extern const s16 glap_table[5];
// 1 for a 3-bit button set with at least two buttons.
extern const u8 pl08_hcs_tbl[8];
// Extra animation frames per frame by the mashing score / 2.
extern const s16 lgix_table[8];
// Projectile kinds, three for parameter 0 (row 0), five otherwise.
extern const u8 kolmerast_stand_by[2][8];
// Placement rows: old_pos 0-2, scr_mv_x, scr_mv_y, direction.
extern const s16 kolmerast_pos_hosei[4][6];
extern const s16 kolmerast_pos_hosei2[8][6];

// The resurrection's increment for frame type `num` (20-28), else `ori_add`.
s16 get_life_add_point(s16 num, s16 ori_add);
