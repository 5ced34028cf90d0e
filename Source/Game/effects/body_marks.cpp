/*
 * Spawns and runs small marks on or near a fighter: elemental marks, a stun mark, sweat drops and
 * pebbles. The setters pick table rows, partly at random, and take one pooled work for each mark;
 * the move functions then step those works frame by frame through routine_no[0], where 0 starts, 1
 * lives, and 2 and 3 close and free. Elemental and stun marks are linked to their fighter and read
 * its state as they run, while drops and pebbles copy a starting position and then move on their
 * own. A global pause stops animation and motion, but the marks are generally still drawn.
 */
#include "Source/Game/effects/body_marks.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/rules.h"
#include "UlmSDK/ps2/flps2file.h"

namespace {

constexpr s16 kElemental = 142, kStun = 120, kSweat = 165, kPebble = 180;
constexpr s16 kMarkColourMode = 0x4200, kMarkColour = 0x2020;
constexpr s16 kCharacters = 20;

// Gives all characters the same records, while the table keeps one row per character so that the
// lookup by characterRow works unchanged.
constexpr MarkTable everyCharacter(const MarkRecords& r) {
    MarkTable t{};
    t.fill(r);
    return t;
}

bool isFighter(const WORK* wk) { return wk != nullptr && wk->work_id == 1; }
PLW& fighterOf(WORK* wk) { return *reinterpret_cast<PLW*>(wk); }
// True while the game is stopped. The movers then skip their animation and motion steps but still
// run their end checks.
bool held() { return EXE_flag != 0 || Game_pause != 0; }
s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
s16 Y(const WORK* wk) { return xy_pos(wk->xyz[1]); }

// Starts the closing routines. The work is not freed here, so callers must return without drawing
// it again.
void hideAndEnd(WORK* wk) {
    wk->disp_flag = 0;
    wk->routine_no[0] = 2;
}
// Routines 2 and 3: one frame hidden, then the work is freed.
void closing(WORK* wk) {
    if (wk->routine_no[0] == 2) {
        wk->routine_no[0] = 3;
        return;
    }
    all_cgps_put_back();
    push_effect_work(wk);
}

void startAnimation(WORK* wk, s16 animation) {
    wk->disp_flag = 1;
    wk->my_col_mode = kMarkColourMode;
    wk->my_col_code = kMarkColour;
    wk->char_table[0] = _plef_char_table;
    set_char_move_init(wk, 0, animation);
}


// An unknown character number falls back to row 0, which keeps the index inside the 20-row tables.
// The work must be a fighter's, as it is read as a PLW.
s16 characterRow(WORK* fighter) {
    const s16 c = fighterOf(fighter).player_number;
    return c >= 0 && c < kCharacters ? c : 0;
}

// A count of a setter's table; a bad one is logged.
bool countOk(s16 n, s16 last, const char* what) {
    if (n >= 0 && n <= last) return true;
    flLogOut("data error: %s count %d is outside 0-%d\n", what, n, last);
    return false;
}

// One animation step; true when it ended the work (type 255).
bool stepEnds(WORK* wk) {
    char_move(wk);
    if (wk->cg_type != 255) return false;
    hideAndEnd(wk);
    return true;
}

// Position from xyz, then drawn.
void drawAtOwnPlace(WORK* wk) {
    wk->position_x = X(wk);
    wk->position_y = Y(wk);
    sort_push_request8(wk);
}

}  // namespace

