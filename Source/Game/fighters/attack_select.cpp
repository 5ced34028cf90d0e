/*
 * Starts a normal attack by table lookup. check_nm_attack reduces the pressed buttons to one,
 * takes a posture kind from the jump posture or the lever, and lets waza_select pick a variant
 * from two condition words that decode_wst_data evaluates. The chosen row must be in `as` before
 * set_attack_routine_number runs, because that takes the state number from it. Character and
 * button index the tables directly, so both are range-checked first.
 */
#include "Source/Game/fighters/attack_select.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/fighters/attack_check.h"
#include "Source/Game/fighters/attack_tables.h"
#include "Source/Game/fighters/body_range.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/rules/cmd_work.h"

const ShotPrio shot_prio[6] = {{0x100, 3}, {0x10, 0}, {0x200, 4}, {0x20, 1}, {0x400, 5}, {0x40, 2}};
const u16 shot_refresh[6] = {0x10, 0x20, 0x40, 0x100, 0x200, 0x400};

namespace {

PLW& me(const WORK* wk) { return plw[wk->id & 1]; }
const CMD_WORK& cmd(const WORK* wk) { return wcp[wk->id & 1]; }
bool rising(const WORK* wk) { return wk->mvxy.a[1].sp > 0; }

using Rows = const PLW_ATTACK_SELECT (*)[6][3];
using Conditions = const u16 (*)[6][2];

// Posture kinds 0-10 to their tables: standing, crouching, then the
// straight, forward and back jumps in three heights each.
constexpr u8 kKindTable[11] = {0, 1, 2, 3, 4, 2, 3, 4, 2, 3, 4};
constexpr Rows kRows[5] = {_asstbl_lv_0010, _asstbl_lv_1010, _asstbl_lv_2010, _asstbl_lv_3010, _asstbl_lv_4010};
constexpr Conditions kConditions[5] = {_asstbl_lv_0000, _asstbl_lv_1000, _asstbl_lv_2000, _asstbl_lv_3000,
                                       _asstbl_lv_4000};

// The air kind of a jump posture, -1 for any other.
s16 air_kind(u8 pat_status) {
    // The straight jumps 16, 22 and 28 become kinds 5, 2 and 8, which kKindTable all sends to
    // table 2, so the three height groups share their rows.
    switch (pat_status) {
    case 16: return 5;
    case 22: return 2;
    case 28: return 8;
    case 14: return 6;
    case 20: return 3;
    case 26: return 9;
    case 18: return 7;
    case 24: return 4;
    case 30: return 10;
    default: return -1;
    }
}

bool valid_character(s16 ch) { return ch >= 0 && ch < 20; }

}  // namespace

s32 check_nm_attack(WORK* wk) {
    PLW& p = me(wk);
    // Set before the first return, so the bit goes up even when no attack starts.
    p.permited_koa |= 0x4;
    const s16 button = shot_data_convert(cmd(wk).sw_now);
    if (button < 0 || !valid_character(p.player_number)) return 0;
    s16 kind = air_kind(wk->pat_status);
    if (kind >= 0) {
        if (hikusugi_check(wk)) return 0;
    } else {
        // Without a jump posture the fighter must be on the floor; the lever, not the posture,
        // then selects crouching.
        if (!on_floor(wk)) return 0;
        kind = (cmd(wk).sw_lvbt & 0x2) ? 1 : 0;
    }
    p.as = &kRows[kKindTable[kind]][p.player_number][button][waza_select(wk, button, kind)];
    setup_comm_back(wk);
    p.current_attack = static_cast<s16>(shot_refresh[button]);
    set_attack_routine_number(wk);
    wk->paring_attack_flag = 0;
    wk->meoshi_hit_flag = 0;
    wk->att_hit_ok = 0;
    wk->hf.hit_flag = 0;
    wk->cg_cancel &= 0xF8;
    return 1;
}

s16 waza_select(WORK* wk, s16 kos, s16 sf) {
    const s16 ch = me(wk).player_number;
    if (sf < 0 || sf >= 11 || kos < 0 || kos >= 6 || !valid_character(ch)) return 0;
    const u16* pair = kConditions[kKindTable[sf]][ch][kos];
    // B is the height parameter of both words.
    const s16 h = static_cast<s16>(pair[1]);
    // A is tested first, so variant 2 wins when both hold. With B = 0x0030, B itself asks for a
    // distance of 48, while an A of kind 0x3 asks for a height of 48.
    if (decode_wst_data(wk, pair[0], h)) return 2;
    if (decode_wst_data(wk, pair[1], h)) return 1;
    return 0;
}

s32 decode_wst_data(WORK* wk, u16 c, s16 cmd_ex) {
    if (c == 0) return 0;
    const u16 lever = cmd(wk).sw_new & 15;
    const u16 L = c & 15;
    const bool height = cmd_ex_check(height_of(wk), cmd_ex) != 0;
    // `some` needs one shared lever bit, `exact` the whole nibble: with L = 6, lever 2 passes
    // `some` but fails `exact`. L = 0 makes `exact` ask for a neutral lever.
    const u16 some = lever & L;
    const bool exact = lever == L;
    switch (c >> 12) {
    case 0x1: return !rising(wk) && height;
    case 0x2: return rising(wk) && height;
    case 0x3: return height;
    case 0x4: return some;
    case 0x5: return !rising(wk) && height && some;
    case 0x6: return rising(wk) && height && some;
    case 0x7: return some && height;
    case 0x8: return exact;
    case 0x9: return !rising(wk) && exact && height;
    case 0xA: return rising(wk) && exact && height;
    case 0xB: return exact && height;
    default: return get_em_body_range(wk) >= c;  // 0x0 and 0xC-0xF: the whole word is a distance
    }
}

s32 cmd_ex_check(s16 px, s16 cx) {
    if (cx == 0) return 1;
    if (cx > 0) return px >= cx;
    return px <= -cx;
}

s32 hikusugi_check(WORK* wk) { return wk->mvxy.a[1].sp < 0 && height_of(wk) < 16; }

// For w = 0x110 the scan finds button 3, then overwrites it with 0, so a punch beats the kick of
// its own strength.
s16 shot_data_convert(u16 w) {
    s16 r = -1;
    for (const ShotPrio& s : shot_prio)
        if (w & s.mask) r = s.button;
    return r;
}

u16 shot_data_refresh(s16 button) { return button >= 0 && button < 6 ? shot_refresh[button] : 0; }

s16 get_nearing_range(s16 pnum, u16 kos) {
    const s16 button = shot_data_convert(kos);
    if (button < 0 || !valid_character(pnum)) return 0;
    const u16* pair = _asstbl_lv_0000[pnum][button];
    // The pair {0x8000, 0x0040} masks A to 0, falls back to B and returns 64.
    const u16 a = pair[0] & 0x7FF;
    return static_cast<s16>(a ? a : pair[1] & 0x7FF);
}
