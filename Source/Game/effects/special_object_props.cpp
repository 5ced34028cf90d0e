// The routines of the character special objects that move their objects
// themselves or talk to their owners: a floor prop that falls over, a prop
// sinking in for the winner, companions walking in, tossed, flying,
// bouncing and skidding things, runners, a copy of the owner's animation,
// a ball circling its owner.
#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/effects/special_objects.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/sound/sound_se.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/wrap_math.h"

using eff09::Draw;
using eff09::step;

namespace {

// 16.16 from a value in 1/16 pixel.
constexpr s32 px16(s32 sixteenths) { return sixteenths * 4096; }

struct Motion {
    s32 speed_x, accel_x, speed_y, accel_y;
};

void setMotion(WORK* wk, const Motion& m) {
    wk->mvxy.a[0].sp = m.speed_x;
    wk->mvxy.d[0].sp = m.accel_x;
    wk->mvxy.a[1].sp = m.speed_y;
    wk->mvxy.d[1].sp = m.accel_y;
}

void move(WORK* wk) {
    add_x_sub(wk);
    add_y_sub(wk);
}

s16 xOf(const WORK* wk) { return xy_pos(wk->xyz[0]); }
s16 yOf(const WORK* wk) { return xy_pos(wk->xyz[1]); }
void setX(WORK* wk, s32 x) { xy_set_pos(wk->xyz[0], static_cast<s16>(x)); }
void setY(WORK* wk, s32 y) { xy_set_pos(wk->xyz[1], static_cast<s16>(y)); }
void setWholeY(WORK* wk, s16 y) { wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(y)) << 16); }

s16 side(const WORK* wk) { return reinterpret_cast<const EFF_WORK*>(wk)->master_id; }
// A speed that points the other way for a work facing right.
s32 facing(const WORK* wk, s32 speed) { return wk->rl_flag == 1 ? -speed : speed; }

// The common end step: hidden one frame more, then any step frees it.
void endStep(WORK* wk, s16 at) {
    if (step(wk) == at) {
        wk->disp_flag = 0;
        ++step(wk);
    } else {
        eff09::release(wk);
    }
}

s16 baseCamera() { return bg_w.bgw[1].xy[0].disp.pos; }

// The winner of the round, none while Winner_id names no side.
bool winnerKnown() { return Winner_id == 0 || Winner_id == 1; }
s16 sideSound(s16 s, s16 n) { return static_cast<s16>(768 * s + n); }

// The owner, freeing the work when the owner is gone.
WORK* ownerOrEnd(WORK* wk) {
    WORK* up = eff09::owner(wk);
    if (!up) eff09::release(wk);
    return up;
}

}  // namespace

// Kind 0: a floor prop that a fighter knocked down can topple.
void eff09_1000(WORK* wk) {
    if (obr_no_disp_check()) return;
    const bool logic = eff09::logicRuns();
    switch (step(wk)) {
    case 0:
        wk->position_z = wk->my_priority = 67;
        wk->position_x = xOf(wk);
        setY(wk, 4);
        wk->position_y = 4;
        wk->old_rno[0] = static_cast<s16>(random_16() & 1);
        wk->type = side(wk) == 1 ? 10 : 9;
        wk->char_index = wk->old_rno[0] == 1 ? 25 : 65;
        eff09::start(wk, false);
        break;
    case 1:
    case 3:
        if (logic && eff09::animate(wk) != 0) ++step(wk);
        break;
    case 2:
        // The count lives for the fight: a prop placed after a touch falls
        // at once.
        if (wk->old_rno[0] == 1 && logic && eff_hit_check(wk, 0) != 0) {
            set_char_move_init(wk, 0, 65);
            step(wk) = 3;
        }
        break;
    case 4: break;
    default: eff09::release(wk); return;
    }
    sort_push_request(wk);
}

// Kind 2: a prop of the winner's pose that sinks in from above.
void eff09_3000(WORK* wk) {
    if (!winnerKnown() && step(wk) < 3) {
        eff09::end(wk, 3);
        return;
    }
    const bool logic = eff09::logicRuns();
    switch (step(wk)) {
    case 0:
        if (Exec_Wipe) {
            step(wk) = 99;
            break;
        }
        Sound_SE(sideSound(Winner_id, 310));
        wk->old_rno[0] = 96;
        eff09::start(wk, false);
        cal_all_speed_data(wk, 96, xOf(wk), 40, 1, 2);
        break;
    case 1:
        if (!logic) break;
        if (--wk->old_rno[0] > 0) add_y_sub(wk);
        else step(wk) = 2;
        eff09::animate(wk);
        break;
    case 2:
        // Asked on every frame of a later wipe.
        if (Exec_Wipe) Sound_SE(sideSound(Winner_id, 304));
        if (logic) eff09::animate(wk);
        break;
    default: endStep(wk, 3); return;
    }
    eff09::draw(wk, Draw::SyncSort);
}

