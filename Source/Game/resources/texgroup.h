#pragma once
// Texture groups: every sprite pattern belongs to one archive file holding
// its cell lists and cells (and, for a fighter, the character-set header).
#include "UlmSDK/common/types.h"

struct TEXGRP_DATA {
    u16 num_of_1st;  // first sprite pattern of the group
    u16 apfn;        // archive file; 0xFFFF for an empty row
    s16 conv;
    s16 ix1st;  // 1 fighter's main group, 2 supplementary, 0 other
    u32 use;    // the file's length
    u32 to_tex;
    u32 to_chd;  // the character-set header's offset, 0 when none
};

struct TEXGRP_LDS {
    s8 ok;
    s8 type;
    s16 key;
    u32 texture_table;  // physical addresses inside the loaded file
    u32 trans_table;
};

constexpr u32 kTexGroups = 100;
constexpr u32 kSpritePatterns = 37664;
// The select-screen object file's group and its two language rows.
constexpr u16 kSelObjGroup = 23;
constexpr u16 kSelObjRowOther = 98;

extern const TEXGRP_DATA texgrpdat[kTexGroups];
extern const u8 obj_group_table[kSpritePatterns];
extern TEXGRP_LDS texgrplds[kTexGroups];
// Kinds of a fighter group's key: side 0, side 1, both.
extern const u8 lpt_seldat[3];
extern u8 omSelObjNowOnMemoryType;

struct LDREQ_WORK;

// The group a table row occupies in memory.
u16 texgrp_group_of_row(u16 row);
void Init_texgrplds_work();
// Installs a group read by the load queue; false (after a log line and a
// fatal stop) for a file the installer cannot accept.
void q_ldreq_texture_group_install(LDREQ_WORK* req);
// A request for a group already in memory; 1 when it completes at once.
s32 texgrp_request_loaded_group(LDREQ_WORK* req);
s32 load_any_texture_grpnum(u16 grp, u8 kokey);
s32 load_any_texture_patnum(u16 patnum, u8 kokey);
void purge_texture_group(u16 grp);
void purge_texture_group_of_this(u16 patnum);
void purge_player_texture(s16 id);
s16 reservMemKeySelObj();
void checkSelObjFileLoaded();
