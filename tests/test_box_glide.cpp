// The box glide: a fighter's body and hand boxes move from one box set to
// the next over the frames the look-ahead counts, in the modes the move
// flags give, and the hit judgement sees the moving boxes.
#include <array>
#include <string>
#include <vector>

#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/box_glide.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/fighter_effects.h"
#include "anim_fixture.h"
#include "demo_fighter.h"
#include "hit_boxes.h"

namespace {

using Box = std::array<s16, 4>;

// A fighter set with box sets 1 and 2 carrying move flags `mf`. Set 1:
// body boxes 0 and 1, hand box 0; set 2: body boxes 0 and 2 (box 1
// absent), hand box 0 moved.
std::string tables(u16 mf, const std::string& stxy) {
    std::string t = kFighterTables;
    const std::string m = std::to_string(mf);
    const auto swap = [&t](const std::string& from, const std::string& to) {
        const size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) t.replace(at, from.size(), to);
    };
    swap("table stxy\nrow 0 0 0 8 -4\n", "table stxy\n" + stxy);
    swap("table hiit\nrow 0\nrow 1 1 0 0 0 0 0 1 1\nrow 2 1 0 0 0 0 0 0 1\ntable boda\nrow 0-1 -16 32 0 80\n"
         "table hana\nrow 0\n",
         "table hiit\nrow 0\nrow 1 1 1 0 " + m + " 0 0 0 0\nrow 2 2 2 0 " + m +
             " 0 0 0 0\n"
             "table boda\nrow 0\nrow 1 -20 40 0 80 -10 20 80 10\nrow 2 100 20 10 60 0 0 0 0 -5 10 20 20\n"
             "table hana\nrow 0\nrow 1 -10 10 40 10\nrow 2 10 20 50 10\n");
    return t;
}

// Three frames of set 1, `n` skips of one record, then set 2.
std::string skips(int n) {
    std::string s = "anim a 4\nframe ctr=3 hit=1\n";
    for (int i = 0; i < n; ++i) s += "cmd comm_ixfw 0 0 1\n";
    return s + "frame ctr=1 hit=2\ncmd comm_end 0 0 1\n";
}

class BoxGlide : public AnimTest {
protected:
    // Side 0 plays animation 0 of table 0 (`script`), facing left, with its
    // glide running since before the start.
    PLW* start(const std::string& script, u16 mf = 0x1010, const std::string& stxy = "row 0 0 0 8 -4\n") {
        install("table 0\n" + script + tables(mf, stxy), 1);
        PLW* p = fighter(0);
        p->wu.rl_flag = 0;
        EXPECT_EQ(effect_K5_init(&p->wu), 0);
        move_effect_work(0);
        set_char_move_init(&p->wu, 0, 0);
        move_effect_work(0);
        return p;
    }
    // One logic step: the animation advances unless in hit stop, then the
    // glide runs.
    static void step(PLW* p, bool advances = true) {
        if (advances) char_move(&p->wu);
        move_effect_work(0);
    }
    static Box body(const PLW* p, int i) {
        const s16* b = (*p->wu.h_bod)[i];
        return {b[0], b[1], b[2], b[3]};
    }
    static Box hand(const PLW* p, int i) {
        const s16* b = (*p->wu.h_han)[i];
        return {b[0], b[1], b[2], b[3]};
    }
    // Body box i (or hand box i) now and after each of `steps` steps.
    static std::vector<Box> track(PLW* p, int i, int steps, bool hands = false) {
        std::vector<Box> out{hands ? hand(p, i) : body(p, i)};
        for (int s = 0; s < steps; ++s) {
            step(p);
            out.push_back(hands ? hand(p, i) : body(p, i));
        }
        return out;
    }
    // x of body box 0 after the first step: 120 pixels to cover, so the
    // step tells the frames counted.
    static s16 firstStepX(PLW* p) {
        step(p);
        return body(p, 0)[0];
    }
};

// Four frames of set 1, then set 2.
const char* const kFourThenNext = R"(anim a 4
frame ctr=4 hit=1
frame ctr=4 hit=2
cmd comm_end 0 0 1
)";

TEST_F(BoxGlide, BoxesGlideToTheNextSetOverTheFramesLeftAndTheJudgementPointsAtThem) {
    PLW* p = start(kFourThenNext);
    EXPECT_EQ(p->wu.h_bod, &rambod[0]);
    EXPECT_EQ(p->wu.h_han, &ramhan[0]);
    std::vector<std::vector<Box>> seen;
    // Four steps: three of the glide, then set 2 comes exactly.
    for (int i = 0; i < 3; ++i) {
        PLW* q = start(kFourThenNext);
        seen.push_back(track(q, i, 4));
    }
    seen.push_back(track(start(kFourThenNext), 0, 4, true));
    // Half-pixel start, 30 / 4 / 2.5 / 5 a step.
    EXPECT_EQ(seen[0], (std::vector<Box>{{-20, 40, 0, 80}, {10, 35, 3, 75}, {40, 30, 5, 70}, {70, 25, 8, 65},
                                         {100, 20, 10, 60}}));
    // Absent next: shrinks to its centre (0, 85).
    EXPECT_EQ(seen[1], (std::vector<Box>{{-10, 20, 80, 10}, {-7, 15, 81, 8}, {-5, 10, 83, 5}, {-2, 5, 84, 3},
                                         {0, 0, 0, 0}}));
    // Absent now: comes in at the change.
    EXPECT_EQ(seen[2], (std::vector<Box>{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {-5, 10, 20, 20}}));
    EXPECT_EQ(seen[3], (std::vector<Box>{{-10, 10, 40, 10}, {-5, 13, 43, 10}, {0, 15, 45, 10}, {5, 18, 48, 10},
                                         {10, 20, 50, 10}}));
}

