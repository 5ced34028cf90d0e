/*
 * Turns a blow into its short-lived marks: it picks the row, plays the sound, places the
 * animation, times the screen shake and hands the work back. The init functions only claim a work
 * and record who struck whom. The first move call, in routine 0, does the real set-up from those
 * records, so the fields an init fills are the input of markSetup or flashMove. Routine 1 animates
 * and submits for drawing, and routines 2 and 3 count down to the release. Sparks and damage marks
 * share markMove, and both parry flashes share flashMove, with a flag telling each pair apart.
 */
#include "Source/Game/effects/hit_marks.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/sound/conclusion_sounds.h"
#include "Source/Game/sound/se_request.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/ps2/flps2file.h"

namespace {

constexpr s16 kMarkZ = 26;
constexpr s16 kMarkColourMode = 0x4200;
constexpr s16 kParryColour = 0x2020;
constexpr s16 kFlashSlot = 14;
constexpr s16 kWideAnimation = 75;

// This test decides whether a work may be cast to PLW or to EFF_WORK, so it has to come before any
// such cast. Null counts as no fighter.
bool isFighter(const WORK* wk) { return wk != nullptr && wk->work_id == 1; }

// The character a work plays: a fighter's own, an effect's owner's.
s16 characterOf(const WORK* wk) {
    // Without a work the answer is character 0, so a mark with no target still gets a valid row.
    if (wk == nullptr) return 0;
    return isFighter(wk) ? reinterpret_cast<const PLW*>(wk)->player_number
                         : reinterpret_cast<const EFF_WORK*>(wk)->master_player;
}
// Per-character rows hold characters 0..19.
s16 characterRow(s16 c) { return c >= 0 && c < 20 ? c : 0; }

// While this is true marks stay drawn but neither animate nor count down their shake.
bool held() { return EXE_flag != 0 || Game_pause != 0; }

// A row named by attack data; a bad one is the silent row 0.
s16 checkedRow(s16 ix) {
    // Row numbers come from data, both from the attack and from the deff and kezu links, so each
    // is checked before it indexes hmdt. Both -1 and 146 are logged and become 0.
    if (ix >= 0 && ix < kHitMarkRows) return ix;
    flLogOut("data error: hit mark row %d is outside 0-%d\n", ix, kHitMarkRows - 1);
    return 0;
}

// A row number past 18 falls back to row 0. Element 0 is the delay in frames, element 1 the
// strength.
const s16* shake(u8 quake) { return gqdt[quake < 19 ? quake : 0]; }

void quakeNow(s16 strength) {
    bg_w.quake_y_index = strength;
    pp_screen_quake(strength);
}

void soundOf(WORK* wk, u16 code) {
    // The bound guards the handler table. A code beyond it plays nothing but is still recorded.
    if (code < kSoundEffects) sound_effect_request[code](wk, code);
    Last_Called_SE = static_cast<s16>(code);
}

void markSound(WORK* wk, const HIT_MARK_DATA& r, bool damageMark) {
    if (r.se == 0) {
        Last_Called_SE = 0;
    } else if (damageMark) {
        // A damage mark requests its sound directly, so the swap for character 13 applies to
        // sparks only.
        soundOf(wk, r.se);
    } else {
        gorax_guard_se_check(wk, wk->target_adrs, r.se);
    }
}

WORK* masterOf(WORK* wk) { return eff(wk).my_master; }

// The set-up frame of a spark (02) or a damage mark (A7).
void markSetup(WORK* wk, bool damageMark) {
    EFF_WORK* e = &eff(wk);
    wk->routine_no[0] = 1;
    wk->char_table[0] = _ef01_char_table;
    s16 ix = checkedRow(wk->kohm);
    // A spark of kind 2 was guarded and changes rows. Both links are read from the first row, not
    // chained: if row 5 has deff 20 and kezu 21, the result is 21 with chip power and 20 without.
    if (!damageMark && wk->vital_old == 2) {
        const s16 first = ix;
        ix = checkedRow(hmdt[first].deff);
        if (wk->dm_vital != 0) ix = checkedRow(hmdt[first].kezu);
    }
    wk->kohm = ix;
    const HIT_MARK_DATA& r = hmdt[ix];
    // A row without an animation is finished here. It sounds, shakes at once without the row's
    // delay, and frees the work in the same call, so nothing may touch wk afterwards.
    if (r.hits == 0) {
        markSound(wk, r, damageMark);
        if (r.quake != 0) quakeNow(shake(r.quake)[1]);
        push_effect_work(wk);
        return;
    }
    wk->disp_flag = (r.status & 0x08) ? 2 : 1;
    // dir_timer holds a character number, by default the master's. This option switches it to the
    // target's, which must happen before the explem2 lookups below.
    if (r.status & 0x40) wk->dir_timer = characterOf(wk->target_adrs);
    if (r.col != 0) {
        // A colour named by the row wins over the option to borrow the target's. With neither, the
        // colour set at spawn stays.
        wk->my_col_code = hcct[r.col < 6 ? r.col : 0];
    } else if ((r.status & 0x80) && wk->target_adrs != nullptr) {
        wk->my_col_code = static_cast<s16>(wk->target_adrs->my_col_code + (damageMark ? 1 : 0));
    }
    // The sound goes before the mark is placed: its pan is the spawn's.
    markSound(wk, r, damageMark);
    // The facing has to be settled before the fixed spot is added, because it decides the sign of
    // hx.
    if (r.status & 0x04) wk->rl_flag = wk->dm_rl;

    s16 x = xy_pos(wk->xyz[0]);
    s16 y = xy_pos(wk->xyz[1]);
    // A fixed spot is measured from the work itself: at x 100 with hx 20 the mark lands on 120, or
    // on 80 when rl_flag is set. A spark without one adds the offset saved at spawn, which leads
    // back to the contact point.
    if (r.status & 0x10) {
        const HIT_MARK_POS& p = (r.status & 0x20) ? explem2[r.emhix & 1][characterRow(wk->dir_timer)] : explem[r.myhix & 3];
        x = static_cast<s16>(wk->rl_flag ? x - p.hx : x + p.hx);
        y = static_cast<s16>(y + p.hy);
    } else if (!damageMark) {
        x = static_cast<s16>(x + wk->old_pos[0]);
        y = static_cast<s16>(y + wk->old_pos[1]);
    }
    // weight_level 1 means that a fighter, not an effect, struck the blow. Only then does the
    // master's muriyari_ugoku shift the spark.
    if (!damageMark && wk->weight_level == 1 && isFighter(e->my_master))
        x = static_cast<s16>(x + reinterpret_cast<const PLW*>(e->my_master)->muriyari_ugoku);
    // The scatter comes on top of whichever spot was chosen. Vertically it is -3 to 4 pixels.
    if (r.status & 0x02) {
        x = static_cast<s16>(x + random_16() - 7);
        y = static_cast<s16>(y + (random_16() & 7) - 3);
    }
    xy_set_pos(wk->xyz[0], x);
    xy_set_pos(wk->xyz[1], y);
    // Delay and strength are stored now and used by markMove. A delay of 3 shakes on the third
    // animated frame after this one, and a delay of 0 never shakes.
    wk->scr_mv_x = shake(r.quake)[0];
    wk->scr_mv_y = shake(r.quake)[1];
    wk->position_x = x;
    wk->position_y = y;
    wk->position_z = xy_pos(wk->xyz[2]);

    s16 animation;
    if (r.status & 0x10) {
        animation = static_cast<s16>((r.status & 0x20) ? explem2[r.emhix & 1][characterRow(wk->dir_timer)].chix
                                                       : explem[r.myhix & 3].chix);
    } else {
        wk->dir_old = 0;
        // The direction entry is added to the base animation, and its sign only selects mirroring.
        // With hits 10, an entry of -2 sets rl_flag and plays animation 12, while an entry of 2
        // plays the same one and leaves the facing alone.
        if (r.dir != 0) {
            s16 d = hit_mark_dir_table[wk->direction >= 0 && wk->direction < 16 ? wk->direction : 0];
            if (d < 0) {
                wk->rl_flag = 1;
                d = static_cast<s16>(-d);
            }
            wk->dir_old = d;
        }
        animation = static_cast<s16>(r.hits + wk->dir_old);
    }
    set_char_move_init(wk, 0, animation);
    if (wk->char_index == kWideAnimation) {
        wk->my_mr_flag = 1;
        wk->my_mr = {127, 63};
        // The second player's palettes.
        if (e->master_id == 1) wk->my_col_code = static_cast<s16>(wk->my_col_code | 0x10);
    }
    // The work is set up even while marks are paused; just the drawing is skipped.
    if (!Pause_Hit_Marks) sort_push_request8(wk);
}

void hideAndEnd(WORK* wk) {
    wk->disp_flag = 0;
    wk->routine_no[0] = 2;
}

// Hidden in the frame the animation ends, freed two frames later.
void ending(WORK* wk) {
    if (wk->routine_no[0] == 2) {
        wk->routine_no[0] = 3;
        return;
    }
    push_effect_work(wk);
}

void markMove(WORK* wk, bool damageMark) {
    switch (wk->routine_no[0]) {
        case 0: markSetup(wk, damageMark); return;
        case 1:
            if (wk->dead_f == 1 || Suicide[6]) {
                hideAndEnd(wk);
                return;
            }
            // This pause comes before both animation and drawing, so the mark vanishes with its
            // timers kept and reappears where it stopped.
            if (Pause_Hit_Marks) return;
            if (!held()) {
                char_move(wk);
                // 255 marks the end of the animation. Leaving here also drops a shake whose delay
                // has not run out.
                if (wk->cg_type == 255) {
                    hideAndEnd(wk);
                    return;
                }
                // Only counted frames of a mark still showing bring its shake.
                if (wk->scr_mv_x != 0 && --wk->scr_mv_x == 0) quakeNow(wk->scr_mv_y);
            }
            sort_push_request8(wk);
            return;
        default: ending(wk); return;
    }
}

// Claims a work and fills in what all four kinds share. Null means the pool had none to give, and
// callers must stop there.
EFF_WORK* takeMark(s16 number) {
    const s16 slot = pull_effect_kind(number);
    if (slot < 0) return nullptr;
    EFF_WORK* e = &eff(effect_work(slot));
    WORK& m = e->wu;
    m.cgromtype = 1;
    m.my_col_mode = kMarkColourMode;
    xy_set_pos(m.xyz[2], kMarkZ);
    return e;
}

void placeAt(WORK& m, const WORK& from) {
    m.xyz[0] = from.xyz[0];
    m.xyz[1] = from.xyz[1];
    m.position_x = from.position_x;
    m.position_y = from.position_y;
}

// The parry flashes: kind 0..2 of the parrying fighter.
s32 parryFlash(s16 number, WORK* fighter, s16 kind) {
    // As an unsigned byte, -1 becomes 255 and fails the same test as 3. The test precedes
    // takeMark, so a refused call uses up no work.
    const u8 k = static_cast<u8>(kind);
    if (k > 2 || fighter == nullptr) return -1;
    EFF_WORK* e = takeMark(number);
    if (e == nullptr) return -1;
    WORK& m = e->wu;
    e->my_master = fighter;
    e->master_work_id = fighter->work_id;
    e->master_id = isFighter(fighter) ? fighter->id : eff(fighter).master_id;
    e->master_player = characterOf(fighter);
    e->master_priority = fighter->my_priority;
    m.rl_flag = fighter->rl_flag;
    m.my_family = fighter->my_family;
    // The parry kind is kept in direction, where flashMove reads it back as the first index of the
    // offset table.
    m.direction = k;
    m.my_col_code = kParryColour;
    m.blink_timing = static_cast<u8>(e->master_id);
    // 158 is F8, which replaces the shared cgromtype and names its own slot.
    if (number == 158) {
        m.cgromtype = 0;
        m.my_mts = kFlashSlot;
    }
    return 0;
}

void flashDraw(WORK* wk, bool overGuard) {
    if (overGuard) {
        sort_push_request(wk);
    } else {
        effc7_sort_push(wk, masterOf(wk));
    }
}

void flashMove(WORK* wk, bool overGuard) {
    switch (wk->routine_no[0]) {
        case 0: {
            wk->routine_no[0] = 1;
            wk->disp_flag = 1;
            wk->position_z = kMarkZ;
            const EFF_WORK* e = &eff(wk);
            const s16(&table)[3][20][2] = overGuard ? paring_b_mark_data : paring_mark_data;
            const s16* off = table[wk->direction][characterRow(e->master_player)];
            const WORK* m = e->my_master;
            // The spot is taken from the master as it stands on this first move, and the flash
            // does not follow it later. With the master at 200 and an offset of 30 it appears at
            // 230 if rl_flag is set, else at 170.
            const s16 mx = xy_pos(m->xyz[0]);
            wk->position_x = static_cast<s16>(m->rl_flag ? mx + off[0] : mx - off[0]);
            wk->position_y = static_cast<s16>(xy_pos(m->xyz[1]) + off[1]);
            xy_set_pos(wk->xyz[0], wk->position_x);
            xy_set_pos(wk->xyz[1], wk->position_y);
            wk->char_table[0] = _ef01_char_table;
            set_char_move_init(wk, 0, overGuard ? 3 : 0);
            flashDraw(wk, overGuard);
            return;
        }
        case 1:
            // Suicide[0] ends F8 alone; C7 ends early only through dead_f.
            if (wk->dead_f == 1 || (overGuard && Suicide[0])) {
                hideAndEnd(wk);
                return;
            }
            if (!held()) {
                char_move(wk);
                if (wk->cg_type == 255) {
                    hideAndEnd(wk);
                    return;
                }
            }
            flashDraw(wk, overGuard);
            return;
        default: ending(wk); return;
    }
}

}  // namespace

