/*
 * Runs four screen-wide effects: a shadow, a full-screen colour panel that hides fighters and
 * stage, and a scene with its companion. Each init takes a work from the pool, and the matching
 * move steps routine_no[0] from set-up through display to the freeing of the work. They share
 * global switches with the rest of the game, such as SA_shadow_on, sa_pa_flag, Extra_Break and
 * vandel_flag, so each way out has to give back what the routines took. Timers and animations
 * stand still while held() is true, though most drawing goes on.
 */
#include "Source/Game/effects/sa_screen_objects.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/round_effects.h"
#include "Source/Game/effects/sa_screen.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/bg_y_sitei.h"

u8 Flash_MT[2];
s16 chk77_flag;

const u8 ake_bg_off[22] = {3, 2, 7, 3, 2, 3, 2, 7, 3, 3, 3, 2, 3, 3, 3, 3, 3, 0, 3, 2, 0, 0};
// One row per panel kind: the frame count, then the index into eff77_col_tbl. Kind 3 has 32 frames
// in colour 1, which is 0xFF000000.
const Eff77Data eff77_data_tbl[7] = {{64, 0}, {2, 0}, {1, 1}, {32, 1}, {22, 1}, {1, 0}, {1, 0}};
const u32 eff77_col_tbl[2] = {0xFFFFFFFF, 0xFF000000};

// A stage outside 0 to 21 gives 0 instead of reading past the table; stage 2 gives 7. The panel
// looks the value up again when it turns the families back on, so the stage must not change in
// between.
u16 ake_bg_families() {
    const s8 st = bg_w.stage;
    return st >= 0 && st < 22 ? ake_bg_off[st] : 0;
}

namespace {

constexpr s16 kEndless = 0x7FFF;
constexpr s16 kSceneSlot = 6;

bool held() { return Game_pause != 0 || EXE_flag != 0; }

// Reached with routine 2 or above: one call hides the work and the next frees it.
void free_after_hiding(WORK* wk) {
    switch (wk->routine_no[0]) {
        case 2: wk->disp_flag = 0; wk->routine_no[0] = 3; break;
        default: push_effect_work(wk); break;
    }
}

// --- J4: the screen shadow ---

void shadowPlace(WORK* wk) {
    // Called at init and again on the first move, so the value taken from base_y_pos is current
    // when the shadow first shows.
    wk->position_z = wk->my_priority = 71;
    wk->position_x = wk->position_y = 0;
    wk->shell_ix[0] = 0;
    wk->shell_ix[1] = 384;
    wk->shell_ix[2] = static_cast<s16>(-base_y_pos);
    wk->shell_ix[3] = 224;
}

void shadowEnd(WORK* wk) {
    wk->routine_no[0] = 2;
    // The endless shadow never raised the flag, so it leaves it alone.
    if (wk->type == 1) SA_shadow_on = 0;
}

// --- 77: the background panel ---

u16 panelFamilies() { return ake_bg_families(); }

void showFighters(s8 v) {
    plw[0].wu.disp_flag = v;
    plw[1].wu.disp_flag = v;
}

void panelDraw(const WORK* wk) {
    // An index other than 1 draws with entry 0, so the colour table is never overrun.
    const s16 c = wk->old_rno[1];
    overwrite_panel(eff77_col_tbl[c == 1 ? 1 : 0], 70);
}

void panelFree(WORK* wk) {
    sa_pa_flag = 0;
    all_cgps_put_back();
    push_effect_work(wk);
}

// A panel cut short gives back what its routines had taken so far, so the
// fighters, the stage and break-ins do not stay locked after it.
void panelCut(WORK* wk) {
    // The ranges mirror effect_77_move: fighters are hidden in routines 1 to 3, the stage is off
    // in 2 and 3, and kind 0 holds Extra_Break in 1 to 4. A cut in routine 4 thus has only
    // Extra_Break to return. From 5 on nothing is given back twice, even if a hold delays the
    // freeing.
    const s16 r = wk->routine_no[0];
    if (r >= 1 && r <= 3) showFighters(1);
    if (r >= 2 && r <= 3) Bg_On_R(panelFamilies());
    if (wk->type == 0 && r >= 1 && r <= 4) Extra_Break = 0;
    sa_pa_flag = 0;
    wk->routine_no[0] = 5;
}

// --- K8 / K9: the scene and its companion ---

EFF_WORK* takeScene(s16 number, WORK* fighter, s16 parameter) {
    const s16 slot = pull_effect_kind(number);
    if (slot < 0) return nullptr;
    EFF_WORK* e = reinterpret_cast<EFF_WORK*>(effect_work(slot));
    e->my_master = fighter;
    e->master_work_id = fighter->work_id;
    e->master_id = fighter->id;
    e->master_priority = fighter->my_priority;
    WORK& w = e->wu;
    w.type = static_cast<u8>(parameter);
    w.my_mts = kSceneSlot;
    w.my_trans_mode = get_my_trans_mode(kSceneSlot);
    w.my_family = 8;
    // Remembers the fighter's move as it was at the start; fighterLeft() compares against these
    // two fields.
    w.dir_old = fighter->now_koc;
    w.dir_step = fighter->char_index;
    return e;
}

// A change in either value means the fighter has gone on to another move, which ends the scene and
// its companion.
bool fighterLeft(const WORK* wk) {
    const WORK* f = reinterpret_cast<const EFF_WORK*>(wk)->my_master;
    return f->now_koc != wk->dir_old || f->char_index != wk->dir_step;
}

// Undoes the stage switch made in the first step of effect_K8_move. The companion never takes the
// stage, so it must not call this.
void sceneGiveBack() {
    Bg_Y_Sitei(0, 0);
    vandel_flag = 0;
    Bg_Disp_Switch(0);
}

}  // namespace

