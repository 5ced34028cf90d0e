#pragma once
// The animation engine: plays a work's script from its character set, one
// frame per logic frame, decoding each frame record into the work.
#include "Source/Game/anim/work.h"
#include "UlmSDK/common/types.h"

// The attack serial counter, 1..32767 once counting (kept for the whole run).
extern u16 att_req;

extern const s16 jphos_table[16];
extern const s16 kezuri_pow_table[5];
extern const u16 acatkoa_table[65];
extern const s16 dir16_rl_conv[16];
// The attack's 16-step direction as the attacker faces: mirrored when it
// faces right.
s16 cal_attdir(const WORK* wk);
s16 cal_attdir_flip(s16 d);
extern const u16 chain_normal_ground_table[8];
extern const u16 chain_normal_air_table[8];
extern const u16 chain_hidou_nm_ground_table[8];
extern const u16 chain_hidou_nm_air_table[8];
extern const u8 plpat_rno_filter[16];

// Command records run per engine call (across the starts made inside it)
// before a script that reaches no frame is ended.
constexpr u32 kCommandBudget = 4096;

void set_char_move_init(WORK* wk, s16 koc, s16 index);
void set_char_move_init2(WORK* wk, s16 koc, s16 index, s16 ip, s16 scf);
void exset_char_move_init(WORK* wk, s16 koc, s16 index);
void char_move(WORK* wk);
void char_move_z(WORK* wk);
void char_move_index(WORK* wk, s16 ix);
void char_move_wca(WORK* wk);
void char_move_wca_init(WORK* wk);
void char_move_cmja(WORK* wk);
void char_move_cmj4(WORK* wk);
void char_move_cmms(WORK* wk);
void char_move_cmhs(WORK* wk);
void char_move_cmms2(WORK* wk);
s32 char_move_cmms3(WORK* wk);
void get_char_data_zanzou(WORK* wk);
void setup_comm_back(WORK* wk);
void setup_comm_retmj(WORK* wk);
void setup_comm_abbak(WORK* wk);
void set_jugde_area(WORK* wk);
void set_new_attnum(WORK* wk);
// The code passed with a frame's sound (transformed fighters add 0x600).
s32 check_xcopy_filter_se_req(WORK* wk);

// Takes branch target `t` of a command: special action, relative or
// absolute step; the result is the loop's (0 stop, else go on).
s32 decord_if_jump(WORK* wk, const CHCMD* cmd, s16 t);

// Records of animation `ix` of table `koc` in the work's accepted set; 0
// when the set has no such animation.
u32 anim_records(const WORK* wk, s16 koc, s16 ix);
// Records of the work's current animation, 0 when they are not `cgd_type`
// words long (the box glide's look-ahead reads no further).
u32 current_anim_records(const WORK* wk);
// The box-set row a 4- or 6-word frame record names (bits 13..21 of its
// word at byte 8).
u16 record_box_set(const u8* record);
// Whether row `ix` of the table of header word `word` lies whole in the
// work's set; always true for a work without a summary.
bool charset_row_ok(const WORK* wk, u32 word, u32 ix);
// Re-reads the header of the work's current animation.
void read_anim_header(WORK* wk);
// Ends the work's animation after a data error: logs the place, shows no
// sprite and no boxes, and signals the end (frame type 0xFF) until the
// next good start.
void stop_char_move(WORK* wk, const char* why);
