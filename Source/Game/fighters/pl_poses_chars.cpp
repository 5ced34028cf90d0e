// The victories that move the fighter, wait for its script or spawn pose
// objects: characters 5, 6, 9, 12, 13, 17 and 18.
#include "Source/Game/anim/char_move.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_poses.h"
#include "Source/Game/fighters/pl_poses_steps.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/presentation/win_objects.h"
#include "Source/Game/stages/bg_center.h"
#include "Source/Game/stages/bg_work.h"

using namespace poses;

namespace {

constexpr s32 kWalk = 0x1C000;  // 1.75 pixels a frame
// About 0.023 pixels per frame squared, at 65536 units to the pixel, so a rise barely slows.
constexpr s32 kGravity = -1536;

s16 distance(const WORK* a, const WORK* b) {
    const s32 d = x_of(a) - x_of(b);
    return static_cast<s16>(d < 0 ? -d : d);
}
// Whole pixels sit in the upper 16 bits and the fraction is cleared: 200 becomes 0xC80000. The
// shift is done unsigned so that a negative height is not shifted as a signed value.
void set_height(WORK* wk, s16 h) { wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(h)) << 16); }
void rise(WORK* wk, s16 pixels) { xy_set_pos(wk->xyz[1], static_cast<s16>(height(wk) + pixels)); }
// Strictly beyond the line in the direction faced, so standing on it does not count.
bool passed(const WORK* wk, s32 line) { return wk->rl_flag ? x_of(wk) > line : x_of(wk) < line; }

// Sub-steps 0 to 2 of both of character 17's actions: turn towards the
// opponent when needed, then walk.
bool kv_approach(WORK* wk) {
    switch (sub()) {
    case 0:
        // A zero result means kv_em_dir has already started the final pose and moved to sub-step
        // 4, so nothing may be changed here.
        if (kv_em_dir(wk)) {
            if (wk->direction != wk->rl_flag) {
                sub() = 1;
                play(wk, 40);
                // The facing flips as the turn pose starts. It has to be final before sub-step 2,
                // where speed_x takes its sign from it.
                wk->rl_flag = wk->rl_flag ? 0 : 1;
            } else {
                sub() = 2;
            }
        }
        return true;
    case 1:
        char_move(wk);
        if (wk->cg_type == 0xFF) sub() = 2;
        return true;
    case 2:
        sub() = 3;
        play(wk, 41);
        speed_x(wk, kWalk);
        return true;
    default: return false;
    }
}

// Sub-step 3: walk until in range, then the final pose.
void kv_walk_up(WORK* wk, s16 final_pose) {
    char_move(wk);
    add_x_sub(wk);
    // Tested after the move, so the final pose starts on the same frame the fighter comes into
    // range.
    if (!kv_em_distance_chk(wk)) return;
    sub() = 4;
    play(wk, final_pose);
}

}  // namespace

// Character 12: the match-end pose jumps.
void Win_05000(WORK* wk) {
    if (begin(wk)) {
        if (round_open(wk->id, 0)) {
            play(wk, static_cast<s16>(32 + win_select(wk, 3)));
            // Here 1 marks the plain pose and 0 the jump, the reverse of most routines in use of
            // zero.
            win_rno[0] = 1;
        } else {
            play(wk, 36);
            speed_x(wk, kHopX);
            speed_y(wk, kHopY, kHopGravity);
            win_rno[0] = 0;
        }
        field_limits(wk);
        return;
    }
    if (win_rno[0] == 1) return Normal_normal_Winner(wk);
    char_move(wk);
    if (sub() == 0) {
        add_x_sub(wk);
        add_y_sub(wk);
        // The jump ends on falling below the ground, not on reaching it. Height is clamped to 0
        // and sub-step 1 stops the movement while the script goes on.
        if (wk->xyz[1].cal < 0) {
            wk->xyz[1].cal = 0;
            sub() = 1;
            char_move_z(wk);
        }
    }
    field_limits(wk);
}

