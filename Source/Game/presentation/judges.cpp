/*
 * Runs the judges' decision as pool works that find each other through owner links and a few
 * globals. setup_EJG_index fixes the votes first; each effect_C9 judge waits until
 * Event_Judge_Gals is non-zero, raises, and spawns an effect_37 panel carrying its vote, which in
 * a mirror match spawns an effect_H2 marker. A judge takes one off Event_Judge_Gals when its
 * showing animation ends. Panels and markers end when their owner is gone, so ending a judge
 * clears its chain from the top. The companion hangs on no judge: it waits for Event_Judge_Gals to
 * read -1 with Complete_Judgement set.
 */
#include "Source/Game/presentation/judges.h"

#include <cstdlib>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/fighter_parts.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/grade_judges.h"
#include "Source/Game/sound/se_request.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"

u8 EJG_index[4];

// The middle seat votes for the winner in all four rows and one outer seat goes against it, so a
// split is 2 to 1 for the winner: [0][0] reads 0, 0, 1 and [0][1] reads 1, 0, 0.
const u8 sel_ejg_ix_table[2][2][4] = {{{0, 0, 1, 255}, {1, 0, 0, 255}}, {{1, 1, 0, 255}, {0, 1, 1, 255}}};

namespace {

struct SeatTable {
    u8 seat[22][4][4];
};

// Stage 0's rows are the game's. The rest are ours: stage s, round r seats
// appearances b, b + 3 and b + 6 (mod 8) with b = (5 s + 3 r) mod 8, but
// for one row of three late arrivals.
constexpr SeatTable seatTable() {
    constexpr u8 kGame[4][3] = {{6, 7, 3}, {6, 5, 1}, {6, 0, 5}, {4, 7, 1}};
    // Value-initialised, so the fourth column, which no loop below fills, stays 0.
    SeatTable t{};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 3; ++k) t.seat[0][r][k] = kGame[r][k];
    for (int s = 1; s < 22; ++s)
        for (int r = 0; r < 4; ++r) {
            // The offsets 0, 3 and 6 differ modulo 8, so a computed row does not repeat an
            // appearance. Stage 1, round 0 gives b = 5 and the seats 5, 0 (8 mod 8) and 3 (11 mod
            // 8).
            const int b = (5 * s + 3 * r) % 8;
            for (int k = 0; k < 3; ++k) t.seat[s][r][k] = static_cast<u8>((b + 3 * k) % 8);
        }
    for (int k = 0; k < 3; ++k) t.seat[9][2][k] = 7;
    return t;
}

constexpr SeatTable kSeats = seatTable();

}  // namespace

// Bound to a constexpr object, so the table is ready before any dynamic initialiser runs.
const u8 (&ag_sel_table)[22][4][4] = kSeats.seat;

const s16 ag_cc_table[8] = {8257, 8258, 8259, 8260, 8261, 8262, 8263, 8264};

const s16 judge_gals_kage_tbl[8][4] = {{0, -6, 32, 12}, {0, -6, 32, 14}, {0, -6, 32, 8}, {0, -6, 32, 8},
                                       {0, -6, 32, 8},  {0, -6, 32, 10}, {0, -6, 32, 12}, {0, -6, 32, 16}};

const s16 app_pos_hosei[3][3] = {{-64, -6, -2}, {0, -8, -4}, {64, -6, -2}};

// The x offset is stored as its unsigned low half, 65168, which judgeStart turns back into -368
// through s16. In 16.16 the speeds are -13 and 3.5 and the accelerations 0.5 and -0.375.
const s32 efy_data[6] = {40, static_cast<u16>(-368), -13 * 65536, 32768, 229376, -24576};

const s16 panel_pos_hosei[8][4][2] = {
    {{25, 99}, {25, 100}, {0, 0}, {25, 100}}, {{43, 103}, {42, 106}, {0, 0}, {42, 106}},
    {{18, 115}, {0, 0}, {0, 0}, {18, 115}},   {{18, 115}, {0, 0}, {0, 0}, {18, 115}},
    {{18, 115}, {0, 0}, {0, 0}, {18, 115}},   {{30, 90}, {30, 89}, {0, 0}, {30, 89}},
    {{-23, 112}, {0, 0}, {0, 0}, {-23, 112}}, {{-86, 60}, {0, 0}, {0, 0}, {-86, 60}},
};

