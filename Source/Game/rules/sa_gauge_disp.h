#pragma once
// The super-art gauges at the foot of the fight screen: per side a bar that
// fills dot by dot, the stock digits, a frame with its end piece, the art's
// number, the max mark and the timed-art mark, kept in step with the
// fighter's super-art record and written into the head-up cell map. Short
// sequences show a stock gained, an EX move paid and a super art started.
#include "UlmSDK/common/types.h"

struct SPG_DAT {
    const u16* spgtbl_ptr;   // source column of a cell by its dots
    const u16* spgptbl_ptr;  // screen columns of the side's bar cells
    s16 current_spg;         // fill shown, in dots
    s16 old_spg;             // fill last drawn while a timed art runs
    s16 spgcol_number;       // attribute of the bar cells
    s16 spg_level;           // stock shown
    s16 spg_maxlevel;
    s16 spg_len;     // cells
    s16 spg_dotlen;  // dots
    s16 flag;        // the sequence step runs every frame
    s16 flag2;       // a sequence runs; no new one starts
    s16 level_flag;
    s16 timer;
    s16 timer2;   // frames left of the blink phase
    s8 kind;      // blink phase: colour 0, 1 or 2
    s8 max;       // the max sequence runs
    s8 max_old;   // the max mark shows
    s8 max_rno;   // step of the max sequence and of a normal gauge's
    s8 time;      // the side's art is a timed one
    s8 time_rno;  // step of a timed gauge's sequence
    s16 gauge_flash_time;
    s16 gauge_flash_col;
    u16 mchar;     // max mark width in cells
    u16 mass_len;  // bar cells on each side of the mark
    s8 sa_flag;
    s8 ex_flag;
    s8 no_chgcol;
    s8 time_no_clear;  // a timed art started after the round was decided
    s8 sa_mukou;       // the use came after the decision: not shown
};

extern SPG_DAT spg_dat[2];
extern s8 sast_now[2];
extern s8 time_operate[2];
extern s8 time_flag[2];
extern s8 max2[2];
extern s8 max_rno2[2];
extern s8 time_clear[2];
extern s16 col;
extern s8 time_timer;
extern s8 time_num;
extern s8 Old_Stop_SG;
extern s8 Exec_Wipe_F;
extern s16 spg_work, spg_number, spg_offset;

extern const u16 spgauge_tbl[9];
extern const u16 spg1p_npos_tbl[16];
extern const u16 spg2p_npos_tbl[16];
extern const u16* const spgauge_puttbl[2];
extern const u16* const spgauge_postbl[2];
extern const u16 sa_time_data_tbl[6][2];
extern const u16 sa_color_data2_tbl[3][2];
extern const u16 sagauge_colchg_tbl[4][2];

// Both sides from their records, empty; or filled and full.
void spgauge_cont_init();
void spgauge_cont_demo_init();
// One side alone, empty or full.
void tr_spgauge_cont_init(s8 pl);
void tr_spgauge_cont_init2(s8 pl);
// The frame step, before the cell map is drawn.
void spgauge_cont_main();
// Drops a max sequence and the max state once a stock is spent.
void sag_bug_fix(s16 id);
