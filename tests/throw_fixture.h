#pragma once
// A throw between the two fighters of a built set: side 0 (character 3)
// holds side 1 (character 0). The set has the damage fixture's reactions,
// throw animations of table 2, the caught animation of table 3 and
// catch-position rows; the two family frames run thrower first, as the move
// order puts them, each test from the boot's state.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/fighters/pl_families.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/rules/damage.h"
#include "Source/Game/rules/plw_combo.h"
#include "Source/Game/stages/bg_work.h"
#include "damage_fixture.h"
#include "fight_log_on.h"

namespace throw_fixture {

// Catch-position rows {x, y, prio, flip, partner step}; a thrower frame's
// rival = 20 + row names one (the partner is character 0).
inline const char* const kRows = R"(table rict
row 0 40 0 0 0 3
row 1 36 10 2 0 3
row 2 30 24 1 1 4
row 3 -20 8 3 0 5
row 4 10 0 0 1 5
row 5 44 30 2 0 6
row 6 0 0 0 0 3
)";

// Motion rows of the moving throws (1/256 pixel).
inline const char* const kThrowMotion = "row 30 512 0 0 1024 -256 0\nrow 31 256 0 0 768 -256 0\n"
                                        "row 32 2048 0 0 0 0 0\nrow 33 0 0 0 512 -256 0\n";

// Every throw starts with an escape window of 6, a recovery window of 4,
// the partner's animation 0 and the thrower's own next state, normal 1.
inline const char* const kStart = "cmd comm_ydat 0x0604 0 0\ncmd comm_mdat 0 1 0\n";

// Table 2: 0 the plain throw (steps 3-11): connects (2), holds, damages
// (3, then 5), turns (6), lets the partner reach its release, counts (9),
// takes its next state (7). 1 a jump; 2 hops; 3 a run; 4 into an attack;
// 5 hands the partner a state (8); 6-9 one throw for each weight; 10 a long
// escape window.
inline std::string throwTables() {
    std::string t = "table 2\nanim plain 6\n" + std::string(kStart) +
                    "frame ctr=2 cg=1 rival=20 type=2\nframe ctr=1 cg=2 rival=21\n"
                    "frame ctr=1 cg=3 rival=22 type=3\nframe ctr=1 cg=4 rival=23 type=5 prio=1\n"
                    "frame ctr=1 cg=5 rival=24 type=6\nframe ctr=1 cg=6 rival=25\nframe ctr=1 cg=7 type=9\n"
                    "frame ctr=1 cg=8 type=7\nlabel end\nframe ctr=255 cg=9 type=255\ncmd comm_end 0 0 end\n";
    t += "anim jump 6\n" + std::string(kStart) +
         "cmd comm_rja 2 jump land\nframe ctr=2 cg=1 rival=26 type=2\nframe ctr=1 cg=2 rival=26 type=20\n"
         "frame ctr=1 cg=3 rival=26\nframe ctr=255 cg=4 rival=26 type=30\nlabel land\n"
         "frame ctr=255 cg=5 rival=26\ncmd comm_end 0 0 land\n";
    t += "anim hops 6\n" + std::string(kStart) +
         "cmd comm_rja 2 hops land\nframe ctr=2 cg=1 rival=26\nframe ctr=1 cg=2 rival=26 type=22\n"
         "frame ctr=1 cg=3 rival=26 type=20\nframe ctr=255 cg=4 rival=26 type=1\nlabel land\n"
         "frame ctr=255 cg=5 rival=26\ncmd comm_end 0 0 land\n";
    t += "anim run 6\n" + std::string(kStart) +
         "cmd comm_rja 2 run land\nframe ctr=2 cg=1 rival=26 type=30\nframe ctr=255 cg=2 rival=26\n"
         "label land\nframe ctr=255 cg=3 rival=26\ncmd comm_end 0 0 land\n";
    t += "anim attack 6\n" + std::string(kStart) +
         "frame ctr=2 cg=1 rival=26\nframe ctr=1 cg=2 rival=26 type=50\nlabel end\n"
         "frame ctr=255 cg=3 type=255\ncmd comm_end 0 0 end\n";
    t += "anim handoff 6\n" + std::string(kStart) +
         "frame ctr=2 cg=1 rival=26\ncmd comm_ydat 1 16 1\nframe ctr=1 cg=2 rival=26 type=8\nlabel end\n"
         "frame ctr=255 cg=3 type=255\ncmd comm_end 0 0 end\n";
    for (int w = 0; w < 4; ++w)
        t += "anim w" + std::to_string(w) + " 6\n" + kStart + "frame ctr=255 cg=" +
             std::to_string(20 + w) + " rival=26\ncmd comm_end 0 0 3\n";
    // 10: a window longer than the timer holds.
    t += "anim long 6\ncmd comm_ydat 0xC803 0 0\nframe ctr=255 cg=1 rival=26\ncmd comm_end 0 0 2\n";
    // Table 3: the partner's frames 3-6 (6 releases it), then 7; a knocked-out
    // partner goes to `down` (step 8) instead. Entry 60 forces its release.
    t += "table 3\nanim held 2 entries=0-60\ncmd comm_mdat 1 14 1\ncmd comm_rmja 3 held down\n"
         "frame ctr=255 cg=1\nframe ctr=255 cg=2 type=2\nframe ctr=255 cg=3 type=3\nframe ctr=255 cg=4 type=9\n"
         "frame ctr=255 cg=5\nlabel down\nframe ctr=255 cg=6\ncmd comm_end 0 0 down\n";
    return t;
}