const s16 panel_guide[8][2] = {{0, 6}, {0, 5}, {0, 4}, {0, 2}, {0, 0}, {0, 2}, {0, 4}, {0, 5}};

const u8 WinLoseID[2][2] = {{1, 0}, {0, 1}};

namespace {

constexpr s16 kJudge = 129, kPanel = 37, kMarker = 172, kCompanion = 33;
constexpr s16 kSlot = 14;
constexpr s16 kFamily = 2;
constexpr s16 kColourMode = 0x4200;
constexpr u8 kEnd = 255;
constexpr s16 kLateAppearance = 7;
constexpr s16 kDust = 110;
constexpr u16 kLandingSound = 309;
constexpr s16 kMarkerColour = 34;
constexpr s16 kFaces = 20;  // then the 1P and 2P labels

s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
s16 Y(const WORK* wk) { return xy_pos(wk->xyz[1]); }

void place(WORK* wk, s16 x, s16 y) {
    xy_set_pos(wk->xyz[0], x);
    xy_set_pos(wk->xyz[1], y);
}
void atDepth(WORK* wk, s16 z) {
    xy_set_pos(wk->xyz[2], z);
    wk->position_z = wk->my_priority = z;
}

// The sprite set-up the judges, panels, markers and the companion share.
WORK* takeSprite(s16 number, u32* table) {
    // With the pool full nothing is touched; the spawners pass the null on as -1.
    WORK* wk = take_effect_work(number);
    if (!wk) return nullptr;
    wk->cgromtype = 1;
    wk->my_family = kFamily;
    wk->my_col_mode = kColourMode;
    wk->char_table[0] = table;
    wk->my_mts = kSlot;
    wk->my_trans_mode = get_my_trans_mode(kSlot);
    return wk;
}

// Hidden, in the end state 9: a judge, panel or marker is freed on its
// next run there.
void endNext(WORK* wk) {
    wk->disp_flag = 0;
    wk->kage_flag = 0;
    wk->routine_no[0] = 9;
}
void freeWork(WORK* wk) {
    all_cgps_put_back();
    push_effect_work(wk);
}

// The mask keeps the index inside the eight-row appearance tables.
s16 appearanceOf(const WORK* wk) { return static_cast<s16>(wk->charset_id & 7); }
// Reduces a side to 0 or 1, so it can index plw and the two-entry tables directly.
s16 sideOf(s16 v) { return static_cast<s16>(v & 1); }

// A panel or marker of the side `vote` for its owner's appearance, bound to
// the owner and just in front of it.
WORK* takeFaceSprite(s16 number, WORK* owner, s16 appearance, s16 vote) {
    WORK* wk = takeSprite(number, _ag_face_panel_table);
    if (!wk) return nullptr;
    wk->type = static_cast<u8>(sideOf(vote));
    wk->charset_id = static_cast<u8>(appearance & 7);
    bind_effect_owner(wk, owner);
    // Depth steps down the chain: the middle judge stands at 28, its panel at 27 and the marker at
    // 26. The owner's position_z must therefore be set before the spawn.
    atDepth(wk, static_cast<s16>(owner->position_z - 1));
    return wk;
}

// --- the judge ---
// routine_no[1]: 0 waiting, 1 raising, 2 showing, 3 done; appearance 7's
// entrance: old_rno[0] frames waited, old_rno[1] 0 waiting, 1 flying, 2 down.

void judgeStart(WORK* wk) {
    const s16 seat = wk->type;
    const s16 a = appearanceOf(wk);
    wk->disp_flag = 1;
    place(wk, static_cast<s16>(get_center_position() + app_pos_hosei[seat][0]), app_pos_hosei[seat][1]);
    // The seat depths -2, -4 and -2 become 30, 28 and 30.
    atDepth(wk, static_cast<s16>(app_pos_hosei[seat][2] + 32));
    const s16* k = judge_gals_kage_tbl[a];
    // The middle seat stands at y -8 against -6 for the others, and its shadow is lowered by the
    // same 2.
    shadow_on(wk, k[0], static_cast<s16>(k[1] - (seat == 1 ? 2 : 0)), k[2], k[3]);
    set_char_move_init(wk, 0, 0);
    if (a == kLateAppearance) {
        place(wk, static_cast<s16>(X(wk) + static_cast<s16>(efy_data[1] & 0xFFFF)), Y(wk));
        // The floor is the seat's own y, so the flight comes down to -6 or -8 depending on the
        // seat.
        wk->floor = Y(wk);
        wk->old_rno[0] = 0;
        wk->old_rno[1] = 0;
    }
}

// Waits, flies, then lands once. Forty runs only count; the next one starts the flight and also
// takes its first step, as phase 0 runs on into the phase 1 code. Phase 2 returns early, so the
// dust and the sound come a single time.
void lateEntrance(WORK* wk) {
    s16& waited = wk->old_rno[0];
    s16& phase = wk->old_rno[1];
    WORK_MVXY& m = wk->mvxy;
    if (phase == 0) {
        if (waited < efy_data[0]) {
            ++waited;
            return;
        }
        phase = 1;
        m.a[0].sp = efy_data[2];
        m.d[0].sp = efy_data[3];
        m.a[1].sp = efy_data[4];
        m.d[1].sp = efy_data[5];
        m.kop[0] = 2;
        m.kop[1] = 0;
    }
    if (phase != 1) return;
    add_mvxy_speed(wk);
    cal_mvxy_speed(wk);
    // Landing is tested only on the way down: while the y speed is zero or more, being at floor
    // height does not count. Losing 0.375 a step, 3.5 turns negative on the tenth.
    if (m.a[1].sp >= 0 || Y(wk) > wk->floor) return;
    phase = 2;
    // Snaps to the floor and drops the fraction. The shift is done unsigned because the floor is
    // negative: -6 becomes 65530, and after the shift reads as -6 in 16.16.
    wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(wk->floor)) << 16);
    m.a[0].sp = m.d[0].sp = m.a[1].sp = m.d[1].sp = 0;
    m.kop[0] = 1;
    // position_x and position_y take the snapped landing point before the dust and the sound are
    // given wk.
    wk->position_x = X(wk);
    wk->position_y = Y(wk);
    effect_03_init(wk, kDust);
    sound_effect_request[kLandingSound](wk, kLandingSound);
    char_move_z(wk);
}

