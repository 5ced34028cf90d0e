// The fighter colour flash (D9): the colours of its kind's sequence in the
// fighter's override, its end tests, and the override given back.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Source/Game/effects/color_flash.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"
#include "records_fixture.h"

namespace {

class ColorFlash : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        linkFighters();
    }
    void TearDown() override {
        EXE_flag = 0;
        Game_pause = 0;
        RecordsTest::TearDown();
    }
    static WORK& fighter(s16 side = 0) { return plw[side].wu; }
    static WORK* flash() { return head_ix[6] < 0 ? nullptr : effect_work(head_ix[6]); }
    // Frames of the flash: the override after each (extra_col for `first`,
    // else extra_col_2), until the work is free or `frames` have run.
    static std::vector<s16> run(s16 side, bool first, int frames, const std::function<void(int)>& before = nullptr) {
        std::vector<s16> seen;
        WORK* wk = flash();
        const s16 slot = effect_slot_of(wk);
        for (int f = 0; f < frames && effect_slot_taken(slot); ++f) {
            if (before) before(f);
            effmovejptbl[wk->id](wk);
            seen.push_back(first ? fighter(side).extra_col : fighter(side).extra_col_2);
        }
        return seen;
    }
};

// Struck again or landed, flag 4 ends it; from the second frame on it shows
// its one colour, the second player's 16 on.
TEST_F(ColorFlash, KindThreeShowsItsColourUntilTheFighterIsStruckOrLands) {
    const struct {
        const char* what;
        s16 side;
        u8 posture;
        s16 colour;
        std::function<void(WORK&)> end;
    } cases[] = {
        {"struck again", 0, 0, 0x2003, [](WORK& f) { ++f.dm_count_up; }},
        {"the second player's", 1, 0, 0x2013, [](WORK& f) { ++f.dm_count_up; }},
        {"standing, the frame's mark", 0, 0, 0x2003, [](WORK& f) { f.cg_type = 1; }},
        {"airborne, landed", 0, 20, 0x2003, [](WORK& f) { xy_set_pos(f.xyz[1], 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        WORK& f = fighter(c.side);
        f.extra_col = 0;
        f.cg_type = 0;
        f.pat_status = c.posture;
        xy_set_pos(f.xyz[1], 50);
        ASSERT_EQ(effect_D9_init(&f, 3), 0);
        const std::vector<s16> seen = run(c.side, true, 8, [&](int frame) {
            if (frame == 5) c.end(f);
        });
        // Nothing on the first frame; the end frame keeps it; then 0, freed.
        const std::vector<s16> want{0, c.colour, c.colour, c.colour, c.colour, c.colour, 0};
        EXPECT_EQ(seen, want);
        EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
    }
}

// Kind 7's life of 10 ends it on its eleventh counted frame; hit stop, the
// pause and the slow motion's skipped frames do not count, but its colours
// step on every frame, pair 0 only when the sequence comes round.
TEST_F(ColorFlash, KindSevenEndsOnItsEleventhCountedFrame) {
    WORK& f = fighter();
    ASSERT_EQ(effect_D9_init(&f, 7), 0);
    const std::vector<s16> seen = run(0, false, 40, [&](int frame) {
        f.hit_stop = frame == 3 ? 1 : 0;
        Game_pause = frame == 6 ? 1 : 0;
        EXE_flag = frame == 8 ? 1 : 0;
    });
    // The set-up; frames 1-13 show (3, 6 and 8 not counted); frame 14, the
    // eleventh counted, ends it; frame 15 gives the override back.
    ASSERT_EQ(seen.size(), 16u);
    const std::vector<s16> shown(seen.begin() + 1, seen.begin() + 14);
    const std::vector<s16> want{0x2000, 0x2000, 0x2003, 0x2000, 0x2000, 0x2003, 0x2000,
                                0x2000, 0x2003, 0x2000, 0x2000, 0x2003, 0x2000};
    EXPECT_EQ(shown, want);
    EXPECT_EQ(seen[14], 0x2000);  // the end frame writes nothing
    EXPECT_EQ(seen[15], 0);
    EXPECT_EQ(fighter().extra_col, 0);
}

// Kind 5's second player has its own sequence; the flash lasts while the
// move does.
TEST_F(ColorFlash, TheSecondPlayersKindFiveFlashesItsOwnColours) {
    WORK& f = fighter(1);
    f.kind_of_waza = 6;
    ASSERT_EQ(effect_D9_init(&f, 5), 0);
    const std::vector<s16> seen = run(1, false, 10, [&](int frame) {
        if (frame == 7) f.kind_of_waza = 8;
    });
    const std::vector<s16> want{0, 0x2010, 0x2010, 0x21FA, 0x2010, 0x2010, 0x21FA, 0x21FA, 0};
    EXPECT_EQ(seen, want);
}

// The super art's flash lasts while the fighter's super art runs; a work
// that is no fighter has no super-art record, so it ends at once.
TEST_F(ColorFlash, TheSuperArtFlashLastsWhileTheSuperArtRuns) {
    super_arts[0].ok = -1;
    ASSERT_EQ(effect_D9_init(&fighter(), 0), 0);
    const std::vector<s16> seen = run(0, false, 8, [](int frame) {
        if (frame == 4) super_arts[0].ok = 0;
    });
    EXPECT_EQ(seen, (std::vector<s16>{0, 0x2001, 0x2001, 0x2003, 0x2003, 0}));
    EFF_WORK other{};
    other.wu.work_id = 16;
    other.master_id = 0;
    ASSERT_EQ(effect_D9_init(&other.wu, 0), 0);
    effmovejptbl[139](flash());
    effmovejptbl[139](flash());
    EXPECT_EQ(flash()->routine_no[0], 2);
}

TEST_F(ColorFlash, AKindPastTheTableSpawnsNothing) {
    EXPECT_EQ(effect_D9_init(&fighter(), 11), -1);
    EXPECT_EQ(effect_D9_init(&fighter(), -1), -1);
    EXPECT_EQ(flash(), nullptr);
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
}

}  // namespace
