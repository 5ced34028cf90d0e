/*
 * Steers the camera: the base layer follows the two fighters, a fighter's request can pull the
 * view to a point (the chase) or zoom it, and other layers follow at their own rates.
 * check_cg_zoom must run first, as it turns the fighters' cg_zoom words into the shared request
 * flags and keeps the previous ones, from which starts and ends are told. bg_base_move_common then
 * places the base layer and leaves its displacement in bg_w, which bg_move_common scales for a
 * further layer. Both work on the layer in bgw_ptr. zoom_ud_check moves the zoom by at most one
 * step a call.
 */
#include "Source/Game/stages/bg_camera.h"

#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/stages/bg_y_sitei.h"
#include "Source/Game/stages/bg_zoom.h"
#include "Source/Game/stages/wrap_math.h"

s16 zoom_request_flag, zoom_req_flag_old;
// The two positions keep their last value when nothing is requested, so the flag bits tell whether
// they are current.
s16 scr_req_x, scr_req_y, zoom_request_level;
// Where the chase is heading: the requested point on the way out, the normal camera position on
// the way back.
s16 chase_x, chase_y;
s16 chase_time_x, chase_time_y;
WORK_MVXY bg_mvxy;
// A working copy of the camera position. bg_base_x_move_sub shifts it, and the distance shifted
// becomes the wanted step.
BG_POS ideal_w[2];

