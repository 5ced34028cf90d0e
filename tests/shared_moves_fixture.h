#pragma once
// The attack fixture's fighters on a set whose table 5 carries the frame
// types the shared special-move behaviours read, each behaviour run by hand
// one frame at a time.
#include <string>

#include "Source/Game/fighters/pl_extra_attack.h"
#include "Source/Game/fighters/sp_shared.h"
#include "attack_fixture.h"

namespace shared_moves_fixture {

// Motion rows 30-35 (1/256 pixel): 30 a 2-pixel walk; 31 and 32 a jump of
// 1 forward and 4 up slowing by 0.5; 33 a rush of 3 slowing by 1 to a
// stop; 34 a held 4 forward with a hop of 4 slowing by 1; 35 a drift of 1
// with a hop of 2 slowing by 0.5.
inline const char* const kRows = "row 30 512 0 0 0 0 0\nrow 31-32 256 0 0 1024 -128 0\nrow 33 768 -256 1 0 0 0\n"
                                 "row 34 1024 0 2 1024 -256 0\nrow 35 256 0 0 512 -128 0\n";

// Table 5, one frame a record unless said; every animation opens on a
// plain frame (a start's own frame type is never seen).
//  0 rows: 20, plain (2), 21, then 255 held;
//  1 rebirth: 31 on box-set row 1, 40, then held in the air to its landing;
//  2 rush: 20, plain (2), held; its cmj4 part `back` is held;
//  3 slide: 30, plain (2), 20, held in the air to its landing;
//  4 hop: 30, held in the air to its landing;
//  5 rise: plain (2), 40 (3), held;
//  6 wait: 30 (2), held in the air to its landing.
inline std::string set() {
    std::string t = neutral_fixture::neutralSet();
    const std::string last = "row 15-29 512 0 0 1024 -128 0\n";
    t.insert(t.find(last) + last.size(), kRows);
    const char* const land = "label land\nframe ctr=2 cg=8\nlabel end\nframe ctr=255 cg=9 type=255\n"
                             "cmd comm_end 0 0 end\n";
    t += "table 5\n";
    t += "anim rows 4\nframe ctr=1 cg=1\nframe ctr=1 cg=2 type=20\nframe ctr=2 cg=3\nframe ctr=1 cg=4 type=21\n"
         "frame ctr=255 cg=5 type=255\ncmd comm_end 0 0 5\n";
    t += "anim reb 4\ncmd comm_rja 5 reb land\nframe ctr=1 cg=1\nframe ctr=1 cg=2 type=31 hit=1\n"
         "frame ctr=1 cg=3 type=40\nframe ctr=255 cg=4\ncmd comm_end 0 0 4\n" + std::string(land);
    t += "anim rush 4\ncmd comm_rja4 5 rush back\nframe ctr=1 cg=1\nframe ctr=1 cg=2 type=20\nframe ctr=2 cg=3\n"
         "frame ctr=255 cg=4\ncmd comm_end 0 0 4\nlabel back\nframe ctr=255 cg=7\ncmd comm_end 0 0 back\n";
    t += "anim slide 4\ncmd comm_rja 5 slide land\nframe ctr=1 cg=1\nframe ctr=1 cg=2 type=30\nframe ctr=2 cg=3\n"
         "frame ctr=1 cg=4 type=20\nframe ctr=255 cg=5\ncmd comm_end 0 0 5\n" + std::string(land);
    t += "anim hop 4\ncmd comm_rja 5 hop land\nframe ctr=1 cg=1\nframe ctr=1 cg=2 type=30\nframe ctr=255 cg=3\n"
         "cmd comm_end 0 0 3\n" + std::string(land);
    t += "anim rise 4\nframe ctr=2 cg=1\nframe ctr=3 cg=2 type=40\nframe ctr=255 cg=3\ncmd comm_end 0 0 3\n";
    t += "anim wait 4\ncmd comm_rja 5 wait land\nframe ctr=1 cg=1\nframe ctr=2 cg=2 type=30\nframe ctr=255 cg=3\n"
         "cmd comm_end 0 0 3\n" + std::string(land);
    return t;
}

}  // namespace shared_moves_fixture

class SharedMovesTest : public AttackTest {
protected:
    // Both fighters standing on the set: side 0 character ch0 at 150 facing
    // +x, side 1 character ch1 at 234.
    void start(s16 ch0, s16 ch1 = 0) {
        reset();
        clearRules();
        My_char[0] = My_char[1] = 0;
        fight(shared_moves_fixture::set(), 1, 150, 234, ch0, ch1);
    }
    // Side 0 in special slot `slot` on `row` at step 0.
    void enter(s16 slot, const PLW_ATTACK_SELECT* row) { attack(static_cast<s16>(16 + slot), row); }
    static s16 X(s16 side = 0) { return xy_pos(plw[side].wu.xyz[0]); }
    // Speeds and accelerations in 1/256 pixel.
    static s32 vx() { return w().mvxy.a[0].sp >> 8; }
    static s32 vy() { return w().mvxy.a[1].sp >> 8; }
};
