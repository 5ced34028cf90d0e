#pragma once
// After-images: each fighter's manager (E5) plays the set a script asks
// for, as trailing copies (E7) or as copies that replay the fighter's
// frame history a few frames late (E8); copies of some sets attack.
#include "UlmSDK/common/types.h"

struct WORK;

// Rows {whom, record} of the script's parameter: whom 0 the fighter, 1 its
// opponent, 2 both.
constexpr s16 kIllusionSetups = 13;
extern const s16 illusion_setup_table[kIllusionSetups][2];

// One set: flags, colour row, interval, count, life, end tests, rank, a
// spare, transformed colours, bright type.
enum AfterImageField : u8 {
    kAiFlags,
    kAiColourRow,
    kAiInterval,
    kAiCount,
    kAiLife,
    kAiEndTests,
    kAiRank,
    kAiSpare,
    kAiOtherSide,
    kAiBrightType,
    kAiFields
};
constexpr s16 kAfterImageRecords = 39;
extern const u16 after_image_data[kAfterImageRecords][kAiFields];

// Per colour row the palette {first player, second player}.
constexpr s16 kAfterImageColours = 34;
extern const s16 after_image_color[kAfterImageColours][2];

// Sprite requests the copies made, for tests.
extern u32 after_image_draw_requests;

// The manager of a fighter, stored in its illusion_work.
s32 effect_E5_init(WORK* fighter);
void effect_E5_move(WORK* wk);
// The script's entries: row n of illusion_setup_table asks for a set; n 0
// stops the fighter's, 1 the opponent's, anything else both. 0 always.
s32 setup_after_images(WORK* wk, s16 n);
s32 erase_after_images(WORK* wk, s16 n);
// One copy of the manager's set: trailing, or `delay` frames late (0-47).
s32 effect_E7_init(WORK* manager, WORK* fighter);
s32 effect_E8_init(WORK* manager, WORK* fighter, s16 delay);
void effect_E7_move(WORK* wk);
void effect_E8_move(WORK* wk);

// The steps, shared with the copies' moves.
void setup_illusion_data(WORK* manager, WORK* fighter);
// 1 when the fighter's request may replace the running set.
s32 check_new_after_image(WORK* manager, WORK* fighter);
void effe7_get_zanzou_data(WORK* wk, WORK* fighter);
void effe8_zanzou_process(WORK* wk, WORK* fighter);
void effE8_trans(WORK* wk, WORK* fighter);
void get_attdata_of_illusion(WORK* wk);
void effect_e7_e8_init_union(WORK* wk, WORK* manager, WORK* fighter);
