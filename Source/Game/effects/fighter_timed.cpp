/*
 * Runs timed effects started by a fighter or another work: placed one-shot animations, a generator
 * that drops particles, a creature that walks in and out, and a hold on the camera. The init
 * functions check the request, take a pool slot and copy what they need from the owner; the move
 * functions then advance routine_no[0] until the slot is freed. Generator and particle work as a
 * pair, with the generator's own fields serving as the template for each particle. Two globals
 * outlive a single call and must be released at the end: poison_flag for the creature and bg_stop
 * for the camera.
 */
#include "Source/Game/effects/fighter_timed.h"

#include <array>

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/ps2/flps2file.h"

// Columns are x offset, y offset, depth offset and animation number. effect_G4_init picks the row
// after the requested one when rl_flag is 1, so neighbouring rows serve the two facings.
const s16 torv_eff_data[kTorvEffRows][4] = {
    {0, 0, -1, 92},       {0, 0, -1, 93},       {6, -10, -1, 94},     {12, -1, -1, 95},     {-6, -1, -1, 96},
    {42, 10, -1, 97},     {-24, 0, -1, 98},     {-28, 16, -1, 99},    {19, -2, -1, 100},    {12, 0, -1, 101},
    {-1, 18, -1, 102},    {-9, 7, 1, 103},      {5, 14, -1, 104},     {47, 28, -1, 105},    {45, 100, -1, 164},
    {50, 88, -1, 165},    {14, 93, -2, 165},    {14, 104, -2, 164},   {36, 34, -1, 164},    {39, 23, -1, 165},
    {-12, 46, -2, 165},   {-22, 56, -2, 164},   {54, 100, -1, 164},   {54, 90, -1, 165},    {14, 99, -2, 165},
    {10, 108, -2, 164},   {54, 101, -1, 164},   {54, 96, -1, 165},    {-54, 96, -2, 165},   {-54, 101, -2, 164},
    {48, 94, -1, 164},    {48, 88, -1, 165},    {0, 0, -1, 163},      {0, 0, -1, 163},      {-96, 102, -1, 106},
    {-96, 102, -1, 107},  {-40, 124, -1, 112},  {-40, 124, -1, 113},  {-37, 138, -2, 108},  {-37, 138, -2, 109},
    {-51, 128, -2, 108},  {-51, 128, -2, 109},  {-48, 136, -2, 108},  {-48, 136, -2, 109},  {-40, 126, -2, 108},
    {-40, 126, -2, 109},  {-41, 130, -2, 110},  {-41, 130, -2, 111},  {-46, 136, -2, 110},  {-46, 136, -2, 111},
    {-16, 140, -2, 110},  {-16, 140, -2, 111},  {-40, 144, -2, 110},  {-40, 144, -2, 111},
};

namespace {

using G6Row = std::array<s16, 8>;
// The game's own rows: dust left behind a sliding fighter (0), smoke
// rising fast (4), dust that also ends off the ground (6), dust for a
// fixed time (13).
constexpr G6Row kSlideDust = {46, 0, 0, 0, -32, 32, 515, 31};
// Columns are end flags, frame count, x and y offset, x and y speed, display flag and interval
// mask packed together, and animation. Here 14 is 2 + 4 + 8: it ends when the owner is hidden, hit
// again or in a new state.
constexpr G6Row kRisingSmoke = {14, 0, 8, 18, -64, 384, 519, 21};
// Flags 15 add the off-ground test to those three, and mask 1 drops a particle on every second
// tick.
constexpr G6Row kGroundDust = {15, 0, 0, 0, 64, 32, 513, 31};
// Flags 31 add the timer to all the tests of the ground dust. With 26 loaded, the generator ends
// on its 26th counted frame.
constexpr G6Row kTimedDust = {31, 26, 0, 0, 0, 0, 515, 31};

// Our rows: kinds 1-3 are the slide dust of heavier fighters and longer
// slides, drifting faster and denser; every other kind repeats the game's
// row of its kind modulo 4 (0 slide, 1 smoke, 2 ground, 3 timed).
constexpr std::array<G6Row, kEffG6Kinds> g6Rows() {
    std::array<G6Row, kEffG6Kinds> t{};
    const G6Row cycle[4] = {kSlideDust, kRisingSmoke, kGroundDust, kTimedDust};
    // The loop fills the whole table first, and the lines after it replace the kinds that do not
    // fit the cycle. Kind 13, for example, would get the smoke, since 13 % 4 is 1.
    for (s16 k = 0; k < kEffG6Kinds; ++k) t[k] = cycle[k % 4];
    t[1] = {46, 0, 0, 0, -48, 48, 515, 31};
    t[2] = {46, 0, 0, 0, -64, 64, 513, 31};
    t[3] = {46, 0, 0, 0, -96, 64, 513, 31};
    t[0] = kSlideDust;
    t[4] = kRisingSmoke;
    t[6] = kGroundDust;
    t[13] = kTimedDust;
    return t;
}
}  // namespace

