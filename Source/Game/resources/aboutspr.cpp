/*
 * Turns object work records into draw requests. The sort_push_request family decides whether an
 * object shows, settles its colour code and hands it to Mtrans_use_trans_mode, which picks the
 * transfer routine from the mode of the object's texture slot. Boxes need no slot: they set the
 * object's matrix and go straight to draw_box. Two shared scratch records stand in for shadows and
 * for the parts of connected sprites, and Init_load_on_memory_data must fill their fixed fields
 * before either is drawn.
 */
#include "Source/Game/resources/aboutspr.h"

#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/resources/UlmUtil.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/resources/texgroup.h"
#include "UlmSDK/ps2/flps2file.h"

WORK dmwk_kage;
WORK dmwk_moji;

const s8 gkw_table[64] = {0,  1,  2,  3,  4,  4,  5,  5,  5,  6,  6,  6,  7,  7,  7,  7,  8,  8,  8,  8,  9,  9,
                          9,  9,  10, 10, 10, 10, 10, 11, 11, 11, 11, 11, 11, 12, 12, 12, 12, 12, 12, 12, 13, 13,
                          13, 13, 13, 13, 13, 14, 14, 14, 14, 14, 14, 14, 15, 15, 15, 15, 15, 15, 15, 15};

const u32 box_color_attr[4][2] = {{0xFF000000, 0x60}, {0x90000000, 0x60}, {0x00555555, 0x60}, {0x00FFFFFF, 0x60}};

// The row is chosen by the box's bit in ja_color_bit. The last column belongs to the centre mark,
// not to a box.
const u32 waku_box_colour[2][kWakuKinds] = {
    {0x3060F8, 0x30C0F8, 0xF8F830, 0xF89030, 0xF83030, 0x30F830, 0xF8F8F8},
    {0x9030F8, 0xF860C0, 0xC0C0C0, 0x906030, 0xF830F8, 0x90F8C0, 0xF8C000},
};

const u16 effk8k9_pattern[18] = {36896, 36897, 36898, 36899, 36900, 36901, 36902, 36903, 36905,
                                 36906, 36907, 36908, 36909, 36910, 36912, 36914, 36916, 36918};

namespace {

// With disp_flag 2 the object shows on every other count of Game_timer. The parity of blink_timing
// picks which, so two objects of opposite parity alternate.
bool blinkedOff(const WORK* wk) { return wk->disp_flag == 2 && ((wk->blink_timing + Game_timer) & 1); }

// The cast holds only for effect records, so callers look at work_id before coming here.
const WORK* masterOf(const WORK* wk) { return reinterpret_cast<const EFF_WORK*>(wk)->my_master; }

// An owner-bound effect that shares its owner's colours.
bool sharesMasterColour(const WORK* wk) {
    const WORK* m = masterOf(wk);
    return m != nullptr && wk->my_col_code == m->my_col_code;
}

// extra_col is applied last and wins over extra_col_2; 0 means no override. An override replaces
// the whole code, including a bit 3 set earlier for mirroring.
void applyExtraColours(WORK* wk) {
    if (wk->extra_col_2 != 0) wk->current_colcd = wk->extra_col_2;
    if (wk->extra_col != 0) wk->current_colcd = wk->extra_col;
}

s32 boxRequest(WORK* wk, s16 bsy) {
    if (No_Trans) return kSprSubmitted;
    if (wk->disp_flag == 0) return kSprNotDrawn;
    const s32 code = wk->my_col_code & 0x1FF;
    // Only four box colours exist.
    if (code >= 4) return kSprNotDrawn;
    u32 col = box_color_attr[code][0];
    const u32 attr = box_color_attr[code][1];
    // A non-zero clear level replaces the alpha from the table.
    if (wk->my_clear_level != 0) col = (col & 0x00FFFFFF) | (static_cast<u32>(wk->my_clear_level & 0xFF) << 24);
    if (wk->disp_flag == 2) {
        const u32 t = Interrupt_Timer;
        // A triangle wave added to the clear level. With blink_timing 0, t = 10 gives 10 and t =
        // 70 gives 64 - 6 = 58. The period is 128, 256 or 64 counts for timings 0, 1 and 2; other
        // timings leave wave at -1 and the alpha steady.
        s32 wave = -1;
        switch (wk->blink_timing) {
            case 0: wave = (t & 64) ? 64 - (t & 63) : (t & 63); break;
            case 1: wave = (t & 128) ? 128 - (t & 127) : (t & 127); break;
            case 2: wave = (t & 32) ? 32 - (t & 31) : (t & 31); break;
            default: break;
        }
        if (wave >= 0) col = (col & 0x00FFFFFF) | (static_cast<u32>((wk->my_clear_level + wave) & 0xFF) << 24);
    }
    mlt_obj_matrix(wk, bsy);
    // Negating both x and width mirrors the box about the object's origin.
    const s32 m = wk->rl_flag ? -1 : 1;
    const s32 x = wk->shell_ix[0], w = wk->shell_ix[1], y = wk->shell_ix[2], h = wk->shell_ix[3];
    const s16 prio = wk->position_z;
    draw_box(x * m, y, w * m, h, col, attr, prio);
    // charset_id is the number of corner steps here. Each step adds one box that is wider but
    // shorter and one that is taller but narrower. For a 40 x 20 box at 0, 0, step 1 draws 44 x 16
    // at -2, 2 and 36 x 24 at 2, -2.
    for (s32 k = 1; k <= wk->charset_id; ++k) {
        const s32 p = 1 << k, p2 = 1 << (k + 1);
        draw_box((x - 2 * k) * m, y + p, (w + 4 * k) * m, h - p2, col, attr, prio);
        draw_box((x + p) * m, y - 2 * k, (w - p2) * m, h + 4 * k, col, attr, prio);
    }
    return kSprSubmitted;
}

}  // namespace

