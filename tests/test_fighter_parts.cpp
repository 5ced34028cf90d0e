// What is drawn as part of a fighter: its overlay parts following the
// overlap-part records its frames name, the animations attached to a
// fighter or an object, and the vanishing fade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/fighter_parts.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/rules/rules.h"
#include "projectile_fixture.h"

namespace {

// Overlap-part records: x, y, colour mode, colour code, priority, flip,
// frames, display rule, own slot, next, sprite. 1 and 2 loop; 7 names the
// record past the table.
const char* const kPartsTable = R"(table ovct
row 0
row 1 10 20 0 0 0 0 2 0 0 0 501
row 2 10 20 0 0 0 0 3 0 0 1 502
row 3 -6 8 1 3 2 5 1 12 1 0 503
row 4 0 0 0 2 0 0 0 0 0 0 504
row 5 0 0 7 20 0 0 0 0 0 0 505
row 6 0 0 0 0 0 0 1 0 0 0 506
)";

// Fixture for the fighter's own drawing. Both fighters stand at x 200, y 40, z 30, and a test
// steers a part through f().cg_olc, the record number a frame would name, then reads the part's
// WORK after a step. The numbers expected below derive from this place and from kPartsTable.
class FighterParts : public ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        fighter_parts_log_clear();
        std::string tables = kFighterTables;
        // The 17 is the length of the text searched for, 11 characters for the table line and 6
        // for the row line, so both have to change together. If the text were absent, find would
        // give npos and replace would throw.
        tables.replace(tables.find("table ovct\nrow 0\n"), 17, kPartsTable);
        install(std::string("table 0\nanim a 2\nframe ctr=1\ncmd comm_end 0 0 1\n") + tables, 1);
        for (s16 side = 0; side < 2; ++side) {
            PLW* p = fighter(side);
            // Character 5 plays the record its frame names; character 0 would swap the record of
            // its first part while facing right.
            p->player_number = 5;
            p->wu.disp_flag = 1;
            p->wu.my_mts = 14;
            // The two sides differ in colour mode and code, which lets a test tell a colour copied
            // from the fighter from one copied from the opponent.
            p->wu.my_col_mode = side ? 0x4100 : 0x4200;
            p->wu.my_col_code = static_cast<s16>(16 * side);
            p->wu.position_x = 200;
            p->wu.position_y = 40;
            p->wu.position_z = 30;
        }
    }
    void TearDown() override {
        // This pause is a global that outlives the fixture object, so it goes back to 0 before the
        // base class tears down.
        Pause_Hit_Marks = 0;
        ProjectileTest::TearDown();
    }

    static WORK& f(s16 side = 0) { return plw[side].wu; }
    // Part k of side 0, its set-up step run.
    static WORK* part(s16 k = 0) {
        EXPECT_EQ(effect_01_init(&f(), k), 0);
        // The fighter holds the slot number of its part in olc_work_ix[k], so it can be read once
        // the init call has filled it in.
        WORK* wk = effect_work(f().olc_work_ix[k]);
        move_effect_work(1);
        return wk;
    }
    // One logic step of list 1; whether the part asked to be drawn.
    static bool step1(WORK* wk) {
        // Drawing writes the current colour, so a marker of -77 that survives the step means the
        // part was not drawn.
        wk->current_colcd = -77;
        move_effect_work(1);
        return wk->current_colcd != -77;
    }
    static std::vector<u16> sprites(WORK* wk, int n) {
        std::vector<u16> out;
        for (int i = 0; i < n; ++i) {
            step1(wk);
            out.push_back(wk->cg_number);
        }
        return out;
    }
};