const std::array<G6Row, kEffG6Kinds> effg6_data = g6Rows();


// Small offsets that scatter the particles. Like the table after it, this one has 16 entries
// because it is indexed with a random number masked by 15.
const s16 g9_pos_hos[16] = {0, 1, -1, 2, -2, 0, 3, -3, 1, -1, 2, -2, 4, 3, 0, 3};
// Animation numbers for the creature's act. Repeats set the odds: 55 and 56 fill five places each
// and 57 fills six.
const s16 effl7_data_tbl[16] = {55, 56, 57, 55, 56, 57, 55, 57, 55, 56, 57, 55, 56, 57, 56, 57};
// Columns are end flags, source of the timer and a literal timer value. Source 2 reads the copied
// cg_type, 1 the size of the copied hit_stop, and 0 the third column. Kinds from 2 on lack the
// timer flag and end when the owner's animation changes.
const s16 i3_data[kI3Kinds][3] = {{3, 2, 0}, {1, 1, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}};

namespace {

constexpr s16 kG4 = 164, kG6 = 166, kG9 = 169, kL7 = 217, kI3 = 183;
constexpr s16 kObjectSlot = 14;
// Kinds from here on drop the owner's 0x2000 colour bit.
constexpr s16 kPlainColourKind = 38;

WORK* ownerOf(WORK* wk) { return eff(wk).my_master; }
s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
s16 Y(const WORK* wk) { return xy_pos(wk->xyz[1]); }
s16& step(WORK* wk) { return wk->routine_no[0]; }

// A work of effect `number` bound to `owner`; null when its list is full.
WORK* take(s16 number, WORK* owner) {
    EFF_WORK* e = pull_bound_effect(number, owner);
    return e ? &e->wu : nullptr;
}

// A row or kind outside its table: logged, nothing spawned.
bool inTable(s16 v, s16 rows, const char* what) {
    if (v >= 0 && v < rows) return true;
    flLogOut("data error: %s %d is outside 0-%d; nothing is spawned\n", what, v, rows - 1);
    return false;
}

void hideAndEnd(WORK* wk) {
    wk->disp_flag = 0;
    step(wk) = 2;
}
// One animation step when logic runs; true when its last frame ended the
// work (hidden, not drawn).
bool stepEnds(WORK* wk) {
    // While logic is stopped this answers false without stepping, so the caller goes on drawing
    // the current frame.
    if (!effect_logic_runs()) return false;
    char_move(wk);
    if (wk->cg_type != 255) return false;
    hideAndEnd(wk);
    return true;
}
// Steps 2 and 3 of a drawn one-shot: one frame hidden, then freed.
void closing(WORK* wk) {
    if (step(wk) == 2) {
        step(wk) = 3;
        return;
    }
    push_effect_work(wk);
}

}  // namespace

// ---------------------------------------------------------------------------
// G4: a one-shot animation placed from the boss's table

s32 effect_G4_init(WORK* owner, s16 kind) {
    // The row is what gets checked, not the kind, so the last kind of the table is accepted for
    // one facing and refused for the other.
    const s16 row = static_cast<s16>(owner->rl_flag == 1 ? kind + 1 : kind);
    if (!inTable(row, kTorvEffRows, "placed animation row")) return -1;
    WORK* wk = take(kG4, owner);
    if (!wk) return -1;
    wk->my_mts = kObjectSlot;
    wk->type = static_cast<u8>(row);
    wk->rl_flag = owner->rl_flag;
    wk->my_family = owner->my_family;
    wk->cgromtype = owner->cgromtype;
    wk->my_col_mode = owner->my_col_mode;
    // The test uses the kind before the facing is added: kind 37 with rl_flag 1 uses row 38 but
    // keeps the owner's colour bit. From kind 38 on, an owner code of 0x2020 becomes 0x20.
    wk->my_col_code = kind >= kPlainColourKind ? static_cast<s16>(owner->my_col_code & ~0x2000) : owner->my_col_code;
    xy_set_pos(wk->xyz[0], owner->position_x);
    xy_set_pos(wk->xyz[1], owner->position_y);
    wk->position_z = owner->position_z;
    wk->char_table[0] = _plef_char_table;
    return 0;
}

