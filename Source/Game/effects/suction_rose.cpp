/*
 * Runs two separate effects of a fighter as state machines stepped once per call, with
 * routine_no[0] as the main step and routine_no[1] as the phase within it. The wind controller
 * shifts the opponent's position directly by a speed looked up from the distance, and its two
 * pictures watch the controller's dir_timer to know when to close. The rose gets its arc on its
 * first move call, then flies, lands or reacts to the judgement's hit_flag, and throws petals on
 * contact. Petals copy what they need from the rose and keep no pointer to it, so they can outlive
 * it. Works are hidden first and returned to the pool on a later call.
 */
#include "Source/Game/effects/suction_rose.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_list.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/shell_list.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/sound/se_request.h"
#include "UlmSDK/ps2/flps2file.h"

// Kind 0 keeps its controller for 90 logic frames and kind 1 for 60. With 0 in the second column,
// both act on either side of the owner.
const s8 sel_suikomi_tbl[kSuctionKinds][4] = {{0, 0, 1, 90}, {0, 0, -1, 60}};

// Indexed by the levels of the two area tables. Their highest level is 14, or 0x70000 (7 pixels a
// frame), so a lookup stays inside the 16 entries.
const s32 swallow_speeds[16] = {0,       0x8000,  0x10000, 0x18000, 0x20000, 0x28000, 0x30000, 0x38000,
                                0x40000, 0x48000, 0x50000, 0x58000, 0x60000, 0x68000, 0x70000, 0x78000};

namespace {

// Rows 1 to 5 of the horizontal table; the rows below and above change
// only their first columns.
constexpr std::array<u8, 32> kMiddleRow = {0, 13, 13, 7, 6, 6, 6, 6, 5, 5, 5, 5, 4, 4, 4, 4,
                                           3, 3,  3,  3, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0};

// Built in layers: row 0 is set apart, rows 1 to 11 get the middle row, then the higher rows
// overwrite their first columns, so the order of the loops matters. Column 0 is 0 in every row, so
// there is no sideways push within 16 pixels. Row 0 has levels up to column 12, so at about equal
// height the wind reaches 207 pixels; the middle row reaches 447.
constexpr SwallowAreas areasX() {
    SwallowAreas t{};
    constexpr u8 level[13] = {0, 13, 7, 4, 3, 3, 2, 2, 1, 1, 1, 1, 1};
    for (u32 c = 0; c < 13; ++c) t[0][c] = level[c];
    for (u32 r = 1; r < 12; ++r) t[r] = kMiddleRow;
    constexpr u8 high[8] = {0, 14, 14, 13, 12, 6, 6, 6};
    for (u32 r = 6; r <= 8; ++r)
        for (u32 c = 0; c < 8; ++c) t[r][c] = high[c];
    constexpr u8 top[4] = {0, 7, 7, 7};
    for (u32 r = 9; r <= 11; ++r)
        for (u32 c = 0; c < 4; ++c) t[r][c] = top[c];
    return t;
}

// Vertical speed exists only for heights of 16 to 159 pixels and distances of 32 to 127; elsewhere
// the level stays 0. Level 2 is 1 pixel a frame and level 7 is 3.5.
constexpr SwallowAreas areasY() {
    SwallowAreas t{};
    for (u32 r = 1; r <= 9; ++r)
        for (u32 c = 2; c <= 7; ++c) t[r][c] = r <= 2 ? 2 : 7;
    return t;
}

}  // namespace

const SwallowAreas swallow_areas_x = areasX();
const SwallowAreas swallow_areas_y = areasY();

const s16 range_time_table[16] = {32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 62};
const s16 range_isp_table[16] = {2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5};
const s16 dm_sp_sel_tbl[4][2] = {{0, 14}, {1, 16}, {2, 18}, {3, 20}};

