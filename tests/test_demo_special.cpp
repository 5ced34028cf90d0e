// The shared special moves on the demo disc's sets: the disc tool's copy of
// the command states and slot tables is the game's, and each behaviour,
// played on a (character, slot) of the disc that uses it, runs from step 0
// through the steps its animation's signals lead to and hands the fighter
// back.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "Source/Game/effects/eff_list.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/fighters/attack_tables.h"
#include "Source/Game/fighters/lever_check.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/plattack.h"
#include "Source/Game/rules/cmd_tables.h"
#include "Source/Game/stages/bg_work.h"
#include "demo_fighter.h"
#include "special_handlers.h"
#include "tools/disc/fighter_moves.h"
#include "tools/disc/special_moves.h"

namespace {

TEST(DemoSpecialTables, AreTheGamesCommandStatesAndSlotHandlers) {
    for (int c = 0; c < 20; ++c) {
        SCOPED_TRACE(testing::Message() << "character " << c);
        for (int slot = 0; slot < kExattSlots; ++slot) {
            const char* name = disc::specialHandler(c, 16 + slot);
            ASSERT_NE(name, nullptr) << slot;
            const auto it = special_handlers::kHandlers.find(std::string("Att_") + name);
            ASSERT_NE(it, special_handlers::kHandlers.end()) << name;
            EXPECT_EQ(special_handlers::kTables[c][slot], it->second) << "slot " << slot << ": " << name;
        }
        EXPECT_EQ(disc::specialHandler(c, 15), nullptr);
        EXPECT_EQ(disc::specialHandler(c, 34), nullptr);
        // The states of the command slots, descriptor words 3-6.
        for (int slot = 20; slot < 56; ++slot)
            for (int k = 0; k < 4; ++k) {
                const s16* d = pl_cmd[c][slot];
                const int state = d == dm_cmd_xx ? 0 : d[3 + k];
                EXPECT_EQ(disc::commandState(c, slot, k), state) << "slot " << slot << " strength " << k;
            }
    }
}

// A behaviour on a slot of the disc: the steps it goes through (each
// change of routine_no[3]), whether it leaves the floor, and which way it
// moves (1 forward, 0 in place).
struct SpecialMoveCase {
    const char* handler;
    s16 character, slot, strength;
    const char* steps;
    bool flies;
    int forward;
    bool pushed = false;  // held back by the field edge from its second frame
};

const SpecialMoveCase kSpecialMoveCases[] = {
    {"ZEMPAGAN", 2, 20, 0, "1", false, 0},
    {"ZEMPAGAN2", 1, 20, 0, "1", false, 0},
    {"VALDORENGAN", 11, 28, 0, "1 3 4", true, 1},
    {"VALDORENGAN", 2, 28, 3, "1 3 4", true, 1},  // the given rows
    {"MERISKAL", 4, 28, 1, "1 2 3", true, 1},
    {"MERISKAL2", 1, 22, 0, "1 2 3", true, 1},
    {"FELUDOSK", 12, 30, 2, "1 2 3 4", true, 1},
    // Lands between its two rises.
    {"VALDORENREPPA", 11, 20, 0, "1 2 1 2 3 4", true, 1},
    {"SHINVALDORENGAN", 2, 22, 0, "1 2 1 2 1", true, 1},
    {"KUUCHUUDOSVERA", 11, 46, 0, "1 2", true, 1},
    {"KUUCHUUPALTEMIRO", 16, 46, 0, "1 2 3", true, 1},
    {"ORVANDESK", 10, 31, 0, "1 4 2 3", true, 1},
    // Its pushed part: stops and recovers where it is.
    {"ORVANDESK", 10, 22, 0, "1 4", false, 0, true},
    {"GALVEROTH", 1, 30, 0, "1", false, 1},
    {"SLIDE_and_JUMP", 11, 22, 0, "1 3 2 1", true, 1},
    {"SLIDE_and_JUMP", 2, 31, 0, "1 3 1", false, 1},  // the given row: slides and stops
    // Held in the air between its two type-1 frames.
    {"PALTEMIRO", 9, 31, 0, "1 2 3 2 3", true, 1},
    {"HOMING_JUMP", 1, 31, 3, "1 2 3 2 1 2 1", true, 1},  // hops again from the floor
};

// The shared behaviours command rows reach.
const std::set<std::string> kShared = {"ZEMPAGAN", "ZEMPAGAN2", "VALDORENGAN", "MERISKAL", "MERISKAL2",
                                       "FELUDOSK", "VALDORENREPPA", "SHINVALDORENGAN", "KUUCHUUDOSVERA",
                                       "KUUCHUUPALTEMIRO", "ORVANDESK", "GALVEROTH", "SLIDE_and_JUMP",
                                       "PALTEMIRO", "HOMING_JUMP"};

class DemoSpecialMoves : public DemoFighterTest {
protected:
    // Character c on side 0 at 150 facing +x, character 13 at 300 facing
    // it, both standing in the fight.
    WORK* ready(s16 c) {
        reset();
        // The sets of the run before go: hundreds of runs would fill the heap.
        for (void* b : blocks_) eeFree(b);
        blocks_.clear();
        for (s16 side : {1, 0}) {
            PLW* p = onDisc(side ? 13 : c, side);
            p->player_number = side ? 13 : c;
            p->wu.operator_ = 1;
            p->wu.rl_flag = p->wu.rl_waza = side ? 0 : 1;
            p->wu.routine_no[0] = 4;
            p->wu.routine_no[2] = 1;
            xy_set_pos(p->wu.xyz[0], side ? 300 : 150);
            p->wu.vitality = p->wu.vital_new = p->wu.vital_old = 160;
        }
        return &plw[0].wu;
    }
};

struct PlayedSpecialMove {
    std::string steps;  // each change of routine_no[3]
    bool flew = false;
};

// Side 0 in attack state `state` on `row` of group g from step 0 (in the
// air 60 high, falling, for the air groups), run as the fight runs it (the
// family's checks, then the state) until the family frees it or the
// animation ends: it must end so, on the floor. `pushed`: held back by the
// field edge from the second frame.
// `each` sees the fighter after every frame.
PlayedSpecialMove run(WORK* wk, int g, s16 state, const PLW_ATTACK_SELECT& row, bool pushed = false,
           const std::function<void(const WORK*)>& each = {}) {
    if (g >= 2) {
        xy_set_pos(wk->xyz[1], 60);
        setup_mvxy_data(wk, 7);
    }
    plw[0].as = &row;
    wk->routine_no[1] = 4;
    wk->routine_no[2] = state;
    wk->routine_no[3] = 0;
    PlayedSpecialMove r;
    s16 last = 0;
    bool ended = false;
    for (int n = 0; n < 400 && !ended; ++n) {
        check_lever_data(wk);
        if (wk->routine_no[1] != 4) break;
        if (pushed && n > 0) plw[0].hos_fi_flag = 1;
        Player_attack(wk);
        if (each) each(wk);
        if (wk->routine_no[3] != last) {
            last = wk->routine_no[3];
            r.steps += (r.steps.empty() ? "" : " ") + std::to_string(last);
        }
        if (n > 0 && xy_pos(wk->xyz[1]) > 0) r.flew = true;
        ended = wk->cg_type == 0xFF;
    }
    EXPECT_TRUE(ended || wk->routine_no[1] == 0) << "animation 5." << wk->char_index << " frame " << wk->cg_ix;
    EXPECT_EQ(xy_pos(wk->xyz[1]), 0);
    return r;
}

int groupOf(int slot) {
    int g = 0;
    while (slot >= disc::kGroupEnd[g]) ++g;
    return g;
}

TEST_F(DemoSpecialMoves, RunThroughTheirSignalsAndHandTheFighterBack) {
    for (const SpecialMoveCase& k : kSpecialMoveCases) {
        SCOPED_TRACE(testing::Message() << k.handler << " on " << k.character << "/" << k.slot);
        const s16 state = static_cast<s16>(disc::commandState(k.character, k.slot, k.strength));
        ASSERT_STREQ(disc::specialHandler(k.character, state), k.handler);
        const bool failed = HasFailure();
        WORK* wk = ready(k.character);
        ASSERT_EQ(HasFailure(), failed);
        const int g = groupOf(k.slot);
        const PLW_ATTACK_SELECT row = _assadr_lv_9900[k.character][g][4 * (k.slot - disc::kGroupBase[g]) + k.strength];
        const PlayedSpecialMove r = run(wk, g, state, row, k.pushed);
        EXPECT_EQ(r.steps, k.steps);
        EXPECT_EQ(r.flew, k.flies);
        EXPECT_EQ(xy_pos(wk->xyz[0]) > 150, k.forward == 1) << xy_pos(wk->xyz[0]);
    }
    EXPECT_EQ(log().find("data error"), std::string::npos) << log();
}

// Every command row of the disc whose state runs a shared behaviour.
TEST_F(DemoSpecialMoves, EveryRowOfTheDiscOnOneHandsTheFighterBack) {
    int played = 0;
    for (s16 c = 0; c < 20; ++c)
        for (int g = 0; g < 4; ++g)
            for (u32 i = 0; i < _assadr_lv_9900_rows[c][g]; ++i) {
                const int slot = disc::kGroupBase[g] + static_cast<int>(i / 4), k = static_cast<int>(i % 4);
                const s16 state = static_cast<s16>(disc::commandState(c, slot, k));
                const char* h = disc::specialHandler(c, state);
                if (!h || !kShared.count(h) || (slot == disc::kGrabSlot && disc::grabState(c))) continue;
                SCOPED_TRACE(testing::Message() << h << " on " << c << "/" << slot << " strength " << k);
                const bool failed = HasFailure();
                WORK* wk = ready(c);
                ASSERT_EQ(HasFailure(), failed);
                run(wk, g, state, _assadr_lv_9900[c][g][i]);
                ++played;
            }
    EXPECT_GT(played, 0);
    EXPECT_EQ(log().find("data error"), std::string::npos) << log();
}

// The moves whose strike calls an effect: character 11's quarter circle
// forward and punch (slot 29, its command recognised as the recogniser's
// tests show) throws projectile row 12 through entry 2 at every strength,
// its two-button version after the EX sign (49, row 0) on its first frame;
// character 9's super art summons three rocks through entry 15 (0), its
// two-button version five (1). Each effect is asked for once, on the frame
// that starts the attack; a super art's first frame shows its sign (13).
TEST_F(DemoSpecialMoves, TheirStrikesCallTheProjectileAndTheRocks) {
    const struct {
        s16 character, slot, strength;
        const char* effects;  // entry.parameter of each frame calling one, * where an attack starts
    } kThrows[] = {
        {11, 29, 0, "2.12*"},      {11, 29, 1, "2.12*"},      {11, 29, 2, "2.12*"}, {11, 29, 3, "49.0 2.12*"},
        {9, 20, 0, "13.0 15.0*"}, {9, 20, 2, "13.0 15.0*"}, {9, 20, 3, "13.0 15.1*"},
    };
    for (const auto& k : kThrows) {
        SCOPED_TRACE(testing::Message() << k.character << "/" << k.slot << " strength " << k.strength);
        const s16 state = static_cast<s16>(disc::commandState(k.character, k.slot, k.strength));
        WORK* wk = ready(k.character);
        ASSERT_FALSE(HasFailure());
        const int g = groupOf(k.slot);
        const PLW_ATTACK_SELECT row = _assadr_lv_9900[k.character][g][4 * (k.slot - disc::kGroupBase[g]) + k.strength];
        std::string effects;
        s16 lastIx = -1;
        u16 lastAttack = wk->attack_num;
        run(wk, g, state, row, false, [&](const WORK* w) {
            const bool started = w->attack_num != lastAttack;
            lastAttack = w->attack_num;
            if (w->cg_ix == lastIx) return;
            lastIx = w->cg_ix;
            if (w->cg_effect == 0) return;
            effects += (effects.empty() ? "" : " ") + std::to_string(w->cg_effect) + "." + std::to_string(w->cg_eftype);
            if (started) effects += "*";
        });
        EXPECT_EQ(effects, k.effects);
    }
}

}  // namespace

