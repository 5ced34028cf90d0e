#include "Source/Game/stages/debris.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "Source/Game/stages/stage_props.h"

namespace {

// A 16.16 value as the records hold it: integer part, unsigned fraction.
constexpr s16 hi(double v) { return static_cast<s16>(v < 0 && v != static_cast<s16>(v) ? static_cast<s16>(v) - 1 : static_cast<s16>(v)); }
constexpr s16 lo(double v) { return static_cast<s16>(static_cast<u16>(static_cast<s32>((v - hi(v)) * 65536.0))); }
#define FX(v) hi(v), lo(v)

// Family, colour, offset x y, priority, animation, idle, sync_suzi, kind,
// p1, p2, speed x, acceleration x, speed y, acceleration y.
constexpr s16 piece_0000[3 * kFragmentRecordWords] = {
    2, 8492, -36, 15, 70, 7, 1, 0, 6, 0,   -16, FX(2.0),  FX(0), FX(5.5), FX(-0.5),
    2, 8492, -52, 18, 10, 8, 1, 0, 6, 0,   -16, FX(2.0),  FX(0), FX(5.5), FX(-0.5),
    2, 8492, -40, 22, 70, 9, 1, 0, 2, 120, 0,   FX(-1.5), FX(0), FX(6.0), FX(-0.5),
};
constexpr s16 piece_0001[3 * kFragmentRecordWords] = {
    2, 8492, 14,  80, 70, 51, 1, 0, 2, 32, 32, FX(2.0),  FX(0), FX(6.5), FX(-0.375),
    2, 8492, -4,  96, 10, 50, 1, 0, 2, 52, 52, FX(-2.0), FX(0), FX(7.5), FX(-0.375),
    2, 8492, -26, 88, 10, 49, 1, 0, 7, 16, 16, FX(-3.0), FX(0), FX(6.5), FX(-0.1875),
};
#undef FX

static_assert(hi(-1.5) == -2 && static_cast<u16>(lo(-1.5)) == 0x8000, "a negative value's fraction counts up");

constexpr s16 kNum27[kDebrisGroups] = {3, 3};

// Every built-in fragment is of a kind the handlers know.
constexpr bool kinds_known(const s16* records, s16 n) {
    for (s16 i = 0; i < n; ++i) {
        const s16 kind = records[i * kFragmentRecordWords + kFragKind];
        if (kind < 0 || kind >= kFragmentKinds) return false;
    }
    return true;
}
static_assert(kinds_known(piece_0000, kNum27[0]) && sizeof piece_0000 / sizeof(s16) == kNum27[0] * kFragmentRecordWords);
static_assert(kinds_known(piece_0001, kNum27[1]) && sizeof piece_0001 / sizeof(s16) == kNum27[1] * kFragmentRecordWords);

// A fragment keeps its owner's pool serial and its own record, which the
// bounce reloads its speeds from.
struct EFF_WORK_DEBRIS {
    EFF_WORK_OWNED owned;
    const s16* record;
};
static_assert(sizeof(EFF_WORK_DEBRIS) <= kEffectWorkBytes && alignof(EFF_WORK_DEBRIS) <= alignof(EFF_SLOT));
EFF_WORK_DEBRIS& debris(WORK* wk) { return *reinterpret_cast<EFF_WORK_DEBRIS*>(wk); }

// The group a kind-9 fragment throws out: none has an entry.
constexpr s16 kSecondGroup = 4;

s32 fixed(const s16* r, s32 field) {
    return static_cast<s32>((static_cast<u32>(static_cast<u16>(r[field])) << 16) | static_cast<u16>(r[field + 1]));
}

s16& p1(WORK* wk) { return wk->old_rno[1]; }
s16 p2(const WORK* wk) { return wk->old_rno[2]; }
s16 y(const WORK* wk) { return xy_pos(wk->xyz[1]); }

void move(WORK* wk) {
    add_x_sub(wk);
    add_y_sub(wk);
}
void idle(WORK* wk) {
    if (wk->hit_stop) char_move(wk);
}
void advanceUnless(WORK* wk, u8 type) {
    if (wk->cg_type != type) char_move(wk);
}
void vanish(WORK* wk) { wk->routine_no[0] = 2; }

// Kinds 0 and 1: fall to the floor line p1; kind 0 then watches its owner.
void eff27_00(WORK* wk) {
    if (wk->routine_no[1] == 0) {
        idle(wk);
        move(wk);
        if (y(wk) < p1(wk)) wk->routine_no[1] = 1;
        return;
    }
    if (wk->old_rno[0] == 0) dead_check27(wk);
}

// Flies p1 + 1 moves, then vanishes.
void eff27_02(WORK* wk) {
    idle(wk);
    move(wk);
    if (--p1(wk) < 0) vanish(wk);
}

// Sub-state 0 of the bouncing kinds: fly until below p1, land on the next
// frame; the kinds that bounce take the second hop there.
bool flownToFloor(WORK* wk, bool hop) {
    advanceUnless(wk, 2);
    move(wk);
    if (y(wk) >= p1(wk)) return false;
    char_move_z(wk);
    wk->routine_no[1] = 1;
    if (hop) set_second_hop(wk);
    return true;
}

// The second hop, down to p2.
void secondHop(WORK* wk) {
    advanceUnless(wk, 2);
    move(wk);
    if (y(wk) <= p2(wk)) wk->routine_no[1] = 2;
}

void restUntilOwnerChanges(WORK* wk) {
    advanceUnless(wk, 1);
    dead_check27(wk);
}

void eff27_03(WORK* wk) {
    switch (wk->routine_no[1]) {
        case 0: flownToFloor(wk, true); return;
        case 1: secondHop(wk); return;
        default: restUntilOwnerChanges(wk); return;
    }
}

// Lands without a bounce and plays on to a type-1 frame.
void eff27_04(WORK* wk) {
    switch (wk->routine_no[1]) {
        case 0: flownToFloor(wk, false); return;
        case 1:
            char_move(wk);
            if (wk->cg_type == 1) wk->routine_no[1] = 2;
            return;
        default: dead_check27(wk); return;
    }
}

// As kind 4; at the type-1 frame it loads the bounce, but never moves again.
void eff27_05(WORK* wk) {
    switch (wk->routine_no[1]) {
        case 0: flownToFloor(wk, false); return;
        case 1:
            char_move(wk);
            if (wk->cg_type != 1) return;
            wk->routine_no[1] = 2;
            set_second_hop(wk);
            return;
        default: restUntilOwnerChanges(wk); return;
    }
}

// Plays in place to a type-1 frame: kind 6 rests there, kind 7 vanishes.
void eff27_06(WORK* wk) {
    if (wk->routine_no[1] != 0) return;
    char_move(wk);
    if (wk->cg_type != 1) return;
    if (wk->old_rno[0] == 6)
        wk->routine_no[1] = 1;
    else
        vanish(wk);
}

// Bounces as kind 3, then plays to a type-1 frame and rests for good.
void eff27_07(WORK* wk) {
    switch (wk->routine_no[1]) {
        case 0: flownToFloor(wk, true); return;
        case 1: secondHop(wk); return;
        case 2:
            if (wk->cg_type == 1)
                wk->routine_no[1] = 3;
            else
                char_move(wk);
            return;
        default: return;
    }
}

// Lands with a bounce, throws out a group of its own, vanishes.
void eff27_08(WORK* wk) {
    switch (wk->routine_no[1]) {
        case 0: flownToFloor(wk, true); return;
        case 1:
            effect_27_init(wk, kSecondGroup);
            wk->routine_no[1] = 2;
            return;
        default: vanish(wk); return;
    }
}

// Plays to a type-1 frame, then stands at (p1, p2) with the animation
// that speed x names, when it names one.
void eff27_09(WORK* wk) {
    char_move(wk);
    if (wk->routine_no[1] != 0 || wk->cg_type != 1) return;
    wk->routine_no[1] = 1;
    xy_set_pos(wk->xyz[0], p1(wk));
    xy_set_pos(wk->xyz[1], p2(wk));
    const s16 animation = wk->mvxy.a[0].h();
    if (animation > 0) set_char_move_init(wk, 0, animation);
}

using Handler = void (*)(WORK*);
constexpr Handler eff27_jp_tbl[kFragmentKinds] = {eff27_00, eff27_00, eff27_02, eff27_03, eff27_04, eff27_05,
                                                  eff27_06, eff27_06, eff27_07, eff27_08, eff27_09};

}  // namespace