namespace {

constexpr s16 kRequestX = 0x0100, kRequestY = 0x1000, kRequestZoom = 0x0001;
constexpr s16 kMaskX = 0x0F00;
constexpr s16 kMaskY = static_cast<s16>(0xF000);
constexpr s16 kMaskZoom = 0x00FF;


// A fixed layer, so zoom_ud_check does not depend on bgw_ptr.
BG_LAYER& base() { return bg_w.bgw[1]; }
// The low nibble of chase_flag belongs to x and the high one to y. In each, 1 means going out or
// holding there, and 2 means on the way back.
bool chasingX() { return bg_w.chase_flag & 0x0F; }
bool chasingY() { return bg_w.chase_flag & 0xF0; }

// Request tables: 0 none, 1 the first fighter, 2 the second, 3 between
// them, 4 height 0 (y only). Columns and rows: 0, own bit, opponent bit,
// both, 0x4000, other.
enum Pick : u8 { kNone, kP1, kP2, kMid, kFloor };
// The row is the first fighter's request, the column the second's. If the first asks for itself
// (row 1) and the second for its opponent (column 2), both mean the first fighter, hence kP1.
constexpr Pick kPickX[6][6] = {
    {kNone, kP2, kP1, kMid, kNone, kNone}, {kP1, kMid, kP1, kP1, kP1, kNone},     {kP2, kP2, kMid, kP2, kP1, kNone},
    {kMid, kP2, kP1, kMid, kMid, kNone},  {kNone, kNone, kNone, kNone, kNone, kNone},
    {kNone, kNone, kNone, kNone, kNone, kNone},
};
constexpr Pick kPickY[6][6] = {
    {kNone, kP2, kP1, kMid, kFloor, kNone},     {kP1, kMid, kP1, kP1, kFloor, kNone},
    {kP2, kP2, kMid, kP2, kFloor, kNone},       {kMid, kP2, kP1, kMid, kFloor, kNone},
    {kFloor, kFloor, kFloor, kFloor, kFloor, kFloor}, {kNone, kNone, kNone, kNone, kNone, kNone},
};

// Tests for equality, not for single bits, so 0x4000 joined by another masked bit, as in 0x4200,
// lands in column 5.
s32 column(u16 masked, u16 own, u16 opponent) {
    if (masked == 0) return 0;
    if (masked == own) return 1;
    if (masked == opponent) return 2;
    if (masked == (own | opponent)) return 3;
    if (masked == 0x4000) return 4;
    return 5;
}

// Picks a request from the table; false when there is none.
bool pick(Pick p, s16 a, s16 b, s16* out) {
    switch (p) {
        case kP1: *out = a; return true;
        case kP2: *out = b; return true;
        // Summed in 32 bits so that it cannot overflow, then rounded down: 100 and 203 give 151.
        case kMid: *out = static_cast<s16>((static_cast<s32>(a) + b) >> 1); return true;
        case kFloor: *out = 0; return true;
        default: return false;
    }
}

// Moves the ideal camera by d pixels, scaled by the layer's factor.
void x_move(s32 d) {
    bg_w.scr_stop = static_cast<s16>(bg_w.scr_stop & ~3);
    // The factor is 16.16, so the product is a 16.16 distance; 0x10000 would move the full d
    // pixels.
    ideal_w[0].cal = wrap_add(ideal_w[0].cal, wrap_mul(d, bgw_ptr->speed_x));
}

// Player numbers outside 0 to 19 count as having no width, which keeps the index within those
// entries of satse.
s32 halfWidth(const PLW& p) { return p.player_number >= 0 && p.player_number < 20 ? satse[p.player_number] : 0; }
// The outer edge of fighter p, on the side the rule moves towards.
s32 leftEdge(const PLW& p) { return p.wu.scr_mv_x - halfWidth(p); }
s32 rightEdge(const PLW& p) { return p.wu.scr_mv_x + halfWidth(p); }

void bg_base_x_move_sub() {
    const PLW& p1 = plw[0];
    const PLW& p2 = plw[1];
    const s32 ideal = ideal_w[0].disp.pos;
    // The left edge of the view. With the ideal at 512 and pos_offset at 192 it is 320; a fighter
    // whose left edge is at 350 is then 30 pixels in, inside the left zone of 64, and asks for a
    // move of 350 - 384 = -34.
    const s32 e = ideal - bg_w.pos_offset;
    const s32 rightLine = ideal + bg_w.pos_offset - 63;
    // Sorts a fighter into zone 1 (left), 2 (right) or 0 (middle) by the edge that faces away from
    // the centre.
    auto state = [&](const PLW& p) {
        s32 edge = p.wu.scr_mv_x < ideal ? leftEdge(p) : rightEdge(p);
        edge -= e;
        if (edge < 0) edge = 0;
        if (edge > 383) edge = 383;
        return edge < 64 ? 1 : edge >= 320 ? 2 : 0;
    };
    const s32 s1 = state(p1), s2 = state(p2);
    const s32 x1 = p1.wu.scr_mv_x, x2 = p2.wu.scr_mv_x;
    const s32 w1 = halfWidth(p1), w2 = halfWidth(p2);
    // Both apart to opposite sides: to the point between them, unless the
    // one it would leave behind holds at its wall.
    auto apart = [&](s32 d, const PLW& heldRight, const PLW& heldLeft) {
        if (d >= 0 && heldRight.micchaku_flag != 2) x_move(d);
        if (d < 0 && heldLeft.micchaku_flag != 1) x_move(d);
    };
    // One hex digit per fighter, the first fighter's being the high one. With both in the middle,
    // 0x00 falls to the default and the camera rests.
    switch (s1 * 16 + s2) {
        case 0x01: x_move(leftEdge(p2) - (e + 64)); break;
        case 0x02: x_move(rightEdge(p2) - rightLine); break;
        case 0x10: x_move(leftEdge(p1) - (e + 64)); break;
        case 0x11: x_move(leftEdge(x1 < x2 ? p1 : p2) - (e + 64)); break;
        // Aims at the middle between the two outer edges. With x at 200 and 620 and half widths of
        // 20 and 30, 410 + 5 = 415, halfway from 180 to 650.
        case 0x12: apart(((x1 + x2) >> 1) + ((w2 - w1) >> 1) - ideal, p1, p2); break;
        case 0x20: x_move(rightEdge(p1) - rightLine); break;
        case 0x21: apart(((x1 + x2) >> 1) + ((w1 - w2) >> 1) - ideal, p2, p1); break;
        case 0x22: x_move(rightEdge(x1 > x2 ? p1 : p2) - rightLine); break;
        default: break;
    }
}

// 80 % of the step, held to the layer's largest step first.
s32 remake_x_mvstep(s32 v) {
    if (v > bg_w.max_x) v = bg_w.max_x;
    if (v < -bg_w.max_x) v = -bg_w.max_x;
    // The division cuts towards zero on both sides: 10 gives 8, -10 gives -8, and 1 gives 0, so
    // the camera can rest one pixel away from its ideal.
    return v < 0 ? -(-v * 80 / 100) : v * 80 / 100;
}

void Bg_mv_tw(s32 dx, s32 dy) {
    BG_LAYER& l = *bgw_ptr;
    // Only whole pixels change, so both positions keep their fractions.
    l.xy[0].disp.pos = add16(l.xy[0].disp.pos, dx);
    l.wxy[0].disp.pos = add16(l.wxy[0].disp.pos, dx);
    l.xy[1].disp.pos = add16(l.xy[1].disp.pos, dy);
    l.wxy[1].disp.pos = add16(l.wxy[1].disp.pos, dy);
}

// One frame of the chase on one axis; true when a return chase arrives.
bool chaseStep(s16& time, MVXY_VALUE& a, const MVXY_VALUE& d, BG_POS& pos) {
    // Counted down before the test, so a chase of 6 frames moves five times and its sixth call
    // only reports the end. The caller then sets a return chase exactly on its target.
    --time;
    if (time > 0) {
        a.sp = wrap_add(a.sp, d.sp);
        pos.cal = wrap_add(pos.cal, a.sp);
    }
    return time <= 0;
}

}  // namespace