namespace {

// Kinds 3 and 13: a companion that walks in from outside the screen to
// beside its owner: from behind it (`behind`), or from the side it faces.
void walkIn(WORK* wk, WORK* up, bool behind) {
    shadow_on(wk, 2, behind ? -3 : -10, 71, 0);
    wk->my_col_code = 0x2000;
    wk->my_priority = wk->position_z = 20;
    eff09::start(wk, false);
    const s16 cam = baseCamera(), ox = xOf(up);
    const bool right = up->rl_flag == 1;
    s16 from, to, frames;
    if (behind) {
        wk->rl_flag = up->rl_flag;
        from = add16(cam, right ? -272 : 272);
        to = add16(ox, right ? -88 : 88);
        frames = 202;
    } else {
        wk->rl_flag = right ? 0 : 1;
        from = add16(cam, right ? 272 : -272);
        to = add16(ox, right ? 56 : -56);
        frames = 220;
    }
    setX(wk, from);
    wk->old_rno[0] = frames;
    cal_all_speed_data(wk, frames, to, 0, 0, 2);
}

// One frame of the walk in; true on arrival.
bool walking(WORK* wk) {
    if (!eff09::logicRuns()) return false;
    eff09::animate(wk);
    add_x_sub(wk);
    if (--wk->old_rno[0] > 0) return false;
    step(wk) = 2;
    return true;
}

}  // namespace

void eff09_4000(WORK* wk) {
    WORK* up = ownerOrEnd(wk);
    if (!up) return;
    switch (step(wk)) {
    case 0: walkIn(wk, up, true); break;
    case 1:
        if (walking(wk)) set_char_move_init(wk, 0, 29);
        break;
    case 2:
        if (eff09::logicRuns()) eff09::animate(wk);
        break;
    default: eff09::release(wk); return;
    }
    eff09::draw(wk, Draw::SyncSort);
}

// Kind 6: an object tossed away, also in a pause.
void eff09_7000(WORK* wk) {
    switch (step(wk)) {
    case 0: {
        wk->old_rno[0] = 32;
        const s32 sx = side(wk) == 0 ? -1 : 1;
        setMotion(wk, {sx * px16(48), sx * px16(1), px16(144), -px16(6)});
        eff09::start(wk, false);
        return;  // not drawn on its first frame
    }
    case 1:
        if (--wk->old_rno[0] < 0) {
            eff09::end(wk, 2);
            return;
        }
        eff09::animate(wk);
        move(wk);
        eff09::draw(wk, Draw::SyncSort);
        return;
    case 2:
    case 3:
        wk->disp_flag = 0;
        ++step(wk);
        return;
    default: eff09::release(wk); return;
    }
}

// Kind 13: walks in from the side its owner faces, tells the owner's
// script it has arrived (9 in cmwk[0]) and walks on past it.
void eff09_11000(WORK* wk) {
    WORK* up = ownerOrEnd(wk);
    if (!up) return;
    switch (step(wk)) {
    case 0: walkIn(wk, up, false); break;
    case 1:
        if (walking(wk)) up->cmwk[0] = 9;
        break;
    case 2:
        add_x_sub(wk);
        if (up->rl_flag == 1 ? xOf(wk) < xOf(up) : xOf(wk) > xOf(up)) step(wk) = 3;
        break;
    case 3: break;
    default: eff09::release(wk); return;
    }
    eff09::draw(wk, Draw::SyncSort);
}

// Kind 14: drifts off and blinks away, also in a pause.
void eff09_12000(WORK* wk) {
    switch (step(wk)) {
    case 0:
        eff09::start(wk, true);
        setMotion(wk, {facing(wk, px16(32)), 0, -px16(16), 0});
        break;
    case 1:
        eff09::animate(wk);
        move(wk);
        if (yOf(wk) < 56) {
            wk->blink_timing = 1;
            wk->disp_flag = 2;
            wk->old_rno[1] = 20;
            step(wk) = 2;
        }
        break;
    case 2:
        if (--wk->old_rno[1] < 0) {
            eff09::end(wk, 3);
            break;
        }
        eff09::animate(wk);
        move(wk);
        break;
    default: endStep(wk, 3); return;
    }
    eff09::draw(wk, Draw::SyncSort);
}

