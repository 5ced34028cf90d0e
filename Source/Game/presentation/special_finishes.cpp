/*
 * Plays the two special knockout finishes as step machines run from effect_D3_move, the work's
 * type choosing which. The dawn finish flashes a white panel and starts the sparks, which end
 * themselves once akebono_flag is clear. The black finish hides the stage and the fighters and
 * hands over to a sign and two pictures: the sign reports through the controller's old_rno[0], and
 * the pictures watch the controller's step. The stage is taken at the start of either finish and
 * must be given back before it ends.
 */
#include "Source/Game/presentation/special_finishes.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/effects/sa_screen_objects.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/sound/sound_se.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"

FinishObjectCalls effect_D3_calls;

// An entry n holds its colour for n + 1 frames, since the steps move on only when the timer falls
// below 0: 4 gives five frames, 10 gives eleven. Index 4 is the exception, as akebono_finish
// passes it without loading its timer.
const u8 ake_timer_tbl[13] = {4, 4, 4, 4, 4, 10, 10, 10, 10, 10, 10, 10, 20};
// White with the opacity in the top byte: full and faint (0x10) alternate up to index 5, then it
// climbs back to full at index 12. The index is shared with ake_timer_tbl.
const u32 ake_color[13] = {0xFFFFFFFF, 0x10FFFFFF, 0xFFFFFFFF, 0x10FFFFFF, 0xFFFFFFFF, 0x10FFFFFF, 0x28FFFFFF,
                           0x40FFFFFF, 0x60FFFFFF, 0x88FFFFFF, 0xB0FFFFFF, 0xD8FFFFFF, 0xFFFFFFFF};
// 65536 is one pixel a frame, so row 3 starts at 2 to the left and gains 0.5 each frame. Rows 0
// and 8 are equal, as are 5 and 13: those sparks share a path and differ only in their random
// delay.
const s32 effg8_sp_tbl[28][4] = {
    {0, 0, 8192, 16384},          {-65536, -32768, 4096, 32768}, {-32768, 32768, 0, 16384},
    {-131072, -32768, 0, 0},      {-65536, -32768, 0, -8192},    {0, 0, -8192, -16384},
    {-32768, -32768, -4096, -32768}, {-65536, -32768, 0, -16384}, {0, 0, 8192, 16384},
    {65536, 32768, 4096, 32768},  {32768, 32768, 0, 16384},      {131072, 32768, 0, 0},
    {65536, 32768, 0, -8192},     {0, 0, -8192, -16384},         {65536, 32768, -4096, -32768},
    {32768, 32768, 0, -16384},
};

