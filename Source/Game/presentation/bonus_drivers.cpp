/*
 * Runs the side opposite the player in the two bonus games as a small state machine in
 * Bonus_Stage_RNO, advanced one step per call. The ball driver waits for Allow_a_battle_f, creates
 * the displays, then loops through wait, jump, throw and landing for the records of a script. The
 * car driver sets up the car first, waits for the same flag, and then holds its side in place
 * until the car is knocked away. Both share the state words, so bbbs_com_initialize has to run
 * before either game starts. The script is chosen separately by makeup_bonus_game_level, through
 * bbbs_type and Bonus_Stage_Level.
 */
#include "Source/Game/presentation/bonus_drivers.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/presentation/ball_game.h"
#include "Source/Game/presentation/bonus_car.h"
#include "Source/Game/presentation/bonus_displays.h"
#include "Source/Game/presentation/bonus_scripts.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/grade.h"
#include "Source/Game/rules/rules.h"

s16 Bonus_Stage_RNO[4];
s16 Bonus_Stage_Tix;
u8 bbbs_type;

namespace {

constexpr s16 kLanded = 3;

s16& state() { return Bonus_Stage_RNO[0]; }
s16& sub() { return Bonus_Stage_RNO[1]; }

const BBBS_RECORD* g_script;
s16 g_script_length;

const BBBS_RECORD& record() {
    if (!g_script) return bbbs_record(bbbs_type, Bonus_Stage_Level, Bonus_Stage_Tix);
    // Past its end the given script reads its last record.
    const s16 t = Bonus_Stage_Tix;
    // A negative row also reads the last record. The index is valid because bbbs_set_script keeps
    // no script of length 0 or less.
    return g_script[t >= 0 && t < g_script_length ? t : g_script_length - 1];
}

void over() {
    state() = 2;
    sub() = 0;
    Allow_a_battle_f = 0;
}

// A timer of n comes true on the nth call. A timer of 0 would come true on the first, so records
// without a wait skip this sub-state.
bool countDown(WORK* wk) {
    wk->dir_timer = static_cast<s16>(wk->dir_timer - 1);
    return wk->dir_timer <= 0;
}

// The thrower stands again: normal family, standing or turning.
bool standing(const WORK* wk) {
    const s16 s = wk->routine_no[2];
    return wk->routine_no[1] == 0 && (s == 1 || (s >= 36 && s <= 38));
}

void jump(WORK* wk, const BBBS_RECORD& r) {
    wk->routine_no[1] = kThrowerFamily;
    wk->routine_no[2] = kThrowerState;
    // Cleared so that the kLanded left by an earlier jump cannot end this one.
    wk->routine_no[3] = 0;
    wk->char_index = kThrowerJump;
    wk->cmwk[5] = r.kosuu;
    const s32(&y)[2] = bbbs_jump_level[r.jmplv & 3];
    WORK_MVXY& m = wk->mvxy;
    // No sideways speed or acceleration: the jump goes straight up and down.
    m.a[0].sp = m.d[0].sp = 0;
    m.a[1].sp = y[0];
    m.d[1].sp = y[1];
}

void startBall(WORK* wk) {
    if (!Allow_a_battle_f) return;
    // Must come before record(), which reads this row.
    Bonus_Stage_Tix = 0;
    state() = 1;
    wk->dir_timer = record().timer;
    sub() = wk->dir_timer ? 1 : 2;
    // wk must be the base of a PLW for this cast to hold.
    reinterpret_cast<PLW*>(wk)->zettai_muteki_flag = 1;
    // The results are ignored: with a full pool a display is missing but the game still runs.
    for (s16 k = 0; k < 2; ++k) effect_B1_init(wk, k);
    for (s16 k = 0; k < 2; ++k) effect_16_init(wk, k);
    effect_H9_init(wk);
    effect_H0_init(wk);
}

void nextRecord(WORK* wk) {
    if (!standing(wk)) return;
    ++Bonus_Stage_Tix;
    const BBBS_RECORD& r = record();
    // The end record stops the driver without touching Allow_a_battle_f; that flag drops on the
    // way through sub-states 5 and 6.
    if (r.timer == -1) {
        state() = 2;
        sub() = 0;
        return;
    }
    // A record with balls goes to 1 (wait, then jump) or 2 (jump now); one without goes to 5
    // (wait, then end) or 6 (end now).
    wk->dir_timer = r.timer;
    if (r.timer) sub() = r.kosuu ? 1 : 5;
    else sub() = r.kosuu ? 2 : 6;
}

void runBall(WORK* wk) {
    switch (sub()) {
    case 0: nextRecord(wk); break;
    case 1:
        if (countDown(wk)) sub() = 2;
        break;
    case 2:
        sub() = 3;
        jump(wk, record());
        break;
    case 3:
        // The balls are released on the animation's take-off frame rather than when the jump is
        // ordered.
        if (wk->cg_type != kTakeOffFrame) break;
        wk->cg_type = 0;
        setup_effI8(wk, record());
        sub() = 4;
        break;
    case 4:
        if (wk->routine_no[1] == kThrowerFamily && wk->routine_no[2] == kThrowerState && wk->routine_no[3] == kLanded)
            sub() = 0;
        break;
    case 5:
        if (!countDown(wk)) break;
        sub() = 6;
        Allow_a_battle_f = 0;
        break;
    default: over(); break;
    }
}

// The car, while the work the holder names is still one.
const WORK* carOf(const WORK* wk) {
    // The slot may have been freed or taken by another effect since, so the pointer alone proves
    // nothing; be_flag and id are checked too.
    const auto* car = static_cast<const WORK*>(wk->my_effadrs);
    return car && car->be_flag && car->id == kCarEffect ? car : nullptr;
}

void setUpCar(WORK* wk) {
    // The hidden side draws from the slot the player does not use.
    if (wk->id) {
        purge_texcash_work(4);
        wk->my_mts = 3;
    } else {
        purge_texcash_work(3);
        wk->my_mts = 4;
    }
    make_texcash_work(5);
    xy_set_pos(wk->xyz[0], kHiddenCarSideX);
    wk->xyz[1].cal = 0;
    effect_C2_init(wk, 0);
    for (s16 k = 0; k < 2; ++k) effect_16_init(wk, k);
    // Set so the car and the scores are created once, while state 0 goes on waiting for the flag.
    sub() = 1;
}

}  // namespace