// Character 5: the match-end pose calls a pose object, then goes on when
// the script sets cmwk[1].
void Win_07000(WORK* wk) {
    if (begin(wk)) {
        if (round_open(wk->id)) {
            play(wk, static_cast<s16>(32 + win_select(wk, 7)));
        } else {
            const s16 r = win_select(wk, 7);
            // With character 5 on both sides no object is called; win_rno[0] stays 0 and the pose
            // runs as a plain one.
            if (plw[0].player_number == 5 && plw[1].player_number == 5) {
                play(wk, static_cast<s16>(32 + r));
            } else {
                if (r < 4) effect_82_init(wk);
                else effect_83_init(wk);
                // Remembers which object was called: draws 0 to 3 continue with pose 32, draws 4
                // to 7 with pose 37.
                win_rno[0] = r < 4 ? 1 : 2;
                play(wk, 60);
                // Cleared so that a value left from earlier cannot end the wait at once.
                wk->cmwk[1] = 0;
            }
        }
        field_limits(wk);
        return;
    }
    if (win_rno[0] == 0) return Normal_normal_Winner(wk);
    // Sub-step 1 makes the change of pose happen once, even though cmwk[1] may stay set.
    if (sub() == 0 && wk->cmwk[1] != 0) {
        sub() = 1;
        play(wk, win_rno[0] == 1 ? 32 : 37);
    } else {
        char_move(wk);
    }
    field_limits(wk);
}

// Character 6: pose objects unless the poison creature came out this fight.
void Win_09000(WORK* wk) {
    if (begin(wk)) {
        const s16 r = win_select(wk, 7);
        // Draw 7 would give 39, which is kept for the moment the object arrives, so it falls back
        // to 32.
        play(wk, static_cast<s16>(r == 7 ? 32 : 32 + r));
        if (!round_open(wk->id) && poison_flag[wk->id & 1] == 0) {
            switch (r) {
            case 7:
                // Cleared before the object is created, so its later report is not mistaken for an
                // old one. The fighter then waits in animation 0 of table 0, which replaces the
                // pose just started.
                wk->cmwk[0] = 0;
                effect_L6_init(wk, 1);
                start(wk, 0, 0);
                win_rno[0] = 1;
                break;
            case 5: effect_32_init(wk); break;
            case 4: effect_31_init(wk); break;
            case 3: effect_30_init(wk); break;
            case 0: effect_L6_init(wk, 0); break;
            default: break;
            }
        }
        field_limits(wk);
        return;
    }
    if (win_rno[0] == 0) return Normal_normal_Winner(wk);
    char_move(wk);
    // The thrown-in object reports its arrival in cmwk[0].
    if (sub() == 0 && wk->cmwk[0] != 0) {
        sub() = 1;
        play(wk, 39);
    }
    field_limits(wk);
}

// Character 9; no screen edges hold it.
void Win_01000(WORK* wk) {
    if (begin(wk)) {
        const s16 r = win_select(wk, 7);
        if (round_open(wk->id)) {
            play(wk, win_10000_tbl[0][r]);
            // Draw 4 is pose 36 in both rows of the table, and it is the one that needs the jump
            // routine.
            if (r == 4) win_rno[0] = 2;
        } else if (Round_Result & kSpecialFinish) {
            // Start of a handshake: jijii_full waits for a 1 here and answers with 2 once it has
            // risen.
            wk->cmwk[0] = 0;
            play(wk, 42);
            win_rno[0] = 3;
        } else if (bg_w.stage == 9) {
            play(wk, 41);
            win_rno[0] = 1;
        } else {
            play(wk, win_10000_tbl[1][r]);
            if (r == 4) win_rno[0] = 2;
        }
        return;
    }
    // Any other step stops both the script and the movement.
    if (step(wk) != 1 && step(wk) != 9) return;
    switch (win_rno[0]) {
    case 1: jijii_nebukuro(wk); break;
    case 2: jijii_jump(wk); break;
    case 3: jijii_full(wk); break;
    default: char_move(wk); break;
    }
}

