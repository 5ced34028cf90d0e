#pragma once
// Two fighters on a built set with the neutral animations, table 1's
// ground reactions (0-95) and table 6's airborne ones (0-35) with a
// landing part, and one knock-back block: side 0 strikes, side 1 takes
// the damage.
#include <cstring>
#include <string>

#include "Source/Game/anim/charset.h"
#include "Source/Game/fighters/dm_motion.h"
#include "Source/Game/fighters/dm_tables.h"
#include "Source/Game/fighters/pl_damage.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "neutral_fixture.h"

namespace damage_fixture {

// Step 1 marks step 2; 0x40 then 255.
inline const char* const kRecoil =
    "2 entries=%\nframe ctr=1 cg=1 type=0x82\nframe ctr=3 cg=2\nframe ctr=3 cg=3 type=0x40\nlabel end\n"
    "frame ctr=255 cg=4 type=255\ncmd comm_end 0 0 end\n";

inline std::string reactionTables() {
    auto recoil = [](const std::string& name, const std::string& entries) {
        std::string body = kRecoil;
        body.replace(body.find('%'), 1, entries);
        return "anim " + name + " " + body;
    };
    // The guards hold their recoil long enough for any pause.
    std::string t = "table 1\nanim guard 2 entries=0-3\nframe ctr=1 cg=1 type=0x82\nframe ctr=40 cg=2\n"
                    "frame ctr=3 cg=3 type=0x40\nlabel end\nframe ctr=255 cg=4 type=255\ncmd comm_end 0 0 end\n";
    t += recoil("r0", "4-69");
    // The stun: twelve one-frame steps, a sound on the first, looping.
    t += "anim stun 2 entries=70\nframe ctr=1 cg=1 se=1\n";
    for (int i = 2; i <= 12; ++i) t += "frame ctr=1 cg=" + std::to_string(i) + "\n";
    t += "cmd comm_end 0 0 1\n";
    t += recoil("r1", "71-95");
    // Airborne: in the air until the landing register's part, which bounces
    // (type 2), may stand up (type 5) and ends.
    t += "table 6\nanim air 2 status=20 entries=0-35\ncmd comm_rja 6 air land\nframe ctr=255 cg=1 type=0x82\n"
         "cmd comm_end 0 0 2\nlabel land\nframe ctr=2 cg=2 type=2\nframe ctr=2 cg=3 type=5\nlabel end\n"
         "frame ctr=255 cg=4 type=255\ncmd comm_end 0 0 end\n";
    return t;
}

// One knock-back block, every weight: 2 pixels a frame away, 4 up, half a
// pixel down each frame.
inline const char* const kProt = "table prot\nrow 0 512 0 0 1024 -128 0 512 0 0 1024 -128 0 "
                                 "512 0 0 1024 -128 0 512 0 0 1024 -128 0\n";

inline std::string damageSet() {
    std::string t = neutral_fixture::neutralSet();
    t.replace(t.find("table prot\nrow 0\n"), std::string("table prot\nrow 0\n").size(), kProt);
    t.insert(t.find("table stxy"), reactionTables());
    return t;
}

}  // namespace damage_fixture

class DamageStates : public NeutralTest {
protected:
    // The attacker's character: set slot 1 is character 3's.
    static constexpr s16 kAttacker = 3;
    static constexpr s32 kPx = 65536;

    void SetUp() override {
        NeutralTest::SetUp();
        clear();
        fight(damage_fixture::damageSet(), 1, 150, 200);
        parabora_own_table[kAttacker] = char_init_data[1].prot;
        WORK& d = w(1);
        d.dmg_adrs = &w(0);
        d.dm_plnum = kAttacker;
        d.dm_work_id = 1;
        d.dm_rl = 1;  // pushed towards +x, away from side 0
        d.vital_new = d.vital_old = 160;
        plw[1].spmv_ng_flag = 0x01000000;  // guards stay guards
        wcp[1].lgp = 0;
        piyori_type[1].genkai = 100;  // no stun from the hits themselves
    }
    void TearDown() override {
        clear();
        NeutralTest::TearDown();
    }
    static void clear() {
        std::memset(parabora_own_table, 0, sizeof parabora_own_table);
        omop_otedama_ix[0] = omop_otedama_ix[1] = 0;
        Conclusion_Type = 0;
        Winner_id = 0;
        pcon_dp_flag = 0;
        bg_w.quake_x_index = 0;
    }
    // Side 1 struck with reaction `code` at attack level `lv`.
    static void struck(s16 code, s16 lv = 0) {
        WORK& d = w(1);
        d.routine_no[1] = 1;
        d.routine_no[2] = code;
        d.routine_no[3] = 0;
        d.dm_attlv = lv;
    }
    static void height(s16 y, s32 vy = 0) {
        xy_set_pos(w(1).xyz[1], y);
        w(1).mvxy.a[1].sp = vy;
    }
    static s16 Y1() { return xy_pos(w(1).xyz[1]); }
    static s16 X1() { return xy_pos(w(1).xyz[0]); }
    // Effects `name` spawned (with argument `arg` unless it is -1).
    static u32 effects(const char* name, s16 arg = -1) {
        u32 n = 0;
        for (u32 i = 0; i < fighter_effect_calls.count && i < FighterEffectCalls::kLogged; ++i) {
            const FighterEffectCalls::Call& c = fighter_effect_calls.log[i];
            if (std::string(c.effect) == name && (arg == -1 || c.arg == arg)) ++n;
        }
        return n;
    }
};
