/*
 * Spawns and runs the signs shown beside a fighter during a super art or an EX move. Both init
 * functions go through takeSign, which stores the row number in the work's type; later lookups of
 * offset, animation and placement start from there. The move functions then step routine_no[0]: 0
 * sets up and draws, 1 runs until stepOn ends it, 2 waits one frame and 3 frees the slot. The
 * animation speaks to the code through cg_type, and the super-art sign clears that mark each frame
 * after its placement has read it.
 */
#include "Source/Game/effects/sa_signs.h"

#include <array>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/color_flash.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/shell_list.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/sa_gauge.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/rules/grade_counters.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/ps2/flps2file.h"

namespace {

constexpr s16 kSaSign = 41, kExSign = 187;
constexpr s16 kAttackFamily = 4;
constexpr s16 kSaSignSlot = 15, kExSignSlot = 14;
constexpr s16 kColourMode = 0x4200;
constexpr s16 kSaSignColour = 10, kExSignColour = 0x2020;
constexpr s16 kSaSignDepth = 24;
// The fighter's flash at the sign's mark 4.
constexpr s16 kSignFlash = 7;
// Values of cg_type: the first three are marks for the super-art sign alone, while stepOn ends
// either sign at 255.
constexpr u8 kMarkCharge = 1, kMarkCentre = 2, kMarkFlash = 4, kLastFrame = 255;
// Process 1's placements: by the row, on the ground, at the view's centre.
enum : s16 { kByRow, kOnGround, kAtCentre };

// Every sign's offset from its fighter, by row.
constexpr s16 kSaOffsets[kSignRows][2] = {
    {28, 70},   {-41, 37}, {12, 56},  {-14, 80}, {-14, 48}, {-28, 56}, {-12, 56}, {-20, 84},  {-38, 44}, {48, 92},
    {-44, 51},  {-30, 28}, {-30, 28}, {28, 70},  {-32, 42}, {0, 72},   {14, 65},  {-30, 28},  {-58, 60}, {-20, 64},
    {-22, 66},  {22, 66},  {0, 48},   {-22, 74}, {-36, 52}, {-32, 48}, {-12, 40}, {-24, 68},  {-3, 72},  {2, 72},
    {20, 130},  {0, 72},   {28, 10},  {-48, 144}, {-16, 88}, {-58, 74}, {-16, 88}, {-9, 100}, {-57, 48}, {25, 53},
    {-28, 44},  {-22, 72}, {-22, 72}, {-21, 123}, {-13, 67}, {-22, 56}, {32, 24},  {-64, 62}, {-32, 64}, {-17, 52},
    {3, 53},    {-12, 104}, {14, 56}, {31, 90},  {-16, 80}, {-2, 58},  {24, 105}, {-37, 70}, {-21, 87}, {-11, 83},
    {-4, 120},  {-36, 76}, {38, 60},  {-8, 74},  {-5, 52},  {-7, 73},  {-8, 90},  {-18, 16},  {14, 56},
};
constexpr s16 kExOffsets[kSignRows][2] = {
    {28, 70},  {-44, 60}, {-24, 40}, {-12, 52}, {-40, 68}, {-32, 64}, {-32, 64}, {-20, 88},  {-16, 72}, {40, 60},
    {-36, 39}, {0, 112},  {-20, 60}, {-16, 56}, {-40, 60}, {0, 24},   {16, 68},  {-44, 60},  {-24, 40}, {-40, 68},
    {16, 32},  {-8, 40},  {20, 36},  {-8, 72},  {0, 40},   {24, 80},  {8, 56},   {20, 20},   {20, 24},  {8, 48},
    {-32, 48}, {-32, 52}, {-22, 60}, {-32, 64}, {0, 16},   {-8, 36},  {-24, 36}, {-16, 40},  {-16, 32}, {-12, 20},
    {0, 80},   {0, 24},   {-32, 80}, {-8, 100}, {-16, 96}, {-4, 76},  {-8, 120}, {-16, 112}, {-38, 88}, {-33, 61},
    {-47, 60}, {-31, 56}, {29, 88},  {31, 67},  {-62, 52}, {-14, 82}, {-8, 64},  {-48, 64},  {-48, 64}, {-13, 87},
    {-13, 87}, {-18, 88}, {-21, 78}, {-52, 67}, {-18, 57}, {-56, 65}, {-37, 78}, {-18, 58},  {-42, 84},
};

// The rows that differ from {156, 1, 1}: {row, animation, gauge, process}.
constexpr s16 kSaOwnRows[][4] = {
    {30, 159, 2, 0}, {33, 158, 2, 0}, {37, 158, 2, 0}, {38, 157, 0, 0}, {51, 160, 2, 0},
    {52, 158, 2, 0}, {60, 158, 1, 0}, {64, 158, 1, 0}, {68, 158, 1, 0},
};
// The EX rows placed only once.
constexpr s16 kExStill[] = {1, 5, 7, 9, 17, 25, 26, 27, 32, 38, 39, 40, 42, 50, 51, 57, 58, 61, 63, 64, 65};

// Each row starts from the common values and kSaOwnRows then overwrites three of them, so row 30
// becomes {20, 130, 159, 2, 0}. The constinit table makes this run at compile time, where a row
// number outside the table fails to build.
constexpr std::array<SaSignRow, kSignRows> saRows() {
    std::array<SaSignRow, kSignRows> t{};
    for (s16 i = 0; i < kSignRows; ++i) t[i] = {kSaOffsets[i][0], kSaOffsets[i][1], 156, 1, 1};
    for (const auto& r : kSaOwnRows) {
        t[r[0]].animation = r[1];
        t[r[0]].gauge = r[2];
        t[r[0]].process = r[3];
    }
    return t;
}
constexpr std::array<ExSignRow, kSignRows> exRows() {
    std::array<ExSignRow, kSignRows> t{};
    for (s16 i = 0; i < kSignRows; ++i) t[i] = {kExOffsets[i][0], kExOffsets[i][1], 121, 1};
    for (s16 r : kExStill) t[r].follow = 0;
    return t;
}

WORK* fighterOf(WORK* wk) { return eff(wk).my_master; }
const SaSignRow& saRow(const WORK* wk) { return sa_sign_data[wk->type]; }
const ExSignRow& exRow(const WORK* wk) { return ex_sign_data[wk->type]; }

bool running() { return EXE_flag == 0 && Game_pause == 0; }

// By a row's offset: mirrored by the fighter's facing.
void placeBy(WORK* wk, const WORK* f, s16 x, s16 y) {
    // Row 1's x of -41 with the fighter at 200 gives 241 when rl_flag is set and 159 when it is
    // clear.
    wk->position_x = static_cast<s16>(f->rl_flag ? f->position_x - x : f->position_x + x);
    wk->position_y = static_cast<s16>(f->position_y + y);
}

// The spawn both signs share: a fighter's work of run list 3 for a row
// that exists; the slot, or -1.
s16 takeSign(s16 number, WORK* f, s16 sign) {
    // Owner and row are checked before a slot is taken, so a refused request has nothing to give
    // back.
    if (f == nullptr || f->work_id != 1) {
        flLogOut("data error: sign %d of effect %d asked by a work that is no fighter\n", sign, number);
        return -1;
    }
    if (sign < 0 || sign >= kSignRows) {
        flLogOut("data error: sign %d of effect %d is outside 0-%d\n", sign, number, kSignRows - 1);
        return -1;
    }
    const s16 slot = pull_effect_kind(number);
    if (slot < 0) return -1;
    WORK* wk = effect_work(slot);
    EFF_WORK& e = eff(wk);
    link_effect_owner(&e, f);
    // saRow and exRow index their tables by this value without a check; the range test above keeps
    // it at 0-68, which also fits the u8.
    wk->type = static_cast<u8>(sign);
    wk->my_family = f->my_family;
    wk->char_table[0] = _plef_char_table;
    wk->my_col_mode = kColourMode;
    return slot;
}

// Told to end, or its fighter left the attack family.
bool cut(WORK* wk, const WORK* f) { return wk->dead_f == 1 || f->routine_no[1] != kAttackFamily; }

void hideAndEnd(WORK* wk) {
    wk->disp_flag = 0;
    wk->routine_no[0] = 2;
}

// One frame of the animation, unless the hit stop holds it.
void animate(WORK* wk) {
    // Counts towards 0 from either sign: 3 holds the animation for three frames and char_move runs
    // on the fourth, and -3 does the same.
    if (wk->hit_stop != 0) {
        wk->hit_stop = static_cast<s16>(wk->hit_stop > 0 ? wk->hit_stop - 1 : wk->hit_stop + 1);
        return;
    }
    char_move(wk);
}

// A running frame's own steps: false when the sign ends (cut, or at its
// last frame).
bool stepOn(WORK* wk, const WORK* f) {
    // Tested before the pause check, so a sign still goes away in a pause once its fighter has
    // left the attack family.
    if (cut(wk, f)) {
        hideAndEnd(wk);
        return false;
    }
    if (running()) {
        animate(wk);
        if (wk->cg_type == kLastFrame) {
            hideAndEnd(wk);
            return false;
        }
    }
    return true;
}

void freeSign(WORK* wk) {
    all_cgps_put_back();
    push_effect_work(wk);
}

void (*const eff41_main_process[2])(WORK*, WORK*) = {&eff41_process_00, &eff41_process_01};

// The super-art sign's tail: its placement, marks read once, the colour
// its script asks for, drawn.
void saSignTail(WORK* wk, WORK* f) {
    eff41_main_process[saRow(wk).process & 1](wk, f);
    // Without this a mark would be read again on each frame that a pause or the hit stop holds,
    // and gauge_minus would charge the move repeatedly.
    wk->cg_type = 0;
    // A one-time request: the low nine bits pick the colour, 0x203 giving 3, and the target is the
    // same code the sign is drawn with.
    if (wk->extra_col != 0) {
        push_color_trans_req(static_cast<s16>(wk->extra_col & 0x1FF), kSaSignColour);
        wk->extra_col = 0;
    }
    sort_push_request(wk);
}

}  // namespace

