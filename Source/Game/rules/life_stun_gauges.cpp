/*
 * Drives both sides' bars from the fighters' records: vital_cont_main follows vital_new,
 * stngauge_cont_main follows piyori_type. The init functions must run first, since they set the
 * starting palette, the gauge lengths and the blink timer that the per-frame code relies on. The
 * main functions do nothing while omop_cockpit is off. A raised gauge_stop_flag leaves the life
 * bar undrawn but keeps the stun gauge drawn at its last fill. Frozen steps redraw without
 * advancing the red trail or the blink.
 */
#include "Source/Game/rules/life_stun_gauges.h"

#include <algorithm>

#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/rules/fight_state.h"
#include "Source/Game/rules/rules.h"

VIT_DAT vit[2];
STN_DAT sdat[2];
u16 vital_stop_flag[2];

namespace {

constexpr s16 kFullVital = 160;

bool stopped(u8 pl) { return vital_stop_flag[pl] != 0 || gauge_stop_flag[pl] != 0; }

void vital_parts_allwrite(u8 pl) {
    const VIT_DAT& v = vit[pl];
    scfont_sqput(static_cast<u16>(27 * pl), 2, 1, 0, pl, static_cast<u8>(30 + pl), 21, 1, 5);
    if (!omop_vt_bar_disp[pl]) {
        silver_vital_put(pl);
        return;
    }
    vital_put(pl, v.colnum, v.cyerw, 0, 2);
    vital_put(pl, 1, v.cred, 1, 3);
    vital_base_put(pl);
}

// Damage from 160 to 100 draws the red part at 160, then 159 and so on down to 100. A raised
// vitality pulls cred up at once. A value above 160 draws nothing.
void vital_control(u8 pl) {
    VIT_DAT& d = vit[pl];
    const s16 v = plw[pl].wu.vital_new;
    if (v > kFullVital) return;
    // ored == v + 1 marks the frame in which the red part has just arrived, so one more full pass
    // brings ored level before this shortcut applies.
    if (d.cyerw == v && d.cred == v && d.ored != v + 1) {
        vital_parts_allwrite(pl);
        return;
    }
    if (d.cred < v) d.cred = v;
    d.cyerw = v < 0 ? 0 : v;
    d.colnum = v == kFullVital ? 1 : v < 49 ? 3 : 2;
    vital_parts_allwrite(pl);
    d.ored = d.cred;
    d.cred = std::max<s16>(static_cast<s16>(d.cred - 1), v);
}

// Without the clamp a stun of 256 would wrap to an empty gauge in the u8.
u8 fill_of(s16 cstn) { return static_cast<u8>(std::clamp<s32>(cstn, 0, 255)); }

void stun_fill(u8 pl) { stun_put(pl, fill_of(sdat[pl].cstn)); }

bool stunned(u8 pl) {
    const WORK& wk = plw[pl].wu;
    return piyori_type[pl].flag == 1 || (wk.routine_no[1] == 1 && wk.routine_no[2] == 25 && wk.routine_no[3] != 0);
}

void stngauge_control(u8 pl) {
    STN_DAT& s = sdat[pl];
    const PLW_PIYORI& py = piyori_type[pl];
    // A knockout hides the side's fill for the rest of its round only.
    if (pcon_rno[0] == 0) s.proccess_dead = 0;
    if (s.proccess_dead == 1) return;
    if (plw[pl].dead_flag) {
        s.proccess_dead = 1;
        s.cstn = 0;
        return;
    }
    if (!stunned(pl)) {
        s.sflag = 0;
        if (s.osflag == 1) {
            s.osflag = 0;
            s.g_or_s = 0;
            s.stimer = 2;
        }
        s.cstn = py.now.quantity.h;
        stun_fill(pl);
        return;
    }
    s.sflag = 1;
    if (s.osflag == 0) s.cstn = py.genkai;
    // The mark shows for two steps and hides for two: the count goes from 2 to 0, then g_or_s
    // flips. A frozen step leaves the count above 0, so the phase holds.
    if (EXE_flag == 0 && Game_pause == 0) --s.stimer;
    if (s.g_or_s == 0) stun_mark_write(pl, s.slen);
    stun_fill(pl);
    if (s.stimer == 0) {
        s.g_or_s = s.g_or_s == 0 ? 1 : 0;
        s.stimer = 2;
    }
    s.osflag = s.sflag;
}

void stun_bases_and_frames() {
    for (u8 pl = 0; pl < 2; ++pl)
        if (omop_st_bar_disp[pl]) stun_base_put(pl, sdat[pl].slen);
    stun_gauge_waku_write(sdat[0].slen, sdat[1].slen);
}

void clear_stun_side(STN_DAT& s) {
    s.cstn = 0;
    s.sflag = s.osflag = s.g_or_s = 0;
    // Must start above 0, because the countdown tests for exactly 0 after decrementing.
    s.stimer = 2;
    s.proccess_dead = 0;
}

}  // namespace

void vital_cont_init() {
    for (u8 pl = 0; pl < 2; ++pl) {
        vit[pl] = VIT_DAT{kFullVital, kFullVital, kFullVital, 1};
        gauge_stop_flag[pl] = 0;
        vital_stop_flag[pl] = 0;
    }
}

void vital_cont_main() {
    if (!omop_cockpit) return;
    const bool frozen = EXE_flag != 0 || Game_pause != 0;
    for (u8 pl = 0; pl < 2; ++pl) {
        if (stopped(pl)) continue;
        if (frozen) vital_parts_allwrite(pl);
        else vital_control(pl);
    }
}

void stngauge_cont_init() {
    for (u8 pl = 0; pl < 2; ++pl) {
        clear_stun_side(sdat[pl]);
        sdat[pl].slen = static_cast<s16>(piyori_type[pl].genkai / 8);
    }
    stun_bases_and_frames();
}

void stngauge_work_clear() {
    for (u8 pl = 0; pl < 2; ++pl) {
        clear_stun_side(sdat[pl]);
        stun_put(pl, 0);
    }
}

void stngauge_cont_main() {
    if (!omop_cockpit) return;
    for (u8 pl = 0; pl < 2; ++pl) {
        if (gauge_stop_flag[pl]) stun_fill(pl);
        else stngauge_control(pl);
    }
    stun_bases_and_frames();
}
