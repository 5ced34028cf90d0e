#pragma once
// The combo window: combos and one-off bonuses (first hit, reversal, parry,
// super-art finish) become windows that slide in on the scorer's half of the
// head-up display and pay their points into the score. Every per-side record
// is keyed by the side that takes the hits; its points go to the other side.
#include "UlmSDK/common/types.h"

// One queued window.
struct COMBO_STOCK {
    s16 x_pos_num;
    s8 routine_num;  // 0 new, 1 sliding in, 2 holding
    u8 hit_hi;       // tens and units of the hit count
    u8 hit_low;
    s8 kind;         // 0..6
    u32 pts;
    s8 pts_digit[4];  // pts / 100 by decimal digit, lowest first
    s8 pts_flag;      // 1: a points line that pays when in place
    s8 first_digit;   // highest non-zero digit, -1 for none
    u8 move[2];       // message slide length; points-line length + 1
    u8 x_posnum[2];   // slide steps done by the message and the points line
    s16 timer[2];     // delay of the points line; hold
};

// Windows a side's ring holds.
inline constexpr s8 kComboStockMax = 5;

extern s8 cmb_stock[2];
extern u8 cst_write[2];
extern u8 cst_read[2];
extern COMBO_STOCK cmst_buff[2][kComboStockMax];
extern u8 end_flag[2];  // bit 0 the message is in, bit 1 the points line
extern s16 score_calc[2][12];
extern s8 bonus_pts[2];
extern s8 rever_attack[2];
extern s8 sarts_finish_flag[2];
// 0 no hit yet this fight; 1 + the side that took the first hit while that
// first combo goes on; 3 done.
extern s8 first_attack;
extern s16 hit_num;
extern u8 sa_kind;  // 2 or 3: the super-art class of a finish
extern s8 last_hit_time;

// What a side's window put on the screen this frame: message steps, points
// cells and the points line's step (0 when not drawn); the drawing itself
// leaves no record.
struct ComboWindowDrawn {
    u8 message;
    u8 pts_cells;
    u8 pts_step;
};
extern ComboWindowDrawn combo_drawn[2];
// Requests of the training readout's new-maximum sound; the sound calls
// leave no record of their own.
extern u32 combo_best_sound_requests;

// Clears both sides' combo records, queues and the fight's bonus state.
void combo_cont_init();
// Once per head-up display step.
void combo_cont_main();
// Detection for the side taking hits.
void combo_control(s16 PL);
// Queues a window of kind KIND for side PL (its points go to 1 - PL).
void combo_window_push(s16 PL, s16 KIND);
// Slides, holds and draws side PL's current window.
void combo_window_trans(s16 PL);
// The combo score of side PL's current combo.
u32 SCORE_CALCULATION(s16 PL);
// Adds PTS to side PL's current-game and play-type scores.
void SCORE_PLUS(s16 PL, u32 PTS);
// The training readout's maximum combo, taken by side PL.
void training_disp_data_set(s16 PL, s16 hnum);