void check_cg_zoom() {
    PLW& a = plw[0];
    PLW& b = plw[1];
    u16 c1 = a.wu.cg_zoom, c2 = b.wu.cg_zoom;
    // With the camera stopped, each fighter's own requests also ask about
    // the other's opponent.
    if (bg_stop && !(c1 & 0x4000) && !(c2 & 0x4000)) {
        // Both fighters get the higher level, and bits 12 and 13 are rebuilt from the other's bits
        // 8 and 9. An opponent request made by the fighter itself is dropped: 0x2000 alone becomes
        // 0.
        const u16 level = (c1 & 0xFF) > (c2 & 0xFF) ? c1 & 0xFF : c2 & 0xFF;
        const u16 b1 = (c1 >> 8) & 3, b2 = (c2 >> 8) & 3;
        c1 = static_cast<u16>(level | b1 << 8 | b2 << 12);
        c2 = static_cast<u16>(level | b2 << 8 | b1 << 12);
    }
    zoom_req_flag_old = zoom_request_flag;
    zoom_request_flag = 0;
    for (s16 s = 0; s < 2; ++s) {
        PLW& p = plw[s];
        const PLW& other = plw[1 - s];
        // With neither flag set, the followed position keeps its earlier value, and the camera
        // with it. The requests further down read xyz directly.
        if (p.scr_pos_set_flag) {
            p.wu.scr_mv_x = xy_pos(p.wu.xyz[0]);
            p.wu.scr_mv_y = xy_pos(p.wu.xyz[1]);
        } else if (p.tsukamare_f) {
            p.wu.scr_mv_x = xy_pos(other.wu.xyz[0]);
            p.wu.scr_mv_y = xy_pos(other.wu.xyz[1]);
        }
    }
    s16 v;
    // In x the own bit is 0x200 and the opponent bit 0x2000; in y they are 0x100 and 0x1000. The
    // low byte carries the zoom level.
    const Pick px = kPickX[column(c1 & 0xE200, 0x200, 0x2000)][column(c2 & 0xE200, 0x200, 0x2000)];
    if (pick(px, xy_pos(a.wu.xyz[0]), xy_pos(b.wu.xyz[0]), &v)) {
        zoom_request_flag |= kRequestX;
        scr_req_x = v;
    }
    const Pick py = kPickY[column(c1 & 0xD100, 0x100, 0x1000)][column(c2 & 0xD100, 0x100, 0x1000)];
    if (pick(py, xy_pos(a.wu.xyz[1]), xy_pos(b.wu.xyz[1]), &v)) {
        zoom_request_flag |= kRequestY;
        scr_req_y = v;
    }
    const s16 l1 = c1 & 0xFF, l2 = c2 & 0xFF;
    zoom_request_level = l1 > l2 ? l1 : l2;
    if (zoom_request_level) zoom_request_flag |= kRequestZoom;
}

void bg_base_move_common() {
    // The chase comes last: it returns to the position these two checks have just set, and it
    // overwrites the displacements they leave.
    bg_base_x_move_check();
    bg_base_y_move_check();
    bg_chase_move();
}

