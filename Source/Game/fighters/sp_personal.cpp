/*
 * Runs the taunts one frame per call, with sub(wk) as the step that carries over between calls.
 * Most handlers hand a constant PersonalAction table to personal_action, which starts the
 * animation in step 0, answers the frame type in wk->cg_type during step 1 and in later steps just
 * plays on. The animation data therefore decides when a power-up is granted, and clearing cg_type
 * marks a signal as used. Grants add up in the tk_ fields of PLW and in the stun record's
 * recovery. Characters 7, 9, 12 and 19 have hand-written step machines instead.
 */
#include "Source/Game/fighters/sp_personal.h"

#include "Source/Game/effects/ball_projectile.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/fighter_parts.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/sa_gauge.h"
#include "Source/Game/fighters/sp_own.h"
#include "Source/Game/fighters/sp_steps.h"
#include "Source/Game/rules/grade_counters.h"

using namespace sp_steps;

// Indexed directly by tk_success, so the count must stay within 0 to 13. Entry 0 gives no extra
// recovery.
const s16 pl09_tk_table[14] = {0, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700};

// The product is formed in 64 bits so a large recovery cannot overflow before the division. Calls
// compound: 1000 at 110 percent becomes 1100, then 1210, then 1331. Without a stun record nothing
// happens.
void multiply_stun_recovery(WORK* wk, s16 n) {
    PLW_PIYORI* py = me(wk).py;
    if (!py) return;
    py->recover = static_cast<s32>(static_cast<s64>(py->recover) * n / 100);
}

