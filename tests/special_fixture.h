#pragma once
// The attack fixture's fighters on a set whose table 5 holds the frame
// types the characters' own moves read, each move's handler run by hand.
#include <string>

#include "Source/Game/fighters/sp_own.h"
#include "attack_fixture.h"

namespace special_fixture {

// Table 5 (records of one frame unless said):
//  0 the taunt: a plain frame, types 20, 10, 50, 30, 40, 0x40 (two
//    frames), then 255 held;
//  1 vitality: plain, type 26, three plain frames, type 28, then held;
//    its landing part ends it;
//  2 healing: plain, 20, 22, 24 (two frames each), held; its cmms part
//    ends it;
//  3-4 a flight: plain, 20, 30 (two frames), 20, held in the air; its
//    landing part ends it;
//  5 and 8 the fallbacks, 255 held; 6 the copy (20 held); 7 the self-hit
//    (50 held); 60 ten frames of sprites 1-10; 62-64 plain, 40, 255 held.
// Table 8: 13 forty frames of sprites 1-40.
inline std::string specialSet() {
    std::string t = neutral_fixture::neutralSet() + R"(table 5
anim tk 4
frame ctr=1 cg=1
frame ctr=1 cg=2 type=20
frame ctr=1 cg=3 type=10
frame ctr=1 cg=4 type=50
frame ctr=1 cg=5 type=30
frame ctr=1 cg=6 type=40
frame ctr=2 cg=7 type=0x40
label end
frame ctr=255 cg=8 type=255
cmd comm_end 0 0 end
anim vit 4
cmd comm_rja 5 vit land
frame ctr=1 cg=1
frame ctr=1 cg=1 type=26
frame ctr=3 cg=2
frame ctr=1 cg=3 type=28
frame ctr=255 cg=4
cmd comm_end 0 0 6
label land
frame ctr=255 cg=5 type=255
cmd comm_end 0 0 land
anim heal 4
cmd comm_rmja 5 heal stop
frame ctr=1 cg=1
frame ctr=2 cg=1 type=20
frame ctr=2 cg=2 type=22
frame ctr=2 cg=3 type=24
frame ctr=255 cg=4
cmd comm_end 0 0 6
label stop
frame ctr=255 cg=5 type=255
cmd comm_end 0 0 stop
anim fall 4 entries=3-4
cmd comm_rja 5 fall land
frame ctr=1 cg=1
frame ctr=1 cg=2 type=20
frame ctr=2 cg=3 type=30
frame ctr=1 cg=4 type=20
frame ctr=255 cg=5
cmd comm_end 0 0 6
label land
frame ctr=255 cg=6 type=255
cmd comm_end 0 0 land
anim after 4
frame ctr=255 cg=9 type=255
cmd comm_end 0 0 1
anim meta 4
frame ctr=1 cg=1
frame ctr=255 cg=2 type=20
cmd comm_end 0 0 2
anim self 4
frame ctr=1 cg=1
frame ctr=255 cg=2 type=50
cmd comm_end 0 0 2
anim after2 4
frame ctr=255 cg=9 type=255
cmd comm_end 0 0 1
anim fill 4 entries=9-59
frame ctr=255 cg=1 type=255
cmd comm_end 0 0 1
anim ten 4
)";
    for (int i = 1; i <= 10; ++i) t += "frame ctr=1 cg=" + std::to_string(i) + "\n";
    t += "cmd comm_end 0 0 10\nanim fill2 4\nframe ctr=255 cg=1 type=255\ncmd comm_end 0 0 1\n";
    for (int i = 62; i <= 64; ++i)
        t += "anim p" + std::to_string(i) + " 4\nframe ctr=1 cg=" + std::to_string(i - 50) +
             "\nframe ctr=1 cg=1 type=40\nframe ctr=255 cg=2 type=255\ncmd comm_end 0 0 3\n";
    t += "table 8\nanim fill8 4 entries=0-12\nframe ctr=255 cg=1\ncmd comm_end 0 0 1\nanim mash 4\n";
    for (int i = 1; i <= 40; ++i) t += "frame ctr=1 cg=" + std::to_string(i) + "\n";
    t += "cmd comm_end 0 0 40\n";
    return t;
}

}  // namespace special_fixture

using SpecialHandler = void (*)(WORK*);

class SpecialTest : public AttackTest {
protected:
    using Handler = SpecialHandler;
    // Side 0, character ch, in own state 16 + slot on `row` at sub-step 0,
    // with a full bar and a stun recovery of 1000.
    void ready(s16 ch, s16 slot = 14, PLW_ATTACK_SELECT r = {}) {
        reset();
        clearRules();
        My_char[0] = My_char[1] = 0;
        fight(special_fixture::specialSet(), 1, 150, 234, ch, 0);
        row_ = r;
        attack(static_cast<s16>(16 + slot), &row_);
        w().vitality = w().vital_new = 160;
        piyori_type[0].recover = 1000;
    }
    // `frames` frames of the handler.
    static void run(Handler h, int frames) {
        for (int i = 0; i < frames; ++i) h(&w());
    }
    static PLW& me() { return plw[0]; }

    PLW_ATTACK_SELECT row_{};
};
