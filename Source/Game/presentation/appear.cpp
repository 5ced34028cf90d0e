/*
 * Chooses and starts each fighter's entrance before the first round and advances it step by step.
 * appear_data_init_set picks a record by character, opponent and stage; appear_data_set turns it
 * into position, facing and a kind in routine_no[4]; appear_player then calls that kind's routine
 * until routine_no[2] is no longer 0. The two sides meet through Appear_flag and Appear_end, which
 * counts finished entrances, and a step limit ends one that gets stuck.
 */
#include "Source/Game/presentation/appear.h"

#include "Host/kernel/host_test_options.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/appear_routines.h"
#include "Source/Game/presentation/appear_tables.h"
#include "Source/Game/stages/bg_work.h"

s16 Appear_end;
s8 Appear_flag[2];
s8 Appear_free[2];
s8 Appear_hv[2];
u8 Torv_Appear_Flag;
s8 Appear_car_stop[2];
s8 demo_car_flag[2];
s16 app_counter[2];
s16 appear_work[2];
AppearSideState appear_side[2];

bool staged_entrances() { return !hostTestOption("no-entrances").has_value(); }

void appear_work_clear() {
    Appear_end = 0;
    Appear_flag[0] = Appear_flag[1] = 0;
    Appear_free[0] = Appear_free[1] = 0;
    bg_stop = 0;
    bg_app_stop = 0;
}

namespace {

PLW& fighterOf(const WORK* wk) { return plw[wk->id & 1]; }
const PLW& opponentOf(const WORK* wk) { return plw[(wk->id & 1) ^ 1]; }

}  // namespace

s8 home_visitor_check(const WORK* wk) {
    const int side = wk->id & 1;
    const bool home = Play_Type == 1 ? Champion == side : wk->operator_ != 0;
    const u8 own = fighterOf(wk).player_number;
    return home && own == opponentOf(wk).player_number && own != 8 ? 1 : 0;
}

void appear_data_set(WORK* wk, s16 record) {
    if (record < 0 || record >= kAppearRecords) record = 0;
    const APPEAR_DATA& d = appear_data[record];
    const s16 origin = bg_w.bgw[1].pos_x_work;
    if ((wk->id & 1) == 0) {
        xy_set_pos(wk->xyz[0], static_cast<s16>(origin + d.hx));
        wk->rl_flag = d.rl;
        // A record writes the opponent's flag, not its own, so the two sides' set-ups do not
        // overwrite each other. Routines that load another record halfway change the opponent's
        // flag again.
        Appear_flag[1] = d.ixod;
    } else {
        // Side 1 is the mirror image: hx of -88 puts side 0 at origin - 88 and side 1 at origin +
        // 88, and a facing of 0 becomes 1.
        xy_set_pos(wk->xyz[0], static_cast<s16>(origin - d.hx));
        wk->rl_flag = static_cast<s8>((d.rl + 1) & 1);
        Appear_flag[0] = d.ixod;
    }
    xy_set_pos(wk->xyz[1], d.hy);
    wk->routine_no[4] = d.rno;
    wk->char_index = d.char_index;
}

void appear_data_init_set(WORK* wk) {
    const int side = wk->id & 1;
    Appear_hv[side] = home_visitor_check(wk);
    const int own = fighterOf(wk).player_number, opp = opponentOf(wk).player_number, stage = bg_w.stage;
    s16 record = 0;
    // A replay carries the characters and the stage: outside the tables is the plain start.
    const bool known = own < kAppearCharacters && opp < kAppearCharacters && stage >= 0 && stage < kAppearStages;
    if (bg_w.area == 0 && known)
        record = Appear_hv[side] ? app_type_tbl2.r[own][stage] : app_type_tbl.r[own][opp][stage];
    // Clears the step count and the counted mark, so the limit in appear_player starts from 0 for
    // this entrance.
    appear_side[side] = AppearSideState{};
    appear_data_set(wk, record);
    fight_log("entrance %d record %d kind %d", side, record, wk->routine_no[4]);
}

void appear_player(WORK* wk) {
    const int side = wk->id & 1;
    AppearSideState& st = appear_side[side];
    if (++st.steps > kAppearGiveUp) {
        // A partner or script that never signals: the plain start, so the
        // round call does not wait for ever.
        fight_log("entrance %d gave up", side);
        appear_data_set(wk, 0);
        // An entrance may have counted itself on landing and stuck later. Counting it again would
        // bring Appear_end to 2 while the other fighter is still busy.
        if (!st.counted) appear_count(wk);
        wk->routine_no[2] = 1;
        wk->routine_no[3] = 0;
    } else {
        const s16 kind = wk->routine_no[4];
        // The kind is read again on every step, so a routine can pass the fighter to another kind
        // by changing routine_no[4]. A kind outside the table runs as kind 0.
        appear_jmp_tbl[kind >= 0 && kind < kAppearKinds ? kind : 0](wk);
    }
    if (wk->routine_no[2] != 0) fight_log("entrance %d done", side);
}

void appear_count(WORK* wk) {
    Appear_end = static_cast<s16>(Appear_end + 1);
    appear_side[wk->id & 1].counted = true;
}

u8 torv_appear_check() {
    if (bg_w.stage != 0 && bg_w.area != 0) return 1;
    if (plw[0].player_number != 0 && plw[1].player_number != 0) return 1;
    if (Play_Type == 1) return 1;
    // The range test has to come before the table read, since Player_id is the index.
    if (Player_id < 0 || Player_id > 1 || (Introduce_Boss[Player_id][1] & 0x80)) return 1;
    return 0;
}

u8 fenn_appear_check(const WORK*, s16 side) {
    return plw[side & 1].player_number == 12 && bg_w.stage == 12 ? 1 : 0;
}