namespace {

enum Field : u8 { kDageki, kNage, kKizetsu, kKonjyou };
// kAdd adds and then applies the limit, kAtLeast raises a smaller value, and kWhenZero fills an
// empty one. The last two ignore the limit.
enum GainMode : u8 { kAdd, kAtLeast, kWhenZero };
constexpr s16 kNoLimit = 0x7FFF;

struct Gain {
    Field field;
    s16 value;
    s16 limit = kNoLimit;
    GainMode mode = kAdd;
};
// kGradeOnCount grades just when the same reaction also raised tk_success, so a taunt past the
// count limit earns no grade.
enum Grade : u8 { kNoGrade, kGrade, kGradeOnCount };

// One frame type's reaction in step 1.
struct Reaction {
    u8 type;
    // A kept type can still be seen by code that runs after the handler.
    bool keep = false;  // the type is left set
    bool gauge = false;
    Grade grade = kNoGrade;
    // Moving to step 2 ends the reactions of this taunt, since personal_action reads frame types
    // in step 1 alone.
    bool step2 = false;
    // Zero switches the counting off.
    u8 count_below = 0;  // tk_success below it: +1 and the recovery x pct
    s16 pct = 0;
    Gain gains[3] = {};
    u8 n_gains = 0;
};

// Reactions are tried in order and the first match wins. n_reactions must equal the entries filled
// in: an unused entry has type 0 and would match a frame that carries no signal.
struct PersonalAction {
    bool keep_camera;  // scr_pos_set_flag left alone
    Reaction reactions[4];
    u8 n_reactions;
    // Just field and limit are read here, which is why the tables write 0 as the value.
    Gain every_frame[2];  // limits held on every frame
    u8 n_every;
};

// Returns a reference, so gain and hold_to change the fighter's record directly. The default case
// serves kKonjyou.
s16& field(PLW& p, Field f) {
    switch (f) {
    case kDageki: return p.tk_dageki;
    case kNage: return p.tk_nage;
    case kKizetsu: return p.tk_kizetsu;
    default: return p.tk_konjyou;
    }
}

// With {kKizetsu, 6, 24}, a value of 20 becomes 26 and is then held to 24.
void gain(PLW& p, const Gain& g) {
    s16& v = field(p, g.field);
    switch (g.mode) {
    case kAdd:
        v = static_cast<s16>(v + g.value);
        hold_to(v, g.limit);
        break;
    case kAtLeast:
        if (v < g.value) v = g.value;
        break;
    case kWhenZero:
        if (v == 0) v = g.value;
        break;
    }
}

// Clearing the type keeps one gauge frame from paying again on the next call.
void gauge(WORK* wk) {
    add_sp_arts_gauge_tokushu(wk);
    wk->cg_type = 0;
}

void react(WORK* wk, const Reaction& r) {
    PLW& p = me(wk);
    if (r.gauge) add_sp_arts_gauge_tokushu(wk);
    if (r.step2) sub(wk) = 2;
    for (u8 i = 0; i < r.n_gains; ++i) gain(p, r.gains[i]);
    bool counted = false;
    // With a limit of 3, a count of 2 becomes 3 and scales the recovery; at 3 the block is
    // skipped. This must come before the grade test, which reads counted.
    if (r.count_below && p.tk_success < r.count_below) {
        ++p.tk_success;
        multiply_stun_recovery(wk, r.pct);
        counted = true;
    }
    if (r.grade == kGrade || (r.grade == kGradeOnCount && counted)) grade_add_personal_action(wk->id);
    if (!r.keep) wk->cg_type = 0;
}

// Step 0 returns right after the start, so the first animation advance and the first reaction come
// one call later.
void personal_action(WORK* wk, const PersonalAction& a) {
    PLW& p = me(wk);
    if (!a.keep_camera) p.scr_pos_set_flag = 0;
    switch (sub(wk)) {
    case 0: common_start(wk); return;
    case 1: break;
    default: char_move(wk); return;
    }
    char_move(wk);
    // The loop stops at the first match because react may have cleared the type that the other
    // entries would be compared with.
    for (u8 i = 0; i < a.n_reactions; ++i) {
        if (wk->cg_type != a.reactions[i].type) continue;
        react(wk, a.reactions[i]);
        break;
    }
    // Runs after the reaction, so a gain made on this frame is already cut to its limit.
    for (u8 i = 0; i < a.n_every; ++i) hold_to(field(p, a.every_frame[i].field), a.every_frame[i].limit);
}

constexpr Reaction gaugeOn40() { return Reaction{.type = 40, .gauge = true}; }
constexpr Reaction gradeKept() { return Reaction{.type = 0x40, .keep = true, .grade = kGrade}; }
// A plain grant: the type is cleared, no grade is given and the action stays in step 1.
constexpr Reaction on(u8 type, Gain a) { return Reaction{.type = type, .gains = {a}, .n_gains = 1}; }
constexpr Reaction on(u8 type, Gain a, Gain b) { return Reaction{.type = type, .gains = {a, b}, .n_gains = 2}; }

// 0x40 grades with the type kept, 20 adds blows up to 10, 40 the gauge.
constexpr PersonalAction kBlowsTo10{
    false, {gradeKept(), on(20, {kDageki, 10, 10}), gaugeOn40()}, 3, {}, 0};
// 40 the gauge; 0x40 ends the bonus part and adds stun up to 24.
constexpr PersonalAction kStunTo24{
    false,
    {gaugeOn40(), Reaction{.type = 0x40, .keep = true, .grade = kGrade, .step2 = true, .gains = {{kKizetsu, 6, 24}},
                           .n_gains = 1}},
    2,
    {},
    0};

// Value and limit are equal, so one 0x40 frame fills all three fields from zero and a second taunt
// does not stack.
constexpr PersonalAction kPl00{false,
                               {gaugeOn40(), Reaction{.type = 0x40,
                                                      .keep = true,
                                                      .grade = kGrade,
                                                      .step2 = true,
                                                      .gains = {{kDageki, 16, 16}, {kNage, 8, 8}, {kKizetsu, 2, 2}},
                                                      .n_gains = 3}},
                               2,
                               {},
                               0};
// The gains carry no limit of their own; the two held limits cut them. A type 20 at dageki 11 and
// nage 15 gives 14 and 17, held to 12 and 16.
constexpr PersonalAction kPl01{
    false, {gaugeOn40(), gradeKept(), on(30, {kDageki, 2}, {kNage, 2}), on(20, {kDageki, 3}, {kNage, 2})}, 4,
    {{kDageki, 0, 12}, {kNage, 0, 16}}, 2};
// The recovery grows by 110 percent up to three times, and the grade stops with it.
constexpr PersonalAction kPl02{
    false,
    {gaugeOn40(),
     Reaction{.type = 0x40, .keep = true, .grade = kGradeOnCount, .step2 = true, .count_below = 3, .pct = 110}},
    2,
    {},
    0};
// From zero, eight type-30 frames fill both fields exactly: 8 x 2 = 16 and 8 x 1 = 8.
constexpr PersonalAction kPl03{
    false, {gaugeOn40(), gradeKept(), on(30, {kDageki, 2}, {kNage, 1}), on(20, {kDageki, 2}, {kNage, 2})}, 4,
    {{kDageki, 0, 16}, {kNage, 0, 8}}, 2};
constexpr PersonalAction kPl04{false, {gradeKept(), on(20, {kDageki, 8}), gaugeOn40()}, 3, {{kDageki, 0, 8}}, 1};
// One type 30 fills dageki, while konjyou needs four of them to reach 8.
constexpr PersonalAction kPl06{
    false, {gaugeOn40(), gradeKept(), on(30, {kDageki, 6, 6}, {kKonjyou, 2, 8}), on(20, {kNage, 8, 8})}, 4, {}, 0};
constexpr PersonalAction kPl10{
    false, {gradeKept(), on(20, {kDageki, 10}, {kNage, 2}), gaugeOn40()}, 3, {{kDageki, 0, 10}, {kNage, 0, 2}}, 2};
// Unlike the other tables that react to 0x40, this one clears the type and stays in step 1.
constexpr PersonalAction kPl14{
    false,
    {gaugeOn40(), Reaction{.type = 0x40, .grade = kGrade, .gains = {{kDageki, 14, 14}, {kKizetsu, 9, 9}}, .n_gains = 2}},
    2,
    {},
    0};
// Type 50 lifts dageki to 10 but leaves a higher value alone; type 30 gives konjyou just when it
// is zero. Both must come before 0x40, which leaves step 1. The grade is given even when the count
// is already 3.
constexpr PersonalAction kPl16{false,
                               {Reaction{.type = 0x40,
                                         .keep = true,
                                         .grade = kGrade,
                                         .step2 = true,
                                         .count_below = 3,
                                         .pct = 110},
                                on(50, {kDageki, 10, kNoLimit, kAtLeast}), gaugeOn40(),
                                on(30, {kKonjyou, 6, kNoLimit, kWhenZero})},
                               4,
                               {},
                               0};
// Types 10 and 20 both add 10 to dageki, but just type 20 lets it reach 20. The grade comes with
// type 10, and type 30 closes the reactions.
constexpr PersonalAction kPl17{
    false,
    {Reaction{.type = 30, .step2 = true, .count_below = 3, .pct = 110}, on(20, {kDageki, 10, 20}),
     Reaction{.type = 10, .grade = kGrade, .gains = {{kDageki, 10, 10}}, .n_gains = 1}, gaugeOn40()},
    4,
    {},
    0};
// The recovery gain of 120 percent is granted once, while 0x40 still grades later taunts.
constexpr PersonalAction kPl18{
    false,
    {Reaction{.type = 40, .gauge = true, .gains = {{kKonjyou, 4, 12}}, .n_gains = 1},
     Reaction{.type = 0x40, .keep = true, .grade = kGrade, .step2 = true, .count_below = 1, .pct = 120}},
    2,
    {},
    0};

}  // namespace

