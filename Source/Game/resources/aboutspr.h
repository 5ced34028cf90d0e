#pragma once
// Draw requests of object works: visibility, colour code, dispatch to the
// transfer of the object's texture-cache slot, floor shadows, multi-part
// objects and indicator boxes; the resident load at boot.
#include "Source/Game/anim/work.h"
#include "UlmSDK/common/types.h"

// Results of every draw request.
constexpr s32 kSprNoSlot = 0;
constexpr s32 kSprNotDrawn = 1;
constexpr s32 kSprSubmitted = 2;

// The shadow sprites: 29 sizes from this pattern on, through slot 17.
constexpr u16 kKagePattern = 29448;
constexpr s16 kKageMaxSize = 28;
constexpr s16 kKageSlot = 17;

// Dummy works, overwritten field by field at every use.
extern WORK dmwk_kage;
extern WORK dmwk_moji;

extern const s8 gkw_table[64];
extern const u32 box_color_attr[4][2];
extern const u16 effk8k9_pattern[18];
// The box display's colours 0xRRGGBB by set (0 first, 1 second) and kind:
// body, hand, catch, caught, attack, push, position mark.
constexpr s32 kWakuKinds = 7;
extern const u32 waku_box_colour[2][kWakuKinds];

s32 sort_push_request(WORK* wk);
// The box display's boxes and mark (an EFF_WORK_JUDGE) while it is shown:
// each outlined in its kind's colour over a fill that pulses with fade_cja.
s32 sort_push_request2(WORK* wk);
s32 sort_push_request3(WORK* wk);
s32 sort_push_request4(WORK* wk);
s32 sort_push_request8(WORK* wk);
s32 sort_push_requestA(WORK* wk);
s32 sort_push_requestB(WORK* wk);
// 1 when the slot's transfer was called, 0 when nothing could be drawn.
s32 Mtrans_use_trans_mode(WORK* wk, s16 bsy);
s16 exchange_current_colcd(WORK* wk);
void shadow_setup(WORK* wk, s16 bsy);
void shadow_drawing(WORK* wk, s16 bsy);
s16 get_kage_width(s16 h);
s32 set_conn_sprite(WORK* wk, s16 bsy);
void Init_load_on_memory_data();
void setup_dma_group(u16 cg);
void reset_dma_group(u16 cg);
s32 setup_TORV_Opening_Ceremony();
// Puts the cells of the boss's extra super-art effect into cache slot 6;
// -1 when no effect work is free.
s32 setup_TORV_exsa_obj();
void setup_bonus_car_parts();
void all_cgps_put_back();