TEST_F(FighterParts, APartPlaysItsSequenceVanishesAtZeroAndRestartsFromTheNamedRecord) {
    WORK* wk = part();
    f().cg_olc[0] = 1;
    // Record 1 lasts 2 frames and record 2 lasts 3. Record 1 has a next of 0, which goes on to the
    // following record, while record 2 names 1 and so closes the loop. The sixth step is thus the
    // first frame of 501 again, leaving one more before 502.
    EXPECT_EQ(sprites(wk, 6), (std::vector<u16>{501, 501, 502, 502, 502, 501}));
    EXPECT_EQ(sprites(wk, 2), (std::vector<u16>{501, 502}));
    f().cg_olc[0] = 0;
    EXPECT_FALSE(step1(wk));
    EXPECT_EQ(wk->cg_number, 0);
    // Back on the same entry it starts over with the record's full time.
    f().cg_olc[0] = 1;
    EXPECT_EQ(sprites(wk, 3), (std::vector<u16>{501, 501, 502}));
    f().cg_olc[0] = 2;
    // Record 2 was already on its first frame when the fighter named it, and the change still
    // gives it the full 3 frames.
    EXPECT_EQ(sprites(wk, 4), (std::vector<u16>{502, 502, 502, 501}));
}

TEST_F(FighterParts, TheSequenceHoldsInASuperArtFreezeAndOnPausedFramesButFollowsAChange) {
    WORK* wk = part();
    f().cg_olc[0] = 1;
    step1(wk);
    // One of the 2 frames of 501 is used up here; without the freeze the second step from now
    // would show 502.
    plw[0].sa_stop_flag = 1;
    EXPECT_EQ(sprites(wk, 5), (std::vector<u16>(5, 501)));
    f().cg_olc[0] = 4;
    EXPECT_EQ(sprites(wk, 1), (std::vector<u16>{504}));
    plw[0].sa_stop_flag = 0;
    f().cg_olc[0] = 1;
    step1(wk);
    // Paused: neither the sequence nor the place moves, but it is drawn.
    Game_pause = 1;
    // The fighter moves 60 to the right during the pause. The part stays at 200 - 10 = 190 until
    // the pause ends and then catches up in one step to 260 - 10 = 250.
    f().position_x = 260;
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(step1(wk));
    EXPECT_EQ(wk->cg_number, 501);
    EXPECT_EQ(wk->position_x, 190);
    Game_pause = 0;
    // One frame of 501 was left when the pause began, so it is shown once more before 502.
    EXPECT_EQ(sprites(wk, 2), (std::vector<u16>{501, 502}));
    EXPECT_EQ(wk->position_x, 250);
}

TEST_F(FighterParts, Character0sFirstPartTakesTheNextRecordWhileFacingRight) {
    struct Case {
        s16 character, k;
        s8 facing;
        u16 sprite;
    };
    // Record 1 is named each time. The first case meets all three conditions and shows record 2's
    // sprite; the others each break one of them: facing, character or part number.
    const Case cases[] = {{0, 0, 1, 502}, {0, 0, 0, 501}, {5, 0, 1, 501}, {0, 1, 1, 501}};
    for (const Case& c : cases) {
        effect_work_init();
        plw[0].player_number = c.character;
        f().rl_flag = c.facing;
        WORK* wk = part(c.k);
        f().cg_olc[c.k] = 1;
        step1(wk);
        EXPECT_EQ(wk->cg_number, c.sprite) << c.character << " part " << c.k << " facing " << int(c.facing);
    }
}