void effect_G4_move(WORK* wk) {
    switch (step(wk)) {
        case 0: {
            step(wk) = 1;
            wk->disp_flag = 1;
            const s16* r = torv_eff_data[wk->type];
            // For an owner at x 100, kind 2 uses row 2 and lands at 100 - 6 = 94. With rl_flag 1
            // it uses row 3 and lands at 100 + 12 = 112.
            wk->position_x = static_cast<s16>(wk->rl_flag == 1 ? X(wk) + r[0] : X(wk) - r[0]);
            wk->position_y = static_cast<s16>(Y(wk) + r[1]);
            wk->position_z = static_cast<s16>(wk->position_z + r[2]);
            set_char_move_init(wk, 0, r[3]);
            [[fallthrough]];
        }
        case 1:
            if (wk->dead_f == 1) {
                hideAndEnd(wk);
                return;
            }
            if (stepEnds(wk)) return;
            sort_push_request(wk);
            return;
        default: closing(wk); return;
    }
}

// ---------------------------------------------------------------------------
// G6: the particle generator, never drawn

namespace {

enum : s16 { kEndOffGround = 0x01, kEndHidden = 0x02, kEndHitAgain = 0x04, kEndNewState = 0x08, kEndTimed = 0x10,
             kEndStill = 0x20 };

// The generator is not drawn or animated, so fields meant for other uses hold its settings:
// dmcal_m the end flags and now_koc the interval mask.
s16& flags(WORK* g) { return g->dmcal_m; }
s16& mask(WORK* g) { return g->now_koc; }

// The tests that end the generator on any frame.
bool ownerLeft(WORK* g, const WORK* o) {
    const s16 f = flags(g);
    // old_pos[1] starts at 0 and drop changes it only after this test has passed, so with this
    // flag the generator lives just as long as the owner's height is 0.
    if ((f & kEndOffGround) && Y(o) != g->old_pos[1]) return true;
    if ((f & kEndHidden) && o->disp_flag == 0) return true;
    // dm_vital holds the owner's dm_count_up from the spawn, so a later change means a new hit.
    if ((f & kEndHitAgain) && o->dm_count_up != g->dm_vital) return true;
    if ((f & kEndNewState) &&
        (o->routine_no[0] != g->old_rno[0] || o->routine_no[1] != g->old_rno[1] || o->routine_no[2] != g->old_rno[2]))
        return true;
    return false;
}

// Remembers the owner's place without the offset, because effect_G6_move compares the owner with
// it to see movement. A full pool loses this particle, but the place still counts as visited.
void drop(WORK* g, const WORK* o) {
    g->old_pos[0] = X(o);
    g->old_pos[1] = Y(o);
    xy_set_pos(g->xyz[0], static_cast<s16>(g->old_pos[0] + g->next_x));
    xy_set_pos(g->xyz[1], static_cast<s16>(g->old_pos[1] + g->next_y));
    g->position_z = o->position_z;
    effect_G9_init(g);
}

}  // namespace

s32 effect_G6_init(WORK* owner, s16 kind) {
    note_fighter_effect("G6", owner, kind);
    if (!inTable(kind, kEffG6Kinds, "particle generator kind")) return -1;
    WORK* wk = take(kG6, owner);
    if (!wk) return -1;
    wk->type = static_cast<u8>(kind);
    wk->rl_flag = owner->rl_flag;
    wk->my_family = 2;
    wk->cgromtype = 1;
    wk->my_col_mode = 0x4200;
    wk->my_col_code = 0x2020;
    // Starting from 0, 0 makes the first due tick count as movement unless the owner stands
    // exactly there.
    wk->old_pos[0] = wk->old_pos[1] = 0;
    // The owner's state at the spawn, kept so that a change in any of the three numbers can end
    // the generator.
    for (int i = 0; i < 3; ++i) wk->old_rno[i] = owner->routine_no[i];
    wk->dm_vital = owner->dm_count_up;
    wk->blink_timing = owner->blink_timing;
    return 0;
}

