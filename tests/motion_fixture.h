#pragma once
// The attack fighters with special-move animations of table 5 made of
// signal frames, motion rows for them, and catch-box rows 0-12 with a
// box-set row (3) that has a catch box.
#include <string>
#include <vector>

#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/sp_motion.h"
#include "Source/Game/fighters/sp_own.h"
#include "Source/Game/stages/bg_work.h"
#include "stage_camera.h"
#include "attack_fixture.h"

namespace motion_fixture {

// Motion rows 30-44 (1/256 pixel): {x speed, x acceleration, x mode, y
// speed, y acceleration, y mode}. 40 holds still; 41 and 44 fall 4 pixels
// a frame and go forward at a speed only the landing fix lets slow down;
// 42 runs along the floor; 43 rises at a constant speed.
inline const char* const kMotion = "row 30 1024 0 0 512 -64 0\nrow 31 512 0 0 0 0 0\n"
                                   "row 32 256 0 2 1024 -128 0\nrow 33 0 0 0 2048 -128 0\n"
                                   "row 34-39 768 0 0 768 -128 0\nrow 40 0 0 0 0 0 0\n"
                                   "row 41 512 -64 2 -1024 0 0\nrow 42 256 0 0 0 0 0\n"
                                   "row 43 256 0 0 1024 0 0\nrow 44 512 -64 2 -1024 0 0\n";

// An animation of table 5: one frame per type, each shown one frame, the
// last held; a type given as -T has a catch box. Its landing part shows
// cg 50 on with the types `land` in the same way (one held frame when
// none); its cmj4 part (cg 60) is a held frame.
inline std::string signals(const std::string& name, const std::vector<int>& types, const std::string& entries = "",
                           const std::vector<int>& land = {}) {
    std::string t = "anim " + name + " 4" + (entries.empty() ? "" : " entries=" + entries) + "\ncmd comm_rja 5 " +
                    name + " land\ncmd comm_rja4 5 " + name + " wall\n";
    for (size_t i = 0; i < types.size(); ++i) {
        if (i + 1 == types.size()) t += "label held\n";
        const int ty = types[i] < 0 ? -types[i] : types[i];
        t += "frame ctr=" + std::string(i + 1 == types.size() ? "255" : "1") + " cg=" + std::to_string(i + 1) +
             " type=" + std::to_string(ty) + (types[i] < 0 ? " hit=3" : "") + "\n";
    }
    t += "cmd comm_end 0 0 held\nlabel land\n";
    const std::vector<int> landing = land.empty() ? std::vector<int>{0} : land;
    for (size_t i = 0; i < landing.size(); ++i) {
        const bool last = i + 1 == landing.size();
        if (last) t += "label landed\n";
        t += "frame ctr=" + std::string(last ? "255" : "1") + " cg=" + std::to_string(50 + i) +
             " type=" + std::to_string(landing[i]) + "\n";
    }
    t += "cmd comm_end 0 0 landed\nlabel wall\nframe ctr=255 cg=60\ncmd comm_end 0 0 wall\n";
    return t;
}

// Table 5 after the attack set's entries 0 and 1: `anims` from entry 2,
// then entries up to 54 filled, 55 and 65 (the fixed extras) signal
// frames, `land` the landing types of each.
inline std::string motionSet(const std::vector<std::vector<int>>& anims, const std::vector<int>& land = {}) {
    std::string t = attack_fixture::attackSet();
    for (size_t i = 0; i < anims.size(); ++i) t += signals("m" + std::to_string(i + 2), anims[i], "", land);
    t += "anim gap 4 entries=" + std::to_string(anims.size() + 2) + "-54\nframe ctr=255 cg=1\ncmd comm_end 0 0 1\n";
    t += signals("x55", {0, 0}, "55-64") + signals("x65", {0, 0, 255}, "65");
    const std::string last = "row 15-29 512 0 0 1024 -128 0\n";
    t.insert(t.find(last) + last.size(), kMotion);
    const std::string cata = "table cata\nrow 0\n";
    t.replace(t.find(cata), cata.size(), "table cata\nrow 0-12 -10 20 0 40\n");
    const std::string hiit = "row 2 1 0 0 0 0 0 0 1\n";
    t.insert(t.find(hiit) + hiit.size(), "row 3 1 0 0 0 1 0 0 1\n");
    return t;
}

}  // namespace motion_fixture

using MoveHandler = void (*)(WORK*);

class MotionTest : public AttackTest {
protected:
    // Both fighters standing on a set with `anims` from table 5 entry 2
    // (landing in the types `land`); side 1 is character ch1 at x1.
    void setUp(const std::vector<std::vector<int>>& anims, s16 ch1 = 0, s16 x1 = 234,
               const std::vector<int>& land = {}) {
        reset();
        clearRules();
        camera_at(192);
        fight(motion_fixture::motionSet(anims, land), 1, 150, x1, 0, ch1);
        bg_w.bgw[1].l_limit2 = 128;
        bg_w.bgw[1].r_limit2 = 256;
        stop_count[0] = stop_count[1] = 0;
    }
    void TearDown() override {
        stop_count[0] = stop_count[1] = 0;
        AttackTest::TearDown();
    }
    // Side 0 starts the move of row `r` in attack state 16.
    void start(const PLW_ATTACK_SELECT& r) {
        row_ = r;
        attack(16, &row_);
    }
    // Side 0 in the wall jump's step 5 at height h, still, left of the
    // cling line.
    static void sub_to_wall(s16 h) {
        w().routine_no[3] = 5;
        reset_mvxy_data(&w());
        xy_set_pos(w().xyz[1], h);
        xy_set_pos(w().xyz[0], 40);
    }
    static s16 X0() { return xy_pos(w().xyz[0]); }
    static s32 SX() { return w().mvxy.a[0].sp; }
    static s32 SY() { return w().mvxy.a[1].sp; }

    PLW_ATTACK_SELECT row_{};
};