// Telling rows as the game has them; the rest are ours, drawn from the
// same animations.
const MarkTable flames_stand = everyCharacter({{{1, -32, -16, 18}, {1, 16, 16, 57}, {3, 16, 24, 18}, {3, -16, 16, 18}}});
// A record is {body box, x offset, y offset, animation}. Animation 0 marks an empty slot, which
// effect_E2_init skips, so a row can hold fewer than four marks.
const MarkTable flames_crunch = everyCharacter({{{1, -24, -8, 18}, {1, 16, 8, 57}, {2, 0, 8, 18}, {0, 0, 0, 0}}});
const MarkTable flames_ariel = everyCharacter({{{1, -16, 0, 17}, {2, 16, 8, 18}, {3, 0, 8, 58}, {0, 0, 0, 0}}});
const MarkTable freeze_stand = everyCharacter({{{1, 5, 1, 53}, {2, 1, 1, 14}, {2, 2, 1, 15}, {3, 5, 1, 16}}});
const MarkTable freeze_crunch = everyCharacter({{{1, 5, 1, 53}, {2, 1, 1, 14}, {3, 2, 1, 15}, {0, 0, 0, 0}}});
const MarkTable freeze_set_pos_B = everyCharacter({{{1, 5, 1, 53}, {2, 1, 1, 14}, {2, 2, 1, 15}, {3, 5, 1, 16}}});
// This element gets a single mark per character: body box 2, offsets 5 and 1, animation 23.
const std::array<MarkRecord, 20> thunder_set_pos_SKB = [] {
    std::array<MarkRecord, 20> t{};
    t.fill({2, 5, 1, 23});
    return t;
}();

// Per character: the x offset from the fighter, mirrored by its facing, then the height above its
// position, then the animation.
const s16 plhos_data[20][3] = {{2, 136, 4},  {40, 92, 3},  {-4, 104, 2}, {2, 92, 5},   {40, 88, 5},
                               {8, 94, 2},   {8, 106, 2},  {20, 78, 2},  {30, 96, 2},  {10, 88, 3},
                               {2, 92, 5},   {-4, 104, 2}, {-4, 104, 5}, {2, 136, 4},  {-4, 104, 2},
                               {6, 90, 2},   {-4, 104, 2}, {-41, 127, 5}, {-4, 104, 4}, {-4, 104, 4}};
// Animation steps per frame, indexed by half of lgp: 0 to 3 gives one step, 4 to 7 gives two, and
// from 8 on three.
const s16 hok_table_ef[8] = {1, 1, 2, 2, 3, 3, 3, 3};

// The largest count, 6, equals the row width of the three tables below, so it cannot grow without
// widening them.
const s16 num_of_ase[4] = {0, 3, 5, 6};
// Angles in 64ths of a turn, added to the spawner's direction. Values near 0 go along it, and
// values near 32 go the opposite way.
const s16 ase_dir_hosei[4][6] = {
    {-2, 3, -1, 30, 1, 33}, {2, -3, 1, 33, -1, 30}, {1, -2, 2, 34, 0, 31}, {-1, 2, -2, 31, 0, 34}};
const s16 ase_speed_hosei[4][6] = {{1152, 1280, 1664, 1024, 1792, 1280},
                                   {1152, 1280, 1664, 1024, 1792, 1280},
                                   {1152, 1280, 1664, 1024, 1792, 1280},
                                   {1152, 1280, 1664, 1024, 1792, 1280}};
// Used with the speed of the same row and column, so the two tables must be kept in step. A drop
// starting at 1152 and losing 88 a frame comes to rest on its 14th step.
const s16 ase_delta_hosei[4][6] = {{-88, -96, -112, -80, -128, -88},
                                   {-88, -96, -112, -80, -128, -88},
                                   {-88, -96, -112, -80, -128, -88},
                                   {-88, -96, -112, -80, -128, -88}};

// The largest count, 16, is also the row width of koishi_app_area.
const s16 num_of_koishi[8] = {6, 7, 8, 10, 12, 14, 15, 16};
// Each entry is an area from 0 to 4 that selects a start offset and a row in both speed tables, so
// pebbles starting on one side also fly off to that side.
const s16 koishi_app_area[8][16] = {
    {0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 3, 2, 1}, {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0},
    {3, 4, 3, 4, 1, 2, 1, 2, 0, 0, 1, 2, 3, 4, 3, 4}, {3, 4, 3, 0, 1, 2, 4, 3, 4, 3, 0, 1, 2, 4, 3, 4},
    {1, 2, 1, 2, 3, 4, 3, 4, 0, 0, 1, 2, 1, 2, 3, 4}, {0, 2, 4, 1, 3, 1, 3, 2, 4, 0, 1, 2, 3, 4, 1, 2},
    {2, 3, 1, 2, 0, 0, 4, 4, 0, 2, 3, 1, 4, 2, 4, 3}, {2, 4, 2, 4, 0, 1, 3, 0, 1, 3, 2, 2, 4, 0, 1, 3}};