// Gives the colour block for slots of mode 17. An object with work_id 1 requests a transfer of its
// colours to block id * 8, so id 1 uses block 8. Effects with the same colour code as their master
// use the master's block instead of requesting their own.
s16 exchange_current_colcd(WORK* wk) {
    switch (wk->work_id) {
        case 1: {
            const s16 block = static_cast<s16>(wk->id * 8);
            push_color_trans_req(wk->current_colcd, block);
            return block;
        }
        case 32:
            if (sharesMasterColour(wk)) return static_cast<s16>(masterOf(wk)->id * 8);
            return wk->current_colcd;
        case 64:
            if (sharesMasterColour(wk)) return static_cast<s16>(masterOf(wk)->id * 8 + 1);
            return wk->current_colcd;
        case 8:
        case 16:
            // These two ids follow the master's block whether or not the colour codes match.
            if ((wk->id == 147 || wk->id == 148) && masterOf(wk) != nullptr)
                return static_cast<s16>(masterOf(wk)->id * 8 + 4);
            return wk->current_colcd;
        default: return wk->current_colcd;
    }
}

// Returns 1 when the request is accepted and 0 for an unusable slot or an unknown mode. bsy is the
// vertical base handed on to the transfer routine.
s32 Mtrans_use_trans_mode(WORK* wk, s16 bsy) {
    const s16 slot = wk->my_mts;
    if (slot < 0 || slot >= static_cast<s16>(kTexcashSlots) || mts_ok[slot].be == 0) {
        flLogOut("ＭＴＳの初期化前に表示要求が入りました。ＭＴＳ番号：%d\n", slot);
        return 0;
    }
    // Still reported as accepted, so callers see the same result as on a drawn step. The slot has
    // been checked by then, but the record is left unchanged.
    if (No_Trans) return 1;
    setTexAdrsMode(1);
    setFilterMode(0);
    wk->current_colcd &= 0x1FF;
    // The forced level is written into the record and stays there after the call.
    if (wk->my_col_mode & 0x400) wk->my_clear_level = 144;
    MTS_WORK* mt = &mts[slot];
    switch (mt->mode) {
        case 17:
            wk->colcd = exchange_current_colcd(wk);
            mlt_obj_trans(mt, wk, bsy);
            return 1;
        case 18:
            wk->colcd = wk->current_colcd;
            mlt_obj_trans_vx9(mt, wk, bsy);
            return 1;
        case 20:
            wk->colcd = wk->current_colcd;
            mlt_obj_trans_rgb(mt, wk, bsy);
            return 1;
        case 33:
            wk->colcd = wk->current_colcd;
            mlt_obj_disp(mt, wk, bsy);
            return 1;
        default: return 0;
    }
}