void effect_G6_move(WORK* wk) {
    WORK* o = ownerOf(wk);
    switch (step(wk)) {
        case 0: {
            step(wk) = 1;
            const G6Row& r = effg6_data[wk->type];
            flags(wk) = r[0];
            wk->dir_timer = r[1];
            // The offset is mirrored by the facing: the smoke's 8 becomes -8 when rl_flag is 1.
            wk->next_x = static_cast<s16>(wk->rl_flag == 1 ? -r[2] : r[2]);
            wk->next_y = r[3];
            wk->mvxy.a[0].sp = r[4] * 256;
            wk->mvxy.a[1].sp = r[5] * 256;
            wk->direction = r[7];
            // One number carries two settings: 519 is 0x207, giving display flag 2 and mask 7. The
            // display flag is not for the generator but is handed on to its particles.
            wk->disp_flag = static_cast<s8>(static_cast<u16>(r[6]) >> 8);
            mask(wk) = static_cast<s16>(r[6] & 0xFF);
            [[fallthrough]];
        }
        case 1: {
            // The owner tests come before the logic check, so the generator can end even on a
            // frame where logic is stopped.
            if (wk->dead_f == 1 || ownerLeft(wk, o)) {
                step(wk) = 2;
                return;
            }
            if (!effect_logic_runs()) return;
            if ((flags(wk) & kEndTimed) && --wk->dir_timer <= 0) {
                step(wk) = 2;
                return;
            }
            // Masks are one less than a power of two, so mask 3 lets one tick in four through.
            // Adding blink_timing shifts which tick that is from one owner to another.
            if (((players_timer + wk->blink_timing) & mask(wk)) != 0) return;
            const bool moved = X(o) != wk->old_pos[0] || Y(o) != wk->old_pos[1];
            if (flags(wk) & kEndStill) {
                // Standing still ends this kind, except during hit stop, when the owner is held in
                // place and particles go on dropping. Kinds without the flag just wait until the
                // owner moves.
                if (o->hit_stop == 0 && !moved) {
                    step(wk) = 2;
                    return;
                }
                drop(wk, o);
            } else if (moved) {
                drop(wk, o);
            }
            return;
        }
        default: push_effect_work(wk); return;
    }
}

// ---------------------------------------------------------------------------
// G9: one particle

s32 effect_G9_init(WORK* g) {
    // Takes the slot without linking an owner. The particle copies all it needs and can outlive
    // its generator.
    const s16 slot = pull_effect_kind(kG9);
    if (slot < 0) return -1;
    WORK* wk = effect_work(slot);
    // disp_flag cannot be set yet, so the value waits in type until the first move call.
    wk->type = static_cast<u8>(g->disp_flag);
    wk->rl_flag = g->rl_flag;
    wk->my_family = g->my_family;
    wk->cgromtype = g->cgromtype;
    wk->my_col_mode = g->my_col_mode;
    wk->my_col_code = g->my_col_code;
    wk->mvxy.a[0].sp = g->mvxy.a[0].sp;
    wk->mvxy.a[1].sp = g->mvxy.a[1].sp;
    wk->blink_timing = g->blink_timing;
    wk->xyz[0] = g->xyz[0];
    wk->xyz[1] = g->xyz[1];
    wk->char_index = g->direction;
    wk->char_table[0] = _plef_char_table;
    return 0;
}

void effect_G9_move(WORK* wk) {
    switch (step(wk)) {
        case 0: {
            step(wk) = 1;
            wk->disp_flag = static_cast<s8>(wk->type);
            xy_set_pos(wk->xyz[0], static_cast<s16>(X(wk) + g9_pos_hos[random_16() & 15]));
            // Kept in a variable because the same random value sets both the height and the depth.
            const s16 dy = g9_pos_hos[random_16() & 15];
            xy_set_pos(wk->xyz[1], static_cast<s16>(Y(wk) + dy));
            // Offsets of 2 or more, six of the sixteen entries, go to depth 67 and the rest to 33,
            // which spreads the dust over two layers.
            wk->position_z = dy < 2 ? 33 : 67;
            set_char_move_init(wk, 0, wk->char_index);
            [[fallthrough]];
        }
        case 1:
            if (wk->dead_f == 1) {
                hideAndEnd(wk);
                return;
            }
            if (Pause_Hit_Marks) return;
            // The animation is stepped before the speed is added, so a particle whose last frame
            // has come is neither moved nor drawn again.
            if (stepEnds(wk)) return;
            if (effect_logic_runs()) add_mvxy_speed(wk);
            wk->position_x = X(wk);
            wk->position_y = Y(wk);
            sort_push_request8(wk);
            return;
        default: closing(wk); return;
    }
}