namespace {

constexpr s16 kFinish = 133, kSpark = 168, kSign = 20, kPicture = 219;
constexpr s16 kSparks = 16;
constexpr s16 kSlot = 14;
// A family mask, 1 << 3 = 8, for the same layer that dawnLayer places as bgw[3].
constexpr u16 kSpecialLayer = 8;  // family 3
constexpr u32 kBlack = 0xFF000000;
constexpr s16 kLastFrame = 255;


// The knockout the black finish announces itself.
void concludeKnockout() {
    Conclusion_Flag = 1;
    Conclusion_Type = 0;
    request_center_message(0);
}

void showFighters(s8 v) {
    plw[0].wu.disp_flag = v;
    plw[1].wu.disp_flag = v;
}

void endWork(WORK* wk) {
    all_cgps_put_back();
    push_effect_work(wk);
}

// The sprite set-up the sparks, the sign and the pictures share.
WORK* takeSprite(s16 number, s16 family, s16 colour) {
    const s16 slot = pull_effect_kind(number);
    if (slot < 0) return nullptr;
    WORK* wk = effect_work(slot);
    wk->cgromtype = 1;
    wk->my_col_mode = 0x4200;
    wk->my_col_code = colour;
    wk->char_table[0] = _etc2_char_table;
    wk->my_family = family;
    wk->my_mts = kSlot;
    wk->my_trans_mode = get_my_trans_mode(kSlot);
    return wk;
}

// The owner link made here is what controllerOf reads back on later frames.
WORK* takeOwnedSprite(s16 number, WORK* controller, s16 colour) {
    WORK* wk = takeSprite(number, 8, colour);
    if (!wk) return nullptr;
    bind_effect_owner(wk, controller);
    eff(wk).master_id = controller->id;
    return wk;
}

// Writes both the fixed-point position, which add_x_sub and add_y_sub advance, and its whole-pixel
// copy, so the two agree from the start.
void place(WORK* wk, s16 x, s16 y) {
    xy_set_pos(wk->xyz[0], x);
    xy_set_pos(wk->xyz[1], y);
    wk->position_x = x;
    wk->position_y = y;
}

// A background panel cut short by the finish's first frame gives back the
// stage families (and the fighters) it had taken, after the finish took
// them: the finish takes them again while it holds them.
void holdStage() { Bg_Off_R(ake_bg_families()); }

// --- the dawn finish ---

void dawnLayer() {
    BG_LAYER& l = bg_w.bgw[3];
    const s16 x = static_cast<s16>(192 - bg_w.pos_offset);
    l.position_x = x;
    l.position_y = 16;
    Scrn_Move_Set(3, x, 16);
}

void akebono_finish(WORK* wk) {
    scr_calc(0);
    scr_calc(1);
    scr_calc(2);
    s16& flash = wk->old_rno[1];
    switch (wk->routine_no[0]) {
    case 0:
        wk->routine_no[0] = 1;
        flash = 0;
        wk->dir_timer = ake_timer_tbl[0];
        wk->disp_flag = 0;
        Bg_Off_R(ake_bg_families());
        Bg_On_R(kSpecialLayer);
        akebono_flag = 1;
        Sound_SE(117);
        dawnLayer();
        overwrite_panel(ake_color[0], 69);
        return;
    case 1:
        holdStage();
        if (--wk->dir_timer < 0) {
            akebono_flag = 1;
            if (++flash < 4) {
                wk->dir_timer = ake_timer_tbl[flash];
            } else {
                // The timer stays at -1, so step 2 moves to index 5 on the next frame and colour 4
                // shows for a single frame. The sparks must start while akebono_flag is 1, or they
                // would end on their first move.
                wk->routine_no[0] = 2;
                effect_G8_init();
            }
        }
        overwrite_panel(ake_color[flash], 69);
        ake_Family_Set2();
        return;
    case 2:
        holdStage();
        if (--wk->dir_timer < 0) {
            wk->dir_timer = ake_timer_tbl[++flash];
            if (flash == 12) {
                // Index 12 is full white, so layer 3 goes off unseen beneath the panel. The 20
                // just loaded is what step 3 counts down.
                wk->routine_no[0] = 3;
                Bg_Off_R(kSpecialLayer);
            }
        }
        overwrite_panel(ake_color[flash], 69);
        ake_Family_Set2();
        return;
    case 3:
        --wk->dir_timer;
        // The stage families return on the last white frame, so they are already on when the panel
        // stops a frame later.
        if (wk->dir_timer == 0) Bg_On_R(ake_bg_families());
        if (wk->dir_timer < 0) {
            wk->routine_no[0] = 4;
            // Any spark still alive sees this at its next move and ends.
            akebono_flag = 0;
        } else {
            overwrite_panel(ake_color[0], 69);
        }
        return;
    default: endWork(wk); return;
    }
}

// --- the black finish ---

void blackLayer(s16 x) {
    BG_LAYER& l = bg_w.bgw[3];
    l.position_x = static_cast<s16>(x - bg_w.pos_offset);
    l.position_y = 0;
    Bg_Family_Set_appoint(3);
}

void holdFight() {
    holdStage();
    showFighters(0);
    Extra_Break = 1;
}

void maltrevo_finish(WORK* wk) {
    switch (wk->routine_no[0]) {
    case 0:
        wk->routine_no[0] = 1;
        akebono_flag = 1;
        Extra_Break = 1;
        Sound_SE(126);
        showFighters(0);
        Pause_Hit_Marks = 1;
        Bg_Off_R(ake_bg_families());
        overwrite_panel(kBlack, 70);
        blackLayer(256);
        wk->dir_timer = 2;
        return;
    case 1:
        holdFight();
        // From 2 the timer reaches 0 on this step's second frame, so the black is up before the
        // sign and pictures are taken. old_rno[0] is cleared first because it carries the sign's
        // signal, which step 2 waits for.
        if (--wk->dir_timer <= 0) {
            wk->routine_no[0] = 2;
            wk->old_rno[0] = 0;
            effect_20_init(wk);
            effect_L9_init(wk, 0);
            effect_L9_init(wk, 1);
        }
        overwrite_panel(kBlack, 70);
        blackLayer(768);
        return;
    case 2:
        // The hold stops on the frame the sign's signal is seen. The panel is still drawn that
        // once, over the stage and fighters just given back.
        if (wk->old_rno[0] == 0) holdFight();
        if (wk->old_rno[0]) {
            wk->routine_no[0] = 3;
            akebono_flag = 0;
            showFighters(1);
            Pause_Hit_Marks = 0;
            Bg_On_R(ake_bg_families());
        }
        overwrite_panel(kBlack, 70);
        blackLayer(768);
        return;
    case 3:
        wk->routine_no[0] = 4;
        // Comes a frame after the stage and fighters are back, on the first frame without the
        // black panel.
        concludeKnockout();
        blackLayer(256);
        return;
    default:
        akebono_flag = 0;
        endWork(wk);
        return;
    }
}

// The controller a sign or picture belongs to, null once it is gone.
WORK* controllerOf(WORK* wk) { return effect_owner(wk); }

}  // namespace