s32 effect_J4_init(s16 frames) {
    const s16 slot = pull_effect_kind(194);
    if (slot < 0) return -1;
    WORK* wk = effect_work(slot);
    // 255 means endless and gives type 0; another count gives type 1, the only type that raises
    // and clears SA_shadow_on.
    wk->type = frames == 255 ? 0 : 1;
    wk->dir_timer = frames;
    wk->my_family = 8;
    wk->my_col_code = 1;
    wk->my_clear_level = 144;
    shadowPlace(wk);
    return 0;
}

void effect_J4_move(WORK* wk) {
    switch (wk->routine_no[0]) {
        case 0:
            wk->routine_no[0] = 1;
            wk->disp_flag = 1;
            wk->blink_timing = 0;
            wk->rl_flag = 0;
            if (wk->type == 1) SA_shadow_on = 1;
            // The marker 255 becomes kEndless, which the countdown skips, and the endless shadow
            // gets its own clear level.
            if (wk->dir_timer == 255) {
                wk->dir_timer = kEndless;
                wk->my_clear_level = 160;
            }
            shadowPlace(wk);
            return;
        case 1:
            if (wk->dead_f == 1 || Suicide[0]) {
                shadowEnd(wk);
                return;
            }
            // In this one pause state the shadow is neither counted nor drawn.
            if (Game_pause == 0x81 && pcon_dp_flag == 0) return;
            // The endless test comes first, so that timer is never decremented. A shadow of 10
            // frames ends on its tenth unheld count and is still drawn in that call.
            if (wk->dir_timer != kEndless && !held() && --wk->dir_timer <= 0) shadowEnd(wk);
            sort_push_requestA(wk);
            return;
        default: free_after_hiding(wk); return;
    }
}

s32 effect_77_init(WORK*, s16 kind) {
    chk77_flag = 0;
    // The kind later indexes eff77_data_tbl, so only its seven rows are let through. chk77_flag is
    // cleared even when the call fails.
    if (kind < 0 || kind > 6) return -1;
    const s16 slot = pull_effect_kind(77);
    if (slot < 0) return -1;
    effect_work(slot)->type = static_cast<u8>(kind);
    return 0;
}

