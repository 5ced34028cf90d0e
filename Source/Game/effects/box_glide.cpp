#include "Source/Game/effects/box_glide.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/plw.h"

WORK_BOX4 rambod[2];
WORK_BOX4 ramhan[2];

// 0 follow (`end`, `ixfw`, `ixbw`), 1 step over, 2 stop: the jumps, calls,
// returns, loops' ends, conditions and animation changes.
const u8 k5_exc_check[kK5Opcodes] = {
    1, 2, 0, 2, 2, 2, 2, 1, 1, 1,  // 0
    2, 2, 1, 2, 1, 2, 1, 2, 1, 2,  // 10
    1, 2, 1, 2, 1, 2, 1, 2, 1, 2,  // 20
    1, 2, 1, 1, 1, 1, 1, 1, 1, 1,  // 30
    1, 1, 1, 1, 2, 1, 2, 2, 1, 0,  // 40
    0, 1, 1, 2, 2, 2, 1, 1, 1, 1,  // 50
    1, 1, 1, 1, 1, 2, 1, 1, 1, 2,  // 60
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 70
    1, 1, 1, 1, 1, 2, 2, 2, 2, 2,  // 80
    1, 1, 1, 1, 1, 1, 2, 2, 1, 1,  // 90
    1, 2, 2, 1, 1, 1, 1, 1, 1, 2,  // 100
    2, 2, 1, 2, 2, 2, 1, 2, 2, 2,  // 110
    2, 2, 2, 2, 2,                 // 120
};

K5Modes decode_mvsw(u16 mf) {
    K5Modes m{-1, -1, -1, -1};
    if (mf & 0x10) {
        m.h = static_cast<s16>(mf & 3);
        m.w = static_cast<s16>((mf >> 2) & 3);
    }
    if (mf & 0x1000) {
        m.y = static_cast<s16>((mf >> 8) & 3);
        m.x = static_cast<s16>((mf >> 10) & 3);
    }
    return m;
}