void Att_PL00_TOKUSHUKOUDOU(WORK* wk) { personal_action(wk, kPl00); }
void Att_PL01_TOKUSHUKOUDOU(WORK* wk) { personal_action(wk, kPl01); }
void Att_PL02_TOKUSHUKOUDOU(WORK* wk) { personal_action(wk, kPl02); }
void Att_PL03_TOKUSHUKOUDOU(WORK* wk) { personal_action(wk, kPl03); }
void Att_PL04_TOKUSHUKOUDOU(WORK* wk) { personal_action(wk, kPl04); }
void Att_PL05_TOKUSHUKOUDOU(WORK* wk) { personal_action(wk, kBlowsTo10); }
void Att_PL06_TOKUSHUKOUDOU(WORK* wk) { personal_action(wk, kPl06); }
void Att_PL08_TOKUSHUKOUDOU(WORK* wk) { personal_action(wk, kStunTo24); }
void Att_PL10_TOKUSHUKOUDOU(WORK* wk) { personal_action(wk, kPl10); }
void Att_PL11_TOKUSHUKOUDOU(WORK* wk) { personal_action(wk, kBlowsTo10); }
void Att_PL13_TOKUSHUKOUDOU(WORK* wk) { personal_action(wk, kBlowsTo10); }
void Att_PL14_TOKUSHUKOUDOU(WORK* wk) { personal_action(wk, kPl14); }
void Att_PL16_TOKUSHUKOUDOU(WORK* wk) { personal_action(wk, kPl16); }
void Att_PL17_TOKUSHUKOUDOU(WORK* wk) { personal_action(wk, kPl17); }
void Att_PL18_TOKUSHUKOUDOU(WORK* wk) { personal_action(wk, kPl18); }
void Att_PL20_TOKUSHUKOUDOU(WORK* wk) { personal_action(wk, kStunTo24); }

