#pragma once
// The neutral fighters with attack animations of tables 4 and 5 and the
// command slots, gauge records and rows of their moves set by hand.
#include <string>

#include "Source/Game/fighters/attack_tables.h"
#include "Source/Game/fighters/body_range.h"
#include "Source/Game/fighters/plattack.h"
#include "Source/Game/fighters/vital_records.h"
#include "Source/Game/rules/plw_combo.h"
#include "Source/Game/flow/settings.h"
#include "neutral_fixture.h"

namespace attack_fixture {

// Table 4: 0 a ground attack: a start-up frame, a new attack with boxes,
// a type-20 frame, a recovery of type 0x40, then 255 held; 1 a type-1
// take-off into a long airborne frame; 2 a jump attack of posture 22 with
// a frame with boxes, then none; 3 a throw attempt.
// Table 5: 0 a type-20 frame into a long one (the leap); 1 a type-1 frame.
inline std::string attackSet() {
    return neutral_fixture::neutralSet() + R"(table 4
anim n0 4
frame ctr=2 cg=1
frame ctr=2 cg=2 hit=1 att=-1
frame ctr=2 cg=3 type=20
frame ctr=2 cg=3 type=20
frame ctr=2 cg=4 type=0x40
label end
frame ctr=255 cg=5 type=255
cmd comm_end 0 0 end
anim n1 4
frame ctr=2 cg=1 type=1
frame ctr=255 cg=2
cmd comm_end 0 0 2
anim n2 4 status=22
frame ctr=2 cg=1 hit=1 att=-1
label off
frame ctr=255 cg=2 hit=2
cmd comm_end 0 0 off
anim n3 4
frame ctr=255 cg=1
cmd comm_end 0 0 1
table 5
anim s0 4
frame ctr=1 cg=1
frame ctr=255 cg=2 type=20
cmd comm_end 0 0 2
anim s1 4
frame ctr=2 cg=1 type=1
frame ctr=255 cg=2
cmd comm_end 0 0 2
)";
}

}  // namespace attack_fixture

class AttackTest : public NeutralTest {
protected:
    void SetUp() override {
        NeutralTest::SetUp();
        saved_ = save_w[Present_Mode];
        // A match of more than one round: gains without the one-round bonus.
        save_w[Present_Mode].Battle_Number[0] = save_w[Present_Mode].Battle_Number[1] = 1;
        save_w[Present_Mode].Difficulty = 0;
    }
    // Both fighters standing on the attack set, side 0 character ch0 at 150,
    // side 1 character ch1 at x1, every record as the boot left it.
    void again(s16 ch0 = 11, s16 x1 = 234, s16 ch1 = 0) {
        reset();
        clearRules();
        My_char[0] = My_char[1] = 0;
        fight(attack_fixture::attackSet(), 1, 150, x1, ch0, ch1);
    }
    void TearDown() override {
        save_w[Present_Mode] = saved_;
        My_char[0] = My_char[1] = 0;
        NeutralTest::TearDown();
    }
    // Command slot `slot` of side 0 recognised for `frames`, tested on word
    // `word` with conditions `e`, starting attack state `state`.
    static void slotReady(s16 slot, u16 btix = 3, std::array<u16, 4> e = {0, 1, 2, 19}, u8 state = 16,
                          s16 frames = 5) {
        CMD_WORK& c = wcp[0];
        c.waza_flag[slot] = frames;
        c.btix[slot] = btix;
        for (int s = 0; s < 4; ++s) {
            c.exdt[slot][s] = e[s];
            c.waza_r[slot][s] = state;
        }
    }
    // Side 0's gauge: stocks, units, the upkeep's flags.
    static PLW_SUPER_ARTS& sa() { return super_arts[0]; }
    // Side 0 in attack state `state` on row `row`, at sub-step 0.
    static void attack(s16 state, const PLW_ATTACK_SELECT* row) {
        plw[0].as = row;
        w().routine_no[1] = 4;
        w().routine_no[2] = state;
        w().routine_no[3] = 0;
    }
    // How often the program's log holds `what`.
    size_t logged(const std::string& what) const {
        const std::string l = log();
        size_t n = 0;
        for (size_t at = l.find(what); at != std::string::npos; at = l.find(what, at + 1)) ++n;
        return n;
    }
    static s16 Y(s16 side = 0) { return xy_pos(plw[side].wu.xyz[1]); }
    static void lift(s16 y) { xy_set_pos(w().xyz[1], y); }
    // The animation step side 0 shows.
    static s32 frame() { return w().cg_ix / w().cgd_type + 1; }

    _SAVE_W saved_{};
};
