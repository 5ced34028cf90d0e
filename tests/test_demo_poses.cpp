// The demo disc's pose and entrance animations (table 9): every set holds
// the poses the victory and defeat routines pick, each reporting its end
// the way the settle waits for it; the poses of several parts carry the
// frame types and registers their routines read; every set holds the
// entrances with the signals and ends their routines wait for; the
// pictures show the figure and the pose's or entrance's number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Source/Game/anim/charset_check.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/pl_poses.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/conclusion.h"
#include "demo_fighter.h"
#include "pose_round_state.h"
#include "tools/disc/charset_builder.h"
#include "tools/disc/charset_demo.h"

namespace {

// Defeats 24-31, victories 32-43, the judges' 52-59, the bonus games'
// 65-67, character 5's lead-in 60: every copied-character pose is among
// them.
std::vector<s16> poseEntries(s16 c) {
    std::vector<s16> e;
    for (s16 n = 24; n <= 43; ++n) e.push_back(n);
    for (s16 n = 52; n <= 59; ++n) e.push_back(n);
    if (c == 5) e.push_back(60);
    for (s16 n = 65; n <= 67; ++n) e.push_back(n);
    return e;
}
bool isDefeat(s16 n) { return (n >= 24 && n <= 31) || (n >= 56 && n <= 59) || n == 67; }
// The walks go on after they report their end.
bool walks(s16 c, s16 n) { return (c == 9 && n == 36) || (c == 17 && n == 41); }

struct PlayedPose {
    // Frame types other than 0 as each record starts, the registers
    // cmwk[0] and [1] as the script changes them, R the end reported.
    std::string signals;
    int ended = -1;      // frames played when routine_no[3] became 9
    bool holds = false;  // the frame stays for 30 frames past the end
    // An entrance's: a jump back seen, the end (255) reached and held,
    // and routine_no[3] afterwards (the routines keep their step there).
    bool loops = false, ends = false;
    s16 step = 0;
    int frames = 0;  // played until it stopped
};

// Played until the end is reported (a pose), or until 255 or the first
// jump back (an entrance).
enum class Until { reported, end };

class DemoPoses : public DemoFighterTest {
protected:
    static PlayedPose play(WORK* wk, s16 table, s16 anim, s16 from = 1, Until until = Until::reported) {
        PlayedPose out;
        auto note = [&](const std::string& s) { out.signals += (out.signals.empty() ? "" : " ") + s; };
        wk->routine_no[3] = 1;
        wk->cmwk[0] = wk->cmwk[1] = 0;
        if (from > 1) set_char_move_init2(wk, table, anim, from, 0);
        else set_char_move_init(wk, table, anim);
        s16 lastIx = -1, regs[2] = {0, 0};
        auto seen = [&] {
            for (int r = 0; r < 2; ++r)
                if (wk->cmwk[r] != regs[r]) note("c" + std::to_string(r) + "=" + std::to_string(regs[r] = wk->cmwk[r]));
            if (wk->cg_ix != lastIx && wk->cg_type != 0) note(std::to_string(wk->cg_type));
            lastIx = wk->cg_ix;
        };
        seen();
        auto done = [&] {
            if (until == Until::reported) return out.ended >= 0;
            return out.ends || out.loops;
        };
        for (; out.frames < 400 && !done(); ++out.frames) {
            const int n = out.frames;
            char_move(wk);
            if (wk->routine_no[3] == 9 && out.ended < 0) {
                out.ended = n;
                note("R");
            }
            out.loops = out.loops || wk->cg_ix < lastIx;
            out.ends = wk->cg_type == 0xFF;
            seen();
        }
        out.holds = out.ended >= 0;
        for (int n = 0; n < 30 && (out.holds || out.ends); ++n) {
            char_move(wk);
            out.holds = out.holds && wk->cg_ix == lastIx;
            out.ends = out.ends && wk->cg_ix == lastIx && wk->cg_type == 0xFF;
        }
        out.step = wk->routine_no[3];
        return out;
    }
};

TEST_F(DemoPoses, EverySetHoldsEachPoseAndEachReportsItsEnd) {
    for (s16 c = 0; c < 20; ++c) {
        WORK* wk = &onDisc(c)->wu;
        ASSERT_FALSE(HasFailure());
        for (s16 n : poseEntries(c)) {
            SCOPED_TRACE(testing::Message() << "character " << c << " pose " << n);
            const PlayedPose p = play(wk, 9, n);
            EXPECT_GE(p.ended, 0);
            EXPECT_EQ(p.holds, !walks(c, n));
        }
        // A transformed fighter's poses are among them.
        for (s16 n : {meta_win_tbl[c], meta_lose_tbl[c]}) {
            const std::vector<s16> e = poseEntries(c);
            EXPECT_NE(std::find(e.begin(), e.end(), n), e.end()) << "character " << c << " pose " << n;
        }
        // Between them, standing loops that report nothing.
        for (s16 n : {0, 23, 44, 51, 64}) {
            if (c == 5 && n == 60) continue;
            EXPECT_LT(play(wk, 9, n).ended, 0) << "character " << c << " entry " << n;
        }
    }
    EXPECT_EQ(log().find("data error"), std::string::npos) << log();
}

// The signals each routine's parts wait for, in the order they come.
struct Part {
    s16 character, table, anim;
    const char* signals;
};
const Part kParts[] = {
    {5, 9, 60, "c1=9 R 255"},
    // The catch the victory waits for in the standing loop.
    {6, 0, 0, ""},
    // Off on 9, held on 99 while flying away, the walk back.
    {9, 9, 36, "9 99 R"},
    // Off on 1, held on 2 while rising out of the sleeping bag.
    {9, 9, 41, "1 2 R 255"},
    {9, 9, 42, "c0=1 R 255"},
    {9, 9, 40, "R 255"},
    {17, 9, 40, "R 255"},
    {17, 9, 41, "R"},
    {17, 9, 36, "R 255"},
    {17, 9, 39, "R 255"},
    // The back jump: off on 1, down on 2, up on 9.
    {18, 9, 36, "1 2 9 R 255"},
    // Away: up on 1, off on 2, where the routine animates no further.
    {18, 9, 38, "1 R 2"},
    {18, 9, 39, "1 R 2"},
};

TEST_F(DemoPoses, ThePartsOfAPoseGiveTheSignalsTheirRoutinesRead) {
    for (const Part& k : kParts) {
        SCOPED_TRACE(testing::Message() << "character " << k.character << " animation " << k.table << "." << k.anim);
        const PlayedPose p = play(&onDisc(k.character)->wu, k.table, k.anim);
        if (k.table == 9) {
            EXPECT_EQ(p.signals, k.signals);
            continue;
        }
        // Character 6's standing loop sets cmwk[0] once a round, and still
        // reports no end.
        EXPECT_EQ(p.ended, -1);
        EXPECT_EQ(p.signals, "c0=1");
    }
    // Only character 6's does.
    EXPECT_EQ(play(&onDisc(8)->wu, 0, 0).signals, "");
}

// The entrances: waiting poses 0-7, entrances 8-23, and 60 (character 5's
// is its pose lead-in).
std::vector<s16> entranceEntries(s16 c) {
    std::vector<s16> e;
    for (s16 n = 0; n <= 23; ++n) e.push_back(n);
    if (c != 5) e.push_back(60);
    return e;
}

TEST_F(DemoPoses, EverySetWaitsInLoopsAndEndsItsEntrances) {
    for (s16 c = 0; c < 20; ++c) {
        WORK* wk = &onDisc(c)->wu;
        ASSERT_FALSE(HasFailure());
        const std::vector<u8> set = setOnDisc(c);
        const CharsetCheck chk =
            charset_check(set.data(), static_cast<u32>(set.size()), static_cast<u32>(plid_data[c]));
        ASSERT_EQ(chk.message, "");
        for (s16 n : entranceEntries(c)) {
            SCOPED_TRACE(testing::Message() << "character " << c << " entrance " << n);
            const PlayedPose e = play(wk, 9, n, 1, Until::end);
            EXPECT_EQ(e.step, 1);
            if (n == 60) {
                // A wait of 30 cycles of one frame, then held.
                EXPECT_GE(e.frames, 200);
                EXPECT_TRUE(e.ends) << e.signals;
                continue;
            }
            if (n <= 7) {
                // Each cycle of a waiting pose passes the signal.
                EXPECT_TRUE(e.loops);
                EXPECT_NE((" " + e.signals + " ").find(" 9 "), std::string::npos) << e.signals;
                continue;
            }
            EXPECT_TRUE(e.ends) << e.signals;
            EXPECT_FALSE(e.loops);
        }
        // The wait for the opponent's ball: the standing loop goes on from
        // its record, so it has no more of them.
        if (c != 5) {
            EXPECT_LE(chk.summary.records[9][60], chk.summary.records[0][0]) << "character " << c;
        }
    }
    EXPECT_EQ(log().find("data error"), std::string::npos) << log();
}

// The signals the entrance routines read, in the order they come, each
// animation played from the record its routine starts it at. Character -1:
// every set's.
const struct EntranceSignals {
    s16 character, anim, from;
    const char* signals;
} kEntranceSignals[] = {
    // The leaps off a ledge and out of a vehicle, the turn of the drop-in
    // (again from record 3), the duet's wait.
    {-1, 16, 1, "9 255"},
    {-1, 16, 3, "9 255"},
    // Waiting for the opponent's vehicle from record 2, on from 15; the
    // duet's from 10.
    {-1, 17, 2, "9 255"},
    {-1, 17, 10, "255"},
    {-1, 17, 15, "255"},
    // The crossed-over leap's signals.
    {-1, 9, 1, "9 255"},
    {-1, 10, 1, "9 255"},
    {-1, 11, 1, "9 255"},
    {8, 8, 1, "9 255"},
    // The long jump's landing from record 19, the jump-in's from 2 and 5.
    {-1, 12, 19, "255"},
    {-1, 12, 2, "255"},
    {-1, 11, 5, "255"},
    // Turned round on the signal after record 9.
    {-1, 23, 9, "9 255"},
    {-1, 19, 1, "9 255"},
    // Character 4 with its prop: the signal, a hop (1), falling (2), on
    // (4), again with 3.
    {4, 8, 1, "9 1 2 4 1 3 4 255"},
    // Character 7's two sounds; character 0's colours, then the music.
    {7, 8, 1, "3 2 255"},
    {0, 8, 1, "2 3 255"},
    // cmwk[1] set before the signal; character 17's as its wait starts.
    {6, 4, 1, "c1=1 9"},
    {6, 5, 1, "c1=1 9"},
    {6, 6, 1, "c1=1 9"},
    {6, 7, 1, "c1=1 9"},
    {17, 0, 1, "c1=1 9"},
};

TEST_F(DemoPoses, TheirFramesGiveTheSignalsTheirRoutinesRead) {
    for (s16 c = 0; c < 20; ++c) {
        WORK* wk = &onDisc(c)->wu;
        ASSERT_FALSE(HasFailure());
        for (const EntranceSignals& k : kEntranceSignals) {
            if (k.character != -1 && k.character != c) continue;
            SCOPED_TRACE(testing::Message() << "character " << c << " entrance " << k.anim << " from " << k.from);
            EXPECT_EQ(play(wk, 9, k.anim, k.from, Until::end).signals, k.signals);
        }
        // Character 17's routine does not animate its wait: the register
        // is set as the pose starts.
        if (c == 17) {
            wk->cmwk[1] = 0;
            set_char_move_init(wk, 9, 0);
            EXPECT_EQ(wk->cmwk[1], 1);
        }
        // Only character 17's first waiting pose and character 6's later
        // ones write cmwk[1].
        for (const auto& [who, n] : {std::pair<s16, s16>{17, 0}, {6, 4}}) {
            if (c != who) {
                EXPECT_EQ(play(wk, 9, n, 1, Until::end).signals.find("c1"), std::string::npos) << c;
            }
        }
    }
}

TEST_F(DemoPoses, APoseStartedPartWayReachesItsEnd) {
    // Character 9's walk back from the 7th record of its jump away, and
    // character 8's poses 33 and 35 in step with its standing loop (from
    // records 2-5).
    const struct {
        s16 character, anim, from;
    } kStarts[] = {{9, 36, 7}, {8, 33, 2}, {8, 33, 5}, {8, 35, 3}, {8, 35, 4}};
    for (const auto& k : kStarts) {
        SCOPED_TRACE(testing::Message() << "character " << k.character << " pose " << k.anim << " from " << k.from);
        const PlayedPose p = play(&onDisc(k.character)->wu, 9, k.anim, k.from);
        EXPECT_GE(p.ended, 0);
        EXPECT_EQ(p.signals, "R" + std::string(k.character == 9 ? "" : " 255"));
    }
}

TEST_F(DemoPoses, CharacterThirteensDashHopsAndLands) {
    for (s16 c : {13, 11}) {
        SCOPED_TRACE(c);
        WORK* wk = &onDisc(c)->wu;
        std::memset(wk->xyz, 0, sizeof wk->xyz);
        set_char_move_init(wk, 0, 4);
        ASSERT_EQ(wk->cg_type, 1);
        setup_mvxy_data(wk, 2);
        add_mvxy_speed(wk);
        std::string signals = "1";
        s32 airborne = 0, peak = 0;
        bool flying = c == 13;
        for (int n = 0; n < 120 && wk->cg_type != 0xFF; ++n) {
            const s16 ix = wk->cg_ix;
            if (flying) {
                ++airborne;
                flying = !flyOneFrame(wk);
                peak = std::max<s32>(peak, xy_pos(wk->xyz[1]));
                if (!flying) signals += " L";
            } else {
                char_move(wk);
            }
            if (wk->cg_ix != ix && wk->cg_type != 0) signals += " " + std::to_string(wk->cg_type);
        }
        if (c == 11) {
            // The others slide along the floor to their second type 1.
            EXPECT_EQ(signals, "1 1 64 255");
            continue;
        }
        EXPECT_EQ(signals, "1 L 64 255");
        EXPECT_GE(airborne, 10);
        EXPECT_LE(airborne, 30);
        EXPECT_GE(peak, 8);
        EXPECT_GT(xy_pos(wk->xyz[0]), 32);
    }
}

// The victories of several parts played by their routines on the disc's
// sets, from the round's end to the end they report.
class DemoPoseRoutines : public DemoFighterTest {
protected:
    void SetUp() override {
        DemoFighterTest::SetUp();
        saved_ = PoseRoundState::now();
        clear();
    }
    void TearDown() override {
        clear();
        saved_.restore();
        DemoFighterTest::TearDown();
    }
    static void clear() {
        save_w[Present_Mode].Battle_Number[0] = save_w[Present_Mode].Battle_Number[1] = 1;
        Play_Type = 0;
        Round_num = 1;
        PL_Wins[0] = PL_Wins[1] = 0;
        Bonus_Game_Flag = 0;
        Round_Result = 0;
        Perfect_Flag = 0;
        Winner_id = 0;
        Loser_id = 1;
        poison_flag[0] = poison_flag[1] = 0;
        win_sp_flag = 0;
        bg_app_stop = 0;
        bg_w = BG_WORK{};
        bg_work_clear();
        // No screen edge holds the fighters.
        scrr = 2000;
        scrl = -2000;
        Clear_Pcon();
        win_rno[0] = win_rno[1] = 0;
        win_free[0] = win_free[1] = 0;
    }
    // Side 0 (character c at x 100, facing +x) won over side 1 (character 0
    // at x1, facing -x), both standing, time over: both pose.
    void poses(s16 c, s16 x1) {
        for (s16 side = 0; side < 2; ++side) {
            PLW* p = onDisc(side ? 0 : c, side);
            p->player_number = side ? 0 : c;
            My_char[side] = static_cast<u8>(p->player_number);
            WORK& wk = p->wu;
            wk.operator_ = 1;
            wk.rl_flag = wk.rl_waza = side ? 0 : 1;
            wk.routine_no[0] = 4;
            wk.routine_no[2] = side ? 41 : 40;
            xy_set_pos(wk.xyz[0], side ? x1 : 100);
            wk.old_pos[0] = side ? x1 : 100;
            wk.vital_new = wk.vital_old = 160;
            set_char_move_init(&wk, 0, 0);
        }
        pcon_rno[0] = 2;
        pcon_rno[1] = 2;
    }
    // The next random_16() gives v.
    static void nextDraw(s16 v) {
        for (s16 i = 0; i < 64; ++i)
            if (random_tbl_16[i] == v) {
                Random_ix16 = static_cast<s16>((i + 63) & 63);
                return;
            }
    }
    PoseRoundState saved_{};
};

TEST_F(DemoPoseRoutines, EachMultiPartVictoryPlaysItsPartsToTheEndItReports) {
    const struct Case {
        const char* what;
        s16 c, draw;
        u8 wins;  // of 1 to win: 2 ends the match (character 12: 1)
        s8 stage = 0;
        u16 result = 0;
        s8 perfect = 0;
        s16 x1 = 234;
        // The animations played (table.index; 0.0 the standing loop), and
        // the routine's last part (win_rno[1]).
        const char* anims;
        s16 part = 0;
    } kCases[] = {
        {.what = "the object's lead-in, then 32", .c = 5, .draw = 3, .wins = 2, .anims = "9.60 9.32", .part = 1},
        {.what = "the object's lead-in, then 37", .c = 5, .draw = 6, .wins = 2, .anims = "9.60 9.37", .part = 1},
        {.what = "the catch in the standing loop, then 39", .c = 6, .draw = 7, .wins = 2, .anims = "0.0 9.39", .part = 1},
        {.what = "the jump away and the walk back", .c = 9, .draw = 4, .wins = 1, .anims = "9.36", .part = 4},
        {.what = "the sleeping bag", .c = 9, .draw = 0, .wins = 2, .stage = 9, .anims = "9.41 9.40", .part = 2},
        {.what = "the special finish's rise", .c = 9, .draw = 0, .wins = 2, .result = 0x800, .anims = "9.42 9.43", .part = 2},
        {.what = "the match-end jump", .c = 12, .draw = 0, .wins = 1, .anims = "9.36", .part = 1},
        {.what = "the hops to the beaten", .c = 13, .draw = 2, .wins = 2, .x1 = 400, .anims = "0.0 0.4 9.36", .part = 6},
        {.what = "the walk up", .c = 17, .draw = 3, .wins = 2, .anims = "0.0 9.41 9.36", .part = 4},
        {.what = "already in range: no walk", .c = 17, .draw = 3, .wins = 2, .x1 = 30, .anims = "0.0 9.36", .part = 4},
        {.what = "the walk off after the pose", .c = 17, .draw = 2, .wins = 2, .anims = "0.0 9.41 9.36 9.41", .part = 6},
        {.what = "flown off", .c = 18, .draw = 1, .wins = 2, .perfect = 1, .anims = "9.38", .part = 3},
        {.what = "the back jump and the rise", .c = 18, .draw = 0, .wins = 2, .anims = "9.36", .part = 4},
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(testing::Message() << "character " << k.c << ": " << k.what);
        reset();
        clear();
        poses(k.c, k.x1);
        PL_Wins[0] = k.wins;
        bg_w.stage = k.stage;
        Round_Result = k.result;
        Perfect_Flag = k.perfect;
        nextDraw(k.draw);
        WORK& wk = plw[0].wu;
        std::string anims;
        s16 koc = -1, anim = -1;
        int ended = -1;
        for (int n = 0; n < 1500 && (ended < 0 || win_rno[1] != k.part); ++n) {
            win_player(&wk);
            if (wk.now_koc != koc || wk.char_index != anim) {
                koc = wk.now_koc;
                anim = wk.char_index;
                anims += (anims.empty() ? "" : " ") + std::to_string(koc) + "." + std::to_string(anim);
            }
            if (ended < 0 && wk.routine_no[3] == 9) ended = n;
        }
        EXPECT_EQ(anims, k.anims);
        EXPECT_GE(ended, 0);
        EXPECT_EQ(win_rno[1], k.part);
        // The sleeping bag raises the stage's flag once past 257.
        EXPECT_EQ(win_sp_flag, k.stage == 9 ? 2 : 0);
        if (k.c == 13) {
            EXPECT_LT(k.x1 - xy_pos(wk.xyz[0]), 88);
        }
    }
    EXPECT_EQ(log().find("data error"), std::string::npos) << log();
}

// The pictures of the pose frames, from the set as the disc tool builds it.
TEST(DemoPosePictures, ShowTheFigureAndThePosesNumber) {
    // Parts of a routine between its poses: walks, turns, jumps and rises.
    const std::set<std::pair<s16, s16>> kBetween = {{9, 36}, {9, 41}, {17, 40}, {17, 41}};
    for (s16 c = 0; c < 20; ++c) {
        SCOPED_TRACE(testing::Message() << "character " << c);
        disc::CharsetBuild b;
        std::string error;
        ASSERT_TRUE(disc::buildCharset(disc::demoCharset("fighter-" + std::to_string(c)), 0, &b, &error)) << error;
        std::map<u32, const disc::CharsetPicture*> pictureOf;
        for (const disc::CharsetPicture& pic : b.pictures) pictureOf[pic.sprite] = &pic;
        // The game's own chip list keeps pattern 166.
        EXPECT_EQ(pictureOf.count(166), 0u);
        const CharsetCheck chk = charset_check(b.bytes.data(), static_cast<u32>(b.bytes.size()), 13);
        ASSERT_EQ(chk.message, "");
        const CharsetSummary& s = chk.summary;
        for (s16 n : poseEntries(c)) {
            SCOPED_TRACE(n);
            ASSERT_LT(static_cast<u32>(n), s.start[9].size());
            std::set<std::string> figures;
            std::string last;
            for (u32 r = 0; r < s.records[9][n]; ++r) {
                const u8* rec = b.bytes.data() + s.start[9][n] + 4 * s.record_words[9][n] * r;
                if (rec[1] == 0) continue;  // a command
                const auto it = pictureOf.find(rec[6] | rec[7] << 8);
                ASSERT_NE(it, pictureOf.end()) << "step " << r + 1;
                EXPECT_EQ(it->second->slot, n) << "step " << r + 1;
                figures.insert(last = it->second->pose);
            }
            if (kBetween.count({c, n})) continue;
            // A defeat ends on the floor; a victory shows one.
            if (isDefeat(n)) EXPECT_EQ(last, "defeat");
            else EXPECT_EQ(figures.count("victory"), 1u);
        }
        // An entrance's pictures read "IN n" and are its own.
        std::set<u32> shown;
        for (s16 n : entranceEntries(c)) {
            SCOPED_TRACE(testing::Message() << "entrance " << n);
            ASSERT_LT(static_cast<u32>(n), s.start[9].size());
            std::set<u32> own;
            for (u32 r = 0; r < s.records[9][n]; ++r) {
                const u8* rec = b.bytes.data() + s.start[9][n] + 4 * s.record_words[9][n] * r;
                if (rec[1] == 0) continue;
                const auto it = pictureOf.find(rec[6] | rec[7] << 8);
                ASSERT_NE(it, pictureOf.end()) << "step " << r + 1;
                EXPECT_TRUE(it->second->entrance) << "step " << r + 1;
                EXPECT_EQ(it->second->slot, n) << "step " << r + 1;
                own.insert(it->first);
            }
            for (u32 k : own) EXPECT_TRUE(shown.insert(k).second) << "pattern " << k;
        }
    }
}

TEST(DemoPosePictures, TheBuilderTakesPoseNumbersTo99) {
    const struct {
        const char* field;
        s32 shown;
        const char* message;
    } kCases[] = {{"pose=67", 67, ""},
                  {"pose=99", 99, ""},
                  {"pose=100", -1, "line 1: pose= takes a pose animation 0-99, not '100'"},
                  {"pose=-1", -1, "line 1: pose= takes a pose animation 0-99, not '-1'"}};
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.field);
        disc::CharsetBuild b;
        std::string error;
        const bool built = disc::buildCharset(std::string("picture +0 victory 0 hit=1 ") + k.field +
                                                  "\ntable 0\nanim a 2\nframe ctr=1\ncmd comm_end 0 0 1\n",
                                              0, &b, &error);
        EXPECT_EQ(error, k.message);
        if (!built) continue;
        ASSERT_EQ(b.pictures.size(), 1u);
        EXPECT_EQ(b.pictures[0].slot, k.shown);
    }
}

}  // namespace