s32 sort_push_request(WORK* wk) {
    if (wk->my_mts == 0) return kSprNoSlot;
    wk->current_colcd = wk->my_col_code;
    // Exactly one of facing and pattern flip being set means the picture is mirrored; both
    // together cancel out. Bit 3 of the colour code then selects the mirrored colours.
    const bool odd = (wk->rl_flag + wk->cg_flip) & 1;
    if (wk->work_id == 1 && odd) wk->current_colcd |= 8;
    if (wk->work_id == 32 && sharesMasterColour(wk) && odd) wk->current_colcd |= 8;
    applyExtraColours(wk);
    if (wk->disp_flag == 0 || wk->cg_number == 0) return kSprNotDrawn;
    if (blinkedOff(wk)) return kSprNotDrawn;
    if (!Mtrans_use_trans_mode(wk, base_y_pos)) return kSprNotDrawn;
    // A step that does not draw queues no shadow either.
    if (wk->kage_flag && !No_Trans) shadow_setup(wk, base_y_pos);
    return kSprSubmitted;
}

// Passes 0 as the vertical base, so the object does not follow base_y_pos, and adds no mirrored
// colour bit.
s32 sort_push_request4(WORK* wk) {
    if (wk->my_mts == 0) return kSprNoSlot;
    if (wk->disp_flag == 0 || wk->cg_number == 0) return kSprNotDrawn;
    if (blinkedOff(wk)) return kSprNotDrawn;
    wk->current_colcd = wk->my_col_code;
    applyExtraColours(wk);
    // Except for these two ids, brightness follows judge_flag: cleared while it is 0, otherwise
    // set to type 1, level 7 for depths below 72. Objects at 72 or above keep what they had.
    if (wk->id != 76 && wk->id != 70) {
        if (judge_flag == 0) {
            wk->my_bright_type = 0;
            wk->my_bright_level = 0;
        } else if (wk->position_z < 72) {
            wk->my_bright_type = 1;
            wk->my_bright_level = 7;
        }
    }
    if (!Mtrans_use_trans_mode(wk, 0)) return kSprNotDrawn;
    if (wk->kage_flag && !No_Trans) shadow_setup(wk, 0);
    return kSprSubmitted;
}

s32 sort_push_request3(WORK* wk) {
    if (wk->my_mts == 0) return kSprNoSlot;
    wk->current_colcd = wk->my_col_code;
    applyExtraColours(wk);
    if (wk->disp_flag == 0) return kSprNotDrawn;
    if (blinkedOff(wk)) return kSprNotDrawn;
    return set_conn_sprite(wk, base_y_pos) == kSprSubmitted ? kSprSubmitted : kSprNotDrawn;
}

// Draws each part of a connected sprite by loading it into dmwk_moji, which takes its slot, zoom,
// roll and brightness from the parent. One accepted part is enough for the whole to count as
// submitted.
s32 set_conn_sprite(WORK* wk, s16 bsy) {
    EFF_WORK_CONN* ew = reinterpret_cast<EFF_WORK_CONN*>(wk);
    if (ew->num_of_conn <= 0) return kSprNotDrawn;
    wk->current_colcd = wk->my_col_code;
    WORK& d = dmwk_moji;
    d.my_family = wk->my_family;
    d.my_bright_type = wk->my_bright_type;
    d.my_bright_level = wk->my_bright_level;
    d.my_clear_level = wk->my_clear_level;
    d.my_mts = wk->my_mts;
    d.my_mr_flag = wk->my_mr_flag;
    d.my_mr = wk->my_mr;
    d.my_roll_flag = wk->my_roll_flag;
    d.my_roll = wk->my_roll;
    d.rl_flag = wk->rl_flag;
    d.cg_flip = 0;
    // Limits the count to kEffConnParts before it is used to index conn.
    const s32 parts = ew->num_of_conn < kEffConnParts ? ew->num_of_conn : kEffConnParts;
    s32 drawn = 0;
    for (s32 i = 0; i < parts; ++i) {
        const EFF_WORK_CONN_PART& part = ew->conn[i];
        d.position_x = static_cast<s16>(wk->position_x + part.nx);
        d.position_y = static_cast<s16>(bsy + wk->position_y + part.ny);
        // prio_reverse spaces the parts in depth: from 40 with a value of 1 they get 40, 39, 38. A
        // value of 0 keeps them level.
        d.position_z = static_cast<s16>(wk->position_z - ew->prio_reverse * i);
        d.current_colcd = static_cast<s16>(part.col + wk->current_colcd);
        d.cg_number = part.chr;
        // The base is already part of position_y, so passing bsy here would add it twice.
        drawn |= Mtrans_use_trans_mode(&d, 0);
    }
    return drawn ? kSprSubmitted : kSprNotDrawn;
}