const s16 koishi_area_hosei[5] = {0, 20, -20, 40, -40};
// In 256ths of a pixel per frame: 384 is 1.5 pixels.
const s16 koishi_speed_x[5][8] = {{64, -64, 128, -128, 256, -256, 384, -384},
                                  {-256, -384, -512, -640, -768, -896, -1024, -1280},
                                  {384, 512, 640, 768, 896, 1024, 1152, 1408},
                                  {-768, -896, -1024, -1152, -1280, -1408, -1536, -1664},
                                  {896, 1024, 1152, 1280, 1408, 1536, 1664, 2048}};
const s16 koishi_speed_y[5][8] = {{768, 1024, 1152, 1280, 1408, 1536, 1792, 2048},
                                  {640, 704, 768, 832, 896, 1024, 1280, 1536},
                                  {576, 640, 704, 768, 832, 896, 1152, 1408},
                                  {512, 576, 640, 704, 768, 896, 1024, 1152},
                                  {512, 448, 512, 576, 640, 704, 896, 1024}};
// Three animations spread over eight entries, so a random number masked with 7 can index them
// directly.
const s16 char_of_koishi[8] = {85, 86, 87, 85, 86, 87, 85, 86};

// ---------------------------------------------------------------------------
// Elemental marks

s32 setup_accessories(WORK* wk, s16 pose) {
    note_fighter_effect("accessories", wk, pose);
    if (!isFighter(wk)) return -1;
    const s16 c = characterRow(wk);
    // Any pose other than 0 or 32 is treated as airborne and uses the third table.
    const bool standing = pose == 0, crouching = pose == 32;
    switch (wk->dm_attribute) {
        case 1: {
            const MarkTable& t = standing ? flames_stand : crouching ? flames_crunch : flames_ariel;
            // The results are ignored on purpose of the loop: an empty slot, a missing box or a
            // full pool costs that one mark and the rest are still tried.
            for (const MarkRecord& r : t[c]) effect_E2_init(wk, r.data(), 0x20, 1);
            break;
        }
        case 2: effect_E2_init(wk, thunder_set_pos_SKB[c].data(), 0x20, 0); break;
        case 3: {
            const MarkTable& t = standing ? freeze_stand : crouching ? freeze_crunch : freeze_set_pos_B;
            for (const MarkRecord& r : t[c]) effect_E2_init(wk, r.data(), 0x20, 0);
            break;
        }
        default: break;
    }
    return 0;
}

s32 effect_E2_init(WORK* fighter, const s16* record, s16, s16 fire) {
    // The record and the body box are checked before a work is taken, so a rejected mark uses no
    // place in the pool.
    if (record[3] == 0) return -1;
    if (record[0] < 0 || record[0] > 3) {
        flLogOut("data error: elemental mark body box %d is outside 0-3\n", record[0]);
        return -1;
    }
    if (!fighter->h_bod) return -1;
    const s16* box = (*fighter->h_bod)[record[0]];
    // A box of zero width is not in use on this frame and gives no point to attach to.
    if (box[1] == 0) return -1;
    WORK* wk = take_effect_work(kElemental);
    if (!wk) return -1;
    EFF_WORK& e = eff(wk);
    link_effect_owner(&e, fighter);
    wk->target_adrs = fighter;
    // The mark faces opposite to the fighter, and effE2_sort_push mirrors the x offset by the
    // mark's facing, not by the fighter's.
    wk->rl_flag = fighter->rl_flag ? 0 : 1;
    // The damage count at the spawn. clinging compares it with the current one to notice that the
    // fighter has been hit again.
    wk->dir_old = fighter->dm_count_up;
    wk->dm_attribute = fighter->dm_attribute;
    // The fighter's pose at the spawn. It later decides whether landing or a change of animation
    // makes the mark let go.
    wk->type = fighter->pat_status;
    wk->blink_timing = fighter->blink_timing;
    wk->char_index = record[3];
    // Halves toward minus infinity.
    wk->old_pos[0] = static_cast<s16>(record[1] + box[0] + (box[1] >> 1));
    // The offset plus the middle of the box: with a record y of -16 and a box from 60 with height
    // 25, that is -16 + 60 + 12 = 56. The box is read once, so the mark does not follow later
    // changes of its shape.
    wk->old_pos[1] = static_cast<s16>(record[2] + box[2] + (box[3] >> 1));
    wk->old_pos[2] = -1;
    wk->weight_level = fire ? 1 : 0;
    wk->cgromtype = 1;
    wk->my_col_mode = kMarkColourMode;
    wk->my_col_code = kMarkColour;
    wk->my_family = 2;
    wk->my_mr_flag = 0;
    return 0;
}