// Leaves the script, its row and the level alone, so a choice made beforehand survives the start
// of the game.
void bbbs_com_initialize() {
    for (s16& r : Bonus_Stage_RNO) r = 0;
}

void bbbs_set_script(const BBBS_RECORD* records, s16 length) {
    g_script = length > 0 ? records : nullptr;
    g_script_length = length;
}

void bbbs_com_reset() {
    bbbs_com_initialize();
    bbbs_set_script(nullptr, 0);
    Bonus_Stage_Tix = Bonus_Stage_Level = 0;
    bbbs_type = 0;
}

bool katteni_bonus_nando(u16 w) { return ((w & 0x1) && (w & 0x70)) || ((w & 0x2) && (w & 0x700)); }

// The whole word must match: 0x0071 gives 3, but 0x0031, though it passes katteni_bonus_nando,
// gives 0.
s16 set_bonus_game_nando(u16 w) {
    static constexpr u16 kWords[10] = {0, 0x0021, 0x0041, 0x0071, 0x0521, 0x0102, 0x0202, 0x0402, 0x0702, 0x0252};
    for (s16 n = 1; n < 10; ++n)
        if (w == kWords[n]) return n;
    return 0;
}

// Each limit is the first grade of the next level: 8 gives 0, 9 gives 1, 20 gives 3, and 21 or
// more gives 4.
s16 set_bonus_game_difficulty(s16 p) {
    const s16 g = judge_final[p & 1][0].vs_cpu_grade[11];
    static constexpr s16 kBelow[4] = {9, 15, 18, 21};
    for (s16 level = 0; level < 4; ++level)
        if (g < kBelow[level]) return level;
    return 4;
}

s16 makeup_bonus_game_level(s16 com_side) {
    const s16 p = static_cast<s16>((com_side + 1) & 1);
    const u16 w = p ? p2sw_0 : p1sw_0;
    bbbs_type = 1;
    s16 chosen;
    if (katteni_bonus_nando(w)) {
        chosen = set_bonus_game_nando(w);
        Bonus_Stage_Level = chosen;
        // Patterns 0 to 4 are levels of row 1, and 5 to 9 are levels 0 to 4 of row 0. Holding
        // 0x0252 gives 9, so row 0, level 4, logged as 04; the value returned is still 9.
        if (chosen >= 5) {
            bbbs_type = 0;
            Bonus_Stage_Level = static_cast<s16>(chosen - 5);
        }
    } else {
        chosen = Bonus_Stage_Level = set_bonus_game_difficulty(p);
    }
    fight_log("bonus ball script %02d", bbbs_type * 5 + Bonus_Stage_Level);
    return chosen;
}

void bbbs_com_execute(WORK* wk) {
    switch (state()) {
    case 0: startBall(wk); break;
    case 1: runBall(wk); break;
    default: break;
    }
}

void bbbs_com_execute2(WORK* wk) {
    switch (state()) {
    case 0:
        if (sub() == 0) {
            setUpCar(wk);
        } else if (Allow_a_battle_f) {
            state() = 1;
            sub() = 0;
            reinterpret_cast<PLW*>(wk)->zettai_muteki_flag = 1;
        }
        break;
    case 1: {
        const WORK* car = carOf(wk);
        if (car && car_knocked_away(car)) {
            over();
            pcon_dp_flag = 1;
        }
        // Repeated every frame so that nothing else can move this side away from its spot.
        xy_set_pos(wk->xyz[0], kHiddenCarSideX);
        break;
    }
    default: break;
    }
}