void bg_base_x_move_check() {
    BG_LAYER& l = *bgw_ptr;
    bg_w.bg2_sp_x = bg_w.bg2_sp_x2 = 0;
    if (!bg_stop && !bg_app_stop) {
        l.old_pos_x = (chasingX() ? l.chase_xy[0] : l.wxy[0]).disp.pos;
        const s16 o = l.wxy[0].disp.pos;
        ideal_w[0] = l.wxy[0];
        bg_base_x_move_sub();
        const s32 step = static_cast<s16>(ideal_w[0].disp.pos - o);
        if (step != 0) Bg_mv_tw(remake_x_mvstep(step), 0);
        const s16 x = l.wxy[0].disp.pos;
        const s16 held = x < l.l_limit2 ? l.l_limit2 : x > l.r_limit2 ? l.r_limit2 : x;
        if (held != x) {
            bg_pos_whole(l.wxy[0], held);
            bg_pos_whole(l.xy[0], held);
        }
    }
    // Written even while the camera is stopped, because the other layers and the parallax props
    // read these displacements.
    bg_w.bg2_sp_x = add16(l.xy[0].disp.pos, -l.pos_x_work);
    bg_w.bg2_sp_x2 = add16(l.wxy[0].disp.pos, -l.pos_x_work);
    if (!chasingX()) l.chase_xy[0] = l.wxy[0];
}

void bg_base_y_move_check() {
    BG_LAYER& l = *bgw_ptr;
    s32 h;
    bool move = true;
    // The value 1 takes the height from y_sitei_pos, even while the background is stopped.
    if (y_sitei_flag == 1) {
        h = y_sitei_pos;
    } else if (bg_stop || bg_app_stop) {
        move = false;
        h = 0;
    } else {
        h = plw[0].wu.scr_mv_y > plw[1].wu.scr_mv_y ? plw[0].wu.scr_mv_y : plw[1].wu.scr_mv_y;
    }
    if (move) {
        // The view stays at 0 until the higher fighter passes 88, then rises 1.75 pixels for each
        // pixel (0x1C000 in 16.16): a height of 128 gives 40 * 1.75 = 70.
        const s32 d = h - 88;
        if (d <= 0) {
            l.xy[1].cal = l.wxy[1].cal = 0;
        } else {
            l.xy[1].cal = l.wxy[1].cal = wrap_mul(d, 0x1C000);
            if (l.xy[1].disp.pos > l.y_limit2) {
                bg_pos_whole(l.xy[1], l.y_limit2);
                bg_pos_whole(l.wxy[1], l.y_limit2);
                bg_w.scr_stop = static_cast<s16>(bg_w.scr_stop & 0x7FFF);
            }
        }
    }
    bg_w.bg2_sp_y = add16(l.xy[1].disp.pos, -l.pos_y_work);
}

void bg_chase_move() {
    if (Bonus_Game_Flag) return;
    chase_start_check();
    // Tested after the start check, which may have set the flag in this very frame.
    if (bg_w.chase_flag) chase_xy_move();
}

void chase_start_check() {
    BG_LAYER& l = *bgw_ptr;
    s8& flag = bg_w.chase_flag;
    s8& old = bg_w.old_chase_flag;
    if (zoom_request_flag & kMaskX) {
        // Only a changed target starts the six frames again, so the chase after a moving fighter
        // is solved anew from the layer's present position each time the target shifts.
        if (chase_x != scr_req_x) {
            chase_x = scr_req_x;
            bg_pos_whole(l.chase_xy[0], add16(l.zuubun ? l.abs_x : l.position_x, bg_w.pos_offset));
            chase_time_x = 6;
            cal_bg_speed_data_x(l.fam_no, 6);
            flag = static_cast<s8>((flag | 1) & ~2);
            old = 1;
        }
    } else if (zoom_req_flag_old & kMaskX) {
        // The request stood in the previous frame and is gone now, so the chase turns back to the
        // normal camera position.
        flag = static_cast<s8>((flag | 2) & ~1);
        chase_x = l.wxy[0].disp.pos;
        chase_time_x = 6;
        cal_bg_speed_data_x(l.fam_no, 6);
    }
    if (zoom_request_flag & kMaskY) {
        flag = static_cast<s8>((flag | 0x10) & ~0x20);
        old = static_cast<s8>((old | 0x10) & ~0x20);
        if (chase_y != scr_req_y) {
            chase_y = scr_req_y;
            bg_pos_whole(l.chase_xy[1], l.abs_y < 0 ? 0 : l.abs_y);
            chase_time_y = 6;
            cal_bg_speed_data_y(l.fam_no, 6);
        }
    } else if (zoom_req_flag_old & kMaskY) {
        flag = static_cast<s8>((flag | 0x20) & ~0x10);
        chase_y = l.xy[1].disp.pos;
        chase_time_y = 6;
        cal_bg_speed_data_y(l.fam_no, 6);
    }
}