// A jumping taunt: the power-ups come in step 4, which its data reaches by
// script; the camera flag is left alone.
void Att_PL07_TOKUSHUKOUDOU(WORK* wk) {
    PLW& p = me(wk);
    switch (sub(wk)) {
    case 0:
        start_facing_landed(wk);
        setup_mvxy_data(wk, static_cast<u32>(static_cast<u16>(row(wk).data_ix)));
        ++wk->mvxy.index;
        play5(wk, row(wk).char_ix);
        break;
    case 1:
        char_move(wk);
        if (took(wk, 20)) {
            sub(wk) = 2;
            // The take-off frame already moves and accelerates by the row loaded in step 0;
            // jumping_union_process takes over on the next call.
            add_mvxy_speed(wk);
            cal_mvxy_speed(wk);
        }
        break;
    case 2:
        jumping_union_process(wk, 3);
        if (wk->cg_type == 40) {
            gauge(wk);
        } else if (took(wk, 20)) {
            ++wk->mvxy.index;
            start_row_counter(wk);
        }
        break;
    case 4:
        jumping_union_process(wk, 3);
        // Two such grants reach the limit of 28 held below.
        if (took(wk, 30)) {
            p.tk_dageki = static_cast<s16>(p.tk_dageki + 14);
            p.tk_nage = static_cast<s16>(p.tk_nage + 14);
        } else if (wk->cg_type == 0x40) {
            grade_add_personal_action(wk->id);
        }
        hold_to(p.tk_dageki, 28);
        hold_to(p.tk_nage, 28);
        break;
    default: char_move(wk); break;
    }
}