inline std::string throwSet() {
    std::string t = damage_fixture::damageSet();
    const std::string rict = "table rict\nrow 0-3 1 2 0 0\n";
    t.replace(t.find(rict), rict.size(), kRows);
    const std::string last = "row 15-29 512 0 0 1024 -128 0\n";
    t.insert(t.find(last) + last.size(), kThrowMotion);
    t.insert(t.find("table stxy"), throwTables());
    return t;
}

}  // namespace throw_fixture

class ThrowTest : public NeutralTest {
protected:
    static constexpr s16 kThrower = 3;

    void SetUp() override {
        NeutralTest::SetUp();
        again();
    }
    // Both fighters standing on the throw set, as the boot left the rest.
    void again() {
        reset();
        clearRules();
        clear();
        fight(throw_fixture::throwSet(), 1, 150, 200, kThrower, 0);
        parabora_own_table[kThrower] = char_init_data[1].prot;
        for (s16 s = 0; s < 2; ++s) {
            plw[s].cb = &combo_type[s];
            plw[s].rp = &remake_power[s];
            piyori_type[s].genkai = 100;
            wcp[s].lgp = 0;
        }
        w(0).my_priority = 20;
        w(1).my_priority = 24;
        log_.reset();
        log_.emplace();
    }
    void TearDown() override {
        log_.reset();
        clear();
        NeutralTest::TearDown();
    }
    static void clear() {
        std::memset(parabora_own_table, 0, sizeof parabora_own_table);
        std::memset(static_cast<void*>(combo_type), 0, sizeof combo_type);
        std::memset(static_cast<void*>(remake_power), 0, sizeof remake_power);
        omop_vital_ix[0] = omop_vital_ix[1] = 0;
        round_slow_flag = 0;
        SLOW_timer = 0;
        Training_ID = 0;
        for (TRAINING_DATA& d : tr_data) d = TRAINING_DATA{};
        for (auto& s : Score) for (u32& v : s) v = 0;
        bg_w.bgw[1].l_limit2 = 128;
        bg_w.bgw[1].r_limit2 = 256;
        pcon_dp_flag = 0;
        grade_add_nml_nage_calls = {};
    }

    // The throw as the hit resolution leaves it: side 0 in catching state
    // `state` with animation `anim`, side 1 in caught state `caught`.
    static void grab(s16 state, s16 anim = 0, s16 caught = 1) {
        WORK& t = w(0);
        WORK& v = w(1);
        t.hit_adrs = &v;
        v.dmg_adrs = &t;
        t.hit_work_id = 1;
        v.dmg_work_id = 1;
        t.routine_no[1] = 2;
        t.routine_no[2] = state;
        t.routine_no[3] = 0;
        t.char_index = anim;
        plw[0].tsukami_num = plw[1].player_number;
        plw[0].tsukami_f = plw[1].tsukamare_f = 1;
        v.routine_no[1] = 3;
        v.routine_no[2] = caught;
        v.routine_no[3] = 0;
    }
    // One logic frame of both fighters, thrower first.
    static void frame() {
        step(0);
        step(1);
    }
    static s16 X(s16 side) { return xy_pos(w(side).xyz[0]); }
    static s16 Y(s16 side) { return height_of(&w(side)); }
    static s32 at(s16 side) { return w(side).cg_ix / w(side).cgd_type + 1; }
    static std::vector<std::string> logged() { return hostTakeTestOutput(); }
    static bool has(const std::vector<std::string>& lines, const std::string& what) {
        for (const std::string& l : lines)
            if (l.find(what) != std::string::npos) return true;
        return false;
    }
    std::optional<FightLogOn> log_;
};