void jijii_nebukuro(WORK* wk) {
    switch (sub()) {
    case 0:
        char_move(wk);
        // The script's cg_type cues the take-off, so the animation data and these sub-steps must
        // agree.
        if (wk->cg_type != 1) return;
        sub() = 1;
        char_move_z(wk);
        speed_y(wk, 15 * kPixel, kGravity);
        return;
    case 1:
        // Stops advancing at cg_type 2, which holds that picture for the rest of the climb.
        if (wk->cg_type != 2) char_move(wk);
        add_y_sub(wk);
        // Past height 256 the pose changes and the fighter is put back at height 200. The last
        // sub-step adds no speed, so it stays there.
        if (height(wk) < 257) return;
        sub() = 2;
        win_sp_flag = 2;
        play(wk, 40);
        set_height(wk, 200);
        return;
    default: char_move(wk); return;
    }
}

void jijii_jump(WORK* wk) {
    // Set anew every frame, so the depth stays one below the opponent's even if that changes.
    wk->position_z = wk->my_priority = static_cast<s16>(rival(wk).position_z - 1);
    const s16 layer_x = bg_w.bgw[1].xy[0].disp.pos;
    switch (sub()) {
    case 0:
        char_move(wk);
        if (wk->cg_type != 9) return;
        sub() = 1;
        speed_x(wk, 6 * kPixel, 4096);
        speed_y(wk, 10 * kPixel, kGravity);
        return;
    case 1:
        if (wk->cg_type != 99) char_move(wk);
        add_x_sub(wk);
        add_y_sub(wk);
        // With layer_x at 512, a fighter facing right must pass 832 and one facing left 192.
        if (!passed(wk, wk->rl_flag ? layer_x + 320 : layer_x - 320)) return;
        sub() = 2;
        effect_work_kill(3, 13);
        return;
    case 2:
        sub() = 3;
        start(wk, 9, 36, 7);
        // Sub-step 3 counts down before testing, so 47 frames pass waiting and the 48th brings the
        // fighter back.
        win_free[wk->id & 1] = 48;
        return;
    case 3:
        if (--win_free[wk->id & 1] > 0) return;
        // Walks back in from beyond the screen edge behind it.
        sub() = 4;
        // Facing right it returns at layer_x - 328, eight pixels beyond the distance used for the
        // exit. The fraction and height are cleared too, and the fall through takes the first step
        // at 1.5 pixels a frame.
        xy_set_pos(wk->xyz[0], static_cast<s16>(wk->rl_flag ? layer_x - 328 : layer_x + 328));
        xy_set_low(wk->xyz[0], 0);
        speed_x(wk, 0x18000);
        wk->xyz[1].cal = 0;
        [[fallthrough]];
    default:
        add_x_sub(wk);
        char_move(wk);
        return;
    }
}

void jijii_full(WORK* wk) {
    switch (sub()) {
    case 0:
        char_move(wk);
        if (wk->cmwk[0] == 1) sub() = 1;
        return;
    case 1:
        char_move(wk);
        // Climbs one pixel a frame until height 42, then signals through cmwk[0] and changes pose.
        rise(wk, 1);
        if (height(wk) < 42) return;
        sub() = 2;
        wk->cmwk[0] = 2;
        play(wk, 43);
        return;
    default: char_move(wk); return;
    }
}

// Character 17: walks up to the opponent, and may walk off the screen.
void Win_10000(WORK* wk) {
    const WORK& em = rival(wk);
    wk->position_z = wk->next_z = static_cast<s16>(em.position_z + 1);
    if (begin(wk)) {
        const s16 r = win_select(wk, 3);
        if (round_open(wk->id)) {
            play(wk, static_cast<s16>(32 + r));
        } else {
            const bool odd = r & 1;
            // Beside an opponent in its animation 67 the finish differs.
            const bool by_67 = distance(wk, &em) < 225 && r >= 2 && em.char_index == 67;
            // Variants 1 and 3 stay, 2 and 4 leave. Draw 3 beside animation 67 gives 1 + 2 = 3,
            // draw 2 there gives 4, and draw 0 gives 2. No pose starts on this frame; the first
            // sub-step decides it.
            win_rno[0] = static_cast<s16>((odd ? 1 : 2) + (by_67 ? 2 : 0));
        }
        field_limits(wk);
        return;
    }
    switch (win_rno[0]) {
    case 1:
    case 3: kv_keeping_action(wk); break;
    case 2:
    case 4: kv_leave_after_action(wk); break;
    default: Normal_normal_Winner(wk); break;
    }
}

