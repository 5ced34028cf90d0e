/*
 * Spawns at most one figure and runs it as a three-state machine in routine_no[0]: start, follow
 * the fighter, show the result. The init picks the side and stores it in master_id, which the move
 * handler uses to read that fighter's x straight from plw. Once the result is shown, a screen wipe
 * that runs and ends sends the figure back to the start state.
 */
#include "Source/Game/stages/companion_figure.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/rules.h"

namespace {

constexpr s16 kEffectL2 = 212;
constexpr s16 kPropSlot = 7;
constexpr s16 kPriority = 71;
constexpr s16 kWatch = 0, kWin = 1, kLose = 2;

s16 side(const WORK* wk) { return reinterpret_cast<const EFF_WORK*>(wk)->master_id; }

// A new pose shows its own script step of the watching animation, which
// never advances.
void poseCheck(WORK* wk) {
    const s16 s = side(wk) & 1;
    const s16 band = static_cast<s16>((xy_pos(plw[s].wu.xyz[0]) >> 6) & 15);
    // The mask keeps the band in 0..15 even for a negative x. On side 0, x = 200 gives band 3 and
    // pose 1, shown as script step 2 because pose 0 is step 1.
    const s16 pose = effl2_dir_tbl[s][band];
    if (pose == wk->direction) return;
    wk->direction = pose;
    set_char_move_init2(wk, 0, kWatch, static_cast<s16>(pose + 1), 0);
}

bool roundOver() { return Allow_a_battle_f == 0 && Conclusion_Flag == 1 && C_No[0] >= 2; }

void draw(WORK* wk) {
    wk->position_x = xy_pos(wk->xyz[0]);
    wk->position_y = xy_pos(wk->xyz[1]);
    sort_push_request(wk);
}

}  // namespace

const s8 effl2_dir_tbl[2][16] = {{0, 0, 0, 1, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4},
                                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 3}};

s32 effect_L2_init() {
    if (My_char[0] == kNoCompanionCharacter || My_char[1] == kNoCompanionCharacter) return -1;
    const bool c0 = My_char[0] == kCompanionCharacter, c1 = My_char[1] == kCompanionCharacter;
    // Equal flags mean neither side or both; past this test exactly one is set, so c0 alone names
    // the side.
    if (c0 == c1) return -1;
    const s16 s = c0 ? 0 : 1;
    WORK* wk = take_effect_work(kEffectL2);
    if (!wk) return -1;
    EFF_WORK& e = *reinterpret_cast<EFF_WORK*>(wk);
    e.master_id = s;
    e.my_master = &plw[s].wu;
    wk->work_id = 16;
    wk->cgromtype = 1;
    wk->rl_flag = 0;
    wk->my_col_mode = 0x4200;
    wk->my_mts = kPropSlot;
    wk->my_trans_mode = get_my_trans_mode(kPropSlot);
    wk->my_family = 2;
    wk->my_col_code = s == 0 ? 8198 : 8214;
    wk->position_z = wk->my_priority = kPriority;
    wk->xyz[0].cal = (s == 0 ? 240 : 768) << 16;
    wk->xyz[1].cal = 10 << 16;
    wk->char_table[0] = _direct_03_char_table;
    wk->kage_flag = 1;
    wk->kage_hx = 0;
    wk->kage_hy = 11;
    wk->kage_char = 10;
    wk->kage_prio = kPriority + 1;
    wk->direction = wk->dir_old = 0;
    wk->disp_flag = 1;
    return 0;
}

// No super-art test: it stays drawn under a full-screen scene.
void effect_L2_move(WORK* wk) {
    switch (wk->routine_no[0]) {
        case 0:
            wk->routine_no[0] = 1;
            wk->disp_flag = 1;
            poseCheck(wk);
            set_char_move_init2(wk, 0, kWatch, 1, 0);
            return;
        case 1:
            // Until Complete_Victory is set, a finished round keeps the figure drawn in its last
            // pose, no longer following.
            if (roundOver()) {
                if (Complete_Victory) {
                    wk->routine_no[0] = 2;
                    // Clears the wipe mark: a 1 left by an earlier wipe would end the result pose
                    // on the next step.
                    wk->old_rno[0] = 0;
                    set_char_move_init(wk, 0, Winner_id == side(wk) ? kWin : kLose);
                }
            } else if (effect_logic_runs()) {
                poseCheck(wk);
            }
            break;
        default:
            // Marks a running wipe and leaves only once it has stopped; no step here advances the
            // animation.
            if (Exec_Wipe)
                wk->old_rno[0] = 1;
            else if (wk->old_rno[0] == 1)
                wk->routine_no[0] = 0;
            break;
    }
    draw(wk);
}