constinit const std::array<SaSignRow, kSignRows> sa_sign_data = saRows();
constinit const std::array<ExSignRow, kSignRows> ex_sign_data = exRows();


s32 effect_41_init(WORK* fighter, s16 sign) {
    const s16 slot = takeSign(kSaSign, fighter, sign);
    if (slot < 0) return -1;
    // The listing lets setup_shell_hit_stop reach the sign when its fl is 0; step 2 of
    // effect_41_move takes the entry out again.
    write_my_shell_ix(fighter, slot);
    return 0;
}

// This sign is not entered in the projectile list, so the shell hit stop does not reach it and its
// move function has nothing to erase.
s32 effect_I7_init(WORK* fighter, s16 sign) { return takeSign(kExSign, fighter, sign) < 0 ? -1 : 0; }

// Rows of gauge kind 0, such as 38, and fighters without a record charge nothing and are not
// graded.
void gauge_minus(WORK* wk, WORK* f) {
    PLW_SUPER_ARTS* sa = reinterpret_cast<PLW*>(f)->sa;
    const s16 kind = saRow(wk).gauge;
    if (sa == nullptr || (kind != 1 && kind != 2)) return;
    if (kind == 1) sa->saeff_ok = -1;
    else sa->saeff_mp = -1;
    grade_add_super_arts(f->id, kind);
}