// Places the mark from the fighter's current position on each call, so it moves along with the
// fighter. Once calls stop, the mark stays at the last place written.
void effE2_sort_push(WORK* wk, WORK* fighter) {
    wk->position_x = static_cast<s16>(X(fighter) + (wk->rl_flag ? wk->old_pos[0] : -wk->old_pos[0]));
    wk->position_y = static_cast<s16>(Y(fighter) + wk->old_pos[1]);
    wk->position_z = static_cast<s16>(fighter->position_z + wk->old_pos[2]);
    xy_set_pos(wk->xyz[0], wk->position_x);
    xy_set_pos(wk->xyz[1], wk->position_y);
    sort_push_request8(wk);
}

// With no ending part in the animation the mark disappears at once. Otherwise it switches to the
// end phase, which no longer follows the fighter.
void effe2_erase_or_die(WORK* wk) {
    if (wk->cg_wca_ix == 0) {
        hideAndEnd(wk);
        return;
    }
    wk->routine_no[1] = 1;
    char_move_wca(wk);
    sort_push_request8(wk);
}

namespace {

// One frame of a mark attached to its fighter. The animation has the first say: type 255 ends the
// mark and type 1 detaches it. After that the fighter's state is checked, and this happens even
// while the game is stopped.
void clinging(WORK* wk, WORK* fighter) {
    if (!held()) char_move(wk);
    if (wk->cg_type == 255) {
        hideAndEnd(wk);
        return;
    }
    if (wk->cg_type == 1) {
        wk->routine_no[1] = 1;
        sort_push_request8(wk);
        return;
    }
    const bool grounded = wk->type == 0 || wk->type == 32;
    // A further hit with the same attribute removes the mark at once, while a hit with another one
    // lets it play its ending.
    if (fighter->dm_count_up != wk->dir_old) {
        if (fighter->dm_attribute == wk->dm_attribute) hideAndEnd(wk);
        else effe2_erase_or_die(wk);
    } else if (!grounded && Y(fighter) <= 0) {
        effe2_erase_or_die(wk);
    } else if (grounded && fighter->cg_type != 0) {
        effe2_erase_or_die(wk);
    } else {
        effE2_sort_push(wk, fighter);
    }
}

void endPhase(WORK* wk) {
    if (!held()) char_move(wk);
    if (wk->cg_type == 255) hideAndEnd(wk);
    else sort_push_request8(wk);
}

}  // namespace

void effect_E2_move(WORK* wk) {
    WORK* fighter = eff(wk).my_master;
    // Copied on every call before the animation steps, so the mark shares the fighter's hit pause.
    wk->hit_stop = fighter->hit_stop;
    switch (wk->routine_no[0]) {
        case 0:
            wk->routine_no[0] = 1;
            // Cleared before the animation starts, because effe2_erase_or_die reads it to learn
            // whether there is an ending part.
            wk->cg_wca_ix = 0;
            startAnimation(wk, wk->char_index);
            // Must follow startAnimation, which sets disp_flag to 1; marks spawned with the fire
            // argument use 2 instead.
            wk->disp_flag = wk->weight_level ? 2 : 1;
            effE2_sort_push(wk, fighter);
            return;
        case 1:
            if (wk->dead_f == 1 || Suicide[0]) {
                hideAndEnd(wk);
                return;
            }
            if (wk->routine_no[1] == 0) clinging(wk, fighter);
            else endPhase(wk);
            return;
        default: closing(wk); return;
    }
}

// ---------------------------------------------------------------------------
// The stun mark