TEST_F(FighterParts, ColourSelectorsCopyTheFightersLooksOrTakeATableCode) {
    f().extra_col = 0x33;
    f().extra_col_2 = 0x44;
    struct Case {
        s16 record;
        s16 mode, code, extra, extra2;
    };
    const Case cases[] = {
        {1, 0x4200, 0, 0x33, 0x44},       // the fighter's mode, code and overrides
        {3, 0x4100, 0x2000, 0, 0},        // the opponent's mode, an absolute code
        {4, 0x4200, 6, 0, 0},             // a code added to the fighter's
        {5, 0x4200, 0, 0x33, 0x44},       // selectors past their tables: the fighter's
    };
    for (const Case& c : cases) {
        effect_work_init();
        WORK* wk = part();
        // A marker in both overrides tells a 0 that was written from a field left alone, which
        // matters for the cases that expect 0.
        wk->extra_col = wk->extra_col_2 = 0x55;
        f().cg_olc[0] = c.record;
        step1(wk);
        EXPECT_EQ(wk->my_col_mode, c.mode) << c.record;
        EXPECT_EQ(wk->my_col_code, c.code) << c.record;
        EXPECT_EQ(wk->extra_col, c.extra) << c.record;
        EXPECT_EQ(wk->extra_col_2, c.extra2) << c.record;
    }
    // Record 5 carries both selectors, 7 for the mode and 20 for the code. Each is reported, and
    // the part falls back to the fighter's looks.
    EXPECT_NE(log().find("part colour mode selector 7"), std::string::npos);
    EXPECT_NE(log().find("part colour selector 20"), std::string::npos);
    // A later override of the fighter's reaches a part of selector 0 as it is drawn.
    effect_work_init();
    WORK* wk = part();
    f().cg_olc[0] = 1;
    step1(wk);
    f().extra_col = 0x66;
    // The pause holds the sequence, so the new override can reach the part through the drawing
    // step alone.
    Game_pause = 1;
    step1(wk);
    EXPECT_EQ(wk->extra_col, 0x66);
}

TEST_F(FighterParts, APartIsPlacedByItsOffsetsFlipAndPriority) {
    struct Case {
        s8 facing;
        u8 fighter_flip;
        s16 x, y;
        s8 rl;
        u8 flip;
    };
    // Record 3: x -6, y 8, behind (2), flip 1 combined with the fighter's.
    const Case cases[] = {{1, 0, 206, 48, 1, 1}, {1, 1, 194, 48, 0, 0}, {1, 2, 206, 32, 1, 3}, {0, 0, 194, 48, 0, 1}};
    // Facing right, the x offset is subtracted: 200 - (-6) = 206. A fighter flip of 1 mirrors that
    // to 194 and cancels the record's own flip, 1 with 1 giving 0. A flip of 2 turns the y offset
    // over, 40 - 8 = 32, and adds to the record's to make 3.
    for (const Case& c : cases) {
        effect_work_init();
        f().rl_flag = c.facing;
        f().cg_flip = c.fighter_flip;
        WORK* wk = part(1);
        f().cg_olc[1] = 3;
        step1(wk);
        EXPECT_EQ(wk->position_x, c.x) << int(c.fighter_flip);
        EXPECT_EQ(wk->position_y, c.y) << int(c.fighter_flip);
        // The part number is 1, so the depth is 30 - 2 x 2 = 26.
        EXPECT_EQ(wk->position_z, 26);  // 2 x (k + 1) behind
        EXPECT_EQ(wk->rl_flag, c.rl);
        EXPECT_EQ(wk->cg_flip, c.flip);
        EXPECT_EQ(wk->disp_flag, 2);  // rule 12
        EXPECT_EQ(wk->my_mts, 14);
    }
}

TEST_F(FighterParts, ARecordPastTheTableHidesThePartAndAnotherWorkInItsSlotEndsIt) {
    WORK* wk = part();
    f().cg_olc[0] = 6;
    // Record 6 lasts one frame and its next of 0 leads on to 7, which the table does not have. The
    // part then shows sprite 0 but keeps its slot, so naming record 1 brings it back.
    EXPECT_EQ(sprites(wk, 3), (std::vector<u16>{506, 0, 0}));
    EXPECT_NE(log().find("overlap record 7"), std::string::npos);
    EXPECT_FALSE(step1(wk));
    f().cg_olc[0] = 1;
    EXPECT_EQ(sprites(wk, 1), (std::vector<u16>{501}));
    const s16 slot = f().olc_work_ix[0];
    // A part compares its own slot with the one the fighter has on file. With another number there
    // it hides on the first step and gives its slot back on the second.
    f().olc_work_ix[0] = static_cast<s16>(slot + 1);
    step1(wk);
    EXPECT_EQ(wk->disp_flag, 0);
    step1(wk);
    EXPECT_FALSE(effect_slot_taken(slot));
}

