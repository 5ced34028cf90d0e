// The characters' own special moves and personal actions on the demo
// disc's sets: each run by its character's dispatcher frame by frame from
// step 0 reaches the steps its animation's signals lead to and ends; every
// set holds the fixed extras and the fallbacks, and the throws' catch rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Source/Game/debug/debug.h"
#include "Source/Game/fighters/attack_tables.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/pl_extra_attack.h"
#include "Source/Game/fighters/sp_motion.h"
#include "demo_fighter.h"
#include "tools/disc/fighter_moves.h"
#include "tools/disc/special_extras.h"
#include "tools/disc/special_moves.h"

namespace {

constexpr s16 kPersonal = -1;  // the taunt row: the personal action

// How the run is set up beyond both fighters standing: the
// transformation controller taken; pressed against the right field edge
// with the lever forward; character 18's own look; a resurrection
// reserved; the controller refused (the debug test mode).
enum Setup : u8 { kNoSetup, kCopied, kAgainstWall, kOwnLook, kReserved, kRefused };

struct OwnMoveCase {
    const char* name;
    s16 character, slot, strength;  // slot kPersonal: the taunt row
    const char* steps;              // the steps seen, in order (state) when it changed
    const char* played = "";        // an animation (table.entry) or catch row ("catch R") shown on the way
    const char* gains = "";         // tk_dageki, tk_nage, tk_kizetsu, tk_konjyou, tk_success; grading calls
    s16 state = 0;                  // a state to run on the slot's row instead
    Setup setup = kNoSetup;
};

const OwnMoveCase kOwnMoveCases[] = {
    {"ULVERANK", 0, 29, 0, "1 2 3"},
    {"RESURRECTION", 0, 20, 0, "1 2 3"},
    {"SELVIR", 0, 25, 0, "1 2 3 4 5"},
    {"SELVIR resurrected", 0, 25, 0, "1 2 3 4 5", "5.60", "", 0, kReserved},  // from its 8th record
    {"PL01_DDT", 1, 33, 0, "1 2 3", "catch 13"},  // the row for character 11
    {"TALVORZEMPAGAN", 2, 21, 0, "1", "8.13"},
    {"PL06_HASHIRI_NAGE", 6, 29, 0, "1 4 1 2 3"},
    {"PL07_AT1", 7, 33, 0, "1 2 3 4"},
    {"PL07_AT2", 7, 30, 0, "1 2 3"},
    {"PL07_AT3", 7, 46, 0, "1 2 3"},
    {"PL07_SA2", 7, 21, 0, "1"},
    {"PL07_SA3", 7, 38, 0, "1 2"},
    {"PL08_HEALING", 8, 22, 0, "1"},
    {"PL09_EX_KOLMERAST", 9, 20, 3, "1"},
    {"PL09_EX_BRANTOVEL", 9, 22, 3, "1 2 3"},
    {"PALTEMIRO_EX", 9, 31, 3, "1 2 3 4"},
    {"SP_MORTEKDAMA", 9, 24, 0, "1 2 3 2 3"},
    {"PL10_KESTRIM2", 10, 29, 0, "1 3 1"},
    {"ULVERANK2", 13, 29, 3, "1 2 3"},
    {"PL14_AT1", 14, 28, 0, "1 2"},
    {"PL14_AT2", 14, 46, 0, "1 2 1 2 3"},
    {"PL14_AT3", 14, 35, 0, "1 3 2 4 2 1", "catch 6"},
    {"PL17_AT1", 16, 20, 0, "1 3 5 2 3 2"},  // clings to the wall, hops off it
    {"PL17_AT2", 16, 21, 0, "1"},
    {"PL18_TOSKAMER", 17, 32, 0, "1 0(91)"},  // hit by itself
    {"AIRDASH", 18, 46, 0, "1 3 4"},
    {"AIRDASH bounce", 18, 46, 0, "1 5 6 1 3 4", "5.65", "", 0, kAgainstWall},
    {"KUUCHUUHISSATU", 18, 47, 0, "1 2 3"},
    {"AIR_P_U_N", 18, 48, 0, "1 2 3"},
    {"SA__K_L_M", 18, 38, 0, "1 2 3 4 5"},
    {"METAMORPHOSE refused", 18, 21, 0, "9", "", "", 0, kRefused},
    {"METAMORPHOSE", 18, 21, 0, "1 2(32) 3(32) 4(32)", "", "", 0, kCopied},
    {"PL20_AT1", 19, 22, 0, "1 2 3 1"},
    {"PL20_AT2", 19, 31, 0, "1 2 3 4 5 6"},
    {"PL20_AT3", 19, 22, 0, "1 2 3 1", "5.55", "", 21},
    {"METAMOR_REBIRTH", 5, 28, 0, "1 2 3", "5.1", "", 33},
    // The personal actions by kind.
    {"gains on 0x40", 0, kPersonal, 0, "1 2", "", "16 8 2 0 0; 1"},
    {"gains on 0x40, type cleared", 14, kPersonal, 0, "1", "", "14 0 9 0 0; 1"},
    {"gains on 40 and 0x40", 17, kPersonal, 0, "1 2", "", "0 0 0 4 1; 1"},
    {"two gains", 1, kPersonal, 0, "1", "", "5 4 0 0 0; 4"},
    {"blows", 11, kPersonal, 0, "1", "", "10 0 0 0 0; 4"},
    {"jumping taunt", 7, kPersonal, 0, "1 2 4 3", "", "14 14 0 0 0; 2"},
    {"stun drain", 9, kPersonal, 0, "1 2", "", "0 0 0 0 3; 4"},
    {"ball throw", 12, kPersonal, 0, "1 2 3", "", "0 0 4 0 1; 4"},
    {"ball game", 12, kPersonal, 0, "1 2 3", "", "0 0 0 0 0; 0", 31},
    {"character 15", 15, kPersonal, 0, "1 2", "", "10 0 0 6 1; 1"},
    {"character 16", 16, kPersonal, 0, "1 2", "", "10 0 0 0 1; 1"},
    {"character 18", 18, kPersonal, 0, "2", "5.64", "0 0 0 0 0; 0"},
    {"character 18 in its look", 18, kPersonal, 0, "1", "5.63", "0 0 0 0 0; 1", 0, kOwnLook},
};

class DemoOwnMoves : public DemoFighterTest {
protected:
    void TearDown() override {
        test_flag = 0;
        DemoFighterTest::TearDown();
    }
    // Character c on side 0 at 150 facing +x, character 11 (2 for 11)
    // facing it at 234; both standing with 100 of 160 vitality.
    WORK* ready(s16 c) {
        reset();
        grade_add_personal_action_calls = {};
        const s16 opp = c == 11 ? 2 : 11;
        PLW* o = onDisc(opp, 1);
        PLW* p = onDisc(c, 0);
        for (PLW* f : {p, o}) {
            const bool me = f == p;
            f->player_number = me ? c : opp;
            f->wu.operator_ = 1;
            f->wu.rl_flag = f->wu.rl_waza = me ? 1 : 0;
            f->wu.routine_no[0] = 4;
            f->wu.routine_no[2] = 1;
            xy_set_pos(f->wu.xyz[0], me ? 150 : 234);
            f->wu.old_pos[0] = me ? 150 : 234;
            f->wu.vitality = 160;
            f->wu.vital_new = f->wu.vital_old = 100;
        }
        return &p->wu;
    }
    static PLW_ATTACK_SELECT rowOf(const OwnMoveCase& k) {
        if (k.slot == kPersonal) {
            const disc::MoveRow& t = disc::fighterMoves(k.character).taunt;
            return {t.r_no, t.char_ix, t.data_ix};
        }
        int g = 0;
        while (k.slot >= disc::kGroupEnd[g]) ++g;
        return _assadr_lv_9900[k.character][g][4 * (k.slot - disc::kGroupBase[g]) + k.strength];
    }
};

TEST_F(DemoOwnMoves, RunFromStepZeroThroughTheirSignalsToTheEnd) {
    for (const OwnMoveCase& k : kOwnMoveCases) {
        SCOPED_TRACE(k.name);
        const bool failed = HasFailure();
        WORK* wk = ready(k.character);
        ASSERT_EQ(HasFailure(), failed);
        PLW& p = plw[0];
        // The debug test mode refuses the transformation controller.
        test_flag = k.setup == kRefused;
        if (k.setup == kAgainstWall) {
            wcp[0].lever_dir = 1;
            p.micchaku_flag = 1;
        }
        p.resurrection_resv = k.setup == kReserved;
        if (k.setup == kOwnLook) {
            wk->disp_flag = 1;
            wk->my_col_mode = 0x4200;
        }
        const PLW_ATTACK_SELECT row = rowOf(k);
        const s16 state = k.state ? k.state
                          : k.slot == kPersonal ? row.r_no
                                                : static_cast<s16>(disc::commandState(k.character, k.slot, k.strength));
        p.as = &row;
        // The ball game's move goes on with the animation playing: the
        // throw's after a refused ball.
        if (k.state == 31) set_char_move_init(wk, 5, static_cast<s16>(row.char_ix + 1));
        // Air moves start falling from 60 high.
        int g = 0;
        while (k.slot != kPersonal && k.slot >= disc::kGroupEnd[g]) ++g;
        if (k.slot != kPersonal && g >= 2) {
            xy_set_pos(wk->xyz[1], 60);
            setup_mvxy_data(wk, 7);
        }
        wk->routine_no[1] = 4;
        wk->routine_no[2] = state;
        wk->routine_no[3] = 0;
        std::string steps, played;
        s16 last = -1;
        bool ended = false;
        for (int n = 0; n < 600 && !ended; ++n) {
            plxx_extra_attack_table[k.character](wk);
            if (wk->routine_no[3] != last) {
                last = wk->routine_no[3];
                steps += (steps.empty() ? "" : " ") + std::to_string(last);
                if (wk->routine_no[2] != state) steps += "(" + std::to_string(wk->routine_no[2]) + ")";
            }
            const std::string shown = std::to_string(wk->now_koc) + "." + std::to_string(wk->char_index);
            const std::string caught = "catch " + std::to_string(wk->cg_ja.caix);
            if (shown == k.played || caught == k.played) played = k.played;
            ended = wk->cg_type == 0xFF || wk->routine_no[1] != 4;
        }
        EXPECT_EQ(steps, k.steps);
        EXPECT_TRUE(ended) << "animation " << wk->now_koc << "." << wk->char_index << " frame " << wk->cg_ix;
        EXPECT_EQ(played, k.played);
        if (*k.gains) {
            const std::string gains = std::to_string(p.tk_dageki) + " " + std::to_string(p.tk_nage) + " " +
                                      std::to_string(p.tk_kizetsu) + " " + std::to_string(p.tk_konjyou) + " " +
                                      std::to_string(p.tk_success) + "; " +
                                      std::to_string(grade_add_personal_action_calls.count);
            EXPECT_EQ(gains, k.gains);
        }
    }
    EXPECT_EQ(log().find("data error"), std::string::npos) << log();
}

// The vitality moves: the resurrection fills the bar and stops at it, the
// healing adds its types' amounts unless two punches stop it at once.
TEST_F(DemoOwnMoves, GaugeMovesChangeWhatTheirTypesSay) {
    const struct {
        s16 character, slot;
        u16 held;   // the button word held
        s16 vital;  // after the run
    } kVital[] = {{0, 20, 0, 160}, {8, 22, 0, 100 + 8 * 1 + 8 * 2 + 8 * 3}, {8, 22, 0x30, 100}};  // two punches stop it
    for (const auto& v : kVital) {
        WORK* wk = ready(v.character);
        wcp[0].sw_now = v.held;
        const PLW_ATTACK_SELECT row = rowOf({"", v.character, v.slot, 0, ""});
        plw[0].as = &row;
        wk->routine_no[1] = 4;
        wk->routine_no[2] = static_cast<s16>(disc::commandState(v.character, v.slot, 0));
        wk->routine_no[3] = 0;
        for (int n = 0; n < 600 && wk->cg_type != 0xFF; ++n) plxx_extra_attack_table[v.character](wk);
        EXPECT_EQ(wk->vital_new, v.vital) << "character " << v.character;
    }
}

// Character 2's mash on table 8 runs extra frames by the command work's
// lgp: through to its end sooner the higher it is.
TEST_F(DemoOwnMoves, TheMashRunsFasterWithTheCommandWorksCount) {
    int frames[2] = {};
    for (int i = 0; i < 2; ++i) {
        WORK* wk = ready(2);
        wcp[0].lgp = i ? 12 : 0;
        const PLW_ATTACK_SELECT row = rowOf({"", 2, 21, 0, ""});
        plw[0].as = &row;
        wk->routine_no[1] = 4;
        wk->routine_no[2] = static_cast<s16>(disc::commandState(2, 21, 0));
        wk->routine_no[3] = 0;
        while (frames[i] < 600 && wk->cg_type != 0xFF) {
            plxx_extra_attack_table[2](wk);
            ++frames[i];
        }
        EXPECT_EQ(wk->now_koc, 8);
        EXPECT_EQ(wk->char_index, 13);
    }
    EXPECT_LT(frames[0], 600);
    EXPECT_LT(frames[1], frames[0] / 2);  // four extra frames a frame (lgp 12)
}

// Every set holds the entries the handlers play by number and the
// fallbacks, each an animation that ends; the rebirth turns a transformed
// fighter back (30) and reloads its boxes (31) before it falls (40).
TEST_F(DemoOwnMoves, EverySetHoldsTheFixedExtrasAndFallbacks) {
    for (s16 c = 0; c < 20; ++c) {
        SCOPED_TRACE(testing::Message() << "character " << c);
        WORK* wk = ready(c);
        const disc::FighterMoves& m = disc::fighterMoves(c);
        std::vector<int> entries = {1, 55, 59, 60, 62, 63, 64, 65};
        if (c == 12) entries.push_back(m.taunt.char_ix + 1);
        if (c == 18)
            for (const PLW_ATTACK_SELECT& r : {rowOf({"", 18, 21, 0, ""}), rowOf({"", 18, 21, 2, ""})})
                entries.push_back(r.char_ix + 2);
        for (int e : entries) {
            set_char_move_init(wk, 5, static_cast<s16>(e));
            ASSERT_EQ(wk->char_index, e);
            // A frame held for a second is a flight: it lands.
            std::string types;
            for (int n = 0, held = 0; n < 400 && wk->cg_type != 0xFF; ++n) {
                const s16 ix = wk->cg_ix;
                char_move(wk);
                held = wk->cg_ix == ix ? held + 1 : 0;
                if (held == 60) char_move_cmja(wk);
                if (wk->cg_ix != ix && wk->cg_type) types += " " + std::to_string(wk->cg_type);
            }
            EXPECT_EQ(wk->cg_type, 0xFF) << "entry " << e;
            if (e == 1) {
                EXPECT_EQ(types, " 30 31 40 64 255");
            }
        }
    }
}

// The throws that take their catch row by the opponent find every row
// they name in their set's catch table.
TEST(DemoOwnCatchRows, AreInTheThrowersCatchTables) {
    for (s16 c : {1, 14}) {
        const std::vector<u8> set = setOnDisc(c);
        const CharsetCheck chk = charset_check(set.data(), static_cast<u32>(set.size()), static_cast<u32>(plid_data[c]));
        ASSERT_EQ(chk.message, "");
        for (s16 opp = 0; opp < 20; ++opp) {
            const s16 r = c == 1 ? pl01_ddt_dat[opp][1] : pl14_TRELMOK_dat[opp];
            EXPECT_LT(static_cast<u32>(r), chk.summary.rows[19]) << "character " << c << " against " << opp;
        }
    }
}

}  // namespace