s32 effect_02_init(WORK* wk, s16 mark, s16 kind, s16 facing) {
    note_fighter_effect("02", wk, mark);
    if (wk == nullptr) return -1;
    EFF_WORK* e = takeMark(2);
    if (e == nullptr) return -1;
    WORK& m = e->wu;
    const bool fighter = isFighter(wk);
    // An effect's spark belongs to the effect's owner.
    WORK* owner = fighter ? wk : eff(wk).my_master;
    e->my_master = owner;
    e->master_work_id = fighter ? wk->work_id : eff(wk).master_work_id;
    e->master_id = fighter ? wk->id : eff(wk).master_id;
    e->master_player = characterOf(wk);
    e->master_priority = wk->my_priority;
    m.target_adrs = owner != nullptr ? owner->target_adrs : nullptr;
    m.my_col_code = owner != nullptr ? owner->my_col_code : wk->my_col_code;
    m.dir_timer = e->master_player;
    // Read by markSetup to decide whether the master's push applies.
    m.weight_level = fighter ? 1 : 0;
    m.kohm = wk->att.hit_mark;
    m.vital_old = kind;
    m.vital_new = mark;
    m.dm_vital = wk->kezuri_pow;
    m.dm_rl = static_cast<s8>(facing);
    m.direction = wk->dir_atthit;
    // The contact point is stored relative to the attacker. An attacker at 300 with contact at 340
    // saves 40, which markSetup adds to the copied position.
    m.old_pos[0] = static_cast<s16>(wk->hit_mark_x - xy_pos(wk->xyz[0]));
    m.old_pos[1] = static_cast<s16>(wk->hit_mark_y - xy_pos(wk->xyz[1]));
    m.my_family = 2;
    m.blink_timing = static_cast<u8>(e->master_id);
    placeAt(m, *wk);
    xy_set_pos(m.xyz[2], kMarkZ);
    return 0;
}

