#pragma once
// Character-set slots: the tables of an object's animation data, one row
// per slot, and their installation into a work.
#include "Source/Game/anim/charset_check.h"
#include "UlmSDK/common/types.h"

struct WORK;

// 25 words; in memory each is the physical address of its table, 0 for
// none.
struct CHARSET_HEADER {
    u32 nmca, dmca, btca, caca, cuca, atca, saca, exca, cbca, yuca;
    u32 stxy, mvxy, sernd, ovct, ovix, rict, hiit, boda, hana, cata, caua, atta, hosa, atit, prot;
};
static_assert(sizeof(CHARSET_HEADER) == 25 * 4);
constexpr u32 kCharsetHeaderWords = 25;
constexpr u32 kCharsetSlots = 23;

struct CHARSET_COLOR {
    s16 my_cm, my_cc, my_pr, my_fm;
};

extern CHARSET_HEADER char_init_data[kCharsetSlots];
extern const CHARSET_COLOR char_init_data2[kCharsetSlots];
// Per slot the summary of its accepted set (accepted false: none, or
// refused) and whether the set was refused.
extern CharsetSummary charset_summary[kCharsetSlots];
extern bool charset_refused[kCharsetSlots];
// Character number -> row of char_init_data.
extern const s8 plid_data[20];
// Per character the physical address of its knock-back motion rows.
extern u32 parabora_own_table[20];

// Checks the set at `head` (its words offsets from `head`, `len` bytes to
// the set's end) and installs it into `slot`: row 18's fix-up, then the
// words made absolute (0 stays 0, no table). A refused set logs one line,
// marks the slot refused and clears its row; the result says which.
bool charset_install(u8* head, u32 len, u32 slot);

// Points the work at the tables and colour row of its `charset_id`; a slot
// without an accepted set gives it no tables and hides it.
void set_char_base_data(WORK* wk);
// Installs the built-in sets A and B into slots 11 and 17 and the
// built-in tables below (copied into the arena, checked: a refusal is a
// build fault and stops).
void copy_char_base_data();
// Set A's animation table (slot 11's table 0), which the projectile's
// sparks install themselves; the engine plays it by slot 11's summary in
// any of a work's tables.
extern u32* _ef13_char_table;
// The built-in sets as stored (generated with the disc tables).
extern const u8 builtin_a[];
extern const u32 builtin_a_size;
extern const u8 builtin_b[];
extern const u32 builtin_b_size;

// The built-in animation tables that objects install themselves
// (`char_table[0]`, some also `char_table[1]`): installed with the sets A
// and B, in the arena, each checked with its animation count (a refusal is
// a build fault and stops). The engine plays a table installed in any of a
// work's twelve tables through that table's own summary.
constexpr u32 kBuiltinTables = 47;
extern u32 *_sel_pl_char_table, *_bns_char_table, *_brz_char_table, *_slx_char_table;
extern u32 *_direct_03_char_table, *_eff09_char_table, *_end_char_table, *_eng_char_table;
extern u32 *_etc2_char_table, *_etc3_char_table, *_etc_char_table, *_frc_char_table;
extern u32 *_grm_char_table, *_hkg_char_table, *_j10_char_table, *_jp3_char_table;
extern u32 *_op_char_table, *_rca_char_table, *_usa_char_table, *_effD4_char_table;
extern u32 *_ef01_char_table, *_plef_char_table, *_ag_00_char_table, *_ag_01_char_table;
extern u32 *_ag_02_char_table, *_ag_03_char_table, *_ag_04_char_table, *_ag_05_char_table;
extern u32 *_ag_06_char_table, *_ag_07_char_table, *_ag_face_panel_table;
// The stage props' animation sets, named by the lowest background that
// uses each (`char_add` gives every background's).
extern u32 *_bg00_char_table, *_bg01_char_table, *_bg02_char_table, *_bg03_char_table;
extern u32 *_bg04_char_table, *_bg05_char_table, *_bg06_char_table, *_bg07_char_table;
extern u32 *_bg08_char_table, *_bg09_char_table, *_bg13_char_table, *_bg14_char_table;
extern u32 *_bg15_char_table, *_bg16_char_table, *_bg19_char_table, *_bg20_char_table;
// The eight tables of `_ag_00_char_table` to `_ag_07_char_table` in order.
extern u32* ag_char_table[8];
// The summary of `table` when it is the first byte of a built-in table
// (its animations as table 0), else null.
const CharsetSummary* builtin_table_summary(const u32* table);
// The tables as stored (generated with the disc tables): a set whose only
// header word is table 0, the count it must hold and the name it fills.
struct BuiltinTableData {
    const char* name;
    u32 animations;
    const u8* bytes;
    u32 size;
    u32** table;
};
extern const BuiltinTableData builtin_table_data[kBuiltinTables];

// A fighter's full vitality.
extern s16 Max_vitality;