TEST_F(BoxGlide, TheMoveFlagsChooseEachAxisMode) {
    const struct Case {
        const char* what;
        u16 mf;
        std::vector<Box> seen;
    } cases[] = {
        {"no flags: the table rows", 0,
         {{-20, 40, 0, 80}, {-20, 40, 0, 80}, {-20, 40, 0, 80}, {-20, 40, 0, 80}, {100, 20, 10, 60}}},
        {"size only: x and y stay", 0x0010,
         {{-20, 40, 0, 80}, {-20, 35, 0, 75}, {-20, 30, 0, 70}, {-20, 25, 0, 65}, {100, 20, 10, 60}}},
        {"place only: width and height stay", 0x1000,
         {{-20, 40, 0, 80}, {10, 40, 3, 80}, {40, 40, 5, 80}, {70, 40, 8, 80}, {100, 20, 10, 60}}},
        {"x braking, width speeding up", 0x1000 | 2 << 10 | 0x10 | 1 << 2,
         {{-20, 40, 0, 80}, {28, 38, 3, 75}, {64, 34, 5, 70}, {88, 28, 8, 65}, {100, 20, 10, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(track(start(kFourThenNext, c.mf), 0, 4), c.seen);
    }
}

TEST_F(BoxGlide, TheLookAheadCountsFramesThroughTheScript) {
    const struct Case {
        const char* what;
        std::string script;
        s16 x;  // body box 0 after one step; -20 when nothing glides
    } cases[] = {
        {"the next frame of the same set adds its time", R"(anim a 4
frame ctr=3 hit=1
frame ctr=3 hit=1
frame ctr=1 hit=2
cmd comm_end 0 0 1
)",
         0},
        {"a held frame does not count", R"(anim a 4
frame ctr=3 hit=1
frame ctr=255 hit=1
frame ctr=3 hit=1
frame ctr=1 hit=2
cmd comm_end 0 0 1
)",
         0},
        {"nor does the held frame it starts on", R"(anim a 4
frame ctr=255 hit=1
frame ctr=4 hit=1
frame ctr=1 hit=2
cmd comm_end 0 0 1
)",
         10},
        {"two counted frames glide", R"(anim a 4
frame ctr=255 hit=1
frame ctr=2 hit=1
frame ctr=1 hit=2
cmd comm_end 0 0 1
)",
         40},
        {"one counted frame does not", R"(anim a 4
frame ctr=255 hit=1
frame ctr=1 hit=1
frame ctr=1 hit=2
cmd comm_end 0 0 1
)",
         -20},
        {"end is followed", R"(anim a 4
frame ctr=2 hit=1
cmd comm_end 0 0 4
frame ctr=1 hit=2
frame ctr=3 hit=1
frame ctr=1 hit=2
cmd comm_end 0 0 1
)",
         4},
        {"ixfw and ixbw are followed", R"(anim a 4
frame ctr=2 hit=1
cmd comm_ixfw 0 0 3
frame ctr=4 hit=1
frame ctr=1 hit=2
cmd comm_ixbw 0 0 2
)",
         0},
        {"a command of no jump is stepped over", R"(anim a 4
frame ctr=3 hit=1
cmd comm_sps 0 0 0
frame ctr=1 hit=2
cmd comm_end 0 0 1
)",
         20},
        {"a jump stops the look-ahead", R"(anim a 4
frame ctr=3 hit=1
cmd comm_jmp 0 0 1
frame ctr=1 hit=2
cmd comm_end 0 0 1
)",
         -20},
        {"four followed commands", skips(4), 20},
        {"the fifth followed command stops", skips(5), -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(firstStepX(start(c.script)), c.x);
    }
}

TEST_F(BoxGlide, TheLookAheadReadsNothingPastTheAnimation) {
    // The last frame goes on at step 1; the step table right after the
    // animation reads as a frame of set 2 shown once.
    PLW* p = start(R"(anim a 6
frame ctr=3 hit=1
frame ctr=3 hit=1 next=1
)",
                   0x1010, "row 0 256 0 0 0 16384 0\n");
    EXPECT_EQ(firstStepX(p), -20);
}