s32 effect_C0_init(WORK* fighter) {
    if (!isFighter(fighter)) return -1;
    WORK* wk = take_effect_work(kStun);
    if (!wk) return -1;
    link_effect_owner(&eff(wk), fighter);
    wk->my_family = fighter->my_family;
    wk->cgromtype = 1;
    wk->xyz[0] = fighter->xyz[0];
    wk->xyz[1] = fighter->xyz[1];
    wk->position_x = X(fighter);
    wk->position_y = Y(fighter);
    wk->position_z = static_cast<s16>(fighter->position_z - 4);
    return 0;
}

void effect_C0_move(WORK* wk) {
    WORK* fighter = eff(wk).my_master;
    const s16* row = plhos_data[characterRow(fighter)];
    switch (wk->routine_no[0]) {
        case 0:
            wk->routine_no[0] = 1;
            startAnimation(wk, row[2]);
            [[fallthrough]];
        case 1: {
            // The mark has no timer. It ends itself on the first frame the fighter is out of this
            // state.
            const bool stunned = fighter->routine_no[1] == 1 && fighter->routine_no[2] == 25;
            if (wk->dead_f == 1 || Suicide[0] || !stunned) {
                hideAndEnd(wk);
                return;
            }
            const PLW& p = fighterOf(fighter);
            if (!held() && p.sa_stop_flag != 1) {
                // A missing cp or a negative lgp counts as 0, so the table index below cannot be
                // negative.
                const s16 lgp = p.cp && p.cp->lgp > 0 ? p.cp->lgp : 0;
                // The animation runs faster as lgp rises: 5 gives index 2 and two steps a frame.
                // From 14 on the table is bypassed, so the index stays at 6 or less.
                const s16 n = lgp >= 14 ? 3 : hok_table_ef[lgp / 2];
                for (s16 i = 0; i < n; ++i) char_move(wk);
            }
            wk->position_x = static_cast<s16>(X(fighter) + (fighter->rl_flag ? row[0] : -row[0]));
            wk->position_y = static_cast<s16>(Y(fighter) + row[1]);
            wk->position_z = static_cast<s16>(fighter->position_z - 4);
            sort_push_request8(wk);
            return;
        }
        default: closing(wk); return;
    }
}

// ---------------------------------------------------------------------------
// Sweat drops

s32 setup_ase_extra(WORK* wk, s16 n) {
    if (!countOk(n, 3, "sweat drop")) return 0;
    // Scales the spawner's direction to the 64-step circle used by the drops: 8 becomes 32.
    const s16 base = static_cast<s16>(wk->direction * 4);
    const s16 a = random_16() & 3;
    const s16 b = random_16() & 3;
    // The mask wraps the sum around the circle: 32 + 33 gives 1, and 0 - 2 gives 62.
    for (s16 i = 0; i < num_of_ase[n]; ++i)
        effect_G5_init(wk, static_cast<s16>((base + ase_dir_hosei[a][i]) & 63), ase_speed_hosei[b][i],
                       ase_delta_hosei[b][i]);
    return 0;
}

// The drop is not linked to the spawner: it copies the position and then flies on its own. dir_old
// holds its speed and dir_step the change per frame.
s32 effect_G5_init(WORK* spawner, s16 direction, s16 speed, s16 speed_change) {
    WORK* wk = take_effect_work(kSweat);
    if (!wk) return -1;
    wk->direction = direction;
    wk->dir_old = speed;
    wk->dir_step = speed_change;
    wk->my_family = spawner->my_family;
    wk->xyz[0] = spawner->xyz[0];
    wk->xyz[1] = spawner->xyz[1];
    wk->position_z = static_cast<s16>(spawner->position_z + 1);
    return 0;
}

void effect_G5_move(WORK* wk) {
    switch (wk->routine_no[0]) {
        case 0:
            wk->routine_no[0] = 1;
            wk->disp_flag = 1;
            // Moves the drop ahead by four times its starting speed, so it first shows some way
            // out from the spawner's position.
            add_pos_dir_064(wk, static_cast<s16>(wk->dir_old * 4));
            startAnimation(wk, static_cast<s16>(8 + (random_16() & 1)));
            [[fallthrough]];
        case 1:
            if (wk->dead_f == 1) {
                hideAndEnd(wk);
                return;
            }
            // Returns before the draw, so the drop is neither moved nor shown while this is set.
            if (Pause_Hit_Marks) return;
            if (!held()) {
                wk->dir_old = static_cast<s16>(wk->dir_old + wk->dir_step);
                // Without this floor the negative change would carry the drop back the way it
                // came.
                if (wk->dir_old < 0) wk->dir_old = 0;
                add_pos_dir_064(wk, wk->dir_old);
                if (stepEnds(wk)) return;
            }
            drawAtOwnPlace(wk);
            return;
        default: closing(wk); return;
    }
}

