// Effect numbers' names, the move table and the entries animation frames
// call: the setters on fighters and effects, the bad entries.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "Source/Game/anim/charset_check.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/effinit.h"
#include "Source/Game/effects/pending_effects.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/sa_screen.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/stages/bg_work.h"
#include "console_fixture.h"
#include "sprite_fixture.h"

namespace {

// The setters write globals that outlive a test, so the fixture zeroes them both before and after
// the body. ConsoleTest is set up first and torn down last, which keeps the base fixture in place
// around each clear().
class DispatchTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        clear();
    }
    void TearDown() override {
        clear();
        ConsoleTest::TearDown();
    }
    static void clear() {
        std::memset(static_cast<void*>(plw), 0, sizeof plw);
        another_bg[0] = another_bg[1] = 0;
        bg_w.quake_x_index = bg_w.quake_y_index = 0;
        std::memset(vib_req, 0, sizeof vib_req);
        std::memset(static_cast<void*>(ppwork), 0, sizeof ppwork);
        vib_sel[0] = vib_sel[1] = 0;
        test_flag = 0;
        not_built_calls = {};
        fighter_effect_calls = {};
        // A complaint is logged once per number, so one made earlier would otherwise be missing
        // from this test's log.
        effect_bad_log_clear();
    }
    std::string log() const { return sprite_fixture::readLog(save()); }
};

// The last character is the number modulo 10 and the first is the number of tens, going on to
// letters from 10. So 139 has 13 tens, A being 10 and D 13, which gives "D9"; 228 has 22 tens and
// gives "M8".
TEST(EffectNames, TwoCharactersEachNumber) {
    const struct {
        s16 n;
        const char* name;
    } cases[] = {{0, "00"}, {9, "09"}, {99, "99"}, {100, "A0"}, {139, "D9"}, {197, "J7"}, {228, "M8"}};
    for (const auto& c : cases) EXPECT_EQ(effect_name(c.n), c.name) << c.n;
}

TEST(EffectMoves, DummyNumbersHoldTheDummyMoveAndTheEmptyKindsTheirOwn) {
    for (const s16 n : {88, 89, 104, 132, 151, 153, 157, 161, 162, 173, 174, 175, 177, 178, 181, 182, 185, 191, 193,
                        195, 200, 201, 224})
        EXPECT_EQ(effmovejptbl_built()[n], &effect_dummy_move) << effect_name(n);
    EXPECT_EQ(effmovejptbl_built()[28], &effect_28_move);
    EXPECT_EQ(effmovejptbl_built()[87], &effect_87_move);
    // The function carries the two-character name, not the decimal number: 154 is 15 tens, the
    // letter F, and 4.
    EXPECT_EQ(effmovejptbl_built()[154], &effect_F4_move);
}

// A fighter of a side, or an effect work owned by a side, each with the
// bytes past its WORK patterned so that a stray write shows.
struct Subject {
    EFF_WORK slot;
    // Points at slot.wu for an effect or at plw[side].wu for a fighter, so a case reaches either
    // through the same head.
    WORK* wk;
};

