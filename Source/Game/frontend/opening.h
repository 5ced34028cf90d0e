#pragma once
// The opening movie: 16 scenes, one a bar of music 52, paced by a beat
// timeline of the music; each scene waits for given beats to change its
// background step and to spawn its scene objects. Its three background
// layers of 4 x 4 picture blocks are in op_bg.h.
#include <cstddef>

#include "UlmSDK/common/types.h"

// One 256 x 256 block of a layer's map.
struct OPBG_BLOCK {
    u32 g_no;   // texture number (601 + picture), 0 for none
    s32 trans;  // blend value
    u16 hv;     // flip bits: 1 horizontal, 2 vertical
    s16 ok;     // 1 once the block has received a new picture
    u32 col;    // 0xAARRGGBB
};

struct OP_BG_LAYER {
    s8 r_no_0, r_no_1;  // the routine's state, 0 on a step's first frame
    s8 dir, ctr;
    s16 bg_no;    // the layer number
    u16 blk_no;   // the last picture assigned
    s32 prio;     // draw priority
    OPBG_BLOCK map[4][4];  // [column][row]
};

// opbg_trans reads a layer as words: word 2 the priority, block (k, m) at
// word 3 + 16 k + 4 m, its flip bits the low half of the block's word 2.
static_assert(sizeof(OPBG_BLOCK) == 16);
static_assert(offsetof(OPBG_BLOCK, trans) == 4 && offsetof(OPBG_BLOCK, hv) == 8 && offsetof(OPBG_BLOCK, col) == 12);
static_assert(offsetof(OP_BG_LAYER, prio) == 8 && offsetof(OP_BG_LAYER, map) == 12);
static_assert(offsetof(OP_BG_LAYER, map[1][2]) == 4 * (3 + 16 * 1 + 4 * 2));

struct OP_WORK {
    s8 r_no_0;  // 0 set-up, 1 running; after the movie the title's zoom-in
    s8 r_no_1;  // the scene (during set-up the set-up step)
    s8 r_no_2;  // the sub-step within the scene
    s8 old_rno;
    s16 index;  // the background step shown; 32767 once the movie has ended
    s16 mv_ctr;     // frame counter of scenes 8, 12 and 16
    s16 free_work;  // the set-up's countdown
    s16 dummy;
    OP_BG_LAYER bgw[3];
};

extern OP_WORK op_w;

// The movie's frame counter, the next timeline entry, the cue seen in the
// previous frame, and 1 once the movie has ended.
extern s16 op_plmove_timer;
extern s16 music_scene;
extern s16 op_sound_status;
extern s16 op_end_flag;
// Shared with the scene objects: 1 lets an effect-48 scene's objects move
// on; they set op_scrn_end to 1 when their sequence is over.
extern s16 op_obj_disp;
extern s8 op_scrn_end;

// The beat timeline: entry k is reached once op_plmove_timer is at least
// sound_time_tbl[k], and gSeqStatus then takes sound_trg_tbl[k]; 256
// entries (16 bars of 16 beats: cue 100 + b on bar b's first beat, else
// the beat 2..16) and a -1 terminator. Generated with the demo disc's
// music.
constexpr s32 kTimelineEntries = 257;
extern const s16 sound_time_tbl[kTimelineEntries];
extern const s16 sound_trg_tbl[kTimelineEntries];
// The cue that ends scene n is entry n.
extern const s16 op_change_sound_tbl[18];

void OPBG_Init();
// One frame of the movie and its drawing; op_end_flag.
s32 OPBG_Move();
s32 oh_opening_demo();
void opening_init();
void sound_trg_init();
// At most one timeline entry a frame.
void sound_trg_move();
s32 opening_move();
// Clears the layer records' states, so the next background step starts
// its layers afresh.
void op_work_clear();