TEST_F(BoxGlide, TheDebugCutIgnoresOnlyTheSkips) {
    const char* const script = R"(anim a 4
frame ctr=2 hit=1
cmd comm_ixfw 0 0 2
frame ctr=2 hit=2
frame ctr=4 hit=1
frame ctr=1 hit=2
cmd comm_end 0 0 1
)";
    const struct Case {
        s8 test, cut;
        s16 x;
    } cases[] = {
        {0, 0, 0},   // set 2 in 6 frames
        {1, 0, 0},
        {0, 1, 0},
        {1, 1, 40},  // the skip stepped over: set 2 in 2 frames
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "test_flag " << int{c.test} << " ixbfw_cut " << int{c.cut});
        test_flag = c.test;
        ixbfw_cut = c.cut;
        EXPECT_EQ(firstStepX(start(script)), c.x);
    }
    test_flag = ixbfw_cut = 0;
}

TEST_F(BoxGlide, HitStopHoldsTheGlideAndASpentGlideHoldsAtTheNextSet) {
    PLW* p = start(R"(anim a 4
frame ctr=3 hit=1
frame ctr=255 hit=1
frame ctr=1 hit=2
cmd comm_end 0 0 1
)");
    step(p);
    EXPECT_EQ(body(p, 0)[0], 20);
    for (int i = 0; i < 3; ++i) {
        step(p, false);
        EXPECT_EQ(body(p, 0)[0], 20);
    }
    step(p);
    EXPECT_EQ(body(p, 0)[0], 60);
    // Three counted frames are spent; the held frame keeps set 2's place.
    for (int i = 0; i < 5; ++i) step(p);
    EXPECT_EQ(body(p, 0), (Box{100, 20, 10, 60}));
}

TEST_F(BoxGlide, TheJudgementFindsTheMovingBox) {
    PLW* d = start(kFourThenNext);
    xy_set_pos(d->wu.xyz[0], 100);
    PLW a{};
    HitBoxes ab{};
    a.wu.work_id = 1;
    a.wu.id = 1;
    attachBoxes(a.wu, ab, 0, 0);
    a.wu.cg_ja.atix = 1;
    a.wu.vs_id = 1;
    // Reaches 150..160: set 1 covers 80..120, set 2 200..220.
    setBox(ab.att[0], 150, 10, 30, 20);
    std::vector<bool> struck;
    for (int s = 0; s <= 4; ++s) {
        if (s) step(d);
        clear_hit_queue();
        a.wu.att_hit_ok = 1;
        hit_push_request(&d->wu);
        hit_push_request(&a.wu);
        attack_hit_check();
        struck.push_back(hs[0].flag & 1);
    }
    clear_hit_queue();
    // Step 2 spans 140..170.
    EXPECT_EQ(struck, (std::vector<bool>{false, false, true, false, false}));
}

TEST_F(BoxGlide, ANewGlideTakesOverAndWithoutAFreeWorkTheFighterKeepsItsTableBoxes) {
    PLW* p = start(kFourThenNext);
    const s16 before = frwctr;
    ASSERT_EQ(effect_K5_init(&p->wu), 0);
    for (int i = 0; i < 3; ++i) step(p);
    // The old glide freed itself and its boxes' work; the new one holds two.
    EXPECT_EQ(frwctr, before);
    EXPECT_EQ(p->wu.h_bod, &rambod[0]);

    PLW* q = start(kFourThenNext);
    std::vector<s16> taken;
    while (frwctr > 1) taken.push_back(pull_effect_work(4));
    ASSERT_EQ(effect_K5_init(&q->wu), 0);
    const s16 glide = q->waku_ram_index;
    step(q);
    EXPECT_FALSE(effect_slot_taken(glide));
    for (s16 s : taken) push_effect_work(effect_work(s));
    for (int i = 0; i < 3; ++i) step(q);
    // Set 2's frame points the fighter at its own rows again.
    EXPECT_EQ(q->wu.h_bod, q->wu.body_adrs + 2);
}

}  // namespace

namespace {

using DemoBoxGlide = DemoFighterTest;

TEST_F(DemoBoxGlide, CrouchingDownLowersTheBodyOverTheHalfCrouch) {
    PLW* p = onDisc(11);
    ASSERT_EQ(effect_K5_init(&p->wu), 0);
    move_effect_work(0);
    set_char_move_init(&p->wu, 0, 6);  // crouch_down: half crouch, then crouched
    move_effect_work(0);
    const u16 half = p->wu.cg_hit_ix;
    const s16 from = p->wu.body_adrs[p->wu.cg_ja.boix][0][2];
    std::vector<s16> tops{(*p->wu.h_bod)[0][2]};
    while (p->wu.cg_hit_ix == half && tops.size() < 8) {
        char_move(&p->wu);
        move_effect_work(0);
        tops.push_back((*p->wu.h_bod)[0][2]);
    }
    ASSERT_NE(p->wu.cg_hit_ix, half);
    const s16 to = p->wu.body_adrs[p->wu.cg_ja.boix][0][2];
    ASSERT_LT(to, from);
    // The head box's bottom steps down between the two rows.
    ASSERT_GE(tops.size(), 4u);
    EXPECT_EQ(tops.front(), from);
    EXPECT_EQ(tops.back(), to);
    for (size_t i = 1; i + 1 < tops.size(); ++i) {
        EXPECT_LT(tops[i], tops[i - 1]) << i;
        EXPECT_GT(tops[i], to) << i;
    }
}

}  // namespace