// The flags are cleared and the three scr_calc calls made on every call, held or not. A cut sets
// routine 5, so the switch below frees the panel in the same call unless the game is held.
void effect_77_move(WORK* wk) {
    another_bg[0] = another_bg[1] = 0;
    Flash_MT[0] = Flash_MT[1] = 0;
    if (akebono_flag) panelCut(wk);
    scr_calc(0);
    scr_calc(1);
    scr_calc(2);
    switch (wk->routine_no[0]) {
        case 0:
            if (held()) return;
            wk->routine_no[0] = 1;
            showFighters(0);
            if (wk->type == 0) Extra_Break = 1;
            // Fighters and stage families go off in the same call, together with the first panel
            // drawing.
            [[fallthrough]];
        case 1: {
            if (held()) return;
            wk->routine_no[0] = 2;
            sa_pa_flag = 1;
            Bg_Off_R(panelFamilies());
            const Eff77Data& d = eff77_data_tbl[wk->type < 7 ? wk->type : 0];
            wk->old_rno[0] = d.frames;
            wk->old_rno[1] = d.colour;
            panelDraw(wk);
            return;
        }
        case 2:
            if (held()) {
                panelDraw(wk);
                return;
            }
            wk->routine_no[0] = 3;
            // The families are turned off a second time on the call after the first drawing,
            // before the countdown starts.
            Bg_Off_R(panelFamilies());
            sa_pa_flag = 1;
            [[fallthrough]];
        case 3:
            // Zero makes the next decrement negative, so the panel takes the normal way out and
            // gives everything back. During a hold that waits.
            if (Suicide[6]) wk->old_rno[0] = 0;
            if (held()) {
                panelDraw(wk);
                return;
            }
            // The set-up call has already drawn once, so a row of 2 draws three times: at set-up,
            // at count 1, and at count 0 below.
            if (--wk->old_rno[0] > 0) {
                sa_pa_flag = 1;
                panelDraw(wk);
                return;
            }
            sa_pa_flag = 0;
            wk->routine_no[0] = 4;
            showFighters(1);
            // The panel is drawn once more in the call that brings the fighters and stage back.
            panelDraw(wk);
            Bg_On_R(panelFamilies());
            return;
        case 4:
            if (held()) return;
            wk->routine_no[0] = 5;
            // Extra_Break is released one unheld call after the fighters and stage return.
            if (wk->type == 0) Extra_Break = 0;
            return;
        default:
            if (held()) return;
            panelFree(wk);
            return;
    }
}

s32 effect_K8_init(WORK* fighter, s16 parameter) {
    EFF_WORK* e = takeScene(208, fighter, parameter);
    if (!e) return -1;
    WORK& w = e->wu;
    w.cgromtype = 1;
    w.my_col_mode = 0x4200;
    w.my_col_code = 2;
    w.position_x = -8;
    w.position_y = static_cast<s16>(240 - base_y_pos);
    return 0;
}

void effect_K8_move(WORK* wk) {
    switch (wk->routine_no[0]) {
        case 0:
            wk->routine_no[0] = 1;
            wk->disp_flag = 1;
            // Takes the stage display over; both ways out of routine 1 return it through
            // sceneGiveBack(). The scene is first drawn on the next call.
            vandel_flag = 1;
            Bg_Disp_Switch(1);
            wk->position_z = wk->my_priority = 67;
            wk->my_mr_flag = 1;
            wk->my_mr.x = wk->my_mr.y = 127;
            wk->char_table[0] = _plef_char_table;
            set_char_move_init(wk, 0, 143);
            return;
        case 1:
            if (wk->dead_f) {
                sceneGiveBack();
                wk->disp_flag = 0;
                // Already hidden here, so it skips routine 2 and is freed on the next call.
                wk->routine_no[0] = 3;
                return;
            }
            if (!held()) {
                char_move(wk);
                if (fighterLeft(wk)) {
                    // The stage comes back in this very frame.
                    wk->routine_no[0] = 2;
                    sceneGiveBack();
                }
            }
            // The colour set follows the animation: frame type 3 requests set 101 for the scene's
            // colour code. It is requested on each call, held or not.
            push_color_trans_req(static_cast<s16>(98 + wk->cg_type), wk->my_col_code);
            sort_push_request(wk);
            return;
        default: free_after_hiding(wk); return;
    }
}

s32 effect_K9_init(WORK* fighter, s16 parameter) {
    EFF_WORK* e = takeScene(209, fighter, parameter);
    if (!e) return -1;
    e->wu.position_x = 192;
    e->wu.position_y = static_cast<s16>(112 - base_y_pos);
    return 0;
}

void effect_K9_move(WORK* wk) {
    switch (wk->routine_no[0]) {
        case 0:
            wk->routine_no[0] = 1;
            wk->disp_flag = 1;
            push_color_trans_req(54, 10);
            wk->my_col_code = 10;
            wk->position_z = wk->my_priority = 32;
            wk->my_clear_level = 160;
            wk->my_mr_flag = 1;
            wk->my_mr.x = 127;
            wk->my_mr.y = 112;
            wk->char_table[0] = _plef_char_table;
            set_char_move_init(wk, 0, 144);
            [[fallthrough]];
        case 1:
            // A hold delays the end unless dead_f is set. Frame type 255 is tested before
            // char_move, so the last frame is drawn once before the next unheld call ends the
            // work.
            if (wk->dead_f || (!held() && (fighterLeft(wk) || wk->cg_type == 255))) {
                wk->disp_flag = 0;
                // The work is already hidden, so routine 2 frees it directly.
                wk->routine_no[0] = 2;
                return;
            }
            if (!held()) char_move(wk);
            sort_push_request(wk);
            return;
        default: push_effect_work(wk); return;
    }
}
