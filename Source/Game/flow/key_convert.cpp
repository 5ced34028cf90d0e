/*
 * Turns the two pads' raw state into the 16-bit button words the game reads. Each keyConvert call
 * sets the repeat rules, copies a pad into io_w, optionally folds the sticks into the directions,
 * then maps bits through ioconv_table.
 */
#include "Source/Game/flow/key_convert.h"

#include <initializer_list>

#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/flow/task.h"
#include "Source/Game/frontend/menu.h"
#include "UlmSDK/common/mlPAD.h"

IO_W io_w;
u8 Interface_Type[2];

// Rows 0 to 3 are directions and 4 to 11 the buttons that may repeat. A zero game value adds
// nothing to the word; pad bit 0x100, for example, becomes game bit 0x10.
const IOCONV ioconv_table[24] = {
    {0x1, 0x1},       {0x2, 0x2},        {0x4, 0x4},        {0x8, 0x8},        {0x100, 0x10},     {0x200, 0x20},
    {0x400, 0x40},    {0x800, 0x80},     {0x10, 0x100},     {0x20, 0x200},     {0x40, 0x400},     {0x80, 0x800},
    {0, 0x1000},      {0, 0x2000},       {0x8000, 0x4000},  {0x4000, 0x8000},  {0, 0x10000},      {0, 0x20000},
    {0, 0x40000},     {0, 0x80000},      {0, 0x100000},     {0, 0x200000},     {0, 0x400000},     {0, 0x800000},
};

namespace {

void copyPad(IO_PAD& d, const flPad& s) {
    d.state = s.state;
    d.anstate = s.anstate;
    d.kind = s.kind;
    d.sw = s.sw;
    d.sw_old = s.sw_old;
    d.sw_new = s.sw_new;
    d.sw_off = s.sw_off;
    d.sw_chg = s.sw_chg;
    d.sw_repeat = s.sw_repeat;
    for (int i = 0; i < 2; ++i) d.stick[i] = {s.stick[i].x, s.stick[i].y, s.stick[i].pow, s.stick[i].ang, s.stick[i].rad};
}

// Both sticks act as the direction pad while the pad itself is idle.
void mergeSticks(IO_PAD& d, const flPad& raw) {
    // All six words get the same fold, so edges and repeats agree with the held state: 0x20000
    // shifted by 16 gives direction bit 2.
    u32* words[6] = {&d.sw, &d.sw_old, &d.sw_new, &d.sw_off, &d.sw_chg, &d.sw_repeat};
    for (int shift : {16, 20}) {
        // Tests the raw pad, not the merged copy, so the first stick's fold does not shut out the
        // second.
        if (raw.sw & 0xF) continue;
        for (u32* w : words) *w |= (*w >> shift) & 0xF;
    }
}

}  // namespace

void keyConvert() {
    u8 repeat_on = save_w[Present_Mode].extra_option.contents[0][4] != 0 && mpp_w.inGame && Game_pause == 0;
    // In a menu the buttons never repeat, except in the wait step of a
    // training fight.
    if (task[kMenuSlot].condition == TASK_RUNNING && task[kMenuSlot].r_no[0] != kMenuTrainingWait) repeat_on = 0;
    for (int i = 0; i < 2; ++i) {
        flPad* raw = &flpad_adr[0][i];
        flPADSetRepeatSw(raw, 0xFF000F, 15, 3);
        if (repeat_on) {
            flPADSetRepeatSw(raw, 0x3FF0, 2, 1);
        } else {
            flPADSetRepeatSw(raw, 0x3FF0, 10, 2);
        }
        IO_PAD& d = io_w.data[i];
        // Copied after the repeat calls, so sw_repeat reflects whatever they left in the pad.
        copyPad(d, *raw);
        if (mpp_w.useAnalogStickData) mergeSticks(d, *raw);
        Interface_Type[i] = (d.kind == 0 || d.kind == 0x8000) ? 0 : 2;
        u16 word = 0;
        for (int r = 0; r < 16; ++r) {
            if (r >= 4 && r < 12) continue;
            if (d.sw & ioconv_table[r].pad) word |= static_cast<u16>(ioconv_table[r].game);
        }
        // Only these eight rows can take the repeat word; directions come from sw.
        u32 attacks = repeat_on ? d.sw_repeat : d.sw;
        for (int r = 4; r < 12; ++r)
            if (attacks & ioconv_table[r].pad) word |= static_cast<u16>(ioconv_table[r].game);
        io_w.sw[i] = word;
    }
    p1sw_buff = io_w.sw[0];
    p2sw_buff = io_w.sw[1];
}