void eff41_process_00(WORK* wk, WORK* f) {
    const SaSignRow& row = saRow(wk);
    if (wk->cg_type == kMarkCharge) gauge_minus(wk, f);
    placeBy(wk, f, row.x, row.y);
}

// routine_no[1] remembers the placement, since a mark is seen on one frame only: by the row at
// first, on the ground from mark 1, at the view's centre from mark 2.
void eff41_process_01(WORK* wk, WORK* f) {
    const SaSignRow& row = saRow(wk);
    if (wk->cg_type == kMarkCharge) {
        gauge_minus(wk, f);
        wk->routine_no[1] = kOnGround;
    }
    if (wk->cg_type == kMarkCentre) wk->routine_no[1] = kAtCentre;
    switch (wk->routine_no[1]) {
    case kOnGround:
        wk->position_x = f->position_x;
        wk->position_y = 0;
        return;
    case kAtCentre:
        // Only x lets go of the fighter here: row 0 still stands 70 above its position_y.
        wk->position_x = static_cast<s16>(bg_w.bgw[1].position_x + bg_w.pos_offset);
        wk->position_y = static_cast<s16>(f->position_y + row.y);
        return;
    default: placeBy(wk, f, row.x, row.y); return;
    }
}

void effect_41_move(WORK* wk) {
    WORK* f = fighterOf(wk);
    switch (wk->routine_no[0]) {
    case 0: {
        wk->routine_no[0] = 1;
        wk->routine_no[1] = kByRow;
        wk->disp_flag = 1;
        wk->my_mts = kSaSignSlot;
        wk->my_col_code = kSaSignColour;
        wk->position_z = kSaSignDepth;
        const SaSignRow& row = saRow(wk);
        if (row.gauge == 1 || row.gauge == 2) sa_gauge_flash[f->id & 1] |= 4;
        set_char_move_init(wk, 0, row.animation);
        // The tail already runs on the first frame, so the sign has a position before it is drawn,
        // and a mark 1 there already charges.
        saSignTail(wk, f);
        return;
    }
    case 1:
        if (!stepOn(wk, f)) return;
        if (wk->cg_type == kMarkFlash) {
            wk->cg_type = 0;
            effect_D9_init(f, kSignFlash);
        }
        saSignTail(wk, f);
        return;
    case 2:
        // The entry goes before the slot is freed: a leftover one would pass listed() if this
        // fighter's next effect took the same slot.
        erase_my_shell_ix(f, effect_slot_of(wk));
        wk->routine_no[0] = 3;
        return;
    default: freeSign(wk); return;
    }
}

void effI7_pos_hosei(WORK* wk, WORK* f) {
    const ExSignRow& row = exRow(wk);
    placeBy(wk, f, row.x, row.y);
    wk->position_z = static_cast<s16>(f->position_z - 4);
}

void effect_I7_move(WORK* wk) {
    WORK* f = fighterOf(wk);
    switch (wk->routine_no[0]) {
    case 0:
        wk->routine_no[0] = 1;
        wk->disp_flag = 1;
        wk->my_mts = kExSignSlot;
        wk->cgromtype = 1;
        wk->my_col_code = kExSignColour;
        effI7_pos_hosei(wk, f);
        set_char_move_init(wk, 0, exRow(wk).animation);
        sort_push_request(wk);
        return;
    case 1:
        if (!stepOn(wk, f)) return;
        // Rows with follow 0 keep both the place and the depth they got in step 0.
        if (exRow(wk).follow != 0) effI7_pos_hosei(wk, f);
        sort_push_request(wk);
        return;
    case 2: wk->routine_no[0] = 3; return;
    default: freeSign(wk); return;
    }
}