s32 kv_em_distance_chk(WORK* wk) {
    const WORK& em = rival(wk);
    // Measured along the facing, so it is negative while the opponent is still in front. Against
    // character 0 facing the same way the limit is -96: at x 300 with the opponent at 400, facing
    // right, -100 fails, and at 304 it passes.
    const s32 ahead = wk->rl_flag ? x_of(wk) - x_of(&em) : x_of(&em) - x_of(wk);
    const s16 c = character(&em);
    return ahead >= kv_em_distance_tbl[c][wk->rl_flag != em.rl_flag ? 1 : 0] ? 1 : 0;
}

s32 kv_em_dir(WORK* wk) {
    wk->direction = x_of(&rival(wk)) > x_of(wk) ? 1 : 0;
    if (!kv_em_distance_chk(wk)) return 1;
    // Already in range: the final pose at once (every variant would end in
    // 36 here; without a pose the round would never end).
    if (win_rno[0] == 3) win_rno[0] = 1;
    else if (win_rno[0] == 4) win_rno[0] = 2;
    play(wk, 36);
    // In range no turn is made, so the direction stored above is put back to the present facing.
    wk->direction = wk->rl_flag;
    sub() = 4;
    return 0;
}

void kv_keeping_action(WORK* wk) {
    if (kv_approach(wk)) return;
    // Variant 1 ends in pose 36 and variant 3 in 37; sub-step 4 then animates in place.
    if (sub() == 3) kv_walk_up(wk, win_rno[0] == 1 ? 36 : 37);
    else if (sub() == 4) char_move(wk);
}

void kv_leave_after_action(WORK* wk) {
    if (kv_approach(wk)) return;
    switch (sub()) {
    case 3: kv_walk_up(wk, win_rno[0] == 2 ? 36 : 39); return;
    case 4:
        char_move(wk);
        // The final pose has to finish before the walk resumes in the same facing.
        if (wk->cg_type != 0xFF) return;
        sub() = 5;
        play(wk, 41);
        speed_x(wk, kWalk);
        return;
    case 5: {
        char_move(wk);
        add_x_sub(wk);
        // The line lies 64 pixels beyond pos_offset from the centre. No edge limits are applied on
        // these frames, so the fighter can cross it; sub-step 6 then stops it.
        const s16 off = static_cast<s16>(bg_w.pos_offset + 64);
        const s32 c = get_center_position();
        if (passed(wk, wk->rl_flag ? c + off : c - off)) sub() = 6;
        return;
    }
    default: return;
    }
}

// Character 18: may leave by air or jump back out of the picture.
void Win_11000(WORK* wk) {
    if (begin(wk)) {
        const s16 r = win_select(wk, 3);
        if (round_open(wk->id)) {
            play(wk, static_cast<s16>(32 + r));
        } else if (Perfect_Flag) {
            win_rno[0] = 1;
            play(wk, 38);
            effect_L3_init(wk);
        } else {
            // Draw 0 jumps back from pose 36, draw 1 simply plays 37, and draws 2 and 3 leave by
            // air with an object, as a perfect does.
            play(wk, static_cast<s16>(36 + r));
            if (r == 0) {
                win_rno[0] = 2;
            } else if (r >= 2) {
                effect_L3_init(wk);
                win_rno[0] = 1;
            }
        }
        field_limits(wk);
        return;
    }
    switch (win_rno[0]) {
    case 1: quardo_win_away(wk); break;
    case 2: quardo_win_backjump(wk); break;
    default: Normal_normal_Winner(wk); break;
    }
}

void quardo_win_away(WORK* wk) {
    switch (sub()) {
    case 0:
        char_move(wk);
        if (wk->cg_type != 1) return;
        sub() = 1;
        speed_x(wk, 0);
        // Straight up at 7.5 pixels a frame until the script cues cg_type 2.
        speed_y(wk, 0x78000, kHopGravity);
        return;
    case 1:
        add_y_sub(wk);
        char_move(wk);
        if (wk->cg_type != 2) return;
        sub() = 2;
        speed_x(wk, 8 * kPixel);
        // The sideways flight starts half a pixel a frame downwards and gains a quarter upwards
        // each frame, so it dips briefly and then climbs.
        speed_y(wk, -0x8000, 0x4000);
        return;
    case 2:
        add_x_sub(wk);
        add_y_sub(wk);
        // Once the range check returns 0 the last sub-step neither moves nor animates.
        if (!range_x_check3(wk, 208)) sub() = 3;
        return;
    default: return;
    }
}