class AttachedAnimations : public FighterParts {
protected:
    // Attached animation `kind` of `owner`, its set-up step run.
    static WORK* attach(WORK* owner, s16 kind) {
        // The free slots form a stack with frwctr as its height, and the next one handed out is
        // frwque[frwctr - 1]. The height has to be read before the init call lowers it.
        const s16 free = frwctr;
        EXPECT_EQ(effect_03_init(owner, kind), 0);
        WORK* wk = effect_work(frwque[free - 1]);
        frame();
        return wk;
    }
};

TEST_F(AttachedAnimations, OneThatFollowsMovesWithItsOwnerTheOtherStaysWhereItWasSpawned) {
    f().rl_flag = 1;
    WORK* follows = attach(&f(), 1);  // 40, 64 ahead, 2 in front, following
    WORK* stays = attach(&f(), 0);    // at the feet, 2 behind
    frame();
    // Attached animations add their x offset while facing right, 200 + 40 = 240, the reverse of
    // the overlap parts. Facing left at 150 the same offset gives 110.
    EXPECT_EQ(follows->position_x, 240);
    EXPECT_EQ(follows->position_y, 104);
    EXPECT_EQ(follows->position_z, 32);
    EXPECT_EQ(stays->position_x, 200);
    EXPECT_EQ(stays->position_z, 28);
    f().position_x = 150;
    f().position_y = 60;
    frame();
    EXPECT_EQ(follows->position_x, 190);
    EXPECT_EQ(follows->position_y, 124);
    EXPECT_EQ(stays->position_x, 200);
    EXPECT_EQ(stays->position_y, 40);
    // Facing left, the offset is mirrored.
    f().rl_flag = 0;
    WORK* left = attach(&f(), 1);
    frame();
    EXPECT_EQ(left->position_x, 110);
}

TEST_F(AttachedAnimations, EveryKindPlaysItsPictureAndEndsTheScaledOneWide) {
    // Emptying the pool before each kind makes the free count a test of this kind alone: it is
    // back at kEffectWorks only if the animation gave up its slot within the 40 frames.
    for (s16 kind = 0; kind < kPlefKinds; ++kind) {
        effect_work_init();
        WORK* wk = attach(&f(), kind);
        EXPECT_GE(wk->cg_number, 29900) << kind;
        EXPECT_LE(wk->cg_number, 29939) << kind;
        EXPECT_EQ(wk->my_mr_flag, kind == 146 ? 1 : 0) << kind;
        if (kind == 146) {
            EXPECT_EQ(wk->my_mr.x, 127);
        }
        frame(40);
        EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks)) << kind << " still runs";
    }
}

TEST_F(AttachedAnimations, AMarkedFrameBlinksAndHitMarksPauseHoldsItUndrawn) {
    WORK* wk = attach(&f(), 2);  // the flame: type 1 on its fourth frame
    ASSERT_EQ(wk->disp_flag, 1);
    Pause_Hit_Marks = 1;
    const s16 at = wk->cg_ix;
    // Both the frame index and the colour marker must survive the 20 frames: the first shows that
    // the animation is held, the second that it is not drawn.
    wk->current_colcd = -77;
    frame(20);
    EXPECT_EQ(wk->cg_ix, at);
    EXPECT_EQ(wk->current_colcd, -77);
    Pause_Hit_Marks = 0;
    while (wk->cg_type != 1 && effect_slot_taken(wk->myself)) frame();
    EXPECT_EQ(wk->disp_flag, 2);
}

TEST_F(AttachedAnimations, AKindPastTheTableSpawnsNothing) {
    // Kinds run from 0 to kPlefKinds - 1, so the count itself is the first bad one. It is refused
    // before a slot is taken.
    EXPECT_EQ(effect_03_init(&f(), kPlefKinds), -1);
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
    EXPECT_NE(log().find("attached animation kind 165"), std::string::npos);
}