const s16 scr_obj_num27[kDebrisGroups] = {kNum27[0], kNum27[1]};
const s16* const scr_obj_data27[kDebrisGroups] = {piece_0000, piece_0001};

s32 effect_27_init(WORK* owner, s16 type) {
    if (!debris_group_known(type)) return 0;
    return effect_27_spawn(owner, type, scr_obj_data27[type], scr_obj_num27[type]);
}

s32 effect_27_spawn(WORK* owner, s16 type, const s16* records, s16 n) {
    if (!owner || n <= 0) return 0;
    const s16 background = bg_w.bg_index;
    if (background < 0 || background >= kPropBackgrounds) return -1;
    for (s16 i = 0; i < n; ++i) {
        WORK* wk = stage_prop_work(27);
        if (!wk) return -1;
        const s16* r = records + i * kFragmentRecordWords;
        bind_effect_owner(wk, owner);
        debris(wk).record = r;
        wk->type = static_cast<u8>(type);
        wk->direction = i;
        wk->dead_f = 1;
        wk->my_family = r[kFragFamily];
        wk->my_col_code = r[kFragColour];
        xy_set_pos(wk->xyz[0], static_cast<s16>(r[kFragX] + xy_pos(owner->xyz[0])));
        xy_set_pos(wk->xyz[1], static_cast<s16>(r[kFragY] + xy_pos(owner->xyz[1])));
        wk->position_z = wk->my_priority = r[kFragPriority];
        wk->char_index = r[kFragAnimation];
        wk->hit_stop = r[kFragIdle];
        wk->sync_suzi = r[kFragSyncSuzi];
        wk->old_rno[0] = r[kFragKind];
        wk->old_rno[1] = r[kFragP1];
        wk->old_rno[2] = r[kFragP2];
        wk->mvxy.a[0].sp = fixed(r, kFragSpeedX);
        wk->mvxy.d[0].sp = fixed(r, kFragAccelX);
        wk->mvxy.a[1].sp = fixed(r, kFragSpeedY);
        wk->mvxy.d[1].sp = fixed(r, kFragAccelY);
        wk->char_table[0] = *char_add[background];
        suzi_offset_set(wk);
    }
    return 0;
}

