/*
 * A display work trails one owner and hands its boxes and position to the drawing queue each
 * frame. effect_00_init takes a pool slot and stamps it with the owner's serial; effect_00_move
 * then goes through set-up, running and release by routine_no[0]. While running it turns the debug
 * switches into box and colour bits, refreshes the owner's pointers, copies the boxes they name
 * and queues itself. The owner holds the display's slot index in return, and the display ends once
 * that link is broken from either side.
 */
#include "Source/Game/effects/box_display.h"

#include <cstring>

#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/resources/aboutspr.h"

namespace {

// The display keeps the owner's slot serial after its own layout, so it
// can tell when the owner's slot was freed or handed to another work.
struct WakuWork {
    // First, so that a WORK pointer to the slot can also be read as a WakuWork.
    EFF_WORK_JUDGE j;
    u32 master_serial;
};
static_assert(sizeof(WakuWork) <= kEffectWorkBytes);

WakuWork& waku(WORK* wk) { return *reinterpret_cast<WakuWork*>(wk); }

// With base 18, `all` set and switches 18 and 20 at 1 the first form gives 0x1000 | 0x200 =
// 0x1200; bits 8 to 11 then pick jdb[2], 0xBC00. With `second` the same switches give 0.
u16 switchBits(s16 base, s16 all, bool second) {
    auto on = [second](s16 n) { return second ? Debug_w[n] == 2 : Debug_w[n] > 0; };
    u16 r = 0;
    if (on(base)) r |= 0x1000;
    if (on(static_cast<s16>(base + 5))) r |= 0x2000;
    if (all)
        for (s16 k = 1; k <= 4; ++k)
            if (on(static_cast<s16>(base + k))) r = static_cast<u16>(r | (0x100 << (k - 1)));
    return r;
}

// A later effect_00_init on the same owner overwrites waku_work_index, so the older display ends
// here and one is left.
bool ownerLeft(WORK* wk) {
    WakuWork& w = waku(wk);
    const WORK* owner = w.j.my_master;
    return owner == nullptr || !effect_work_kept(owner, w.master_serial) || owner->waku_work_index != wk->myself;
}

// A null row gives an all-zero box, so no box of an earlier frame stays in jx.
void copyBox(s16 (&to)[4], const s16* from) {
    if (from) std::memcpy(to, from, sizeof to);
    else std::memset(to, 0, sizeof to);
}

}  // namespace

// 0x8000 with 0x00FF for bit 0, 0x3C00 for bit 1, 0x0300 for bit 2, 0x4000
// for bit 3.
const u16 jdb[16] = {0x8000, 0x80FF, 0xBC00, 0xBCFF, 0x8300, 0x83FF, 0xBF00, 0xBFFF,
                     0xC000, 0xC0FF, 0xFC00, 0xFCFF, 0xC300, 0xC3FF, 0xFF00, 0xFFFF};

u16 get_dip_modoki(s16 base, s16 all) { return switchBits(base, all, false); }
u16 get_dip_modoki2(s16 base, s16 all) { return switchBits(base, all, true); }

s32 effect_00_init(WORK* owner) {
    note_fighter_effect("00", owner);
    if (Debug_w[18] <= 0 && Debug_w[23] <= 0) return 0;
    EFF_WORK* e = pull_bound_effect(0, owner);
    if (!e) return -1;
    WakuWork& w = waku(&e->wu);
    w.j.wu.my_family = owner->my_family;
    w.master_serial = effect_serial_of(owner);
    owner->waku_work_index = e->wu.myself;
    return 0;
}

void renewal_table_address(WORK* display, const WORK* owner) {
    display->my_family = owner->my_family;
    display->rl_flag = owner->rl_flag;
    display->disp_flag = owner->disp_flag ? 1 : 0;
    display->h_bod = owner->h_bod;
    display->h_han = owner->h_han;
    display->h_cat = owner->h_cat;
    display->h_cau = owner->h_cau;
    display->h_att = owner->h_att;
    display->h_hos = owner->h_hos;
    display->position_x = xy_pos(owner->xyz[0]);
    display->position_y = xy_pos(owner->xyz[1]);
}

// Slots of jx: 0-3 body, 4-7 hand, 8 catch, 9 caught, 10-13 attack, 14 push. The display's own
// pointers are read, so renewal_table_address has to run first.
void renewal_table_data(WORK* display) {
    EFF_WORK_JUDGE& j = waku(display).j;
    for (s32 i = 0; i < 4; ++i) {
        copyBox(j.jx[i], display->h_bod ? (*display->h_bod)[i] : nullptr);
        copyBox(j.jx[4 + i], display->h_han ? (*display->h_han)[i] : nullptr);
        copyBox(j.jx[10 + i], display->h_att ? (*display->h_att)[i] : nullptr);
    }
    copyBox(j.jx[8], display->h_cat ? *display->h_cat : nullptr);
    copyBox(j.jx[9], display->h_cau ? *display->h_cau : nullptr);
    copyBox(j.jx[14], display->h_hos ? *display->h_hos : nullptr);
}

void effect_00_move(WORK* wk) {
    EFF_WORK_JUDGE& j = waku(wk).j;
    j.fade_cja = static_cast<s16>((j.fade_cja + 2) & 0xFF);
    switch (wk->routine_no[0]) {
        case 0:
            if (ownerLeft(wk)) {
                wk->routine_no[0] = 2;
                return;
            }
            // Type 0 gets no kind bits and no box copies: jdb[0] leaves it the position mark
            // alone.
            wk->type = j.master_work_id < 16 ? 1 : 0;
            renewal_table_address(wk, j.my_master);
            wk->position_z = wk->my_priority = 1;
            j.look_up_flag = j.curr_ja = 0;
            wk->routine_no[0] = 1;
            return;
        case 1: {
            if (wk->dead_f || ownerLeft(wk)) {
                wk->disp_flag = 0;
                wk->routine_no[0] = 2;
                return;
            }
            const u16 s = get_dip_modoki(18, wk->type), c = get_dip_modoki2(18, wk->type);
            // Cleared first: with its switch off the work lives on with nothing selected, and
            // shows again when the switch returns.
            j.ja_disp_bit = j.ja_color_bit = 0;
            const bool fighter = j.master_work_id == 1;
            if ((fighter && (s & 0x1000)) || (!fighter && (s & 0x2000))) {
                j.ja_disp_bit = jdb[(s >> 8) & 15];
                j.ja_color_bit = jdb[(c >> 8) & 15];
                j.curr_ja = static_cast<u8>(Debug_w[17]);
            }
            renewal_table_address(wk, j.my_master);
            if (wk->type == 1) renewal_table_data(wk);
            sort_push_request2(wk);
            return;
        }
        default: push_effect_work(wk); return;
    }
}