// Picks the slot anew on each call: pattern 30000 with colour 5 goes to slot 2, but with colour 40
// to slot 14.
s32 sort_push_request8(WORK* wk) {
    wk->my_mts = wk->cg_number < 29839 ? 14 : 2;
    if ((wk->my_col_code & 0x1FF) >= 32) wk->my_mts = 14;
    return sort_push_request(wk);
}

namespace {

// The kind of box jx[i], and its colour index in waku_box_colour.
s32 wakuKind(s32 i) {
    if (i < 4) return 0;
    if (i < 8) return 1;
    if (i == 8) return 2;
    if (i == 9) return 3;
    if (i < 14) return 4;
    return 5;
}

// A box outlined two pixels wide in its colour over a translucent fill.
// All share one depth, where the first drawn keeps its pixels: the outline
// comes before the fill.
void wakuBox(s32 x, s32 y, s32 w, s32 h, u32 rgb, u32 fillAlpha, s16 prio) {
    constexpr u32 kAttr = 0x60;
    const u32 solid = 0xFF000000u | rgb;
    // Two-pixel edges would leave no interior at this size, so the box is drawn solid. A 10 x 8
    // box keeps a 6 x 4 fill.
    if (w <= 4 || h <= 4) {
        draw_box(x, y, w, h, solid, kAttr, prio);
        return;
    }
    draw_box(x, y, w, 2, solid, kAttr, prio);
    draw_box(x, y + h - 2, w, 2, solid, kAttr, prio);
    draw_box(x, y + 2, 2, h - 4, solid, kAttr, prio);
    draw_box(x + w - 2, y + 2, 2, h - 4, solid, kAttr, prio);
    draw_box(x + 2, y + 2, w - 4, h - 4, fillAlpha << 24 | rgb, kAttr, prio);
}

}  // namespace

s32 sort_push_request2(WORK* wk) {
    if (No_Trans) return kSprSubmitted;
    if (wk->disp_flag == 0) return kSprNotDrawn;
    const EFF_WORK_JUDGE& j = *reinterpret_cast<const EFF_WORK_JUDGE*>(wk);
    // The fill's alpha rises and falls with the low byte of fade_cja: 0x30 at 0, 0x4F at 127 and
    // 128, and 0x30 again at 255.
    const s32 pulse = j.fade_cja & 0xFF;
    const u32 alpha = 0x30 + static_cast<u32>((pulse < 128 ? pulse : 255 - pulse) >> 2);
    mlt_obj_matrix(wk, base_y_pos);
    const s16 prio = wk->position_z;
    // The mark first, then push, attack, catch and hand boxes before the
    // body boxes they lie in, each kept in front of those after it.
    if (j.ja_disp_bit & 0x8000) {
        const u32 mark = 0xFF000000u | waku_box_colour[(j.ja_color_bit >> 15) & 1][kWakuKinds - 1];
        draw_box(-6, -1, 12, 3, mark, 0x60, prio);
        draw_box(-1, -6, 3, 12, mark, 0x60, prio);
    }
    for (s32 i = 14; i >= 0; --i) {
        if (!(j.ja_disp_bit & (1u << i))) continue;
        // Each entry is x, width, y, height; one without a positive width and height is skipped.
        const s16* b = j.jx[i];
        if (b[1] <= 0 || b[3] <= 0) continue;
        // Facing right mirrors a box about the owner.
        const s32 x = wk->rl_flag ? -b[0] - b[1] : b[0];
        // Mirroring a box at x 10, width 20 gives x -30, spanning -30 to -10. The width stays
        // positive, as the size test in wakuBox needs.
        wakuBox(x, b[2], b[1], b[3], waku_box_colour[(j.ja_color_bit >> i) & 1][wakuKind(i)], alpha, prio);
    }
    return kSprSubmitted;
}