namespace {

// Character 9's super art on the demo disc summons its rocks, which fly in
// and hover over it, as long as the art runs, and fly off once it is over;
// its two-button version five. Run list 3 runs after the fighter each frame,
// as the fight step runs it.
TEST_F(DemoSpecialMoves, CharacterNinesSuperArtSummonsRocksThatHoverWhileTheArtRuns) {
    const struct {
        s16 strength;
        u32 rocks;
        u8 first, last;  // their rows
    } kArts[] = {{0, 3, 24, 30}, {3, 5, 31, 35}};
    for (const auto& k : kArts) {
        SCOPED_TRACE(testing::Message() << "strength " << k.strength);
        WORK* wk = ready(9);
        ASSERT_FALSE(HasFailure());
        copy_char_base_data();  // set A for the projectiles
        No_Trans = 1;
        bg_w.bgw[1].wxy[0].disp.pos = 225;
        plw[0].sa = &super_arts[0];
        super_arts[0].ok = -1;
        super_arts[0].id_arts = 1;
        const auto list3 = [] {
            clear_hit_queue();
            move_effect_work(3);
        };
        const s16 state = static_cast<s16>(disc::commandState(9, 20, k.strength));
        const PLW_ATTACK_SELECT row = _assadr_lv_9900[9][groupOf(20)][4 * (20 - disc::kGroupBase[groupOf(20)]) + k.strength];
        run(wk, groupOf(20), state, row, false, [&](const WORK*) { list3(); });
        for (int n = 0; n < 60; ++n) list3();
        std::vector<WORK*> rocks;
        walk_effect_list(3, false, [&](WORK* w) {
            if (w->id == 13) rocks.push_back(w);
            return true;
        });
        ASSERT_EQ(rocks.size(), k.rocks);
        for (WORK* r : rocks) {
            EXPECT_GE(r->type, k.first);
            EXPECT_LE(r->type, k.last);
            EXPECT_EQ(r->disp_flag, 1);
            EXPECT_EQ(r->routine_no[1], 0);
            EXPECT_LE(std::abs(xy_pos(r->xyz[0]) - (xy_pos(wk->xyz[0]) + r->old_pos[0])), 12);
            EXPECT_LE(std::abs(xy_pos(r->xyz[1]) - r->old_pos[1]), 12);
        }
        super_arts[0].ok = 0;
        for (int n = 0; n < 60; ++n) list3();
        bool any = false;
        walk_effect_list(3, false, [&](WORK* w) {
            any = any || w->id == 13;
            return true;
        });
        EXPECT_FALSE(any);
        No_Trans = 0;
        bg_w = BG_WORK{};
    }
    EXPECT_EQ(log().find("data error"), std::string::npos) << log();
}

}  // namespace