namespace {

// By kind - 15: in world terms, whichever way the owner faces.
constexpr Motion eff09_13_tbl[3] = {
    {0, px16(1), px16(48), 0},
    {px16(72), px16(1), px16(40), 0},
    {-px16(72), -px16(1), px16(40), 0},
};

}  // namespace

// Kinds 15-17: pieces that fly off when the owner's frame says so.
void eff09_13000(WORK* wk) {
    WORK* up = ownerOrEnd(wk);
    if (!up) return;
    const bool logic = eff09::logicRuns();
    switch (step(wk)) {
    case 0: eff09::start(wk, true); break;
    case 1:
        if (!logic) break;
        eff09::animate(wk);
        if (eff09::frameType(up) == 99 && wk->type >= 15 && wk->type <= 17) {
            set_char_move_init(wk, 0, 83);
            setMotion(wk, eff09_13_tbl[wk->type - 15]);
            step(wk) = 2;
        }
        break;
    case 2: {
        if (!logic) break;
        eff09::animate(wk);
        move(wk);
        const s32 p = bg_w.bgw[1].pos_x_work, x = xOf(wk);
        if (x < p - 240 || x > p + 240 || yOf(wk) > 512) eff09::end(wk, 3);
        break;
    }
    default: endStep(wk, 3); return;
    }
    eff09::draw(wk, Draw::SyncSort);
}

// Kind 23: flies in from the edge to a point above the owner.
void eff09_18000(WORK* wk) {
    if (obr_no_disp_check()) return;
    WORK* up = ownerOrEnd(wk);
    if (!up) return;
    switch (step(wk)) {
    case 0: {
        eff09::start(wk, true);
        const s16 centre = get_center_position(), ox = xOf(up), far = add16(bg_w.pos_offset, 32);
        if (up->rl_flag == 1) setX(wk, centre <= ox ? add16(centre, -far) : add16(ox, -256));
        else setX(wk, ox <= centre ? add16(centre, far) : add16(ox, 256));
        setY(wk, add16(base_y_pos, 160));
        wk->old_rno[0] = 35;
        wk->old_rno[1] = add16(add16(base_y_pos, yOf(up)), 106);
        cal_all_speed_data(wk, 35, ox, wk->old_rno[1], 0, 0);
        break;
    }
    case 1:
        if (!eff09::logicRuns()) break;
        eff09::animate(wk);
        if (--wk->old_rno[0] > 0) move(wk);
        else step(wk) = 2;
        break;
    default: endStep(wk, 2); return;
    }
    eff09::draw(wk, Draw::RangedStage);
}

namespace {

// The arcs of the bouncing ball, one a step.
constexpr Motion eff09_19000_tbl[3] = {
    {px16(48), 0, px16(16), -px16(6)},
    {px16(32), 0, px16(72), -px16(6)},
    {px16(24), 0, px16(48), -px16(6)},
};

}  // namespace

// The fixed stage prop of row 1: a ball bouncing three times on y 64. It
// keeps its first frame.
void eff09_19000(WORK* wk) {
    if (obr_no_disp_check()) return;
    switch (step(wk)) {
    case 0:
        eff09::start(wk, true);
        setMotion(wk, eff09_19000_tbl[0]);
        break;
    case 1:
    case 2:
    case 3:
        if (!eff09::logicRuns()) break;
        move(wk);
        if (yOf(wk) >= 64) break;
        if (step(wk) == 3) {
            eff09::end(wk, 4);
            break;
        }
        setWholeY(wk, 63);
        setMotion(wk, eff09_19000_tbl[step(wk)]);
        ++step(wk);
        break;
    default: endStep(wk, 4); return;
    }
    eff09::draw(wk, Draw::Stage);
}

// Kinds 24-27: the runners of an entrance; their animation moves them.
// Off the far side of the view they tell the owner's script (1 in
// cmwk[1]).
void eff09_20000(WORK* wk) {
    WORK* up = ownerOrEnd(wk);
    if (!up) return;
    switch (step(wk)) {
    case 0:
        eff09::start(wk, true);
        shadow_on(wk, 5, add16(base_y_pos, 2), 71, 11);
        break;
    case 1: {
        if (!eff09::logicRuns()) break;
        eff09::animate(wk);
        const s32 centre = get_center_position(), edge = bg_w.pos_offset + 64, x = xOf(wk);
        if (side(wk) == 0 ? x > centre + edge : x < centre - edge) {
            up->cmwk[1] = 1;
            eff09::end(wk, 2);
        }
        break;
    }
    default: eff09::release(wk); return;
    }
    eff09::draw(wk, Draw::Stage);
}