s32 sort_push_requestA(WORK* wk) { return boxRequest(wk, base_y_pos); }

// Same box, but fixed against base_y_pos.
s32 sort_push_requestB(WORK* wk) { return boxRequest(wk, 0); }

// The amount by which a shadow shrinks at height h: 100 reads entry 25 and gives 10, 256 and above
// give 16, and heights below 1 give 0.
s16 get_kage_width(s16 h) {
    if (h < 1) return 0;
    if (h / 4 >= 64) return 16;
    return gkw_table[h / 4];
}

namespace {

// Clamped to 0..127 because the result indexes PrioBase.
s16 kagePriority(const WORK* wk) { return wk->kage_prio < 0 ? 0 : (wk->kage_prio > 127 ? 127 : wk->kage_prio); }

}  // namespace

void shadow_setup(WORK* wk, s16 bsy) { njdp2d_sort_kage(wk, static_cast<f32>(bsy), PrioBase[kagePriority(wk)]); }

void shadow_drawing(WORK* wk, s16 bsy) {
    WORK& d = dmwk_kage;
    // The shadow's horizontal offset turns with the object's facing.
    d.position_x = static_cast<s16>(wk->rl_flag ? wk->position_x - wk->kage_hx : wk->position_x + wk->kage_hx);
    d.position_y = wk->kage_hy;
    d.position_z = kagePriority(wk);
    d.my_family = wk->my_family;
    const s16 h = static_cast<s16>(xy_pos(wk->xyz[1]) - wk->kage_hy);
    // Higher objects get a smaller shadow: kage_char 12 at height 40 gives 12 - 6 = 6. The clamps
    // keep the pattern number between kKagePattern and kKagePattern + kKageMaxSize.
    s32 size = wk->kage_char - get_kage_width(h);
    if (size < 0) size = 0;
    if (size > kKageMaxSize) size = kKageMaxSize;
    d.cg_number = static_cast<u16>(kKagePattern + size);
    Mtrans_use_trans_mode(&d, bsy);
}

void Init_load_on_memory_data() {
    copy_char_base_data();
    load_any_color(156, 24);
    load_any_color(157, 31);
    load_any_color(20, 2);
    reservMemKeySelObj();
    load_any_texture_patnum(29344, 15);
    load_any_texture_patnum(32560, 12);
    dmwk_kage = WORK{};
    // shadow_drawing fills in only position, family and pattern, so the slot, colour and clear
    // level set here serve every shadow.
    dmwk_kage.my_mts = kKageSlot;
    dmwk_kage.current_colcd = 0x1FF;
    dmwk_kage.my_clear_level = 144;
    // With this work_id and a zero id, exchange_current_colcd returns the colour code as it stands
    // and looks for no master.
    dmwk_kage.work_id = 16;
    dmwk_kage.disp_flag = 1;
    dmwk_moji = WORK{};
    dmwk_moji.work_id = 16;
    dmwk_moji.disp_flag = 1;
}

void setup_dma_group(u16 cg) { load_any_texture_patnum(cg, 2); }

void reset_dma_group(u16 cg) { purge_texture_group_of_this(cg); }

s32 setup_TORV_Opening_Ceremony() { return 1; }

// Borrows one effect record, submits every pattern of the table through it and gives it back.
// Returns -1 with nothing drawn when no record is free.
s32 setup_TORV_exsa_obj() {
    s16 ix = pull_effect_work(5);
    if (ix < 0) return -1;
    WORK* wk = reinterpret_cast<WORK*>(frw[ix]);
    wk->disp_flag = 1;
    wk->my_mts = 6;
    wk->my_col_code = 2;
    for (s32 i = 0; i < 18; ++i) {
        // The first eight patterns use colour code 2, the remaining ten use 10.
        if (i == 8) wk->my_col_code = 10;
        wk->cg_number = effk8k9_pattern[i];
        sort_push_request(wk);
    }
    push_effect_work(wk);
    return 1;
}

void setup_bonus_car_parts() {}

void all_cgps_put_back() {}