// The animation advances first, so the cg_type tested below belongs to this frame. Animations 0, 1
// and 2 go with the states waiting, raising and showing.
void judgeSteps(WORK* wk) {
    char_move(wk);
    switch (wk->routine_no[1]) {
        case 0:
            // The entrance advances only in this state; a non-zero Event_Judge_Gals moves the
            // judge on and ends these calls.
            if (appearanceOf(wk) == kLateAppearance) lateEntrance(wk);
            if (Event_Judge_Gals != 0) {
                wk->routine_no[1] = 1;
                set_char_move_init(wk, 0, 1);
            }
            return;
        case 1:
            if (wk->cg_type != kEnd) return;
            wk->routine_no[1] = 2;
            set_char_move_init(wk, 0, 2);
            // The vote is read at this moment and the panel keeps its own copy, so setup_EJG_index
            // must have run by now. A refused panel is ignored: the judge still shows and counts
            // down.
            effect_37_init(wk, appearanceOf(wk), EJG_index[wk->type]);
            return;
        case 2:
            if (wk->cg_type != kEnd) return;
            // State 3 does nothing more, so a judge counts down once; three judges bring 3 to 0.
            wk->routine_no[1] = 3;
            Event_Judge_Gals = static_cast<s8>(Event_Judge_Gals - 1);
            return;
        default: return;
    }
}

// The panel's offset row for the judge's frame type (non-zero): types past
// 3 read the last row, as the end's 255 does.
const s16* panelOffset(s16 appearance, u8 type) { return panel_pos_hosei[appearance][type <= 3 ? type - 1 : 3]; }

}  // namespace

// Grades less than 6 apart give a split decision, otherwise all three seats vote for the winner.
// With winner 0 and an even Game_timer, grades 40 and 36 give 0, 0, 1, while 40 and 34 give 0, 0,
// 0. Winner_id and both grades must be settled before the call, since the votes are not worked out
// again.
void setup_EJG_index() {
    const s16 g0 = judge_gals[0].grade, g1 = judge_gals[1].grade;
    const s16 winner = sideOf(Winner_id);
    if (std::abs(g0 - g1) < 6) {
        for (s16 i = 0; i < 4; ++i) EJG_index[i] = sel_ejg_ix_table[winner][Game_timer & 1][i];
    } else {
        EJG_index[0] = EJG_index[1] = EJG_index[2] = static_cast<u8>(winner);
        EJG_index[3] = 255;
    }
    fight_log("judges %d %d %d", EJG_index[0], EJG_index[1], EJG_index[2]);
}

