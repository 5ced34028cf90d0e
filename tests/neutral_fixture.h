#pragma once
// Two fighters on a built set that holds table 0 animations 0-50 and the
// motion rows of the neutral states, fed their command words by hand and
// run through the fight-phase frame, each test from the boot's state.
#include <map>
#include <string>

#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/fighters/pl_facing.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plnormal.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/car_floor.h"
#include "anim_fixture.h"

namespace neutral_fixture {

// A one-frame loop.
inline const char* const kLoop = "2\nframe ctr=8 cg=1\ncmd comm_end 0 0 1\n";
// Two frames, then type 255 held.
inline const char* const kEnds = "2\nframe ctr=2 cg=1\nlabel end\nframe ctr=255 cg=2 type=255\ncmd comm_end 0 0 end\n";
// Posture of the jump animations (table 0 index -> pat_status).
inline const std::map<int, int> kJumpStatus = {{17, 14}, {18, 16}, {19, 18}, {14, 20}, {15, 22},
                                              {16, 24}, {20, 26}, {21, 28}, {22, 30}};

// In the air until the landing register's part, then type 255.
inline std::string jumpAnim(int index, int status) {
    const std::string name = "a" + std::to_string(index);
    return "2 status=" + std::to_string(status) + "\ncmd comm_rja 0 " + name +
           " land\nframe ctr=255 cg=1\ncmd comm_end 0 0 2\nlabel land\nframe ctr=2 cg=2\nlabel end\n"
           "frame ctr=255 cg=3 type=255\ncmd comm_end 0 0 end\n";
}

// The guards: type 1, type 2, 0x40, then 255.
inline const char* const kGuard =
    "2\nframe ctr=2 cg=1\nframe ctr=2 cg=2 type=1\nframe ctr=2 cg=3 type=2\nframe ctr=2 cg=4 type=0x40\n"
    "label end\nframe ctr=255 cg=5 type=255\ncmd comm_end 0 0 end\n";

// Motion rows {x speed, x acceleration, x mode, y speed, y acceleration,
// y mode} in 1/256 pixel: an odd walk speed, dashes, jumps with fractions.
inline const char* const kNeutralMotion = R"(table mvxy
row 0 769 0 0 0 0 0
row 1 -640 0 0 0 0 0
row 2 1536 -32 0 1024 -128 0
row 3 -1536 32 0 1024 -128 0
row 4-5 0 0 0 0 0 0
row 6-8 896 0 0 2624 -128 0
row 9 896 0 0 2624 -128 0
row 10 0 0 0 2624 -128 0
row 11 -896 0 0 2624 -128 0
row 12-14 1280 0 0 3072 -128 0
row 15-29 512 0 0 1024 -128 0
)";

// Set text: animation i is `anims[i]` when given (the text after the
// name: words, header fields, records), else the defaults above.
inline std::string neutralSet(const std::map<int, std::string>& anims = {}) {
    std::string t = "table 0\n";
    for (int i = 0; i <= 50; ++i) {
        std::string body;
        if (auto it = anims.find(i); it != anims.end()) body = it->second;
        else if (auto j = kJumpStatus.find(i); j != kJumpStatus.end()) body = jumpAnim(i, j->second);
        else if (i >= 29 && i <= 32) body = kGuard;
        else if (i == 1 || i == 6 || i == 8 || i == 11 || i == 12 || i == 13 || i == 23 || i == 48 || i == 49)
            body = kEnds;
        else body = kLoop;
        t += "anim a" + std::to_string(i) + " " + body;
    }
    // The common tables with the neutral motion rows in place of row 0-2.
    std::string tables = kFighterTables;
    const size_t at = tables.find("table mvxy\nrow 0-2\n");
    tables.replace(at, std::string("table mvxy\nrow 0-2\n").size(), kNeutralMotion);
    return t + tables;
}

}  // namespace neutral_fixture

class NeutralTest : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        clearRules();
    }
    void TearDown() override {
        clearRules();
        AnimTest::TearDown();
    }
    static void clearRules() {
        Bonus_Game_Flag = 0;
        pcon_dp_flag = 0;
        Mode_Type = 0;
        for (s16& v : bs2_floor) v = 0;
        for (s16& v : bs2_hosei) v = 0;
        omop_guard_distance_ix[0] = omop_guard_distance_ix[1] = 0;
        dead_voice_flag = 0;
        fighter_effect_calls = {};
    }

    // Both fighters in the fight on `text` (slot 1): side 0 at x0 facing
    // +x, side 1 at x1 facing -x, both in normal state `state` at
    // sub-step 0, characters ch0 and ch1, humans.
    void fight(const std::string& text, s16 state = 1, s16 x0 = 150, s16 x1 = 234, s16 ch0 = 0, s16 ch1 = 0) {
        install(text, 1);
        for (s16 side = 0; side < 2; ++side) {
            PLW* p = fighter(side, 1);
            p->player_number = side ? ch1 : ch0;
            p->wu.operator_ = 1;
            p->wu.rl_flag = p->wu.rl_waza = side ? 0 : 1;
            p->wu.routine_no[0] = 4;
            p->wu.routine_no[2] = state;
            xy_set_pos(p->wu.xyz[0], side ? x1 : x0);
            p->wu.old_pos[0] = side ? x1 : x0;
            // A full bar: one without vitality would collapse when it stands.
            p->wu.vital_new = p->wu.vital_old = 160;
        }
    }
    // Side 0's words this frame: held (facing-relative), lever direction,
    // newly pressed; the absolute word is the held one.
    static void input(u16 held, u8 lever_dir = 0, u16 pressed = 0, s16 side = 0) {
        CMD_WORK& c = wcp[side];
        c.sw_new = c.sw_lvbt = held;
        c.lever_dir = lever_dir;
        c.sw_now = pressed;
    }
    // The fight-phase frame of side `side`: checks, then (outside hit stop)
    // the family handler.
    static void step(s16 side = 0) { player_mv_4000(&plw[side].wu); }
    static WORK& w(s16 side = 0) { return plw[side].wu; }
    static s16 family(s16 side = 0) { return plw[side].wu.routine_no[1]; }
    static s16 state(s16 side = 0) { return plw[side].wu.routine_no[2]; }
    static s16 substep(s16 side = 0) { return plw[side].wu.routine_no[3]; }
    // Animation index of table 0 the fighter plays.
    static s16 anim(s16 side = 0) { return plw[side].wu.char_index; }
    static s32 X16(s16 side = 0) { return plw[side].wu.xyz[0].cal; }
    // The opponent attacks (its caution flag) facing side 0.
    static void threaten() { plw[1].caution_flag = 1; }
};