namespace {

constexpr u32 kBoxSetWord = 16, kBodyWord = 17, kHandWord = 18;
constexpr u16 kOpEnd = 2, kOpIxfw = 49, kOpIxbw = 50;
// The fifth followed command ends the look-ahead.
constexpr s32 kFollowLimit = 5;
// A frame shown until the code moves on: its time is not known.
constexpr u8 kHeldFrame = 255;

// The K5 work's steps and modes. Its own fields: routine_no[1] the mode,
// cg_hit_ix the box set last seen, old_rno[0] the frames counted,
// old_rno[1] the glide steps left, old_rno[2] the next box set (cg_ja and
// h_bod, h_han its rows), target_adrs the scratch work, hit_ix_table,
// body_adrs and hand_adrs the fighter's.
enum Step : s16 { kStart = 0, kRun = 1, kEndBoth = 2, kEndSelf = 3 };
enum Mode : s16 { kPlan = 0, kGlide = 1, kStill = 2 };

// One box: the row it was set up from, and x, width, y, height in 16.16.
struct K5_BOX {
    u16 row;
    u16 active;
    s32 speed[4];
    s32 accel[4];
    s32 value[4];
};
constexpr u32 kBoxes = 8;  // body 0..3, hands 4..7

// The scratch work (run list 7, never run); its WORK is also the
// solver's scratch position.
struct K5_CAL_WORK {
    WORK wu;
    K5_BOX box[kBoxes];
};
// The glide's work keeps the scratch work's pool serial beside its
// address, so a scratch work gone from its slot is not written.
struct EFF_WORK_K5 {
    EFF_WORK e;
    u32 cal_serial;
};
static_assert(sizeof(K5_CAL_WORK) <= kEffectWorkBytes && sizeof(EFF_WORK_K5) <= kEffectWorkBytes);

EFF_WORK_K5& k5_of(WORK* wk) { return *reinterpret_cast<EFF_WORK_K5*>(wk); }
K5_CAL_WORK* cal_of(WORK* wk) {
    WORK* c = wk->target_adrs;
    return c && effect_work_kept(c, k5_of(wk).cal_serial) ? reinterpret_cast<K5_CAL_WORK*>(c) : nullptr;
}

s16 int_of(s32 v) { return static_cast<s16>(v >> 16); }
void set_int(s32& v, s16 p) { v = static_cast<s32>((static_cast<u32>(static_cast<u16>(p)) << 16) | (static_cast<u32>(v) & 0xFFFFu)); }

// Rows of the fighter's set through the tables `t` holds; a row the set
// does not hold is none.
WORK_BOX_SET set_row(const WORK* f, const WORK* t, u32 ix) {
    return t->hit_ix_table && charset_row_ok(f, kBoxSetWord, ix) ? t->hit_ix_table[ix] : WORK_BOX_SET{};
}
WORK_BOX4* body_row(const WORK* f, const WORK* t, u32 ix) {
    return t->body_adrs && charset_row_ok(f, kBodyWord, ix) ? t->body_adrs + ix : nullptr;
}
WORK_BOX4* hand_row(const WORK* f, const WORK* t, u32 ix) {
    return t->hand_adrs && charset_row_ok(f, kHandWord, ix) ? t->hand_adrs + ix : nullptr;
}
u32 hand_ix(const WORK_BOX_SET& s) { return static_cast<u32>(s.bhix) + s.haix; }

bool get_cal_work(WORK* wk) {
    const s16 slot = pull_effect_scratch(wk->id);
    if (slot < 0) return false;
    wk->target_adrs = effect_work(slot);
    k5_of(wk).cal_serial = effect_work_serial(slot);
    return true;
}

void get_master_table_address(WORK* wk, const WORK* f) {
    wk->hit_ix_table = f->hit_ix_table;
    wk->body_adrs = f->body_adrs;
    wk->hand_adrs = f->hand_adrs;
}

// The fighter's box set and its body and hand rows, from its cg_hit_ix.
void get_table_adrs_K5(WORK* f) {
    f->cg_ja = set_row(f, f, f->cg_hit_ix);
    f->h_bod = body_row(f, f, f->cg_ja.boix);
    f->h_han = hand_row(f, f, hand_ix(f->cg_ja));
}

// Four boxes from a row (none: all zero), integer halves only.
void K5_init_data_copy(K5_BOX* e, const WORK_BOX4* row, u16 marker) {
    for (u32 i = 0; i < 4; ++i) {
        e[i].row = marker;
        for (u32 k = 0; k < 4; ++k) set_int(e[i].value[k], row ? (*row)[i][k] : s16{0});
    }
}

// The boxes' integer halves, where the fighter's active boxes point.
void K5_init_data_copy2(const K5_CAL_WORK* c, s16 side) {
    for (u32 i = 0; i < 4; ++i)
        for (u32 k = 0; k < 4; ++k) {
            rambod[side][i][k] = int_of(c->box[i].value[k]);
            ramhan[side][i][k] = int_of(c->box[4 + i].value[k]);
        }
}

void K5_init_data(WORK* wk, K5_CAL_WORK* c, const WORK* f) {
    for (K5_BOX& b : c->box) b.active = 0;
    const WORK_BOX_SET& s = f->cg_ja;
    K5_init_data_copy(c->box, body_row(f, wk, s.boix), s.boix);
    K5_init_data_copy(c->box + 4, hand_row(f, wk, hand_ix(s)), s.bhix);
}

// One pair of a box (x, width or y, height) toward (to_a, to_b) in n frames.
void solve_pair(WORK& pos, K5_BOX& b, u32 k, s16 to_a, s16 to_b, s16 mode_a, s16 mode_b, s16 n) {
    pos.xyz[0].cal = b.value[k];
    pos.xyz[1].cal = b.value[k + 1];
    cal_all_speed_data(&pos, n, to_a, to_b, mode_a, mode_b);
    const s16 modes[2] = {mode_a, mode_b};
    for (u32 a = 0; a < 2; ++a) {
        b.value[k + a] = pos.xyz[a].cal;
        // The solver leaves an axis that does not glide alone: it stays.
        const bool still = modes[a] == kCalModeUntouched;
        b.speed[k + a] = still ? 0 : pos.mvxy.a[a].sp;
        b.accel[k + a] = still ? 0 : pos.mvxy.d[a].sp;
    }
}

// Four boxes toward `row`: a box absent now stays absent until the change
// brings it; one absent in `row` shrinks to its centre.
void plan_boxes(K5_CAL_WORK* c, K5_BOX* e, const WORK_BOX4* row, u16 marker, const K5Modes& m, s16 n) {
    for (u32 i = 0; i < 4; ++i) {
        K5_BOX& b = e[i];
        const s16 x = int_of(b.value[0]), w = int_of(b.value[1]), y = int_of(b.value[2]), h = int_of(b.value[3]);
        b.active = w != 0;
        if (b.active) {
            const s16* to = row ? (*row)[i] : nullptr;
            if (to && to[1] != 0) {
                solve_pair(c->wu, b, 0, to[0], to[1], m.x, m.w, n);
                solve_pair(c->wu, b, 2, to[2], to[3], m.y, m.h, n);
            } else {
                solve_pair(c->wu, b, 0, static_cast<s16>(x + w / 2), 0, m.x, m.w, n);
                solve_pair(c->wu, b, 2, static_cast<s16>(y + h / 2), 0, m.y, m.h, n);
            }
        }
        b.row = marker;
    }
}

void K5_decode_new_hit_index(WORK* wk, K5_CAL_WORK* c, const WORK* f, u16 s, s16 n) {
    wk->old_rno[2] = static_cast<s16>(s);
    wk->cg_ja = set_row(f, wk, s);
    wk->h_bod = body_row(f, wk, wk->cg_ja.boix);
    wk->h_han = hand_row(f, wk, hand_ix(wk->cg_ja));
    const K5Modes m = decode_mvsw(wk->cg_ja.mf.full);
    if (c->box[0].row != wk->cg_ja.boix) plan_boxes(c, c->box, wk->h_bod, wk->cg_ja.boix, m, n);
    const u16 hand = static_cast<u16>(hand_ix(wk->cg_ja));
    if (c->box[4].row != hand) plan_boxes(c, c->box + 4, wk->h_han, hand, m, n);
}

s16 pat_of(const u8* r) { return static_cast<s16>(r[6] | r[7] << 8); }

// Looks ahead from the fighter's frame for the next box set and the frames
// shown until it comes: a glide toward it over 2 or more frames, else none.
// The look-ahead reads only the animation's own records.
void get_okuri_time(WORK* wk, K5_CAL_WORK* c, const WORK* f) {
    wk->routine_no[1] = kStill;
    wk->old_rno[0] = 1;
    const s32 T = f->cgd_type;
    if (T == 2 || !(f->cg_ja.mf.full & 0x1010)) return;
    const u32 records = current_anim_records(f);
    if (records == 0 || f->cg_ix < 0 || f->cg_ix % T != 0) return;
    const u8* first = reinterpret_cast<const u8*>(f->set_char_ad);
    s32 frames = f->cg_ctr == kHeldFrame ? 0 : f->cg_ctr;
    s32 followed = 0;
    const bool jumpsCut = test_flag && ixbfw_cut;
    for (s32 n = f->cg_ix / T + 1; n >= 0 && static_cast<u32>(n) < records;) {
        const u8* r = first + 4 * T * n;
        if (r[1] == 0) {
            const u16 op = r[0];
            const u8 kind = op < kK5Opcodes ? k5_exc_check[op] : static_cast<u8>(kK5Stop);
            if (kind == kK5Stop) return;
            if (kind == kK5StepOver || (op != kOpEnd && jumpsCut)) {
                ++n;
                continue;
            }
            if (++followed == kFollowLimit) return;
            const s32 pat = pat_of(r);
            n = op == kOpEnd ? pat - 1 : op == kOpIxfw ? n + pat : n - pat;
            continue;
        }
        const u16 s = record_box_set(r);
        if (s == wk->cg_hit_ix) {
            if (r[1] != kHeldFrame) frames += r[1];
            ++n;
            continue;
        }
        if (frames < 2) return;
        const s16 planned = static_cast<s16>(frames < 0x7FFF ? frames : 0x7FFF);
        wk->old_rno[0] = wk->old_rno[1] = planned;
        K5_decode_new_hit_index(wk, c, f, s, planned);
        wk->routine_no[1] = kGlide;
        return;
    }
}

void k5_add_sub(K5_BOX& b) {
    for (u32 k = 0; k < 4; ++k) {
        b.value[k] = static_cast<s32>(static_cast<u32>(b.value[k]) + static_cast<u32>(b.speed[k]));
        b.speed[k] = static_cast<s32>(static_cast<u32>(b.speed[k]) + static_cast<u32>(b.accel[k]));
    }
}

void K5_main_process(WORK* wk, K5_CAL_WORK* c, PLW& p) {
    WORK* f = &p.wu;
    get_master_table_address(wk, f);
    if (f->K5_exec_ok) {
        f->K5_exec_ok = 0;
        if (f->K5_init_flag || f->cg_hit_ix != wk->cg_hit_ix) {
            f->K5_init_flag = 0;
            wk->cg_hit_ix = f->cg_hit_ix;
            wk->routine_no[1] = kPlan;
            K5_init_data(wk, c, f);
        }
        switch (wk->routine_no[1]) {
        case kPlan:
            get_okuri_time(wk, c, f);
            break;
        case kGlide:
            // No further than planned: a script that takes longer than the
            // look-ahead saw keeps the boxes at the next set's.
            if (wk->old_rno[1] > 0) {
                --wk->old_rno[1];
                for (K5_BOX& b : c->box)
                    if (b.active) k5_add_sub(b);
            }
            break;
        default:
            break;
        }
    }
    const s16 side = f->id & 1;
    K5_init_data_copy2(c, side);
    f->h_bod = &rambod[side];
    f->h_han = &ramhan[side];
}

void init_K5_work(WORK* wk, PLW& p) {
    wk->routine_no[0] = kRun;
    if (!get_cal_work(wk)) {
        // The fighter keeps its own boxes.
        push_effect_work(wk);
        return;
    }
    K5_CAL_WORK* c = cal_of(wk);
    for (K5_BOX& b : c->box) b.row = b.active = 0;
    WORK* f = &p.wu;
    get_master_table_address(wk, f);
    f->K5_init_flag = 1;
    wk->cg_hit_ix = f->cg_hit_ix;
    get_table_adrs_K5(f);
    K5_init_data(wk, c, f);
}

}  // namespace

void effect_K5_move(WORK* wk) {
    WORK* owner = reinterpret_cast<EFF_WORK*>(wk)->my_master;
    PLW* p = owner && owner->work_id == 1 ? reinterpret_cast<PLW*>(owner) : nullptr;
    switch (wk->routine_no[0]) {
    case kStart:
        if (!p) {
            push_effect_work(wk);
            return;
        }
        init_K5_work(wk, *p);
        return;
    case kRun: {
        K5_CAL_WORK* c = cal_of(wk);
        if (!c) {
            wk->routine_no[0] = kEndSelf;
            return;
        }
        if (wk->dead_f || !p || p->waku_ram_index != wk->myself) {
            wk->disp_flag = 0;
            wk->routine_no[0] = kEndBoth;
            return;
        }
        K5_main_process(wk, c, *p);
        return;
    }
    case kEndBoth:
        if (K5_CAL_WORK* c = cal_of(wk)) push_effect_work(&c->wu);
        push_effect_work(wk);
        return;
    default:
        push_effect_work(wk);
        return;
    }
}