s32 effect_C9_init(WORK* wk, s16 k) {
    note_fighter_effect("C9", wk, k);
    if (k < 0 || k > 2) return -1;
    // The unsigned cast turns a negative stage into a large number, so a stage out of range at
    // either end uses row 0. Round_num & 3 wraps in the same spirit: 4 reads the first row again.
    const u32 stage = static_cast<u32>(bg_w.stage) < 22 ? static_cast<u32>(bg_w.stage) : 0;
    const s16 a = static_cast<s16>(ag_sel_table[stage][Round_num & 3][k] & 7);
    WORK* j = takeSprite(kJudge, ag_char_table[a]);
    if (!j) return -1;
    // Only the seat and appearance are stored here; judgeStart turns them into position, depth and
    // shadow on the first run.
    j->type = static_cast<u8>(k);
    j->charset_id = static_cast<u8>(a);
    j->my_col_code = ag_cc_table[a];
    return 0;
}

// The first run sets up and draws in the same frame. After that, ending is tested ahead of
// effect_logic_runs, so a judge can be cleared while the logic is held, and a held judge is still
// drawn.
void effect_C9_move(WORK* wk) {
    switch (wk->routine_no[0]) {
        case 0:
            wk->routine_no[0] = 1;
            judgeStart(wk);
            break;
        case 1:
            if (wk->dead_f == 1 || Suicide[0]) {
                endNext(wk);
                return;
            }
            if (effect_logic_runs()) judgeSteps(wk);
            break;
        default: freeWork(wk); return;
    }
    pl_eff_trans_entry(wk);
}

// Counts the judges that will still take one off Event_Judge_Gals. One that is ending or marked
// dead never reaches that step, so counting it would leave the countdown above zero.
s8 judges_to_raise() {
    s8 n = 0;
    walk_effect_list(4, false, [&](WORK* wk) {
        if (wk->id == kJudge && wk->routine_no[0] < 9 && wk->dead_f != 1 && wk->routine_no[1] < 3) ++n;
        return true;
    });
    return n;
}

s32 effect_37_init(WORK* judge, s16 appearance, s16 vote) {
    WORK* wk = takeFaceSprite(kPanel, judge, appearance, vote);
    if (!wk) return -1;
    wk->rl_waza = judge->rl_flag;
    return 0;
}

void effect_37_move(WORK* wk) {
    const WORK* judge = effect_owner(wk);
    switch (wk->routine_no[0]) {
        case 0: {
            wk->routine_no[0] = 1;
            wk->disp_flag = 0;
            wk->my_col_code = wk->type == 0 ? 40 : 41;
            const s16 ch = plw[wk->type].player_number;
            // Step 1 is face 0, so player numbers 0-19 give steps 1-20. A number outside that
            // range shows face 0 instead of running into the label steps 21 and 22.
            set_char_move_init2(wk, 0, 0, static_cast<s16>((ch >= 0 && ch < kFaces ? ch : 0) + 1), 0);
            // With the same character on both sides the face alone cannot tell whose panel it is.
            if (plw[0].player_number == plw[1].player_number) effect_H2_init(wk, appearanceOf(wk), wk->type);
            return;
        }
        case 1: {
            // A judge gone takes its panel with it.
            if (wk->dead_f == 1 || judge == nullptr) {
                endNext(wk);
                return;
            }
            const u8 t = judge->cg_type;
            // Decided afresh on each run, so the panel comes and goes with the judge's animation
            // frames.
            wk->disp_flag = t != 0 ? 1 : 0;
            if (t != 0) {
                // The test above keeps type 0 out of panelOffset, where it would index -1. For
                // appearance 0, type 255 picks {25, 100}: 25 sideways, mirrored when the judge's
                // rl_flag is set, and 100 up.
                const s16* d = panelOffset(appearanceOf(wk), t);
                place(wk, static_cast<s16>(X(judge) + (judge->rl_flag ? -d[0] : d[0])), static_cast<s16>(Y(judge) + d[1]));
            }
            pl_eff_trans_entry(wk);
            return;
        }
        default: freeWork(wk); return;
    }
}

s32 effect_H2_init(WORK* panel, s16 appearance, s16 vote) {
    WORK* wk = takeFaceSprite(kMarker, panel, appearance, vote);
    if (!wk) return -1;
    wk->rl_flag = 0;
    return 0;
}