void dead_check27(WORK* wk) {
    const WORK* owner = effect_owner(wk);
    if (!owner || owner->routine_no[1] != wk->old_rno[3]) vanish(wk);
}

void set_second_hop(WORK* wk) {
    const s16* r = debris(wk).record;
    xy_set_pos(wk->xyz[1], p1(wk));
    wk->mvxy.d[0].sp >>= 1;
    wk->mvxy.d[1].sp >>= 1;
    wk->mvxy.a[0].sp = fixed(r, kFragSpeedX) >> 1;
    wk->mvxy.a[1].sp = fixed(r, kFragSpeedY) >> 1;
}

// Under a full-screen scene a fragment stops where it is, undrawn.
void effect_27_move(WORK* wk) {
    if (obr_no_disp_check()) return;
    switch (wk->routine_no[0]) {
        case 0: {
            wk->routine_no[0] = 1;
            wk->routine_no[1] = 0;
            wk->disp_flag = 1;
            set_char_move_init(wk, 0, wk->char_index);
            const WORK* owner = effect_owner(wk);
            wk->old_rno[3] = owner ? owner->routine_no[1] : 0;
            [[fallthrough]];
        }
        case 1:
            if (compel_dead_check(wk)) {
                wk->routine_no[0] = 99;
                wk->disp_flag = 0;
                return;
            }
            if (effect_logic_runs() && wk->old_rno[0] >= 0 && wk->old_rno[0] < kFragmentKinds)
                eff27_jp_tbl[wk->old_rno[0]](wk);
            disp_pos_trans_entry_rs(wk);
            return;
        case 2:
            wk->routine_no[0] = 3;
            wk->disp_flag = 0;
            return;
        case 3: wk->routine_no[0] = 4; return;
        default: push_effect_work(wk); return;
    }
}