// Kinds 29 and 30: a thing thrown to the winner; its landing tells the
// winner's script (1 in cmwk[0]).
void eff09_21000(WORK* wk) {
    if (Suicide[0]) step(wk) = 99;
    if (!winnerKnown() && step(wk) < 3) {
        eff09::end(wk, 3);
        return;
    }
    const bool logic = eff09::logicRuns();
    WORK& winner = plw[Winner_id & 1].wu;
    switch (step(wk)) {
    case 0: {
        eff09::start(wk, true);
        s16 frames, gx, gy;
        if (wk->type == 29) {
            frames = 70;
            gx = add16(xOf(wk), wk->rl_flag == 1 ? 42 : -42);
            gy = add16(yOf(wk), 6);
        } else {
            frames = 64;
            gx = add16(xOf(&winner), winner.rl_flag == 1 ? 28 : -28);
            gy = add16(yOf(&winner), 162);
        }
        wk->old_rno[0] = frames;
        cal_all_speed_data(wk, frames, gx, gy, 2, 2);
        break;
    }
    case 1:
        if (!logic) break;
        eff09::animate(wk);
        if (--wk->old_rno[0] > 0) {
            move(wk);
        } else {
            set_char_move_init(wk, 0, 58);
            step(wk) = 2;
        }
        break;
    case 2:
        if (logic && eff09::animate(wk) != 0) {
            winner.cmwk[0] = 1;
            eff09::end(wk, 3);
        }
        break;
    default: endStep(wk, 3); return;
    }
    eff09::draw(wk, Draw::Stage);
}

// Kind 32: a copy that plays its own animation at the owner's record, and
// an end of its own once the owner's frame says so.
void eff09_22000(WORK* wk) {
    WORK* up = ownerOrEnd(wk);
    if (!up) return;
    const bool logic = eff09::logicRuns();
    switch (step(wk)) {
    case 0: eff09::start(wk, true); break;
    case 1:
        if (!logic) break;
        if (eff09::frameType(up) == 99) {
            set_char_move_init(wk, 0, 62);
            step(wk) = 2;
        } else if (up->cg_ix != wk->cg_ix && up->cgd_type != 0) {
            // An owner with no record size yet has no record to follow.
            set_char_move_init2(wk, 0, 61, static_cast<s16>(up->cg_ix / up->cgd_type + 1), 0);
            wk->cg_ix = up->cg_ix;
        }
        break;
    case 2:
        if (logic && eff09::animate(wk) == 255) eff09::end(wk, 3);
        break;
    default: endStep(wk, 3); return;
    }
    eff09::draw(wk, Draw::FighterEffect);
}

// Kind 33: plays once on the owner's frame type 1, then slides off.
void eff09_23000(WORK* wk) {
    WORK* up = ownerOrEnd(wk);
    if (!up) return;
    const bool logic = eff09::logicRuns();
    switch (step(wk)) {
    case 0:
        eff09::start(wk, true);
        shadow_on(wk, 1, -2, 71, 11);
        break;
    case 1:
        if (logic && eff09::frameType(up) == 1) step(wk) = 2;
        break;
    case 2:
        if (logic && eff09::animate(wk) == 255) {
            wk->mvxy.a[0].sp = facing(wk, px16(32));
            set_char_move_init(wk, 0, 64);
            step(wk) = 3;
        }
        break;
    case 3:
        if (!logic) break;
        eff09::animate(wk);
        add_x_sub(wk);
        if (!range_x_check3(wk, 64)) {
            eff09::release(wk);
            return;
        }
        break;
    default: eff09::release(wk); return;
    }
    eff09::draw(wk, Draw::FighterEffect);
}