// old_rno[0] counts logic frames, old_rno[1] is the bob position.
void effect_H2_move(WORK* wk) {
    const WORK* panel = effect_owner(wk);
    switch (wk->routine_no[0]) {
        case 0:
            wk->routine_no[0] = 1;
            wk->disp_flag = 0;
            wk->my_col_code = kMarkerColour;
            // The labels follow the faces: side 0 uses step 21 and side 1 step 22.
            set_char_move_init2(wk, 0, 0, static_cast<s16>(wk->type + kFaces + 1), 0);
            return;
        case 1: {
            if (wk->dead_f == 1 || panel == nullptr) {
                endNext(wk);
                return;
            }
            // The marker appears once the panel has been visible and, unlike the panel, is not
            // hidden again by a later frame of type 0.
            if (panel->disp_flag) wk->disp_flag = 1;
            // A bob step lasts 8 logic frames, so the eight steps repeat every 64. Only the bob
            // stops while the logic is held; the marker still follows its panel.
            if (effect_logic_runs() && ++wk->old_rno[0] >= 8) {
                wk->old_rno[0] = 0;
                wk->old_rno[1] = static_cast<s16>((wk->old_rno[1] + 1) & 7);
            }
            const s16* g = panel_guide[wk->old_rno[1] & 7];
            // The height above the panel starts at 23 (6 + 17) and dips to 17.
            place(wk, static_cast<s16>(X(panel) + g[0]), static_cast<s16>(Y(panel) + g[1] + 17));
            pl_eff_trans_entry(wk);
            return;
        }
        default: freeWork(wk); return;
    }
}

s32 effect_33_init(WORK* f) {
    note_fighter_effect("33", f, 0);
    WORK* wk = takeSprite(kCompanion, _etc3_char_table);
    if (!wk) return -1;
    eff(wk).my_master = f;
    eff(wk).master_id = sideOf(f->id);
    // In its fighter's colours and family.
    wk->my_col_mode = f->my_col_mode;
    wk->my_family = f->my_family;
    wk->my_col_code = static_cast<s16>(f->my_col_code + 1);
    wk->rl_flag = f->rl_flag;
    place(wk, static_cast<s16>(X(f) + (f->rl_flag ? -48 : 48)), static_cast<s16>(Y(f) - 12));
    // The priority is 12 below the fighter's and the depth 12 below that: a fighter's priority of
    // 60 gives 48 and 36.
    wk->my_priority = static_cast<s16>(f->my_priority - 12);
    wk->position_z = static_cast<s16>(wk->my_priority - 12);
    xy_set_pos(wk->xyz[2], wk->position_z);
    wk->char_index = 7;
    return 0;
}

// routine_no[0]: 0 set-up, 1 standing, 2 the verdict, 3 reacting, 9 hidden
// (old_rno[0] frames to its freeing).
void effect_33_move(WORK* wk) {
    const bool runs = effect_logic_runs();
    switch (wk->routine_no[0]) {
        case 0:
            wk->routine_no[0] = 1;
            wk->disp_flag = 1;
            shadow_on(wk, 0, -10, 71, 16);
            set_char_move_init(wk, 0, 7);
            break;
        case 1:
            // char_move runs only in state 3, so the companion holds the pose from its set-up
            // until the whole condition is met.
            if (runs && pcon_rno[2] == 1 && Event_Judge_Gals == -1 && Complete_Judgement) wk->routine_no[0] = 2;
            break;
        case 2:
            if (!runs) break;
            wk->routine_no[0] = 3;
            // WinLoseID turns the result into animation 11 for a win and 10 for a loss: side 1
            // with winner 0 reads 0 and gets 10.
            set_char_move_init(wk, 0, static_cast<s16>(WinLoseID[eff(wk).master_id & 1][sideOf(Winner_id)] + 10));
            break;
        case 3:
            if (wk->dead_f == 1 || Suicide[0]) {
                endNext(wk);
                wk->old_rno[0] = 2;
                return;
            }
            if (runs) char_move(wk);
            break;
        default:
            // Starting from 2, the count reaches 0 on the second run here, so the work is freed
            // one run later than a judge's.
            if (--wk->old_rno[0] <= 0) freeWork(wk);
            return;
    }
    // Skips the drawing only; the state has already advanced above.
    if (obr_no_disp_check()) return;
    suzi_sync_pos_set(wk);
    sort_push_request(wk);
}