// Each type-20 frame seen speeds up the stun's recovery.
void Att_PL09_TOKUSHUKOUDOU(WORK* wk) {
    PLW& p = me(wk);
    p.scr_pos_set_flag = 0;
    switch (sub(wk)) {
    case 0:
        // The count starts anew with each taunt, so the speed-up does not carry over.
        p.tk_success = 0;
        common_start(wk);
        return;
    case 1: break;
    default:
        char_move(wk);
        if (wk->cg_type == 0x40) grade_add_personal_action(wk->id);
        return;
    }
    char_move(wk);
    if (wk->cg_type == 40) gauge(wk);
    // 13 is the last index of pl09_tk_table.
    if (took(wk, 20) && p.tk_success < 13) ++p.tk_success;
    if (wk->cg_type != 30) {
        if (PLW_PIYORI* py = p.py) {
            // Taken on each step 1 frame that is not type 30, not just on counted ones. With a
            // count of 2 and a recovery of 50, the drop is 600 x 50 / 100 = 300.
            const s64 drop = static_cast<s64>(pl09_tk_table[p.tk_success]) * py->recover / 100;
            py->now.timer = static_cast<s32>(py->now.timer - drop);
            if (py->now.quantity.h < 1) py->now.timer = 0;
        }
    } else {
        wk->cg_type = 0;
        sub(wk) = 2;
    }
}

// Throws a ball: the animation after the throw plays when the ball is
// refused or the fighter is transformed.
void Att_PL12_TOKUSHUKOUDOU(WORK* wk) {
    PLW& p = me(wk);
    p.scr_pos_set_flag = 0;
    switch (sub(wk)) {
    case 0: {
        start_facing_landed(wk);
        wk->mvxy.index = static_cast<u16>(row(wk).data_ix);
        // Cleared before the ball is created, so step 2 cannot act on a value left by an earlier
        // move.
        wk->cmwk[6] = wk->cmwk[7] = 0;
        ++p.tk_success;
        // A transformed fighter does not even request the ball, because the test short-circuits. A
        // result of 0 means the ball was accepted; otherwise the animation number is one higher.
        const bool thrown = !p.metamorphose && effect_D7_init(wk) == 0;
        play5(wk, static_cast<s16>(row(wk).char_ix + (thrown ? 0 : 1)));
        break;
    }
    case 1:
        char_move(wk);
        if (took(wk, 20)) {
            start_next_row(wk);
            sub(wk) = 2;
        }
        break;
    case 2:
        // A nonzero cmwk[7] is answered once: it switches the animation, steps the row counter for
        // the next type 20 and pays the gauge.
        if (wk->cmwk[7]) {
            char_move_cmj4(wk);
            wk->cmwk[7] = 0;
            ++wk->mvxy.index;
            add_sp_arts_gauge_tokushu(wk);
        }
        jumping_union_process(wk, 3);
        if (took(wk, 20)) {
            start_row_counter(wk);
        } else if (took(wk, 30)) {
            // Three such frames reach the limit of 12.
            p.tk_kizetsu = static_cast<s16>(p.tk_kizetsu + 4);
            hold_to(p.tk_kizetsu, 12);
        }
        break;
    default:
        char_move(wk);
        if (wk->cg_type == 0x40) grade_add_personal_action(wk->id);
        break;
    }
}

// Its animation depends on the super art and the fighter's look; the
// camera flag is left alone.
void Att_pl19_TOKUSHUKOUDOU(WORK* wk) {
    PLW& p = me(wk);
    switch (sub(wk)) {
    case 0:
        start_facing_landed(wk);
        // Animations 62 and 64 go straight to step 2, where no frame types are read, so just
        // animation 63 can earn the grade, the effect and the gauge.
        if (p.sa && p.sa->ok == -1) {
            play5(wk, 62);
            sub(wk) = 2;
        } else if (wk->disp_flag == 1 && wk->my_col_mode == 0x4200) {
            play5(wk, 63);
        } else {
            play5(wk, 64);
            sub(wk) = 2;
        }
        break;
    case 1:
        char_move(wk);
        if (wk->cg_type == 0xFF) {
            grade_add_personal_action(wk->id);
            effect_L0_init(wk, 180);
        } else if (wk->cg_type == 40) {
            gauge(wk);
        }
        break;
    default: char_move(wk); break;
    }
}
