#pragma once
// Works that play a character set built from a text description: an object
// work (an EFF_WORK) and the two fighters, each fixture from the boot's
// empty state, with the engine's entry points' calls recorded.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Host/kernel/ee_memory.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/effinit.h"
#include "Source/Game/effects/pending_effects.h"
#include "Source/Game/effects/shell_hit_stop.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/attack_check.h"
#include "Source/Game/fighters/attack_select.h"
#include "Source/Game/fighters/lever_check.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/fighters/sa_gauge.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/fight_state.h"
#include "Source/Game/rules/grade_counters.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/sound/se_request.h"
#include "UlmSDK/ps2/flps2file.h"
#include "console_fixture.h"
#include "tools/disc/charset_builder.h"

// A work's whole x position.
inline s16 X(const WORK& w) { return xy_pos(w.xyz[0]); }
inline s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }

class AnimTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        reset();
    }
    void TearDown() override {
        reset();
        for (void* p : blocks_) eeFree(p);
        ConsoleTest::TearDown();
    }
    // What the program logged so far.

    static void reset() {
        for (u32 s = 0; s < kCharsetSlots; ++s) {
            charset_summary[s] = CharsetSummary{};
            charset_refused[s] = false;
        }
        std::memset(char_init_data, 0, sizeof char_init_data);
        std::memset(static_cast<void*>(plw), 0, sizeof plw);
        clearCommandInput();
        std::memset(static_cast<void*>(super_arts), 0, sizeof super_arts);
        std::memset(static_cast<void*>(piyori_type), 0, sizeof piyori_type);
        att_req = 0;
        Clear_Pcon();  // a fight before may have left its round decided
        pcon_dp_flag = 0;
        clear_hit_queue();
        ca_check_flag = aiuchi_flag = 0;
        init_slow_flag();
        Random_ix16 = Random_ix32 = 0;
        not_built_calls = {};
        effect_work_init();
        effect_bad_log_clear();
        sound_request_calls = {};
        setup_shell_hit_stop_calls = {};
        grade_add_onaji_waza_calls = {};
        grade_add_att_renew_calls = {};
        grade_add_command_waza_calls = {};
        grade_add_target_combo_calls = {};
        grade_add_leap_attack_calls = {};
        std::memset(chainex_check, 0, sizeof chainex_check);
        std::memset(sa_gauge_flash, 0, sizeof sa_gauge_flash);
        std::memset(sag_inc_timer, 0, sizeof sag_inc_timer);
        std::memset(Super_Arts, 0, sizeof Super_Arts);
        std::memset(cmd_sel, 0, sizeof cmd_sel);
        std::memset(omop_sa_gauge_ix, 0, sizeof omop_sa_gauge_ix);
        std::memset(omop_use_ex_gauge_ix, 0, sizeof omop_use_ex_gauge_ix);
        std::memset(Suicide, 0, sizeof Suicide);
        Break_Into_CPU = 0;
        Timer_Freeze = 0;
        next_be_free_calls = {};
        clear_bad_state_log();
        Game_pause = 0;  // a paused game holds the fighters' controllers
    }

    // Builds `text` and installs it into `slot`; false (with the message
    // in the failure) when it is refused.
    void install(const std::string& text, u32 slot) {
        disc::CharsetBuild b;
        std::string error;
        ASSERT_TRUE(disc::buildCharset(text, 0, &b, &error)) << error;
        u8* p = static_cast<u8*>(eeMalloc(b.bytes.size()));
        std::memcpy(p, b.bytes.data(), b.bytes.size());
        blocks_.push_back(p);
        ASSERT_TRUE(charset_install(p, static_cast<u32>(b.bytes.size()), slot)) << text;
    }

    // An object work on `slot`, facing right at the origin.
    WORK* object(u32 slot = 11) {
        std::memset(static_cast<void*>(&obj_), 0, sizeof obj_);
        obj_.wu.work_id = 16;
        obj_.wu.rl_flag = 1;
        obj_.wu.charset_id = static_cast<u8>(slot);
        set_char_base_data(&obj_.wu);
        return &obj_.wu;
    }

    // Fighter `side` on `slot` (1 is a fighter slot), facing right, its
    // opponent as target.
    PLW* fighter(s16 side = 0, u32 slot = 1) {
        PLW& p = plw[side];
        p.wu.work_id = 1;
        p.wu.id = side;
        p.wu.rl_flag = 1;
        p.wu.charset_id = static_cast<u8>(slot);
        p.wu.target_adrs = &plw[side ^ 1].wu;
        p.py = &piyori_type[side];
        p.sa = &super_arts[side];
        p.cp = &wcp[side];
        set_char_base_data(&p.wu);
        return &p;
    }

    // The step the work shows (records counted from 1).
    static s32 step(const WORK* wk) { return wk->cg_ix / wk->cgd_type + 1; }

    EFF_WORK obj_{};
    std::vector<void*> blocks_;
};

// Every table a fighter's set must hold, row 0 each, for fixtures that only
// need a few animations.
inline const char* kFighterTables = R"(table stxy
row 0 0 0 8 -4
table mvxy
row 0-2
table sernd
row 0 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20
table ovct
row 0
table ovix
row 0-3 0 0 0 0
table rict
row 0-3 1 2 0 0
table hiit
row 0
row 1 1 0 0 0 0 0 1 1
row 2 1 0 0 0 0 0 0 1
table boda
row 0-1 -16 32 0 80
table hana
row 0
table cata
row 0
table caua
row 0-1 -16 32 0 80
table atta
row 0-1 -8 40 40 16
table hosa
row 0-1 -12 24 0 70
table atit
row 0
row 1 1 0x93 2 0 4 0x85 0x27 0 10 11 0x25 0x37 2 3 4 5
row 5 1 0 0 0 0 0 0 0 1 1 0 0 0 0 0 0
table prot
row 0
)";