void quardo_win_backjump(WORK* wk) {
    switch (sub()) {
    case 0:
        char_move(wk);
        if (wk->cg_type == 1) {
            sub() = 1;
            // Negative, so the hop goes backwards at 3 pixels a frame.
            speed_x(wk, -3 * kPixel);
            speed_y(wk, 0x78000, -20480);
        }
        field_limits(wk);
        return;
    case 1:
        add_x_sub(wk);
        add_y_sub(wk);
        char_move(wk);
        if (wk->cg_type == 2) {
            sub() = 2;
            char_move_z(wk);
            // The landing follows the script's cue, not the height, so the height is set to the
            // ground whatever it was. From the next frame the edges no longer apply.
            wk->xyz[1].cal = 0;
        }
        field_limits(wk);
        return;
    case 2:
        char_move(wk);
        if (wk->cg_type == 9) sub() = 3;
        return;
    case 3:
        char_move(wk);
        // Two pixels a frame from the ground reach 258 on the 129th frame, which ends the pose.
        rise(wk, 2);
        if (height(wk) >= 257) sub() = 4;
        return;
    default: return;
    }
}

// Character 13: the match-end pose may hop up to the opponent first.
void Win_14000(WORK* wk) {
    if (begin(wk)) {
        const s16 r = win_select(wk, 3);
        // Odd draws use pose 37 or 39. Even ones start no pose yet: gorax_dash plays 36 once the
        // fighter is close enough.
        if (round_open(wk->id)) play(wk, static_cast<s16>(32 + r));
        else if (r & 1) play(wk, static_cast<s16>(36 + r));
        else win_rno[0] = 1;
        field_limits(wk);
        return;
    }
    if (win_rno[0] != 1) return Normal_normal_Winner(wk);
    gorax_dash(wk);
    field_limits(wk);
}

s32 gorax_dash_chk(WORK* wk) {
    const WORK& em = rival(wk);
    wk->rl_waza = x_of(&em) > x_of(wk) ? 1 : 0;
    return distance(wk, &em) < 88 ? 1 : 0;
}

void gorax_dash(WORK* wk) {
    switch (sub()) {
    case 0:
        sub() = 1;
        // Already close, so the hop is skipped and sub-step 5 starts the final pose on the next
        // frame.
        if (gorax_dash_chk(wk)) {
            sub() = 5;
            return;
        }
        // The facing is taken over before the hop's animation and speeds are set up.
        wk->rl_flag = wk->rl_waza;
        start(wk, 0, 4);
        setup_mvxy_data(wk, 2);
        [[fallthrough]];
    case 1:
        // Waits for the take-off cue; the fall through lets the script advance on the first frame
        // too.
        if (wk->cg_type != 1) {
            char_move(wk);
            return;
        }
        sub() = 2;
        add_mvxy_speed(wk);
        return;
    case 2:
        add_mvxy_speed(wk);
        cal_mvxy_speed(wk);
        char_move(wk);
        // The picture's own offset counts towards the height, so landing is judged by both.
        // Position and vertical speed are cleared so that nothing carries into the next hop.
        if (height(wk) + wk->cg_jphos > 0) return;
        sub() = 3;
        wk->xyz[1].cal = 0;
        wk->position_y = 0;
        wk->mvxy.a[1].sp = 0;
        char_move_cmja(wk);
        return;
    case 3:
        char_move(wk);
        // At the end of a landing the distance is measured again. If it is 88 or more, sub-step 0
        // aims afresh and hops once more; this repeats until the opponent is near.
        if (wk->cg_type == 0x40) sub() = gorax_dash_chk(wk) ? 4 : 0;
        return;
    case 4:
        char_move(wk);
        if (wk->cg_type != 0xFF) return;
        sub() = 6;
        play(wk, 36);
        return;
    case 5:
        sub() = 6;
        play(wk, 36);
        return;
    default: char_move(wk); return;
    }
}