// ---------------------------------------------------------------------------
// Pebbles

s32 setup_koishi_extra(WORK* wk, s16 n) {
    if (!countOk(n, 7, "pebble")) return 0;
    // One row serves the whole burst, so it fixes the order in which the areas are filled.
    const s16* areas = koishi_app_area[random_16() & 7];
    for (s16 i = 0; i < num_of_koishi[n]; ++i) {
        const s16 area = areas[i];
        const s16 x = static_cast<s16>(koishi_area_hosei[area] + random_16() - 7);
        const s16 y = static_cast<s16>(-(random_16() & 3));
        // The landing height is 0 to 3 below the start, and can equal it.
        const s16 landing = static_cast<s16>(y - (random_16() & 3));
        const s16 sx = koishi_speed_x[area][random_16() & 7];
        const s16 sy = koishi_speed_y[area][random_16() & 7];
        effect_I0_init(wk, x, y, sx, sy, landing);
    }
    return 0;
}

s32 effect_I0_init(WORK* spawner, s16 x_offset, s16 y_offset, s16 x_speed, s16 y_speed, s16 landing) {
    WORK* wk = take_effect_work(kPebble);
    if (!wk) return -1;
    wk->rl_flag = spawner->rl_flag;
    wk->my_family = spawner->my_family;
    wk->cgromtype = 1;
    wk->next_y = landing;
    WORK_MVXY& m = wk->mvxy;
    // From 256ths of a pixel to 16.16: 384 becomes 98304, which is 1.5.
    m.a[0].sp = x_speed << 8;
    m.a[1].sp = y_speed << 8;
    m.d[0].sp = 0;
    // Gravity of half a pixel per frame: a pebble thrown up at 3.0 stops rising after six frames.
    m.d[1].sp = -0x8000;
    wk->position_z = static_cast<s16>(spawner->position_z + 1);
    // The offset counts backward from the facing while the speed counts forward, so opposite signs
    // in the tables make a pebble fly away from the spawner.
    xy_set_pos(wk->xyz[0], static_cast<s16>(spawner->rl_flag ? X(spawner) - x_offset : X(spawner) + x_offset));
    xy_set_pos(wk->xyz[1], static_cast<s16>(Y(spawner) + y_offset));
    return 0;
}

void effect_I0_move(WORK* wk) {
    switch (wk->routine_no[0]) {
        case 0:
            wk->routine_no[0] = 1;
            startAnimation(wk, char_of_koishi[random_16() & 7]);
            [[fallthrough]];
        case 1:
            if (wk->dead_f == 1) {
                hideAndEnd(wk);
                return;
            }
            if (!held()) {
                // routine_no[1] is 0 while rising, 1 while falling and 2 once landed, when motion
                // stops and the animation plays out.
                if (wk->routine_no[1] < 2) {
                    add_mvxy_speed(wk);
                    cal_mvxy_speed(wk);
                }
                if (wk->routine_no[1] == 0) {
                    // Landing is tested only after the rise is over. A pebble can start at its
                    // landing height, and without this phase it could land before it had left the
                    // ground.
                    if (wk->mvxy.a[1].sp <= 0) wk->routine_no[1] = 1;
                    char_move(wk);
                } else if (wk->routine_no[1] == 1 && Y(wk) <= wk->next_y) {
                    // Landed: the end part, where the animation has one.
                    wk->routine_no[1] = 2;
                    if (wk->cg_wca_ix) char_move_wca(wk);
                    else char_move(wk);
                } else if (stepEnds(wk)) {
                    return;
                }
            }
            drawAtOwnPlace(wk);
            return;
        default: closing(wk); return;
    }
}