// ---------------------------------------------------------------------------
// L7: the creature that walks in, acts and walks off

namespace {

s16 sideOf(const WORK* wk) {
    return wk->work_id == 1 ? wk->id : reinterpret_cast<const EFF_WORK*>(wk)->master_id;
}
constexpr u16 kLeverUp = 1;
constexpr s16 kWalkFrames = 80;

s16& goalX(WORK* wk) { return wk->old_rno[1]; }
s16& act(WORK* wk) { return wk->old_rno[2]; }
s16& walkLeft(WORK* wk) { return wk->dir_timer; }

}  // namespace

// Answers 0 when the conditions for the creature are not met, and -1 just for a full pool. It
// needs a valid side, the up lever held and no creature already out for that side. A fighter as
// owner must also still be the character chosen for that side.
s32 effect_L7_init(WORK* owner) {
    const s16 side = sideOf(owner);
    if (side != 0 && side != 1) return 0;
    if (owner->work_id == 1 && plw[side].player_number != My_char[side]) return 0;
    if (poison_flag[side]) return 0;
    if (!((side == 0 ? p1sw_0 : p2sw_0) & kLeverUp)) return 0;
    WORK* wk = take(kL7, owner);
    if (!wk) return -1;
    eff(wk).master_id = side;
    wk->cgromtype = 1;
    wk->my_col_mode = owner->my_col_mode;
    wk->my_col_code = static_cast<s16>(owner->my_col_code + 1);
    wk->my_family = owner->my_family;
    wk->rl_flag = owner->rl_flag;
    const s16 ox = X(owner);
    const s16 centre = bg_w.bgw[1].wxy[0].disp.pos;
    // Start and goal lie on one side of the owner. With rl_flag 1, centre 500 and a margin of 224,
    // an owner at 520 gives a start of 276 and a goal of 488. If the centre is beyond the owner,
    // the start is 256 from the owner instead.
    const s16 margin = static_cast<s16>(bg_w.pos_offset + 32);
    s16 x;
    if (owner->rl_flag == 1) {
        x = static_cast<s16>(centre <= ox ? centre - margin : ox - 256);
        goalX(wk) = static_cast<s16>(ox - 32);
    } else {
        x = static_cast<s16>(ox <= centre ? centre + margin : ox + 256);
        goalX(wk) = static_cast<s16>(ox + 32);
    }
    xy_set_pos(wk->xyz[0], x);
    xy_set_pos(wk->xyz[1], static_cast<s16>(Y(owner) - 12));
    wk->my_priority = wk->position_z = 28;
    wk->char_table[0] = _etc3_char_table;
    wk->char_table[1] = _etc_char_table;
    wk->char_index = 0;
    wk->sync_suzi = 0;
    suzi_offset_set(wk);
    act(wk) = effl7_data_tbl[random_16() & 15];
    // Set after the slot is taken, so that a full pool does not block the side. The closing step
    // of effect_L7_move clears it.
    poison_flag[side] = 1;
    wk->my_mts = kObjectSlot;
    wk->my_trans_mode = get_my_trans_mode(kObjectSlot);
    return 0;
}