// No count may exceed 6, the number of columns in the petal tables below.
const s16 num_of_hana[4] = {3, 4, 5, 6};
// In 1/64 turns, added to the burst's base direction. The offsets within a row all differ, so no
// two petals of one burst leave in the same direction.
const s16 hana_dir_hosei[4][6] = {
    {-3, 2, -1, 1, -2, 0}, {-3, 1, -2, 3, 0, 2}, {-1, 2, -3, 4, -2, 0}, {-1, 3, -3, 1, 0, 2}};
const s16 hana_speed_hosei[4][6] = {{960, 1216, 1408, 1472, 1728, 1792},
                                    {1024, 1152, 1536, 1600, 1824, 1920},
                                    {960, 1216, 1344, 1408, 1664, 1856},
                                    {1024, 1088, 1600, 1728, 1920, 1792}};
// Negative, so each petal slows down. The same factor scales speed and change, so it alters how
// far a petal goes and hardly how long it flies.
const s16 hana_delta_hosei[4][6] = {{-64, -72, -80, -72, -88, -80},
                                    {-64, -72, -80, -72, -88, -80},
                                    {-64, -72, -80, -72, -88, -80},
                                    {-64, -72, -80, -72, -88, -80}};

namespace {

constexpr s16 kController = 134, kRose = 135, kPetal = 136, kWind = 163;
constexpr s16 kRoseList = 3;
constexpr s16 kTextureSlot = 14;
constexpr s16 kProjectileSet = 11;
constexpr s16 kRoseAnimation = 124, kPetalAnimation = 125;
constexpr s16 kColourMode = 0x4200, kWindColour = 0x2020;
constexpr u16 kShatterSound = 267;

// The controller's steps.
constexpr s16 kAttackFamily = 4;


bool isFighter(const WORK* wk) { return wk != nullptr && wk->work_id == 1; }
// A plain cast, valid only for a work that isFighter accepts; both init functions test that before
// a fighter's fields are read through it.
PLW& fighterOf(WORK* wk) { return *reinterpret_cast<PLW*>(wk); }
s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
s16 Y(const WORK* wk) { return xy_pos(wk->xyz[1]); }
// Added as unsigned so that an overflowing position wraps instead of being undefined behaviour.
s32 wrapAdd(s32 a, s32 b) { return static_cast<s32>(static_cast<u32>(a) + static_cast<u32>(b)); }
// Whole pixels to 16.16. The detour through u16 and u32 avoids shifting a negative number: -28
// becomes 0xFFE40000, which is -28.0.
s32 atPixel(s16 p) { return static_cast<s32>(static_cast<u32>(static_cast<u16>(p)) << 16); }

// The closing steps every kind here shares: step 2 becomes 3, 3 frees.
void closing(WORK* wk) {
    if (wk->routine_no[0] == 2) {
        wk->routine_no[0] = 3;
        return;
    }
    all_cgps_put_back();
    push_effect_work(wk);
}

// Step 2 or 3 is passed in; the owner's move function frees the work from there on later calls.
void hide(WORK* wk, s16 step) {
    wk->disp_flag = 0;
    wk->routine_no[0] = step;
}

// --- The controller ---

// Moves `wk` away from the controller along x by its own distance's speed.
void blowAway(WORK* controller, WORK* wk) {
    // At equal x this picks left, but the speed is then 0, since column 0 of the horizontal table
    // is 0.
    const s32 sp = swallow_speeds[distance2speed(controller, wk, 0)];
    const bool right = controller->xyz[0].cal < wk->xyz[0].cal;
    wk->xyz[0].cal = wrapAdd(wk->xyz[0].cal, right ? sp : -sp);
}

void suction(WORK* wk) {
    WORK* opponent = wk->target_adrs;
    const PLW& owner = fighterOf(eff(wk).my_master);
    // True when the opponent stands to the right of the controller's 16.16 position.
    const bool right = wk->xyz[0].cal < opponent->xyz[0].cal;
    if (owner.sa_stop_flag != 0) return;
    // A one-sided wind acts only on an opponent on the side it faces.
    if (wk->dmcal_d != 0 && right != (wk->rl_flag != 0)) return;
    WORK_MVXY& m = wk->mvxy;
    m.a[0].sp = swallow_speeds[distance2speed(wk, opponent, 0)];
    m.a[1].sp = swallow_speeds[distance2speed(wk, opponent, 1)];
    m.d[0].sp = m.d[1].sp = 0;
    // Signs for a pull: dx is the step towards the controller and dy is downwards, as only
    // opponents above it get a vertical speed. Blowing negates both. Example: an opponent 100
    // pixels to the right at equal height is in column 6, level 2, so a pull moves it 1 pixel left
    // a frame and a blow 1 pixel right.
    s32 dx = m.a[0].sp, dy = -m.a[1].sp;
    if (wk->dmcal_m == -1) {
        dx = -dx;
        dy = -dy;
    }
    // This flag spares the opponent alone; its projectiles are still blown below.
    if (!opponent->swallow_no_effect) {
        opponent->xyz[0].cal = wrapAdd(opponent->xyz[0].cal, right ? -dx : dx);
        opponent->xyz[1].cal = wrapAdd(opponent->xyz[1].cal, dy);
    }
    // Only the blowing kind goes on to push the opponent's shells, and only along x.
    if (wk->dmcal_m != -1) return;
    for (s16 i = 0; i < 8; ++i) {
        WORK* shot = nullptr;
        if (get_my_shell_ix(opponent, i, &shot)) blowAway(wk, shot);
    }
}

// --- The rose ---

void roseSetUp(WORK* wk) {
    EFF_WORK& e = eff(wk);
    // effect_D5_init left the colour here. It is read before set_char_base_data runs and written
    // to my_col_code after it.
    const s16 colour = wk->dm_vital;
    wk->charset_id = kProjectileSet;
    set_char_base_data(wk);
    wk->my_col_code = colour;
    wk->char_table[0] = _plef_char_table;
    wk->type = 1;
    wk->disp_flag = 1;
    wk->blink_timing = static_cast<u8>(e.master_id);
    wk->kage_flag = 1;
    wk->kage_prio = 71;
    wk->kage_char = 0;
    // The aim uses the draw positions, so it must come before position_x and position_y are
    // refreshed below. The rose then takes its first flight step in this same call.
    cal_speeds(wk, e.my_master, wk->target_adrs);
    add_mvxy_speed(wk);
    set_char_move_init(wk, 0, kRoseAnimation);
    wk->position_x = X(wk);
    wk->position_y = Y(wk);
    sort_push_request(wk);
}

// Directions are written for rl_flag 0 and flipped for the other facing.
s16 mirrored(const WORK* wk, s16 direction) { return wk->rl_flag ? cal_attdir_flip(direction) : direction; }

// Picks the reaction from the judgement's result bits. The order of the tests matters: a value
// above 63 that also has a bit of 0x33 counts as a hit or guard, not as a parry.
void roseContact(WORK* wk) {
    const u8 b = wk->hf.b.player;
    WORK_MVXY& m = wk->mvxy;
    if (b & 0x33) {
        // It hit or was guarded: it drops where it is.
        wk->routine_no[1] = 0;
        // d[1].sp is left alone, so the vertical acceleration still acts from rest and brings the
        // rose down to the landing code in effD5_main_process.
        m.a[0].sp = m.a[1].sp = m.d[0].sp = 0;
        wk->direction = mirrored(wk, 2);
        setup_hana_extra(wk, 0, 8);
    } else if (b > 63) {
        // Parried: back the other way, faster, and it may hit again.
        wk->routine_no[1] = 0;
        eff(wk).refrected = 1;
        wk->rl_flag = static_cast<s8>(wk->rl_flag ? 0 : 1);
        // The x speed is relative to the facing (cal_speeds negates it for rl_flag other than 1),
        // so flipping rl_flag is what turns the rose and the speed stays positive. It loses 0x3000
        // a frame and would reach 0 after 32 frames.
        m.a[0].sp = 0x60000;
        m.d[0].sp = -0x3000;
        // The vertical speed is reversed at a third of its size: falling at 3 pixels a frame
        // becomes rising at 1.
        m.a[1].sp = -(m.a[1].sp / 3);
        wk->hit_stop = 4;
        wk->direction = mirrored(wk, 13);
        setup_hana_extra(wk, 1, 24);
    } else if (b == 0) {
        // Another effect struck it: it breaks up, blinking.
        sound_effect_request[kShatterSound](wk, kShatterSound);
        wk->routine_no[1] = 2;
        wk->rl_flag = static_cast<s8>(wk->rl_flag ? 0 : 1);
        wk->disp_flag = 2;
        // Type 0 keeps roseRunning from sending the broken rose to the hit judgement.
        wk->type = 0;
        wk->kage_flag = 0;
        // Counted down by the last case of effD5_main_process, which hides the rose after 16 logic
        // frames.
        wk->dir_timer = 16;
        wk->hit_stop = 2;
        wk->direction = wk->dm_dir;
        const u8 k = wk->dm_kind_of_waza;
        // Values 0 to 7 pair up into rows 0 to 3, and anything from 8 up takes row 3. Example: 5
        // gives row 2, so petal set 2 (5 petals) at factor 18, or 1.125 times the speed.
        const s16 row = (k & 0xF8) == 0 ? static_cast<s16>((k >> 1) & 3) : 3;
        setup_hana_extra(wk, dm_sp_sel_tbl[row][0], dm_sp_sel_tbl[row][1]);
    }
    // Must be cleared here, or effD5_main_process would force the contact phase again next frame
    // and override the phase just chosen.
    wk->hf.hit_flag = 0;
}

void roseRunning(WORK* wk) {
    if (wk->dead_f == 1 || Suicide[0]) {
        hide(wk, 2);
        return;
    }
    // During the freeze nothing advances, but the draw request must still be made each frame for
    // the rose to stay visible.
    if (sa_stop_check()) {
        sort_push_request(wk);
        return;
    }
    // The flight phase decrements hit_stop until it is 0, so a negative value would run away from
    // 0 and never release the rose.
    if (wk->hit_stop < 0) wk->hit_stop = static_cast<s16>(-wk->hit_stop);
    if (effect_logic_runs()) effD5_main_process(wk);
    // The main process may just have hidden the rose; then it must be neither judged nor drawn.
    if (wk->routine_no[0] != 1) return;
    if (wk->cg_type == 255) {
        hide(wk, 2);
        return;
    }
    wk->position_x = X(wk);
    wk->position_y = Y(wk);
    if (wk->type != 0) hit_push_request(wk);
    sort_push_request(wk);
}

// --- The petals ---

void petalStep(WORK* wk) {
    switch (wk->routine_no[1]) {
        case 0:
            // dir_step is negative, so this is the slowdown. Example: speed 480 with step -32
            // reaches 0 on the 15th frame and drops below it on the 16th, where it is clamped to 0
            // and the 24-frame rest begins.
            wk->dir_old = static_cast<s16>(wk->dir_old + wk->dir_step);
            if (wk->dir_old < 0) {
                wk->dir_old = 0;
                wk->routine_no[1] = 1;
                wk->dir_timer = 24;
            }
            add_pos_dir_064(wk, wk->dir_old);
            char_move(wk);
            return;
        case 1:
            char_move(wk);
            if (--wk->dir_timer < 1) {
                wk->routine_no[1] = 2;
                wk->disp_flag = 2;
                wk->dir_timer = 12;
            }
            return;
        default:
            char_move(wk);
            if (--wk->dir_timer < 1) hide(wk, 2);
            return;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// The suction wind

s16 distance2speed(const WORK* a, const WORK* b, s16 axis) {
    // Column from the horizontal distance, the same on both sides. The positions are widened to
    // s32 first, so the difference cannot overflow.
    s32 dx = static_cast<s32>(X(b)) - X(a);
    if (dx < 0) dx = -dx;
    const s32 up = static_cast<s32>(Y(b)) - Y(a);
    // Only height above `a` counts; a `b` level with it or lower uses row 0.
    const s32 dy = up > 0 ? up : 0;
    // The limits 191 and 511 give at most row 11 and column 31, the last cells of the tables.
    // Example: 100 pixels away and 50 above is row 3, column 6: level 6 on x (3 pixels a frame)
    // and level 7 on y (3.5).
    const u32 row = static_cast<u32>(dy < 191 ? dy : 191) / 16, column = static_cast<u32>(dx < 511 ? dx : 511) / 16;
    return (axis == 0 ? swallow_areas_x : swallow_areas_y)[row][column];
}

s32 effect_D4_init(WORK* owner, s16 kind) {
    if (Bonus_Game_Flag) return 0;
    if (kind < 0 || kind >= kSuctionKinds) {
        flLogOut("data error: suction kind %d is outside 0-%d\n", kind, kSuctionKinds - 1);
        return 0;
    }
    // The controller reads the owner's attack state and freeze, which only
    // a fighter has.
    if (!isFighter(owner) || owner->target_adrs == nullptr) {
        flLogOut("data error: suction for work %d (work_id %d), which is no fighter\n", owner->id, owner->work_id);
        return 0;
    }
    WORK* wk = take_effect_work(kController);
    if (!wk) return -1;
    const s8* row = sel_suikomi_tbl[kind];
    EFF_WORK& e = eff(wk);
    wk->type = static_cast<u8>(kind);
    wk->my_family = owner->my_family;
    wk->cgromtype = owner->cgromtype;
    wk->my_col_mode = owner->my_col_mode;
    wk->my_col_code = owner->my_col_code;
    link_effect_owner(&e, owner);
    wk->target_adrs = owner->target_adrs;
    wk->xyz[0].cal = atPixel(owner->position_x);
    wk->xyz[1].cal = atPixel(owner->position_y);
    wk->xyz[2].cal = atPixel(owner->position_z);
    wk->position_x = owner->position_x;
    wk->position_y = owner->position_y;
    wk->position_z = owner->position_z;
    // A table value of 0 keeps the owner's facing and 1 would reverse it; the mask keeps the
    // result 0 or 1.
    wk->rl_flag = static_cast<s8>((owner->rl_flag + row[0]) & 1);
    wk->dmcal_d = row[1];
    wk->dmcal_m = row[2];
    wk->dir_timer = row[3];
    // The results are ignored: if no work is left for a picture, the wind still acts without it.
    effect_G3_init(wk, 0);
    effect_G3_init(wk, 1);
    return 0;
}

void effect_D4_move(WORK* wk) {
    const WORK* owner = eff(wk).my_master;
    // Only the draw position follows the owner. suction measures from xyz, which is not updated
    // here.
    wk->position_x = owner->position_x;
    wk->position_y = owner->position_y;
    wk->position_z = owner->position_z;
    switch (wk->routine_no[0]) {
        case 0: wk->routine_no[0] = 1; [[fallthrough]];
        case 1:
            if (wk->dead_f == 1) {
                wk->routine_no[0] = 2;
                return;
            }
            if (owner->routine_no[1] != kAttackFamily) {
                // A zero timer is the signal for the pictures to play their closing animation, so
                // it is set here even though time was left.
                wk->dir_timer = 0;
                wk->routine_no[0] = 2;
                return;
            }
            if (!effect_logic_runs()) return;
            // The frame that reaches 0 ends the wind without suction, so a count of 90 gives 89
            // frames of pull. The work is freed only on the next call, which leaves the pictures
            // time to see the zero timer.
            if (--wk->dir_timer <= 0) {
                wk->routine_no[0] = 2;
                return;
            }
            suction(wk);
            return;
        default:
            all_cgps_put_back();
            push_effect_work(wk);
            return;
    }
}

s32 effect_G3_init(WORK* controller, s16 kind) {
    WORK* wk = take_effect_work(kWind);
    if (!wk) return -1;
    // A wind picture keeps its controller's pool serial: it ends when the
    // controller's slot was freed under it.
    wk->type = static_cast<u8>(kind);
    // Also selects the side in effect_G3_move: 0 is drawn 80 pixels to the fighter's right, 1 to
    // its left.
    wk->rl_flag = static_cast<s8>(kind);
    bind_effect_owner(wk, controller);
    wk->target_adrs = eff(controller).my_master;
    eff(wk).master_work_id = controller->work_id;
    eff(wk).master_id = controller->id;
    wk->my_family = controller->my_family;
    wk->cgromtype = 1;
    wk->my_mts = kTextureSlot;
    wk->char_table[0] = _effD4_char_table;
    return 0;
}

void effect_G3_move(WORK* wk) {
    const WORK* fighter = wk->target_adrs;
    switch (wk->routine_no[0]) {
        case 0:
            wk->routine_no[0] = 1;
            wk->routine_no[1] = 0;
            wk->disp_flag = 1;
            wk->my_col_mode = kColourMode;
            wk->my_col_code = kWindColour;
            // Height and depth are taken once, on the first frame; only x follows the fighter
            // afterwards.
            wk->position_y = static_cast<s16>(fighter->position_y - 8);
            wk->position_z = static_cast<s16>(fighter->position_z - 4);
            set_char_move_init(wk, 0, 0);
            [[fallthrough]];
        case 1: {
            if (wk->dead_f || Suicide[6]) {
                hide(wk, 3);
                return;
            }
            // The controller is needed only in this phase. Once the picture is closing, the
            // controller may be freed without cutting the animation short.
            if (wk->routine_no[1] == 0) {
                const WORK* controller = effect_owner(wk);
                if (!controller || controller->dead_f) {
                    hide(wk, 3);
                    return;
                }
                if (controller->dir_timer < 1) {
                    wk->routine_no[1] = 1;
                    set_char_move_init(wk, 0, 1);
                }
            }
            if (wk->routine_no[1] == 1 && wk->cg_type == 255) {
                hide(wk, 3);
                return;
            }
            if (effect_logic_runs()) {
                // A closing picture no longer follows the fighter and finishes where it was.
                if (wk->routine_no[1] == 0)
                    wk->position_x = static_cast<s16>(fighter->position_x + (wk->rl_flag == 1 ? -80 : 80));
                char_move(wk);
            }
            sort_push_request(wk);
            return;
        }
        default:
            all_cgps_put_back();
            push_effect_work(wk);
            return;
    }
}

s32 script_wind_picture(WORK* wk, s16 data) {
    flLogOut("data error: work %d (work_id %d) asks for a wind picture %d, which needs a controller\n", wk->id,
             wk->work_id, data);
    return 0;
}

// ---------------------------------------------------------------------------
// The rose

bool my_rose_live_check(WORK* owner) {
    // A fighter whose current character differs from the one chosen for its side is refused,
    // reported as if a rose were live.
    if (fighterOf(owner).player_number != My_char[owner->id & 1]) return true;
    // Searching once from the head and once from the tail is enough: this check allows one rose
    // per fighter, so with two sides there are at most two, and the searches find both.
    for (s16 from_tail = 0; from_tail < 2; ++from_tail) {
        const s16 slot = search_effect_index(kRoseList, from_tail, kRose);
        if (slot >= 0 && eff(effect_work(slot)).master_id == owner->id) return true;
    }
    return false;
}

s32 effect_D5_init(WORK* owner) {
    // The side's rose and the transformation are a fighter's.
    if (!isFighter(owner)) {
        flLogOut("data error: rose for work %d (work_id %d), which is no fighter\n", owner->id, owner->work_id);
        return -1;
    }
    if (my_rose_live_check(owner)) return -1;
    WORK* wk = take_effect_work(kRose);
    if (!wk) return -1;
    EFF_WORK& e = eff(wk);
    link_effect_owner(&e, owner);
    wk->target_adrs = owner->target_adrs;
    wk->rl_flag = owner->rl_flag;
    wk->my_family = owner->my_family;
    wk->cgromtype = owner->cgromtype;
    wk->my_mts = kTextureSlot;
    // 28 pixels ahead of the owner by its facing, and 124 above its position.
    const s16 x = static_cast<s16>(owner->position_x + (owner->rl_flag == 1 ? 28 : -28));
    const s16 y = static_cast<s16>(owner->position_y + 124);
    wk->xyz[0].cal = atPixel(x);
    wk->xyz[1].cal = atPixel(y);
    wk->xyz[2].cal = atPixel(28);
    // The aim reads the draw position at the first frame.
    wk->position_x = x;
    wk->position_y = y;
    wk->position_z = 28;
    wk->dm_vital = static_cast<s16>(owner->my_col_code + 6);
    // Set only once a rose exists; the failing paths above leave the owner untouched.
    owner->cmwk[0] = 1;
    return 0;
}

void cal_speeds(WORK* rose, WORK*, WORK* opponent) {
    const s32 p = opponent->position_x, r = rose->position_x;
    s32 goal, d;
    // The goal is 16 pixels short of the opponent. If the opponent is closer than that or behind,
    // the goal is 16 pixels ahead of the rose and d is 0, the shortest arc. Example facing right:
    // rose at 100, opponent at 300 gives goal 284 and d 184, so n is 5: 42 frames of flight and 3
    // pixels a frame upwards at the start.
    if (rose->rl_flag == 1) {
        goal = r < p - 16 ? p - 16 : r + 16;
        d = r < p - 16 ? p - 16 - r : 0;
    } else {
        goal = r > p + 16 ? p + 16 : r - 16;
        d = r > p + 16 ? r - p - 16 : 0;
    }
    // Both fighters on one screen keep the index below 16; a farther
    // opponent takes the longest arc.
    const s32 n = d / 32 < 15 ? d / 32 : 15;
    WORK_MVXY& m = rose->mvxy;
    m.a[0].sp = 0;
    m.a[1].sp = atPixel(range_isp_table[n]);
    cal_delta_speed(rose, range_time_table[n], static_cast<s16>(goal), 0, kCalModeDecelerate, kCalModeAccelerate);
    m.kop[0] = 1;
    // Turns the x speed and its change into facing-relative values, the form roseContact relies on
    // when it reverses the rose.
    if (rose->rl_flag != 1) {
        m.a[0].sp = -m.a[0].sp;
        m.d[0].sp = -m.d[0].sp;
    }
}

void effD5_main_process(WORK* wk) {
    // A hit reported by the judgement overrides the current phase, even during hit stop.
    if (wk->hf.hit_flag != 0) wk->routine_no[1] = 1;
    switch (wk->routine_no[1]) {
        case 0: {
            // Hit stop holds both animation and flight, one logic frame per count.
            if (wk->hit_stop != 0) {
                --wk->hit_stop;
                return;
            }
            char_move(wk);
            add_mvxy_speed(wk);
            cal_mvxy_speed(wk);
            // Landing. The position is clamped to the floor and every speed and acceleration
            // cleared, so y cannot fall below 0 again and the animation jump is made once.
            // roseRunning hides the rose when that animation ends.
            if (wk->xyz[1].cal < 0) {
                wk->xyz[1].cal = 0;
                char_move_cmja(wk);
                WORK_MVXY& m = wk->mvxy;
                m.a[0].sp = m.a[1].sp = m.d[0].sp = m.d[1].sp = 0;
            }
            return;
        }
        case 1: roseContact(wk); return;
        default:
            if (--wk->dir_timer < 1) hide(wk, 2);
            return;
    }
}

void effect_D5_move(WORK* wk) {
    switch (wk->routine_no[0]) {
        case 0:
            // The first call only sets up and draws; hit requests start with the next one.
            wk->routine_no[0] = 1;
            roseSetUp(wk);
            return;
        case 1: roseRunning(wk); return;
        default: closing(wk); return;
    }
}

void setup_hana_extra(WORK* rose, s16 set, s16 factor) {
    if (set < 0 || set > 3) {
        flLogOut("data error: petal set %d is outside 0-3\n", set);
        return;
    }
    // One step of the rose's direction is four of the petals' 64.
    const s16 base = static_cast<s16>(rose->direction * 4);
    // One row of directions serves the whole burst, while the speed row is drawn anew for each
    // petal.
    const s16 r = random_16() & 3;
    for (s16 i = 0; i < num_of_hana[set]; ++i) {
        const s16 s = random_16() & 3;
        // The mask wraps negative sums: base 0 with offset -3 becomes 61. A failed spawn is
        // ignored, so a full pool just means fewer petals.
        effect_D6_init(rose, static_cast<s16>((hana_dir_hosei[r][i] + base) & 63), hana_speed_hosei[s][i],
                       hana_delta_hosei[s][i], factor);
    }
}

s32 effect_D6_init(WORK* rose, s16 direction, s16 speed, s16 delta, s16 factor) {
    WORK* wk = take_effect_work(kPetal);
    if (!wk) return -1;
    const EFF_WORK& r = eff(rose);
    wk->rl_flag = rose->rl_flag;
    wk->my_family = rose->my_family;
    wk->my_col_mode = rose->my_col_mode;
    wk->my_col_code = rose->my_col_code;
    wk->cgromtype = 1;
    wk->my_mts = kTextureSlot;
    wk->direction = direction;
    // The product needs 32 bits: 1728 times 24 is 41472, beyond s16, while the result 2592 (about
    // 10 pixels a frame) fits.
    wk->dir_old = static_cast<s16>(static_cast<s32>(speed) * factor / 16);
    wk->dir_step = static_cast<s16>(static_cast<s32>(delta) * factor / 16);
    wk->blink_timing = static_cast<u8>(r.master_id);
    eff(wk).master_id = r.master_id;
    wk->xyz[0].cal = atPixel(rose->position_x);
    wk->xyz[1].cal = atPixel(rose->position_y);
    wk->position_x = rose->position_x;
    wk->position_y = rose->position_y;
    // One step off the rose's own depth, so the two do not share a z value.
    wk->position_z = static_cast<s16>(rose->position_z + 1);
    wk->char_table[0] = _plef_char_table;
    return 0;
}

void effect_D6_move(WORK* wk) {
    switch (wk->routine_no[0]) {
        case 0:
            wk->routine_no[0] = 1;
            wk->disp_flag = 1;
            // A head start of two frames' travel, so the petals are already spread out when first
            // drawn.
            add_pos_dir_064(wk, static_cast<s16>(2 * wk->dir_old));
            set_char_move_init(wk, 0, kPetalAnimation);
            [[fallthrough]];
        case 1:
            if (wk->dead_f == 1 || Suicide[0]) {
                hide(wk, 2);
                return;
            }
            // In the freeze the petal keeps its place and timers but is still queued for drawing
            // below.
            if (!sa_stop_check()) {
                if (effect_logic_runs()) petalStep(wk);
                wk->position_x = X(wk);
                wk->position_y = Y(wk);
            }
            sort_push_request(wk);
            return;
        default: closing(wk); return;
    }
}

s32 script_petal(WORK* wk, s16 data) {
    flLogOut("data error: work %d (work_id %d) asks for a petal %d, which needs a rose, speed and factor\n", wk->id,
             wk->work_id, data);
    return 0;
}