void chase_xy_move() {
    BG_LAYER& l = *bgw_ptr;
    s8& flag = bg_w.chase_flag;
    s8& old = bg_w.old_chase_flag;
    if (flag & 0x0F) {
        bg_w.bg2_sp_x = bg_w.bg2_sp_x2 = 0;
        // Only a return chase clears its bits on arrival. An outward one keeps them, and so holds
        // the view at its end point until the request ends.
        const bool back = flag & 2;
        if (chaseStep(chase_time_x, bg_mvxy.a[0], bg_mvxy.d[0], l.chase_xy[0]) && back) {
            flag = static_cast<s8>(flag & 0xF0);
            old = static_cast<s8>(old & 0xF0);
            bg_pos_whole(l.chase_xy[0], chase_x);
        }
        const s16 x = l.chase_xy[0].disp.pos;
        if (x < l.l_limit2) bg_pos_whole(l.chase_xy[0], l.l_limit2);
        if (x > l.r_limit2) bg_pos_whole(l.chase_xy[0], l.r_limit2);
        // Replaces the normal displacement, so the other layers follow the chase instead.
        bg_w.bg2_sp_x = bg_w.bg2_sp_x2 = add16(l.chase_xy[0].disp.pos, -l.pos_x_work);
    }
    if (flag & 0xF0) {
        const bool back = flag & 0x20;
        if (chaseStep(chase_time_y, bg_mvxy.a[1], bg_mvxy.d[1], l.chase_xy[1]) && back) {
            flag = static_cast<s8>(flag & 0x0F);
            old = static_cast<s8>(old & 0x0F);
            bg_pos_whole(l.chase_xy[1], chase_y);
        }
        if (l.chase_xy[1].disp.pos > l.y_limit2) bg_pos_whole(l.chase_xy[1], l.y_limit2);
        bg_w.bg2_sp_y = add16(l.chase_xy[1].disp.pos, -l.pos_y_work);
    }
}

void bg_move_common() {
    bg_x_move_check();
    bg_y_move_check();
}

void bg_x_move_check() {
    BG_LAYER& l = *bgw_ptr;
    l.old_pos_x = (chasingX() ? l.chase_xy[0] : l.wxy[0]).disp.pos;
    BG_POS x;
    // Worked out from the layer's home position each time, so no error builds up: a displacement
    // of 10 at a speed of 0x8000 puts the layer 5 pixels from pos_x_work.
    x.cal = wrap_mul(bg_w.bg2_sp_x2, l.speed_x);
    x.disp.pos = add16(x.disp.pos, l.pos_x_work);
    if (chasingX()) {
        // Only the chase position moves, which leaves the normal one untouched for the way back.
        l.chase_xy[0] = x;
    } else {
        l.xy[0] = l.wxy[0] = x;
        l.chase_xy[0] = l.wxy[0];
    }
}

void bg_y_move_check() {
    BG_LAYER& l = *bgw_ptr;
    BG_POS y;
    y.cal = wrap_mul(bg_w.bg2_sp_y, l.speed_y);
    // The limit applies to the displacement, before the home position is added.
    if (y.disp.pos > l.y_limit2) bg_pos_whole(y, l.y_limit2);
    y.disp.pos = add16(y.disp.pos, l.pos_y_work);
    if (chasingY()) {
        l.chase_xy[1] = y;
    } else {
        l.xy[1] = l.wxy[1] = y;
    }
}