// Plays the visit in order: walk to the goal, stop, act, turn round, walk off. Each stage sets up
// the animation of the next before it advances routine_no[1], so stages must not be reordered on
// their own.
void effl7_move(WORK* wk) {
    s16& sub = wk->routine_no[1];
    switch (sub) {
        case 0:
            ++sub;
            wk->disp_flag = 1;
            shadow_on(wk, 0, -10, 71, 16);
            set_char_move_init(wk, 0, 0);
            walkLeft(wk) = kWalkFrames;
            // The speed is worked out for the same number of frames that walkLeft counts. Changing
            // one without the other would stop the creature short of its goal or past it.
            cal_initial_speed(wk, kWalkFrames, goalX(wk), Y(wk));
            return;
        case 1:
            char_move(wk);
            add_x_sub(wk);
            add_y_sub(wk);
            if (--walkLeft(wk) < 1) {
                ++sub;
                set_char_move_init(wk, 0, 1);
            }
            return;
        case 2:
            char_move(wk);
            if (wk->cg_type == 255) {
                ++sub;
                set_char_move_init(wk, 1, act(wk));
            }
            return;
        case 3:
            char_move(wk);
            // The act's animation marks its turning frame with cg_type 9. The facing changes
            // there, while the animation plays on to its end.
            if (wk->cg_type == 9) {
                ++sub;
                wk->rl_flag = static_cast<s8>(wk->rl_flag ? 0 : 1);
            }
            return;
        case 4:
            char_move(wk);
            if (wk->cg_type == 255) {
                ++sub;
                set_char_move_init2(wk, 0, 0, 3, 0);
                // The facing was turned over in the act, so a creature that came in with rl_flag 1
                // now has 0 and leaves with a negative speed, back the way it came.
                wk->mvxy.a[0].sp = wk->rl_flag == 1 ? 0x20000 : -0x20000;
                wk->mvxy.a[1].sp = 0;
            }
            return;
        case 5:
            char_move(wk);
            add_x_sub(wk);
            if (!range_x_check3(wk, 64)) {
                ++sub;
                // Out of range, the creature and its shadow are switched off together; the call
                // after this one asks for the work to be closed.
                wk->disp_flag = 0;
                wk->kage_flag = 0;
            }
            return;
        default:
            sub = 7;
            step(wk) = 1;
            return;
    }
}

void effect_L7_move(WORK* wk) {
    // Tested before the switch so that a forced end still passes through step 1 in the same call,
    // where poison_flag is cleared. Freeing the slot directly would leave the side blocked.
    if (Suicide[0] || wk->dead_f) {
        step(wk) = 1;
        wk->disp_flag = 0;
    }
    switch (step(wk)) {
        case 0:
            if (effect_logic_runs()) effl7_move(wk);
            pl_eff_trans_entry(wk);
            return;
        case 1: {
            const s16 side = eff(wk).master_id;
            if (side == 0 || side == 1) poison_flag[side] = 0;
            push_effect_work(wk);
            return;
        }
        default: push_effect_work(wk); return;
    }
}

// ---------------------------------------------------------------------------
// I3: the camera stop

namespace {
enum : s16 { kEndOnTimer = 0x01, kEndOnAnimation = 0x02 };
}

// Copies the owner's cg_type, hit_stop and animation identity at the spawn. The first two can
// become the timer, and the last two are compared with the owner later.
s32 effect_I3_init(WORK* owner, s16 kind) {
    note_fighter_effect("I3", owner, kind);
    if (!inTable(kind, kI3Kinds, "camera stop kind")) return -1;
    const s16 slot = pull_effect_kind(kI3);
    if (slot < 0) return -1;
    WORK* wk = effect_work(slot);
    eff(wk).my_master = owner;
    wk->type = static_cast<u8>(kind);
    wk->cg_type = owner->cg_type;
    wk->hit_stop = owner->hit_stop;
    wk->now_koc = owner->now_koc;
    wk->char_index = owner->char_index;
    return 0;
}

void effect_I3_move(WORK* wk) {
    const s16* row = i3_data[wk->type];
    switch (step(wk)) {
        case 0:
            step(wk) = 1;
            bg_stop = 1;
            // A hit_stop of -12 counts as 12, since the sign is dropped for the timer.
            wk->dir_timer = row[1] == 2 ? wk->cg_type : row[1] == 1 ? static_cast<s16>(wk->hit_stop < 0 ? -wk->hit_stop : wk->hit_stop) : row[2];
            [[fallthrough]];
        case 1: {
            if (wk->dead_f == 1 || Suicide[0]) {
                step(wk) = 2;
                return;
            }
            if (!effect_logic_runs()) return;
            // The test is for below 0, so a timer of 12 lasts through 12 counted frames and ends
            // on the 13th.
            if ((row[0] & kEndOnTimer) && --wk->dir_timer < 0) {
                step(wk) = 2;
                return;
            }
            const WORK* o = ownerOf(wk);
            if ((row[0] & kEndOnAnimation) && (o->now_koc != wk->now_koc || o->char_index != wk->char_index)) step(wk) = 2;
            return;
        }
        default:
            // The one place here that releases the camera. Every end above goes through step 2 to
            // reach it on the next call, and a new way of ending must do the same.
            bg_stop = 0;
            push_effect_work(wk);
            return;
    }
}