s32 effect_D3_init(s16 kind) {
    // Counted and logged before the pool is asked, so a refused finish is included.
    ++effect_D3_calls.count;
    effect_D3_calls.kind = kind;
    fight_log("finish %s", kind == 0 ? "dawn" : "black");
    const s16 slot = pull_effect_kind(kFinish);
    if (slot < 0) {
        if (kind == 1) concludeKnockout();
        return -1;
    }
    WORK* wk = effect_work(slot);
    wk->cgromtype = 1;
    wk->type = static_cast<u8>(kind);
    return 0;
}

void effect_D3_move(WORK* wk) {
    if (wk->type == 0) akebono_finish(wk);
    else maltrevo_finish(wk);
}

s32 effect_G8_init() {
    for (s16 i = 0; i < kSparks; ++i) {
        WORK* wk = takeSprite(kSpark, 4, 30);
        if (!wk) return -1;
        wk->type = 1;
        wk->position_z = wk->my_priority = 10;
        // The spark's number picks its row of effg8_sp_tbl. If the pool runs out midway, the
        // sparks already taken stay and play.
        wk->old_rno[2] = i;
    }
    return 0;
}

s32 effg8_range_check(const WORK* wk) {
    const s16 x = xy_pos(wk->xyz[0]), y = xy_pos(wk->xyz[1]);
    // The limits count as inside: x 88 and 296 give 0, 87 and 297 give 1. A spark starts at 192,
    // 128, so it has 104 pixels to either side.
    return x < 88 || x > 296 || y < 64 || y > 208 ? 1 : 0;
}

void effect_G8_move(WORK* wk) {
    // Tested ahead of the step, so the dawn finish's end overrides even a delay still running. 99
    // has no case of its own and lands in the default, which frees the work.
    if (akebono_flag == 0) wk->routine_no[0] = 99;
    switch (wk->routine_no[0]) {
    case 0: {
        wk->routine_no[0] = 1;
        wk->disp_flag = 0;
        wk->my_mr_flag = 1;
        wk->my_mr = {0, 0};
        set_char_move_init(wk, 0, 17);
        wk->old_rno[3] = random_16();
        place(wk, 192, 128);
        const s32* row = effg8_sp_tbl[wk->old_rno[2] & 15];
        wk->mvxy.a[0].sp = row[0];
        wk->mvxy.d[0].sp = row[1];
        wk->mvxy.a[1].sp = row[2];
        wk->mvxy.d[1].sp = row[3];
        return;
    }
    case 1:
        // A delay of 0 or 1 alike ends at the first count.
        if (--wk->old_rno[3] <= 0) {
            wk->routine_no[0] = 2;
            wk->disp_flag = 1;
        }
        return;
    case 2:
        // The size grows by 2 from 0 and stops at 64, the first even value past 63, after 32
        // frames. The fall into step 3 makes the spark move while it grows.
        wk->my_mr.x = static_cast<s16>(wk->my_mr.x + 2);
        wk->my_mr.y = static_cast<s16>(wk->my_mr.y + 2);
        if (wk->my_mr.x >= 63) wk->routine_no[0] = 3;
        [[fallthrough]];
    case 3:
        add_x_sub(wk);
        add_y_sub(wk);
        if (effg8_range_check(wk)) {
            wk->routine_no[0] = 99;
            return;
        }
        wk->position_x = xy_pos(wk->xyz[0]);
        wk->position_y = xy_pos(wk->xyz[1]);
        sort_push_request4(wk);
        return;
    default: endWork(wk); return;
    }
}