TEST_F(DispatchTest, SettersChangeTheirFieldsOfTheCallingWork) {
    // Read as x, y pairs by entry 32: parameter 2 picks the pair 8, -4, and parameter 3 has no
    // pair left to read.
    static s16 steps[] = {0, 0, 8, -4};
    // Static storage lets the captureless lambda below name it and leaves the rows not set here at
    // zero.
    static CharsetSummary summary;
    summary.rows[10] = 4;  // two pairs
    enum Who { kFighter0, kFighter1, kEffectOf0, kEffectOf1 };
    const struct Case {
        const char* what;
        // The parameter can be wider than the field it lands in: entry 22 is given 0x1A5 and
        // pat_status keeps the low byte, 0xA5.
        s32 entry, param;
        Who who;
        // Runs before the copy of the slot is taken, so what it changes is not held against the
        // entry. Null means the common setup is enough.
        std::function<void(WORK*)> before;
        std::function<void(WORK*)> check;
        bool untouched_tail;  // nothing past the WORK head changes
    } cases[] = {
        {"23 clears side 1's flag", 23, 0, kFighter1, nullptr,
         [](WORK*) {
             EXPECT_EQ(another_bg[0], 1);
             EXPECT_EQ(another_bg[1], 0);
         },
         false},
        {"23 from an effect clears its owner's side", 23, 0, kEffectOf0, nullptr,
         [](WORK*) {
             // The side comes from master_id, which is 0 here. The effect's own id is 35, so a
             // lookup by id would not clear this flag.
             EXPECT_EQ(another_bg[0], 0);
             EXPECT_EQ(another_bg[1], 1);
         },
         true},
        {"32 facing left steps left", 32, 2, kFighter0, [](WORK* w) { w->rl_flag = 0; },
         [](WORK* w) {
             // Positions are 16.16 fixed point and a step counts in 1/256 units: 8 becomes 2048,
             // so x goes from 6553600 to 6551552. Only the x step follows the facing.
             EXPECT_EQ(w->xyz[0].cal, (100 << 16) - 8 * 256);
             EXPECT_EQ(w->xyz[1].cal, -4 * 256);
         },
         false},
        {"32 facing right steps right", 32, 2, kEffectOf1, [](WORK* w) { w->rl_flag = 1; },
         [](WORK* w) { EXPECT_EQ(w->xyz[0].cal, (100 << 16) + 8 * 256); }, true},
        {"32 past the set's step table stays", 32, 3, kFighter0, [](WORK* w) { w->charset_summary = &summary; },
         [](WORK* w) { EXPECT_EQ(w->xyz[0].cal, 100 << 16); }, false},
        {"38 shakes across", 38, 7, kFighter0, nullptr, [](WORK*) { EXPECT_EQ(bg_w.quake_x_index, 7); }, false},
        {"39 shakes and vibrates both pads", 39, 9, kEffectOf0, nullptr,
         [](WORK*) {
             EXPECT_EQ(bg_w.quake_y_index, 9);
             EXPECT_EQ(vib_req[0][0], 42);
             EXPECT_EQ(vib_req[1][0], 42);
         },
         true},
        {"22 on an effect", 22, 0x1A5, kEffectOf0, nullptr, [](WORK* w) { EXPECT_EQ(w->pat_status, 0xA5); }, true},
        {"24 flips", 24, 0, kEffectOf0, [](WORK* w) { w->rl_flag = 1; }, [](WORK* w) { EXPECT_EQ(w->rl_flag, 0); },
         true},
        {"31", 31, 3, kEffectOf0, nullptr, [](WORK* w) { EXPECT_EQ(w->meoshi_hit_flag, 3); }, true},
        {"34", 34, 12, kEffectOf0, nullptr, [](WORK* w) { EXPECT_EQ(w->my_clear_level, 12); }, true},
        {"35", 35, 13, kEffectOf0, nullptr, [](WORK* w) { EXPECT_EQ(w->my_bright_level, 13); }, true},
        {"47", 47, 2, kEffectOf0, nullptr, [](WORK* w) { EXPECT_EQ(w->disp_flag, 2); }, true},
        {"33 on a fighter", 33, 0, kFighter0, nullptr,
         [](WORK* w) { EXPECT_EQ(reinterpret_cast<PLW*>(w)->caution_flag, 1); }, false},
        {"21 on a fighter", 21, 0, kFighter0, [](WORK* w) { reinterpret_cast<PLW*>(w)->caution_flag = 1; },
         [](WORK* w) { EXPECT_EQ(reinterpret_cast<PLW*>(w)->caution_flag, 0); }, false},
        {"43 and 44 on a fighter", 43, 5, kFighter1, nullptr,
         [](WORK* w) {
             // Entry 43 has already stored its 5; running 44 on the same fighter shows that the
             // second setter leaves the first one's field alone.
             effinit_exec(w, 44, 6);
             EXPECT_EQ(reinterpret_cast<PLW*>(w)->exdm_ix, 5);
             EXPECT_EQ(reinterpret_cast<PLW*>(w)->dm_vital_use, 6);
         },
         false},
        {"48 on a fighter", 48, 40, kFighter0, nullptr,
         [](WORK* w) { EXPECT_EQ(reinterpret_cast<PLW*>(w)->cmd_request, 40); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole test, so the globals must be cleared again for each case.
        clear();
        vib_sel[0] = vib_sel[1] = 1;
        // Entry 23 clears a flag, so both must start at 1 for the change, and the other side's
        // lack of one, to show.
        another_bg[0] = another_bg[1] = 1;
        static Subject s;
        std::memset(static_cast<void*>(&s.slot), 0xA5, sizeof s.slot);
        if (c.who == kFighter0 || c.who == kFighter1) {
            const s16 side = c.who == kFighter1 ? 1 : 0;
            s.wk = &plw[side].wu;
            std::memset(static_cast<void*>(&plw[side]), 0, sizeof plw[side]);
            s.wk->work_id = 1;
            s.wk->id = side;
        } else {
            s.wk = &s.slot.wu;
            // Only the head is zeroed. The bytes behind it keep the 0xA5 pattern, which the tail
            // comparison relies on.
            std::memset(static_cast<void*>(s.wk), 0, sizeof(WORK));
            s.wk->work_id = 16;
            s.wk->id = 35;
            s.slot.master_id = c.who == kEffectOf1 ? 1 : 0;
        }
        s.wk->step_xy_table = steps;
        s.wk->xyz[0].cal = 100 << 16;
        if (c.before) c.before(s.wk);
        // Taken after the case's own preparation and right before the call, so a difference past
        // the head can come only from the entry or the check.
        EFF_WORK tail;
        std::memcpy(static_cast<void*>(&tail), &s.slot, sizeof tail);
        effinit_exec(s.wk, c.entry, c.param);
        c.check(s.wk);
        if (c.untouched_tail)
            EXPECT_EQ(std::memcmp(reinterpret_cast<const u8*>(&s.slot) + sizeof(WORK),
                                  reinterpret_cast<const u8*>(&tail) + sizeof(WORK), sizeof tail - sizeof(WORK)),
                      0);
    }
}

TEST_F(DispatchTest, FighterSettersCalledByAnEffectWriteNothing) {
    static EFF_WORK slot, before;
    std::memset(static_cast<void*>(&slot), 0x5A, sizeof slot);
    slot.wu.work_id = 16;
    slot.wu.id = 35;
    std::memcpy(static_cast<void*>(&before), &slot, sizeof slot);
    // The fields these entries set belong to PLW, which an effect work is not. The 7 passed, and
    // the 0 and 1 that entries 21 and 33 give a fighter, all differ from the 0x5A pattern, so a
    // stray write would show.
    for (const s32 entry : {21, 26, 33, 43, 44, 48}) effinit_exec(&slot.wu, entry, 7);
    EXPECT_EQ(std::memcmp(&slot, &before, sizeof slot), 0);
}

TEST_F(DispatchTest, TheShadowSignIsRefusedWhileTheTestFlagIsSet) {
    plw[0].wu.work_id = 1;
    test_flag = 1;
    // Called through the table to see the entry's own result: -1 when refused, 0 when the effect
    // was made.
    EXPECT_EQ(effinitjptbl[51](&plw[0].wu, 2), -1);
    test_flag = 0;
    effect_work_init();
    EXPECT_EQ(effinitjptbl[51](&plw[0].wu, 2), 0);
    // A new work joins the tail of its list, so the tail of list 5 is the one just made.
    EXPECT_EQ(effect_work(tail_ix[5])->id, 194);
}

TEST_F(DispatchTest, EntryFifteenReachesTheRockAttackWithTheParameterCut) {
    PLW& p = plw[0];
    p.wu.work_id = 1;
    p.player_number = 9;
    // Slot links use -1 for none; the zero left by clear() would be the number of a real slot.
    for (s16& s : p.wu.shell_ix) s = -1;
    effect_work_init();
    effinit_exec(&p.wu, 15, 0x100);  // parameter 0: three rocks
    u32 rocks = 0;
    walk_effect_list(3, false, [&](WORK* wk) {
        // The comparison adds 1 for a match and 0 otherwise. Returning true lets the walk go on to
        // the next work.
        rocks += wk->id == 13 && wk->type >= 24 && wk->type <= 30;
        return true;
    });
    EXPECT_EQ(rocks, 3u);
}

TEST_F(DispatchTest, EntryZeroAndEntriesPastTheTableDoNothingAndLogOnceEach) {
    plw[0].wu.work_id = 1;
    const PLW before = plw[0];
    // The second round repeats the same bad entries, so a message that was not limited to once
    // would appear twice.
    for (int round = 0; round < 2; ++round)
        for (const s32 entry : {0, 59, 255}) effinit_exec(&plw[0].wu, entry, 3);
    EXPECT_EQ(std::memcmp(static_cast<const void*>(&before), &plw[0], sizeof before), 0);
    EXPECT_EQ(not_built_calls.count, 0u);
    const std::string text = log();
    for (const char* line : {"entry 0 does not", "entry 59 does not", "entry 255 does not"}) {
        // If the line is missing, at is npos and at + 1 wraps to 0; the second search then finds
        // nothing either, and only the first expectation fails.
        const size_t at = text.find(line);
        EXPECT_NE(at, std::string::npos) << line << text;
        EXPECT_EQ(text.find(line, at + 1), std::string::npos) << line << text;
    }
}

}  // namespace