// Kinds 34, 35, 38-40: wait for the owner's frame type 1, then slide off
// from their frame type 9; kind 38 only vanishes then.
void eff09_24000(WORK* wk) {
    WORK* up = ownerOrEnd(wk);
    if (!up) return;
    const bool logic = eff09::logicRuns();
    switch (step(wk)) {
    case 0:
        if (wk->type == 38) wk->rl_flag = wk->rl_flag ? 0 : 1;
        eff09::start(wk, true);
        break;
    case 1:
        if (!logic || eff09::frameType(up) != 1) break;
        if (wk->type == 38) {
            eff09::release(wk);
            return;
        }
        step(wk) = 2;
        break;
    case 2:
        if (logic && eff09::animate(wk) == 9) {
            char_move_z(wk);
            wk->mvxy.a[0].sp = facing(wk, wk->type == 35 ? px16(24) : -px16(24));
            step(wk) = 3;
        }
        break;
    case 3:
        if (!logic) break;
        eff09::animate(wk);
        add_x_sub(wk);
        if (!range_x_check3(wk, wk->type == 34 ? 176 : 88)) eff09::end(wk, 4);
        break;
    default: endStep(wk, 4); return;
    }
    eff09::draw(wk, Draw::FighterEffect);
}

// Kinds 36 and 37: balls bouncing on y 0 until they leave the view.
void eff09_25000(WORK* wk) {
    switch (step(wk)) {
    case 0: {
        eff09::start(wk, true);
        const bool far = wk->type == 36;
        setMotion(wk, {facing(wk, far ? px16(72) : px16(40)), 0, far ? px16(16) : px16(48), -px16(6)});
        break;
    }
    case 1:
        if (!eff09::logicRuns()) break;
        eff09::animate(wk);
        move(wk);
        if (!range_x_check3(wk, 16)) {
            eff09::end(wk, 2);
        } else if (yOf(wk) < 0) {
            setWholeY(wk, 0);
            wk->mvxy.a[1].sp = px16(64);
            Sound_SE(sideSound(side(wk), 343));
        }
        break;
    default: endStep(wk, 2); return;
    }
    eff09::draw(wk, Draw::FighterEffect);
}

namespace {

// Alternates the ball's depth behind and in front of its owner.
void jijii_win_tama_sub(WORK* wk) {
    WORK* up = eff09::owner(wk);
    wk->old_rno[0] = wk->old_rno[0] ? 0 : 1;
    if (up) wk->position_z = add16(up->position_z, wk->old_rno[0] == 1 ? -2 : 2);
}

}  // namespace

// Kind 41: a ball circling its owner in a win pose. At its frame type 9 it
// tells the owner's script (1 in cmwk[0]) and after its throw waits for
// 2 there, then stays above the owner.
void eff09_26000(WORK* wk) {
    WORK* up = ownerOrEnd(wk);
    if (!up) return;
    const bool logic = eff09::logicRuns();
    switch (step(wk)) {
    case 0:
        wk->char_index = 101;
        eff09::start(wk, true);
        setY(wk, add16(yOf(wk), base_y_pos));
        wk->old_rno[0] = 0;
        break;
    case 1:
        if (logic && eff09::animate(wk) == 9) {
            up->cmwk[0] = 1;
            step(wk) = 2;
        }
        jijii_win_tama_sub(wk);
        break;
    case 2:
        if (logic && eff09::animate(wk) == 255) {
            set_char_move_init(wk, 0, 102);
            step(wk) = 3;
        }
        jijii_win_tama_sub(wk);
        break;
    case 3:
        if (logic) eff09::animate(wk);
        if (up->cmwk[0] == 2) step(wk) = 4;
        jijii_win_tama_sub(wk);
        break;
    case 4:
        if (logic) eff09::animate(wk);
        setY(wk, add16(add16(up->position_y, base_y_pos), -42));
        jijii_win_tama_sub(wk);
        break;
    default: eff09::release(wk); return;
    }
    eff09::draw(wk, Draw::Stage);
}

// Kind 42: drops to y -8, then skids away.
void eff09_27000(WORK* wk) {
    switch (step(wk)) {
    case 0:
        eff09::start(wk, true);
        shadow_on(wk, -8, -11, 71, 8);
        setMotion(wk, {facing(wk, -px16(128)), 0, 0, -px16(6)});
        return;  // not drawn on its first frame
    case 1:
        if (!eff09::logicRuns()) break;
        move(wk);
        if (yOf(wk) < -8) {
            setWholeY(wk, -8);
            wk->mvxy.a[0].sp = facing(wk, -px16(56));
            wk->mvxy.d[0].sp = 0;
            set_char_move_init2(wk, 0, 107, 2, 0);
            step(wk) = 2;
        }
        break;
    case 2:
        if (!eff09::logicRuns()) break;
        eff09::animate(wk);
        add_x_sub(wk);
        if (!range_x_check3(wk, 36)) eff09::end(wk, 3);
        break;
    default: endStep(wk, 3); return;
    }
    eff09::draw(wk, Draw::FighterEffect);
}