TEST_F(AttachedAnimations, OneFollowingAFreedOwnerEndsEvenWhenItsSlotIsTakenAgain) {
    // An owner of a kind whose move does nothing yet.
    const s16 slot = pull_effect_kind(9);
    WORK* owner = effect_work(slot);
    owner->position_x = 100;
    reinterpret_cast<EFF_WORK*>(owner)->master_id = 1;
    WORK* follows = attach(owner, 1);
    WORK* stays = attach(owner, 0);
    // The slot numbers are read while both works are held, as one of the works is freed before the
    // checks below.
    const s16 f_slot = follows->myself, s_slot = stays->myself;
    EXPECT_EQ(reinterpret_cast<EFF_WORK*>(follows)->master_id, 1);
    EXPECT_EQ(follows->blink_timing, 1);
    push_effect_work(owner);
    // The freed slot must come straight back to the new work. Otherwise the follower could end
    // simply because its owner's slot is empty, and the test would not show that it tells a new
    // owner from the old.
    ASSERT_EQ(pull_effect_kind(9), slot);
    frame(3);
    EXPECT_FALSE(effect_slot_taken(f_slot));
    EXPECT_TRUE(effect_slot_taken(s_slot));
    EXPECT_EQ(stays->position_x, 100);
}

class Vanishing : public FighterParts {};

TEST_F(Vanishing, FortyFramesHideDarkenAndFadeTheFighterCountingTheSpawnFrame) {
    f().my_col_mode = 0x4200;
    ASSERT_EQ(effect_L0_init(&f(), 40), 0);
    // The spawn frame: hidden at once; the run list's pass leaves it.
    EXPECT_EQ(f().disp_flag, 0);
    // This pass belongs to the spawn frame, which counts as frame 1, so the loop starts at 2.
    move_effect_work(3);
    std::vector<int> hidden, dark, fade;
    for (int n = 2; n <= 40; ++n) {
        if (n == 5) {
            // Paused and slow-motion frames are not counted.
            Game_pause = 1;
            move_effect_work(3);
            Game_pause = 0;
            EXE_flag = 1;
            move_effect_work(3);
            EXE_flag = 0;
        }
        move_effect_work(3);
        if (f().disp_flag == 0) hidden.push_back(n);
        if (f().disp_flag == 2 && f().my_bright_level == 13 && f().my_col_mode == 0x4400) dark.push_back(n);
        if (f().disp_flag == 1 && f().my_bright_type == 1) fade.push_back(f().my_bright_level);
    }
    // The 40 frames split into 1 spawn frame and 9 more hidden, 20 dark from 11 to 30, 9 fading
    // from 31 to 39, and a last one that restores the fighter.
    EXPECT_EQ(hidden.size(), 9u);  // and the spawn frame
    EXPECT_EQ(hidden.back(), 10);
    EXPECT_EQ(dark.size(), 20u);
    EXPECT_EQ(dark.front(), 11);
    EXPECT_EQ(fade, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(f().disp_flag, 1);
    EXPECT_EQ(f().my_bright_type, 0);
    EXPECT_EQ(f().my_bright_level, 0);
    EXPECT_EQ(f().my_col_mode, 0x4200);
    // The fighter is already restored on frame 40; the work gives its slot back one pass later.
    move_effect_work(3);
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
}

TEST_F(Vanishing, AStruckFighterReappearsAtOnce) {
    ASSERT_EQ(effect_L0_init(&f(), 40), 0);
    // Fifteen passes end on frame 15, inside the dark stretch, where the colour mode is changed
    // and there is something to restore.
    for (int n = 0; n < 15; ++n) move_effect_work(3);
    ASSERT_EQ(f().disp_flag, 2);
    f().routine_no[1] = 1;
    move_effect_work(3);
    EXPECT_EQ(f().disp_flag, 1);
    EXPECT_EQ(f().my_col_mode, 0x4200);
    EXPECT_EQ(f().my_bright_level, 0);
}

}  // namespace