s32 effect_A7_init(WORK* wk) {
    note_fighter_effect("A7", wk);
    if (!isFighter(wk) || wk->target_adrs == nullptr) return -1;
    EFF_WORK* e = takeMark(107);
    if (e == nullptr) return -1;
    WORK& m = e->wu;
    WORK* opponent = wk->target_adrs;
    // The roles are turned round here: the opponent becomes the master and the struck fighter the
    // target. Row options that borrow the target's character or colour therefore pick the struck
    // fighter's.
    e->my_master = opponent;
    e->master_work_id = opponent->work_id;
    e->master_id = isFighter(opponent) ? opponent->id : eff(opponent).master_id;
    e->master_player = characterOf(opponent);
    e->master_priority = opponent->my_priority;
    m.target_adrs = wk;
    m.dir_timer = e->master_player;
    m.my_col_code = static_cast<s16>(opponent->my_col_code + 1);
    m.kohm = wk->hm_dm_side;
    m.rl_flag = wk->rl_flag;
    // A row that takes its facing from the caller keeps the fighter's.
    m.dm_rl = wk->rl_flag;
    m.my_family = 2;
    m.blink_timing = static_cast<u8>(e->master_id);
    placeAt(m, *wk);
    xy_set_pos(m.xyz[2], kMarkZ);
    return 0;
}

s32 effect_C7_init(WORK* fighter, s16 kind) { return parryFlash(127, fighter, kind); }
s32 effect_F8_init(WORK* fighter, s16 kind) { return parryFlash(158, fighter, kind); }

void effect_02_move(WORK* wk) { markMove(wk, false); }
void effect_A7_move(WORK* wk) { markMove(wk, true); }
void effect_C7_move(WORK* wk) { flashMove(wk, false); }
void effect_F8_move(WORK* wk) { flashMove(wk, true); }

void gorax_guard_se_check(WORK* wk, WORK* target, u16 code) {
    if (isFighter(target) && reinterpret_cast<const PLW*>(target)->player_number == 13 && (code == 266 || code == 267))
        code = 280;
    soundOf(wk, code);
}

void effc7_sort_push(WORK* wk, WORK*) { sort_push_request8(wk); }