void zoom_ud_check() {
    // A stop through bg_app_stop does not cut off a running zoom: the steps go on until bg_f_x is
    // back at 64, the unzoomed size.
    if (bg_app || Bonus_Game_Flag || (bg_app_stop && bg_w.bg_f_x == 64)) return;
    const bool active = zoom_request_flag & kMaskZoom;
    // A level past 63 would drive the step below 1 while the zoom stops
    // there, and the way back would overshoot.
    const s16 level = zoom_request_level > 63 ? 63 : zoom_request_level;
    // The value bg_f_x is stepped towards: level 16 gives 48, reached from 64 in 16 calls.
    bg_w.frame_deff = static_cast<s16>(64 - level);
    // The centre is chosen only when a zoom starts from rest and then kept until it has fully
    // returned, so the picture does not jump midway.
    if (active && !(zoom_req_flag_old & kMaskZoom) && bg_w.frame_flag == 0) {
        bg_w.frame_flag = bg_w.old_frame_flag = 1;
        bg_w.center_y = scr_req_y > 224 ? 0 : static_cast<s16>(224 - scr_req_y);
        const BG_LAYER& b = base();
        // A request outside the base layer's limits is zoomed about its own place in the view; one
        // within them uses the fixed centre 192, 224.
        if (scr_req_x < b.l_limit2 || scr_req_x > b.r_limit2) {
            bg_w.center_x = add16(scr_req_x, -add16(b.wxy[0].disp.pos, -bg_w.pos_offset));
        } else {
            bg_w.center_x = 192;
            bg_w.center_y = 224;
        }
    }
    auto zoomOut = [] {
        Frame_Down(bg_w.center_x, bg_w.center_y, 1);
        ++bg_w.bg_f_x;
        ++bg_w.bg_f_y;
        // Back at full size: clearing frame_flag lets the next zoom choose a new centre.
        if (bg_w.bg_f_x == 64) {
            bg_w.frame_flag = 0;
            Zoomf_Init();
        }
    };
    if (active) {
        if (bg_w.bg_f_x > bg_w.frame_deff) {
            Frame_Up(bg_w.center_x, bg_w.center_y, 1);
            --bg_w.bg_f_x;
            --bg_w.bg_f_y;
        } else if (bg_w.bg_f_x < bg_w.frame_deff) {
            zoomOut();
        }
    } else if (bg_w.bg_f_x < 64) {
        zoomOut();
    }
}

void Zoom_Value_Set(u16 v) {
    // Both branches amount to 64 / v: 32 gives 2.0, 64 gives 1.0 and 128 gives 0.5. v must not be
    // 0; Frame_Up, stepping by 1 from 2 or more, stays at 1 or above.
    if (v <= 64)
        scr_sc = 64.0f / static_cast<f32>(v);
    else
        scr_sc = 1.0f / (static_cast<f32>(v / 64) + static_cast<f32>(v % 64) / 64.0f);
}

void Frame_Up(s16 x, s16 y, u16 step) {
    if (zoom_add >= 2) {
        zoom_add = static_cast<u16>(zoom_add - step);
        Zoom_Value_Set(zoom_add);
        Frame_Adgjust(x, y);
    } else {
        scr_sc = 64.0f;
    }
}

void Frame_Down(s16 x, s16 y, u16 step) {
    // 0xFFC0 is 1023 * 64, so the scale held at this end is the one the last step reached, 1/1023.
    if (zoom_add < 0xFFC0) {
        zoom_add = static_cast<u16>(zoom_add + step);
        Zoom_Value_Set(zoom_add);
        Frame_Adgjust(x, y);
    } else {
        scr_sc = 1.0f / 1023.0f;
    }
}

void Frame_Adgjust(s16 x, s16 y) {
    const u16 z = zoom_add;
    // The shift grows with the distance from 64. For z = 48 and the centre 192, 224, k is 16, so x
    // shifts by 192 * 16 / 64 = 48 and y by 245 * 16 / 64, cut to 61. Above 64 the signs turn
    // round.
    const u16 k = z < 64 ? static_cast<u16>(64 - z) : static_cast<u16>(z - 64);
    const u16 ax = static_cast<u16>(static_cast<u16>(static_cast<u16>(x) * k) >> 6) & 0x1FF;
    const u16 ay = static_cast<u16>(static_cast<u16>(static_cast<u16>(y + 21) * k) >> 6) & 0x1FF;
    if (z < 64) {
        scrn_adgjust_x = static_cast<s16>(ax);
        scrn_adgjust_y = static_cast<s16>(ay);
    } else {
        scrn_adgjust_x = static_cast<s16>(-ax);
        scrn_adgjust_y = static_cast<s16>(-ay);
    }
    if (scrn_adgjust_y == -20) scrn_adgjust_y = -19;
}
