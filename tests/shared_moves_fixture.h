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
// stop; 34 4 forward, its slowing by 1 held, with a hop of 4 slowing by 1;
// 35 a drift of 1
// with a hop of 2 slowing by 0.5.
inline const char* const kRows = "row 30 512 0 0 0 0 0\nrow 31-32 256 0 0 1024 -128 0\nrow 33 768 -256 1 0 0 0\n"
                                 "row 34 1024 -256 2 1024 -256 0\nrow 35 256 0 0 512 -128 0\n";

// Table 5, one frame a record unless said; every animation opens on a
// plain frame (a start's own frame type is never seen).
//  0 rows: 20, plain (2), 21, then 255 held;
//  1 rebirth: 31 on box-set row 1, 40, then held in the air to its landing;
//  2 rush: 20, plain (2), held; its cmj4 part `back` is held;
//  3 slide: 30, plain (2), 20, held in the air to its landing;
//  4 hop: 30, held in the air to its landing;
//  5 rise: plain (2), 40 (3), held;
//  6 wait: 30 (2), held in the air to its landing;
//  7 20, 25, 30; 8 20, 20; 9 20; 10 20; 11 20, 30; 12 20, 30;
//    13 20, 1, 20, 30; 14 20, 1, plain (2), 1; each then held in the air
//    to its landing.
inline std::string set() {
    std::string t = neutral_fixture::neutralSet();
    const std::string last = "row 15-29 512 0 0 1024 -128 0\n";
    t.insert(t.find(last) + last.size(), kRows);
    const char* const land = "label land\nframe ctr=2 cg=8\nlabel end\nframe ctr=255 cg=9 type=255\n"
                             "cmd comm_end 0 0 end\n";
    t += "table 5\n";
    t += "anim rows 4\nframe ctr=1 cg=1\nframe ctr=1 cg=2 type=20\nframe ctr=2 cg=3\nframe ctr=1 cg=4 type=21\n"
         "label hold\nframe ctr=255 cg=5 type=255\ncmd comm_end 0 0 hold\n";
    t += "anim reb 4\ncmd comm_rja 5 reb land\nframe ctr=1 cg=1\nframe ctr=1 cg=2 type=31 hit=1\n"
         "frame ctr=1 cg=3 type=40\nlabel hold\nframe ctr=255 cg=4\ncmd comm_end 0 0 hold\n" + std::string(land);
    t += "anim rush 4\ncmd comm_rja4 5 rush back\nframe ctr=1 cg=1\nframe ctr=1 cg=2 type=20\nframe ctr=2 cg=3\n"
         "label hold\nframe ctr=255 cg=4\ncmd comm_end 0 0 hold\nlabel back\nframe ctr=255 cg=7\ncmd comm_end 0 0 back\n";
    t += "anim slide 4\ncmd comm_rja 5 slide land\nframe ctr=1 cg=1\nframe ctr=1 cg=2 type=30\nframe ctr=2 cg=3\n"
         "frame ctr=1 cg=4 type=20\nlabel hold\nframe ctr=255 cg=5\ncmd comm_end 0 0 hold\n" + std::string(land);
    t += "anim hop 4\ncmd comm_rja 5 hop land\nframe ctr=1 cg=1\nframe ctr=1 cg=2 type=30\nlabel hold\nframe ctr=255 cg=3\n"
         "cmd comm_end 0 0 hold\n" + std::string(land);
    t += "anim rise 4\nframe ctr=2 cg=1\nframe ctr=3 cg=2 type=40\nlabel hold\nframe ctr=255 cg=3\ncmd comm_end 0 0 hold\n";
    t += "anim wait 4\ncmd comm_rja 5 wait land\nframe ctr=1 cg=1\nframe ctr=2 cg=2 type=30\nlabel hold\nframe ctr=255 cg=3\n"
         "cmd comm_end 0 0 hold\n" + std::string(land);
    const char* const air[] = {"20 25 30", "20 20", "20", "20", "20 30", "20 30", "20 1 20 30", "20 1 0 0 1"};
    for (int i = 0; i < 8; ++i) {
        const std::string name = "air" + std::to_string(7 + i);
        t += "anim " + name + " 4\ncmd comm_rja 5 " + name + " land\nframe ctr=1 cg=1\n";
        int n = 2;
        std::string types = air[i];
        for (size_t at = 0; at < types.size();) {
            const size_t sp = types.find(' ', at);
            const std::string ty = types.substr(at, sp == std::string::npos ? std::string::npos : sp - at);
            t += "frame ctr=1 cg=" + std::to_string(n++) + (ty == "0" ? "" : " type=" + ty) + "\n";
            at = sp == std::string::npos ? types.size() : sp + 1;
        }
        t += "label hold\nframe ctr=255 cg=" + std::to_string(n) + "\ncmd comm_end 0 0 hold\n" + land;
    }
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
