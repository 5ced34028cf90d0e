#pragma once
// The ball game's scripts: the thrower's jumps, each throwing one to four
// balls. Every script throws 20 balls, waits 90 frames and ends.
#include "UlmSDK/common/types.h"

struct BBBS_RECORD {
    s16 timer;  // frames before the jump; -1 ends the script
    s16 jmplv;  // jump height class, a row of bbbs_jump_level
    s16 kosuu;  // balls of this jump, 0 for none
    // Per ball: delay after the previous ball, flight frames of the
    // throw, its upward speed (pixels a frame), its aim's offset.
    s16 bbdat[4][4];
};

extern const BBBS_RECORD bbbs_level_00[], bbbs_level_01[], bbbs_level_02[], bbbs_level_03[], bbbs_level_04[],
    bbbs_level_05[], bbbs_level_06[], bbbs_level_07[], bbbs_level_08[], bbbs_level_09[];
// Row 0 levels 00-04, row 1 levels 05-09.
extern const BBBS_RECORD* const bbbs_table[2][5];
// Records of each script, its end record included.
extern const s16 bbbs_length[2][5];
// The thrower's jump: {y speed, y acceleration} (16.16) by class.
extern const s32 bbbs_jump_level[4][2];

// Record `tix` of the script of row `type`, level `level`. Out of range
// values read row 1, level 0 and a record past the end the end record.
const BBBS_RECORD& bbbs_record(u8 type, s16 level, s16 tix);
