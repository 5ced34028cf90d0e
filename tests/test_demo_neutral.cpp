// The demo disc's fighter sets hold what the neutral states play: each
// table 0 animation with its signals, played as its state plays it on the
// sets of the select stand-in's characters 11 and 2, and motion rows of
// the walk and the jumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "Source/Game/anim/charset_check.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/mv_physics.h"
#include "demo_fighter.h"
#include "tools/disc/charset_builder.h"
#include "tools/disc/charset_demo.h"
#include "tools/disc/demo_frames.h"
#include "tools/disc/fighter_poses.h"

namespace {

// How the state plays the animation: from its start, after a jump to the
// marked step of its first frame, airborne on a motion row (at once or
// from its first type-1 frame) until the floor takes it to the landing
// register, or as a guard change does, advanced to its type-1 frame.
enum NeutralPlay : u8 { kPlain = 0, kMarked = 1, kFly = 2, kFlyFrom1 = 4, kGuard = 8 };

struct NeutralCase {
    s16 anim;
    u8 posture;  // pat_status of the header
    u8 play;
    s16 row;  // motion row of a flight
    // The signals in order: frame types other than 0, M a newly marked
    // step, L the landing, "flash K" a frame calling the parry flash
    // (effect entry 6) of kind K, "images N" / "images off" the
    // after-images' set-up row N (entry 18) and their stop (19).
    const char* signals;
};

constexpr const char* kEnds = "255";
const NeutralCase kNeutralCases[] = {
    {0, 0, kPlain, 0, ""},    {2, 0, kPlain, 0, ""},     {3, 0, kPlain, 0, ""},
    {7, 32, kPlain, 0, ""},   {1, 0, kPlain, 0, kEnds},  {6, 32, kPlain, 0, kEnds},
    {8, 32, kPlain, 0, kEnds}, {11, 0, kPlain, 0, kEnds}, {12, 0, kPlain, 0, kEnds},
    {13, 0, kPlain, 0, kEnds}, {23, 0, kPlain, 0, kEnds},
    // Dashes: the take-off, the slide's end, free, ended.
    {4, 0, kPlain, 0, "1 1 64 255"}, {5, 0, kPlain, 0, "1 1 64 255"},
    // Jumps 14-22 as jpdat_tbl gives them to states 18-26.
    {17, 14, kFly, 6, "L 255"}, {18, 16, kFly, 7, "L 255"}, {19, 18, kFly, 8, "L 255"},
    {14, 20, kFly, 9, "L 255"}, {15, 22, kFly, 10, "L 255"}, {16, 24, kFly, 11, "L 255"},
    {20, 26, kFly, 12, "L 255"}, {21, 28, kFly, 13, "L 255"}, {22, 30, kFly, 14, "L 255"},
    // Parries: standing high, standing low, crouching, in the air.
    {24, 0, kMarked, 0, "flash 0 64 255"}, {25, 0, kMarked, 0, "flash 1 64 255"}, {26, 32, kMarked, 0, "flash 1 64 255"},
    {27, 20, kMarked | kFly, 10, "flash 2 L 255"},
    {29, 0, kGuard, 0, "1 2 64 255"}, {30, 0, kGuard, 0, "1 2 64 255"},
    {31, 32, kGuard, 0, "1 2 64 255"}, {32, 0, kGuard, 0, "1 2 64 255"},
    {36, 0, kPlain, 0, kEnds},
    // Push-backs and throw escapes: their rows of nmPB_data and nmCE_data.
    {38, 0, kMarked | kFlyFrom1, 23, "M 1 L 64 255"}, {39, 0, kMarked | kFlyFrom1, 23, "M 1 L 64 255"},
    {40, 0, kMarked | kFlyFrom1, 24, "M 1 L 64 255"}, {41, 20, kMarked | kFlyFrom1, 25, "M 1 L 64 255"},
    {42, 20, kMarked | kFlyFrom1, 25, "M 1 L 64 255"}, {43, 0, kMarked | kFlyFrom1, 26, "M 1 L 64 255"},
    {44, 0, kMarked, 0, "M 1 64 255"}, {45, 20, kMarked | kFlyFrom1, 28, "M 1 L 64 255"},
    {46, 20, kMarked | kFlyFrom1, 29, "M 1 L 64 255"},
    {47, 0, kPlain, 0, kEnds}, {48, 20, kPlain, 0, kEnds}, {49, 22, kPlain, 0, kEnds},
    {50, 0, kFlyFrom1, 18, "1 L 255"},
};

struct PlayedNeutral {
    std::string signals;
    u8 posture = 0;       // after the start
    u8 end_posture = 0;   // on the frame of type 255
    s32 airborne = 0;     // frames from take-off to landing
    s32 peak = 0;         // highest integer y
    bool looped = false;  // the first step came round again
    std::string boxes;    // what the first frame short of boxes lacks
};

class DemoNeutralSet : public DemoFighterTest {
protected:
    static PlayedNeutral play(WORK* wk, const NeutralCase& k) {
        PlayedNeutral out;
        s32 lastIx = -1, lastMark = 0, firstIx = -1;
        bool flying = false;
        auto note = [&](const std::string& s) { out.signals += (out.signals.empty() ? "" : " ") + s; };
        auto seen = [&] {
            if (wk->cg_wca_ix != lastMark && wk->cg_wca_ix != 0) note("M");
            lastMark = wk->cg_wca_ix;
            if (wk->cg_ix == lastIx) return;
            if (firstIx < 0) firstIx = wk->cg_ix;
            else if (wk->cg_ix == firstIx) out.looped = true;
            lastIx = wk->cg_ix;
            if (wk->cg_effect == 6 || wk->cg_effect == 18)
                note((wk->cg_effect == 6 ? "flash " : "images ") + std::to_string(wk->cg_eftype));
            else if (wk->cg_effect != 0)
                note(wk->cg_effect == 19 ? "images off" : "effect");
            if (wk->cg_type != 0) note(std::to_string(wk->cg_type));
            if (out.boxes.empty()) out.boxes = missingBoxes(wk);
        };
        auto takeOff = [&] {
            setup_mvxy_data(wk, static_cast<u32>(k.row));
            add_mvxy_speed(wk);
            flying = true;
        };
        std::memset(wk->xyz, 0, sizeof wk->xyz);
        set_char_move_init(wk, 0, k.anim);
        out.posture = wk->pat_status;
        // The marked step the state jumps to goes uncounted as a signal.
        lastMark = k.play & kMarked ? wk->cg_wca_ix : 0;
        seen();
        if (k.play & kMarked) {
            char_move_wca(wk);
            seen();
        }
        if (k.play & kGuard) {
            // The guard change advances the new guard to its type-1 frame.
            for (int i = 0; i < 4 && wk->cg_type != 1; ++i) {
                char_move_z(wk);
                seen();
            }
            EXPECT_EQ(wk->cg_type, 1) << "guard " << k.anim << " reaches no type 1";
        }
        if (k.play & kFly) takeOff();
        for (int n = 0; n < 240 && wk->cg_type != 0xFF; ++n) {
            if (flying) {
                out.airborne += 1;
                const bool landed = flyOneFrame(wk);
                out.peak = std::max<s32>(out.peak, xy_pos(wk->xyz[1]));
                if (landed) {
                    flying = false;
                    note("L");
                }
            } else {
                char_move(wk);
            }
            seen();
            if ((k.play & kFlyFrom1) && wk->cg_type == 1 && !flying && out.airborne == 0) takeOff();
        }
        out.end_posture = wk->pat_status;
        return out;
    }
};

TEST_F(DemoNeutralSet, EachAnimationGivesTheSignalsItsStateReads) {
    for (s16 c : kStandIn) {
        PLW* pl = onDisc(c);
        ASSERT_FALSE(HasFailure());
        for (const NeutralCase& k : kNeutralCases) {
            SCOPED_TRACE(testing::Message() << "character " << c << " animation " << k.anim);
            const PlayedNeutral p = play(&pl->wu, k);
            // Character 11's forward dash trails after-images from its take-off.
            EXPECT_EQ(p.signals, c == 11 && k.anim == 4 ? "images 3 1 1 images off 64 255" : k.signals);
            EXPECT_EQ(p.posture, k.posture);
            EXPECT_EQ(p.boxes, "");
            if (k.signals[0] == 0) EXPECT_TRUE(p.looped);
            // A landing stands again before the end.
            if (p.signals.find('L') != std::string::npos) EXPECT_LT(p.end_posture, 14);
            if (k.play & kFly) EXPECT_LE(p.airborne, 60);
        }
        EXPECT_EQ(log().find("data error"), std::string::npos) << log();
    }
}

// Pattern 0 draws nothing: every character's standing loop shows a picture
// on each of its frames (character 0's group starts at pattern 0).
TEST_F(DemoNeutralSet, EveryStandingFrameShowsAPattern) {
    for (s16 c = 0; c < 20; ++c) {
        SCOPED_TRACE(testing::Message() << "character " << c);
        WORK* wk = &onDisc(c)->wu;
        ASSERT_FALSE(HasFailure());
        set_char_move_init(wk, 0, 0);
        for (int step = 0; step < 64; ++step) {
            ASSERT_NE(wk->cg_number, 0) << "step " << step;
            char_move(wk);
        }
    }
}

TEST_F(DemoNeutralSet, DashesRegisterTheSlidesEndAsTheirLanding) {
    for (s16 c : kStandIn) {
        WORK* wk = &onDisc(c)->wu;
        for (s16 dash : {4, 5}) {
            SCOPED_TRACE(testing::Message() << "character " << c << " dash " << dash);
            set_char_move_init(wk, 0, dash);
            ASSERT_EQ(wk->cg_type, 1);  // the take-off moves in the frame of the start
            const s16 takeOff = wk->cg_ix;
            EXPECT_EQ(wk->cmja.koc, 0);
            EXPECT_EQ(wk->cmja.ix, dash);
            // A hop lands on the second type 1, which ends a slide.
            char_move_cmja(wk);
            EXPECT_EQ(wk->cg_type, 1);
            EXPECT_GT(wk->cg_ix, takeOff);
        }
    }
}

TEST_F(DemoNeutralSet, WalksAndJumpsMoveAsFarAsTheirRowsSay) {
    WORK* wk = &onDisc(11)->wu;
    // About 3 pixels a frame, forward and back.
    for (u32 row : {0u, 1u}) {
        setup_mvxy_data(wk, row);
        EXPECT_NEAR(wk->mvxy.a[0].sp / 65536.0, row == 0 ? 3.0 : -3.0, 0.5) << row;
        EXPECT_EQ(wk->mvxy.a[1].sp, 0) << row;
    }
    // The dashes slide and stop: forward, then back.
    for (u32 row : {2u, 3u}) {
        setup_mvxy_data(wk, row);
        EXPECT_EQ(wk->mvxy.kop[0], 1) << row;
        EXPECT_EQ(wk->mvxy.a[0].sp > 0, row == 2) << row;
        EXPECT_LT(static_cast<s64>(wk->mvxy.a[0].sp) * wk->mvxy.d[0].sp, 0) << row;
        EXPECT_EQ(wk->mvxy.a[1].sp, 0) << row;
    }
    // A normal jump: about 40 frames and 100 pixels, the forward one ahead
    // and the back one behind.
    for (const NeutralCase& k : kNeutralCases) {
        if (k.row < 9 || k.row > 11 || k.play != kFly) continue;
        SCOPED_TRACE(k.anim);
        const PlayedNeutral p = play(wk, k);
        EXPECT_GE(p.airborne, 36);
        EXPECT_LE(p.airborne, 46);
        EXPECT_GE(p.peak, 90);
        EXPECT_LE(p.peak, 115);
        const s32 x = xy_pos(wk->xyz[0]);
        EXPECT_EQ(x > 0, k.row == 9);
        EXPECT_EQ(x < 0, k.row == 11);
    }
}

// Every frame of the stand-ins' sets, neutral moves and attacks alike.
TEST(DemoNeutralPictures, EveryFrameShowsAPictureWithItsOwnBoxes) {
    for (const char* name : {"fighter-11", "fighter-2"}) {
        SCOPED_TRACE(name);
        disc::CharsetBuild b;
        std::string error;
        ASSERT_TRUE(disc::buildCharset(disc::demoCharset(name), 0, &b, &error)) << error;
        std::map<u32, u32> rowOf;
        for (const disc::CharsetPicture& pic : b.pictures) {
            EXPECT_TRUE(rowOf.emplace(pic.sprite, pic.hit_row).second) << pic.sprite;
            EXPECT_FALSE(pic.boxes.empty()) << pic.sprite;
        }
        // Each posture's phase draws a figure of its own (standing breathes
        // up and down through one figure twice); the special moves' pictures
        // past them repeat the postures, each for its own slot.
        for (size_t i = 0; i < b.pictures.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (b.pictures[i].pose != "stand" && b.pictures[i].sprite < disc::kAllSprites &&
                    b.pictures[j].sprite < disc::kAllSprites) {
                    EXPECT_NE(disc::poseMarks(b.pictures[i].pose, b.pictures[i].phase),
                              disc::poseMarks(b.pictures[j].pose, b.pictures[j].phase))
                        << b.pictures[i].sprite << " and " << b.pictures[j].sprite;
                }
        const CharsetCheck chk = charset_check(b.bytes.data(), static_cast<u32>(b.bytes.size()), 13);
        ASSERT_EQ(chk.message, "");
        const CharsetSummary& s = chk.summary;
        ASSERT_EQ(s.start[0].size(), 51u);
        for (u32 t : {0u, 1u, 4u, 5u, 6u})
            for (u32 a = 0; a < s.start[t].size(); ++a)
                for (u32 r = 0; r < s.records[t][a]; ++r) {
                    const u8* rec = b.bytes.data() + s.start[t][a] + 4 * s.record_words[t][a] * r;
                    if (rec[1] == 0) continue;  // a command
                    const u32 sprite = rec[6] | rec[7] << 8;
                    const u32 row = (static_cast<u32>(rec[8] | rec[9] << 8 | rec[10] << 16) >> 13) & 0x1FF;
                    auto it = rowOf.find(sprite);
                    ASSERT_NE(it, rowOf.end()) << "animation " << t << "." << a << " step " << r + 1 << " sprite " << sprite;
                    EXPECT_EQ(it->second, row) << "animation " << t << "." << a << " step " << r + 1;
                }
    }
}

TEST(DemoNeutralPictures, TheBuilderRefusesAPostureOrPhaseItDoesNotDraw) {
    const struct {
        const char* line;
        const char* message;
    } kNeutralCases[] = {{"picture +0 hop 0 hit=1", "line 1: unknown posture hop"},
                  {"picture +0 turn 2 hit=1", "line 1: posture turn has phases 0-1"}};
    for (const auto& k : kNeutralCases) {
        disc::CharsetBuild b;
        std::string error;
        EXPECT_FALSE(disc::buildCharset(std::string(k.line) + "\ntable 0\nanim a 2\nframe ctr=1\ncmd comm_end 0 0 1\n",
                                        0, &b, &error));
        EXPECT_EQ(error, k.message);
    }
}

}  // namespace