s32 effect_20_init(WORK* controller) {
    WORK* wk = takeOwnedSprite(kSign, controller, 56);
    if (!wk) return -1;
    // The mask keeps the index within the two fighters; the sign takes the winner's rl_flag.
    wk->rl_flag = plw[Winner_id & 1].wu.rl_flag;
    xy_set_pos(wk->xyz[0], 192);
    xy_set_pos(wk->xyz[1], 24);
    wk->position_z = wk->my_priority = 16;
    wk->char_index = 49;
    return 0;
}

void effect_20_move(WORK* wk) {
    // Looked up again on each move, since the controller may have gone; both writes to it are
    // guarded for that. The sign steps by routine_no[1], the controller by routine_no[0].
    WORK* c = controllerOf(wk);
    switch (wk->routine_no[1]) {
    case 0:
        wk->routine_no[1] = 1;
        wk->disp_flag = 1;
        wk->my_mr = {63, 63};
        set_char_move_init(wk, 0, 49);
        if (c) c->old_rno[0] = 0;
        wk->position_x = xy_pos(wk->xyz[0]);
        wk->position_y = xy_pos(wk->xyz[1]);
        return;
    case 1:
        char_move(wk);
        if (wk->cg_type == kLastFrame) {
            wk->routine_no[1] = 2;
            wk->disp_flag = 0;
            // Releases the controller from step 2. The sign itself is freed on its next move.
            if (c) c->old_rno[0] = 1;
        }
        sort_push_request4(wk);
        return;
    case 2: wk->routine_no[1] = 3; [[fallthrough]];
    default: push_effect_work(wk); return;
    }
}

s32 effect_L9_init(WORK* controller, s16 kind) {
    WORK* wk = takeOwnedSprite(kPicture, controller, 56);
    if (!wk) return -1;
    wk->type = static_cast<u8>(kind);
    wk->rl_flag = 0;
    if (kind == 0) {
        place(wk, 192, 8);
        wk->position_z = wk->my_priority = 17;
        wk->char_index = 48;
    } else {
        // This picture shifts by one pixel with the winner's rl_flag, though its own stays 0. The
        // pictures' depths, 17 and 9, lie on either side of the sign's 16.
        place(wk, plw[Winner_id & 1].wu.rl_flag ? 191 : 192, 24);
        wk->position_z = wk->my_priority = 9;
        wk->char_index = 53;
    }
    return 0;
}

void effect_L9_move(WORK* wk) {
    switch (wk->routine_no[1]) {
    case 0:
        wk->routine_no[1] = 1;
        wk->disp_flag = 1;
        set_char_move_init(wk, 0, wk->char_index);
        return;
    case 1: {
        char_move(wk);
        // A controller gone early counts as one past its step 3.
        const WORK* c = controllerOf(wk);
        // At least 3 rather than exactly 3, because the controller spends one frame in step 3 and
        // may already be past it when the picture looks.
        if (c == nullptr || c->routine_no[0] >= 3) {
            wk->routine_no[1] = 2;
            wk->disp_flag = 0;
        }
        sort_push_request4(wk);
        return;
    }
    case 2: wk->routine_no[1] = 3; [[fallthrough]];
    default: endWork(wk); return;
    }
}
