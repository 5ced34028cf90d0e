/*
 * Checks the opening, its logo and title, and the stops when their pictures are bad. One fixture
 * calls the drawing and background routines directly on a started game with made-up texture
 * records, another runs the attract loop from boot, and a parameterized one damages the disc
 * before loading. The routines report through globals such as op_w, bg_w, op_timer0, zoom_add and
 * Game_pause, so a test sets those first, steps some frames and reads them back. Expected numbers
 * are mostly frame counts, so an extra or lost call shifts them.
 */
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Source/Common/PPGWork.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/endings/pending_endings.h"
#include "Source/Game/frontend/op_bg.h"
#include "Source/Game/frontend/opening.h"
#include "Source/Game/frontend/title.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/op_sub.h"
#include "Source/Game/sound/sound.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/bg_zoom.h"
#include "flow_fixture.h"
#include "picture_records.h"
#include "sheet_fixture.h"

namespace {

// The horizontal position is read from wxy but the vertical one from xy; FamiliesFollowTheLayers
// writes the same two fields as its input.
s16 layerX(s32 l) { return bg_w.bgw[l].wxy[0].disp.pos; }
s16 layerY(s32 l) { return bg_w.bgw[l].xy[1].disp.pos; }

}  // namespace

// The drawing, the logo's frames, the zoom-in and the opening's parts on a
// started game with records of their own.
class OpeningPartsTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        ppgOpnBgTex = ppgTitleTex = ppgVorLogoTex = PPG_TEXTURE{};
        ppgVorLogoPal = PPG_PALETTE{};
        // The list holds a pointer to the texture record, so a test may fill ppgOpnBgTex with
        // makeTextures later without building the list again.
        ppgOpnBgList = {&ppgOpnBgTex, palGetChunkGhostVX9()};
        Zoomf_Init();
    }
    // The opening's set-up run through: its 11 frames.
    void setUpOpening() {
        // The r_no_0 check proves the eleven calls ended the set-up. An ASSERT in a helper returns
        // only from the helper, so after a failure here the calling test still runs on.
        opening_init();
        for (int i = 0; i < 11; ++i) oh_opening_demo();
        ASSERT_EQ(op_w.r_no_0, 1);
    }
    // Background step `step` from its first frame, `frames` frames.
    static void runStep(s16 step, int frames) {
        // Clearing the work first makes the next op_bg_move the step's first frame; without it the
        // step would carry on from the counters of the previous case.
        op_work_clear();
        for (int i = 0; i < frames; ++i) op_bg_move(step);
    }
};

TEST_F(OpeningPartsTest, PutCharTruncatesAndScalesEachPart) {
    picture_records::makeTextures(&ppgTitleTex, 601, 1, picture_records::kStreamKind, true);
    ppgTitleList = {&ppgTitleTex, nullptr};
    ppgSetupCurrentDataList(&ppgTitleList);
    // Offsets and sizes are cut to whole pixels before the scale.
    const f32 parts[] = {0.0f, 0.0f, 0.5f, 0.25f, 10.7f, -4.2f, 100.9f, 20.5f,  //
                         0.5f, 0.5f, 1.0f, 1.0f,  -192.0f, -96.0f, 384.0f, 192.0f, -1.0f};
    // The two zooms differ so that swapped axes would show in the expected corners.
    Frame_Zoom_X = 2.0f;
    Frame_Zoom_Y = 0.5f;
    clearDrawn();
    Put_char(parts, 601, 20, 192, 96, 1.5f, 1.5f);
    const std::vector<Quad> q = texturedQuads();
    ASSERT_EQ(q.size(), 2u);
    struct Want {
        f32 x0, y0, x1, y1, u0, v0, u1, v1;
    };
    // Each part is eight floats (u0, v0, u1, v1, x, y, width, height) and a leading -1 ends the
    // list. For the first part, 10.7 is cut to 10 and scaled by 1.5 to 15, and -4.2 is cut towards
    // zero to -4, giving -6. Only then does the frame zoom apply: x0 is 2 * 207 = 414 and y0 is
    // 0.5 * 90 = 45. Texture coordinates are fractions of 256, so 0.5 becomes 128.
    const Want want[2] = {
        {2.0f * (192 + 15), 0.5f * (96 - 6), 2.0f * (192 + 15 + 150), 0.5f * (96 - 6 + 30), 0, 0, 128, 64},
        {2.0f * (192 - 288), 0.5f * (96 - 144), 2.0f * (192 - 288 + 576), 0.5f * (96 - 144 + 288), 128, 128, 256, 256},
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(q[i].x0(), want[i].x0);
        EXPECT_FLOAT_EQ(q[i].y0(), want[i].y0);
        EXPECT_FLOAT_EQ(q[i].x1(), want[i].x1);
        EXPECT_FLOAT_EQ(q[i].y1(), want[i].y1);
        EXPECT_NEAR(q[i].u0(), want[i].u0, 0.01f);
        EXPECT_NEAR(q[i].v0(), want[i].v0, 0.01f);
        EXPECT_NEAR(q[i].u1(), want[i].u1, 0.01f);
        EXPECT_NEAR(q[i].v1(), want[i].v1, 0.01f);
        EXPECT_FLOAT_EQ(q[i].z(), depth(20));
    }
    // A step that must not draw draws nothing and changes nothing.
    clearDrawn();
    const f32 zx = Frame_Zoom_X;
    No_Trans = 1;
    Put_char(title00, 601, 9, 192, 96, 1.0f, 1.0f);
    // No_Trans is a global, so it goes back to 0 before the checks, which then cannot leave it
    // set.
    No_Trans = 0;
    EXPECT_TRUE(texturedQuads().empty());
    EXPECT_EQ(njdp2d_w.total, 0);
    EXPECT_EQ(Frame_Zoom_X, zx);
}

TEST_F(OpeningPartsTest, LogoFrameSelectsBankHalfTheCount) {
    picture_records::makeTextures(&ppgVorLogoTex, 600, 1);
    picture_records::makePalettes(&ppgVorLogoPal, 32, 2);
    ppgVorLogoList = {&ppgVorLogoTex, &ppgVorLogoPal};
    ppgSetupCurrentDataList(&ppgVorLogoList);
    struct Case {
        s16 timer;
        u8 pause;
        s32 result;
        s32 bank;  // -1: none selected
        s16 after;
    };
    // The bank is the timer halved, rounding down: 0 and 1 give bank 0, 60 gives bank 30. At 61,
    // or while paused, the call answers 0, leaves the timer alone and selects no bank, yet the
    // logo is still drawn.
    const Case cases[] = {
        {0, 0, 1, 0, 1}, {1, 0, 1, 0, 2}, {60, 0, 1, 30, 61}, {61, 0, 0, -1, 61}, {5, 0x81, 0, -1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        op_timer0 = c.timer;
        Game_pause = c.pause;
        // No case expects bank 5, so finding its handle afterwards shows that the call left the
        // palette alone.
        ppg_w.hanPal = ppgVorLogoPal.handle[5];  // the bank selected before
        clearDrawn();
        EXPECT_EQ(VORLOGO_Move(0), c.result);
        EXPECT_EQ(op_timer0, c.after);
        EXPECT_EQ(ppg_w.hanPal, ppgVorLogoPal.handle[c.bank < 0 ? 5 : c.bank]);
        EXPECT_EQ(texturedQuads().size(), 2u);  // the animated logo's two parts
    }
    Game_pause = 0;
    // From 0 the 62nd call answers 0.
    op_timer0 = 0;
    // Starts at 1 because the loop does not count the call that answers 0. Timers 0 to 60 answer
    // 1, which is 61 calls, and the 62nd finds 61.
    int calls = 1;
    while (VORLOGO_Move(0) == 1) ++calls;
    EXPECT_EQ(calls, 62);
    // The still logo: bank 31, its band at (48, 88) and square beside it.
    clearDrawn();
    // The still logo is a band 256 wide, from 48 to 304, and a square 64 wide that starts where
    // the band ends. Both the x and y values are plain screen pixels here, with no zoom.
    EXPECT_EQ(VORLOGO_Move(1), 0);
    EXPECT_EQ(ppg_w.hanPal, ppgVorLogoPal.handle[31]);
    const std::vector<Quad> q = texturedQuads();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_FLOAT_EQ(q[0].x0(), 48.0f);
    EXPECT_FLOAT_EQ(q[0].y0(), 88.0f);
    EXPECT_FLOAT_EQ(q[0].x1(), 304.0f);
    EXPECT_FLOAT_EQ(q[1].x0(), 304.0f);
    EXPECT_FLOAT_EQ(q[1].x1(), 368.0f);
    EXPECT_FLOAT_EQ(q[1].y1(), 152.0f);
}

TEST_F(OpeningPartsTest, TitleZoomsInFrom45AndIsWholeNineteenStepsAfterItsWait) {
    picture_records::makeTextures(&ppgTitleTex, 601, 1, picture_records::kStreamKind, true);
    ppgTitleList = {&ppgTitleTex, nullptr};
    op_w.r_no_0 = 0;
    std::vector<u16> zoom;
    // With frame 15 paused, the zoom goes 45 for frames 0 to 10, 49 at frame 14, 49 again at 15,
    // 50 at 16 and 64 at frame 30. Without the pause it would be whole at frame 29.
    for (int i = 0; i < 32; ++i) {
        // A paused frame in the zoom's steps holds it.
        Game_pause = i == 15 ? 0x81 : 0;
        clearDrawn();
        TITLE_Move(0);
        zoom.push_back(zoom_add);
        if (i == 0) {
            const std::vector<Quad> q = texturedQuads();
            ASSERT_EQ(q.size(), 1u);
            // The drawn scale is 64 / zoom_add, so 45 makes the 384-pixel title about 546 wide and
            // 64 shows it at its own size.
            EXPECT_FLOAT_EQ(q[0].x1() - q[0].x0(), 384.0f * 64.0f / 45.0f);
        }
    }
    Game_pause = 0;
    EXPECT_EQ(zoom[0], 45);
    EXPECT_EQ(zoom[10], 45);  // the wait: 10 frames
    EXPECT_EQ(zoom[11], 46);
    EXPECT_EQ(zoom[14], 49);
    EXPECT_EQ(zoom[15], 49);  // paused
    EXPECT_EQ(zoom[30], 64);  // 19 steps, one of them late
    EXPECT_EQ(zoom[31], 64);
    EXPECT_EQ(scr_sc, 1.0f);
}

TEST_F(OpeningPartsTest, TimelineHasItsBeatsBarsAndGivenTimes) {
    EXPECT_EQ(sound_time_tbl[kTimelineEntries - 1], -1);
    EXPECT_EQ(sound_trg_tbl[kTimelineEntries - 1], -1);
    // The bound leaves out the last entry, whose -1 is the terminator and would break both the
    // spacing and the cue checks.
    for (s32 k = 0; k + 1 < kTimelineEntries; ++k) {
        SCOPED_TRACE(k);
        // Entries 181 to 183, at 1362, 1366 and 1370, sit exactly on this minimum gap of 4.
        if (k > 0) EXPECT_GE(sound_time_tbl[k] - sound_time_tbl[k - 1], 4);
        // Sixteen entries make a bar. The first carries the bar's cue, 101 plus the bar's index,
        // and the others carry their beat, 2 to 16: entry 16 is cue 102, entry 17 is beat 2 and
        // entry 240 is cue 116.
        EXPECT_EQ(sound_trg_tbl[k], k % 16 == 0 ? 101 + k / 16 : k % 16 + 1);
    }
    const std::map<s32, s16> given = {{0, 4},      {1, 11},     {2, 19},     {3, 26},     {4, 34},
                                      {5, 41},     {6, 49},     {7, 56},     {8, 64},     {16, 124},
                                      {180, 1355}, {181, 1362}, {182, 1366}, {183, 1370}, {184, 1385},
                                      {240, 1804}, {255, 1917}};
    for (const auto& [k, t] : given) EXPECT_EQ(sound_time_tbl[k], t) << k;
    // One entry a frame, however late the timer is.
    music_scene = 0;
    // A timer of 5000 is past the times of the first entries, so they are all due at once;
    // music_scene must still rise by one per call.
    op_plmove_timer = 5000;
    for (s16 k = 1; k <= 3; ++k) {
        sound_trg_move();
        EXPECT_EQ(music_scene, k);
    }
    // music_scene now points at the terminator itself. Even with the timer far ahead, its -1 must
    // not count as a time already reached.
    music_scene = kTimelineEntries - 1;
    sound_trg_move();
    EXPECT_EQ(music_scene, kTimelineEntries - 1);  // the terminator is never taken
}

TEST_F(OpeningPartsTest, ScenesFollowTheirCues) {
    setUpOpening();
    EXPECT_EQ(op_plmove_timer, 2);
    struct Seen {
        s16 timer, music, index, mv;
        s8 scene;
    };
    std::vector<Seen> f;
    // The 2100 limit ends the loop if the opening never sets op_end_flag; the assertion after it
    // then fails instead of the test hanging.
    for (int i = 0; i < 2100 && !op_end_flag; ++i) {
        oh_opening_demo();
        // The values are taken after the frame has run, so a scene's first entry already includes
        // the work of its first frame.
        f.push_back({op_plmove_timer, music_scene, op_w.index, op_w.mv_ctr, op_w.r_no_1});
    }
    ASSERT_EQ(op_end_flag, 1);
    EXPECT_EQ(op_w.index, 32767);
    std::map<s8, size_t> first;  // each scene's first frame
    for (size_t i = 0; i < f.size(); ++i) {
        // try_emplace keeps the earliest index, since later frames of the same scene do not
        // overwrite it.
        first.try_emplace(f[i].scene, i);
        if (i > 0) EXPECT_LE(f[i].music - f[i - 1].music, 1) << i;  // at most one entry a frame
    }
    ASSERT_EQ(first.size(), 16u);  // scene 0 becomes 1 in its own frame
    EXPECT_EQ(first.begin()->first, 1);
    // Scene 1 starts before entry 0 (cue 101) and changes its step only on beat 11.
    EXPECT_EQ(f[first[1]].music, 0);
    for (size_t i = first[1]; i < first[2]; ++i) EXPECT_EQ(f[i].index, f[i].music >= 11 ? 1 : 0) << i;
    // Scene 7 counts its first frame twice.
    const size_t s7 = first[7];
    EXPECT_EQ(f[s7].timer - f[s7 - 1].timer, 2);
    // Scene 8 goes by its own frames: step 42 on its 4th frame after the first, 43 on its 20th.
    const size_t s8 = first[8];
    EXPECT_EQ(f[s8 + 3].index, 41);
    EXPECT_EQ(f[s8 + 4].index, 42);
    EXPECT_EQ(f[s8 + 19].index, 42);
    EXPECT_EQ(f[s8 + 20].index, 43);
    EXPECT_EQ(f[s8 + 86].index, 53);
    // Scene 16 to the end: its first frame, 88 held and 43 fading.
    EXPECT_EQ(f.size() - 1 - first[16], 131u);
    // Bar 116 begins 1,680 timeline counts after bar 102.
    EXPECT_EQ(first[16] - first[2], 1679u);
}

TEST_F(OpeningPartsTest, PictureAssignmentReleasesOnlyReplacedNonResidentPictures) {
    picture_records::makeTextures(&ppgOpnBgTex, 602, kOpeningPictures);
    // Picture p lives in texture 601 + p, so picture 1 is texture 602, the first one made above.
    auto handle = [](s16 p) { return ppgGetUsingTextureHandle(&ppgOpnBgTex, 601 + p); };
    struct Case {
        const char* what;
        s16 held;  // the block's picture before, 0 none
        s16 p;
        s16 g_no;  // the picture after
        s16 ok;
        s16 released;  // the picture whose handle is gone, 0 none
    };
    // A handle is released only when both the old and the new picture are non-resident: 6 over 5
    // frees 5, but resident 40 over 7 leaves 7 its handle. ok is 1 only when a non-resident
    // picture has just been assigned. Pictures 0 and 92 are outside the set and leave the block as
    // it was.
    const Case cases[] = {
        {"non-resident into an empty block", 0, 5, 5, 1, 0},
        {"non-resident replacing non-resident", 5, 6, 6, 1, 5},
        {"resident replacing non-resident", 7, 40, 40, 0, 0},
        {"non-resident replacing resident", 40, 8, 8, 1, 0},
        {"the same picture", 9, 9, 9, 0, 0},
        {"picture 0", 10, 0, 10, 0, 0},
        {"picture 92", 11, 92, 11, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OPBG_BLOCK& b = op_w.bgw[1].map[2][3];
        // The block is written directly with its other fields zero, so a 2, 7 or white found later
        // can only come from the call. An empty block holds 0, not 601.
        b = OPBG_BLOCK{c.held ? 601u + static_cast<u32>(c.held) : 0u, 0, 0, 0, 0};
        const u16 before = c.held ? handle(c.held) : 0;
        oh_bg_blk_wv(1, c.p, 2, 3, 7);
        EXPECT_EQ(b.g_no, 601u + static_cast<u32>(c.g_no));
        EXPECT_EQ(b.ok, c.ok);
        // These fields are checked only when the picture changed. hv becomes 2 although no flip is
        // passed in, while trans is the last argument.
        if (c.g_no != c.held) {
            EXPECT_EQ(b.hv, 2);
            EXPECT_EQ(b.trans, 7);
            EXPECT_EQ(b.col, 0xFFFFFFFFu);
            EXPECT_EQ(op_w.bgw[1].blk_no, c.g_no);
        }
        if (c.released) EXPECT_EQ(handle(c.released), 0);
        else if (c.held) EXPECT_EQ(handle(c.held), before);
    }
}

TEST_F(OpeningPartsTest, LayerZeroStepListsCoverEveryStepOnce) {
    std::map<int, int> seen;
    // Counting each step's appearances catches one listed twice, which the size of the map alone
    // would not reveal.
    for (const OpBgStepList& l : op_bg0_step_lists())
        for (u8 s : l.steps) ++seen[s];
    ASSERT_EQ(seen.size(), static_cast<size_t>(kBg0Steps));
    for (const auto& [step, n] : seen) EXPECT_EQ(n, 1) << step;
    // Every step of op_bg0_0001 has its row of pictures, none twice.
    std::set<int> rows;
    // A 0 in a row is filler and is skipped. insert reports false for a step already seen, so a
    // step with two rows fails here; the size comparison below catches a step with none.
    for (const Bg0PictureRow& r : op_bg0_0001_pictures())
        for (u8 s : r.steps)
            if (s) EXPECT_TRUE(rows.insert(s).second) << s;
    EXPECT_EQ(rows.size(), op_bg0_step_lists()[1].steps.size());
}

TEST_F(OpeningPartsTest, BackgroundRoutinesMoveTheirLayers) {
    setUpOpening();
    picture_records::makeTextures(&ppgOpnBgTex, 602, kOpeningPictures);
    // Turns a block's texture number back into its picture number. An empty block, with g_no 0,
    // would give -601, so emptiness is tested on g_no directly.
    auto pic = [](s32 layer, s32 k, s32 m) { return static_cast<s32>(op_w.bgw[layer].map[k][m].g_no) - 601; };
    struct Case {
        const char* what;
        s16 step;
        int frames;
        std::function<void()> before;
        std::function<void()> check;
    };
    // A layer can rest past its limit because it moves in whole steps: 0006 tests for 705 and
    // stops at 708, and 0013 tests for 257 and stops at 258. The large frame counts, such as 200,
    // show that it then stays put. The layer 2 steps move one pixel a frame, yet 11 frames shift
    // them by only ten, from 512 to 502 or 522.
    const Case cases[] = {
        {"0001 step 1: pictures 48, 49 shaking, back after 16 frames", 1, 16, {},
         [&] {
             EXPECT_EQ(pic(0, 1, 0), 48);
             EXPECT_EQ(pic(0, 2, 0), 49);
             EXPECT_EQ(op_w.bgw[0].map[1][0].trans, 1);
             EXPECT_EQ(layerY(0), 0);
             EXPECT_EQ(Screen_Switch & 1, 1);
         }},
        {"0001 step 1: first frame moved by the table's second entry", 1, 1, {}, [] { EXPECT_EQ(layerY(0), -8); }},
        {"0001 step 3: flipped vertically, black", 3, 1, {},
         [&] {
             EXPECT_EQ(pic(0, 1, 0), 69);
             EXPECT_EQ(op_w.bgw[0].map[2][0].hv, 2);
             EXPECT_EQ(op_w.bgw[0].map[2][0].col, 0xFF000000u);
         }},
        {"0001 step 21: column 2 emptied", 21, 1, [] { oh_bg_blk_w(0, 50, 2, 0, 1); },
         [&] {
             EXPECT_EQ(pic(0, 1, 0), 56);
             EXPECT_EQ(op_w.bgw[0].map[2][0].g_no, 0u);
         }},
        {"0001 step 75: both flips", 75, 1, {},
         [&] {
             EXPECT_EQ(pic(0, 1, 0), 84);
             EXPECT_EQ(pic(0, 2, 0), 83);
             EXPECT_EQ(op_w.bgw[0].map[1][0].hv, 3);
         }},
        {"0006: stops at the first x of 705 or more", 64, 200, {}, [] { EXPECT_EQ(layerX(0), 708); }},
        {"0007: x and y reach 512 and 0", 68, 80, {},
         [] {
             EXPECT_EQ(layerX(0), 512);
             EXPECT_EQ(layerY(0), 0);
         }},
        {"0011: y -32 on the second frame", 88, 2, {},
         [] {
             EXPECT_EQ(layerY(0), -32);
             EXPECT_EQ(zoom_add, 8);
         }},
        {"0011: back to y 0 and zoom 64", 88, 58, {},
         [] {
             EXPECT_EQ(layerY(0), 0);
             EXPECT_EQ(zoom_add, 64);
         }},
        {"0012: down until y is below 97", 89, 200, {}, [] { EXPECT_EQ(layerY(0), 96); }},
        {"0013: up until y reaches 257", 90, 200, {}, [] { EXPECT_EQ(layerY(0), 258); }},
        {"layer 1 0002: right until x reaches 480", 60, 40, {},
         [&] {
             EXPECT_EQ(layerX(1), 484);
             EXPECT_EQ(pic(1, 0, 0), 7);
         }},
        {"layer 1 0003: left while the left limit (0) is below x", 62, 100, {},
         [&] {
             EXPECT_EQ(layerX(1), 0);
             EXPECT_EQ(pic(1, 2, 0), 12);
         }},
        {"layer 2 step 0: x - 1 a frame", 0, 11, {}, [] { EXPECT_EQ(layerX(2), 502); }},
        {"layer 2 step 2: y + 1 a frame", 2, 11, {}, [] { EXPECT_EQ(layerY(2), 10); }},
        {"layer 2 step 28: x + 1 a frame", 28, 11, {}, [] { EXPECT_EQ(layerX(2), 522); }},
        {"layer 2 step 5: still", 5, 11, {}, [] { EXPECT_EQ(layerX(2), 512); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Zoom is global and some steps, such as 88, change it, so it is reset before each case.
        Zoomf_Init();
        if (c.before) c.before();
        runStep(c.step, c.frames);
        c.check();
    }
}

TEST_F(OpeningPartsTest, DarkStepsShowColoursOnceTheObjectsEnd) {
    setUpOpening();
    // Runs one frame and returns the colour of the last flat quad drawn. Having no quad gives 0,
    // which differs from opaque black, so a missing quad fails instead of passing as dark.
    auto colourOf = [this](s16 step) {
        clearDrawn();
        op_bg_move(step);
        const std::vector<NJDP2D_PRIM> q = flatQuads();
        return q.empty() ? 0u : q.back().col;
    };
    op_scrn_end = 0;
    op_work_clear();
    for (int i = 0; i < 30; ++i) ASSERT_EQ(colourOf(54), 0xFF000000u) << i;  // however long
    // Setting op_scrn_end lets the step leave black. The following five frames show table entries
    // 1 to 5, one a frame, and the sixth is black again.
    op_scrn_end = 1;
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(colourOf(54), ot_bg0_0004_tbl[k]) << k;
    EXPECT_EQ(colourOf(54), 0xFF000000u);
    // 0015's blocks: black, then the five colours.
    op_work_clear();
    op_bg_move(8);
    EXPECT_EQ(op_w.bgw[0].map[1][0].col, 0xFF000000u);
    for (int k = 1; k <= 5; ++k) {
        op_bg_move(8);
        EXPECT_EQ(op_w.bgw[0].map[2][0].col, ot_bg0_0015_tbl[k]) << k;
    }
}

TEST_F(OpeningPartsTest, FamiliesFollowTheLayers) {
    setUpOpening();
    // The expected values follow from these inputs. For layer 0, 600 - 192 = 408 is position_x and
    // its negative is the family's x, while y is 768 - (-16) = 784. For layer 1, x is 192 - 192 =
    // 0, and 1030 wraps at 1024 to 6, giving 762. The family index is the layer's index plus one.
    bg_pos_whole(bg_w.bgw[0].wxy[0], 600);
    bg_pos_whole(bg_w.bgw[0].xy[1], -16);
    bg_pos_whole(bg_w.bgw[1].wxy[0], 192);
    bg_pos_whole(bg_w.bgw[1].xy[1], 1030);
    Bg_Family_Set_op();
    EXPECT_EQ(bg_w.bgw[0].xy[0].disp.pos, 600);
    EXPECT_EQ(bg_w.bgw[0].position_x, 408);
    EXPECT_EQ(fm_pos[1].family_x.word_pos.h, -408);
    EXPECT_EQ(fm_pos[1].family_y.word_pos.h, 784);
    EXPECT_EQ(fm_pos[2].family_x.word_pos.h, 0);
    EXPECT_EQ(fm_pos[2].family_y.word_pos.h, 768 - 6);
}

TEST_F(OpeningPartsTest, SceneObjectsStandInEndOnTheirTwelfthFrame) {
    op_scrn_end = 0;
    op_obj_disp = 0;
    ASSERT_EQ(effect_48_init(9), 0);
    for (int i = 1; i <= 12; ++i) {
        // The check comes before the call, so in the last pass it shows that eleven calls were not
        // enough and the twelfth then sets the flag.
        EXPECT_EQ(op_scrn_end, 0) << i;
        move_effect_work(4);
    }
    EXPECT_EQ(op_scrn_end, 1);
    move_effect_work(4);
    // head_ix[4] is -1 when list 4 is empty. The object stays in the list after setting
    // op_scrn_end and leaves on the first call that finds op_obj_disp set.
    EXPECT_NE(head_ix[4], -1);  // waits for the scene
    op_obj_disp = 1;
    move_effect_work(4);
    EXPECT_EQ(head_ix[4], -1);
}

// The attract loop from the boot on the demo disc.
class AttractTitleTest : public GameFlowTest {
protected:
    // Rows of the load-request table in the queue.
    static std::set<int> queuedRows() {
        std::set<int> rows;
        for (const LDREQ_WORK& q : q_ldreq)
            if (q.be != 0 && q.result) rows.insert(static_cast<int>(q.result - ldreq_result));
        return rows;
    }
};

TEST_F(AttractTitleTest, LogoStepsFadesHoldAndLoads) {
    boot();
    ASSERT_TRUE(until([] { return G_No[1] == 1; }, 5));
    std::map<int, int> frames;     // logo step -> frames spent in it
    std::map<int, int> requested;  // load row -> the logo step that queued it
    while (G_No[1] == 1 && frames.size() < 20) {
        // The step is read before the frame runs, so a frame that changes the step is counted for
        // the step it began in, and so is any load it queues.
        const int step = D_No[1];
        const std::set<int> before = queuedRows();
        frame();
        ++frames[step];
        // Comparing with the queue before the frame finds rows that were just added. try_emplace
        // keeps the first step that queued a row, even if the row shows up again later.
        for (int r : queuedRows())
            if (!before.count(r) && (r == 22 || r == 23 || r == 24)) requested.try_emplace(r, step);
    }
    EXPECT_EQ(frames[0], 1);
    EXPECT_EQ(frames[1], 1);
    EXPECT_EQ(frames[3], 10);
    // The same 62 calls that LogoFrameSelectsBankHalfTheCount counts for the animated logo.
    EXPECT_EQ(frames[4], 62);
    EXPECT_EQ(frames[5], 43);  // from black, 6 a frame
    // At 6 a frame, 42 frames reach only 252, so a 43rd is needed to complete the fade.
    EXPECT_EQ(frames[6], 256);
    EXPECT_EQ(frames[7], 43);
    EXPECT_EQ(requested, (std::map<int, int>{{22, 1}, {23, 4}, {24, 5}}));
    EXPECT_EQ(ppgGetUsingTextureHandle(&ppgVorLogoTex, 600), 0);  // released at the end
    EXPECT_NE(Search_ramcnt_type(29), 0);  // the opening's pictures wait
}

TEST_F(AttractTitleTest, TitleHoldsWhileNotPausedAndReleasesItsSet) {
    boot();
    ASSERT_TRUE(fastForwardUntil([] { return G_No[1] == 2 && D_No[3] == 3; }, 700));
    EXPECT_EQ(title_tex_flag, 1);
    EXPECT_EQ(Search_ramcnt_type(29), 0);  // the opening's pictures went with it
    frame(0, kPadR3);  // back to single steps
    frame();
    // During the title op_timer0 counts down, one a frame, whereas VORLOGO_Move counts it up.
    // Single stepping must be back on first, or one frame() could not be matched to a change of
    // one.
    const s16 held = op_timer0;
    Game_pause = 0x81;
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(op_timer0, held);
    Game_pause = 0;
    frame();
    EXPECT_EQ(op_timer0, held - 1);
    ASSERT_TRUE(until([] { return G_No[1] == 3; }, 400));
    EXPECT_EQ(title_tex_flag, 0);
    EXPECT_EQ(ppgGetUsingTextureHandle(&ppgTitleTex, 601), 0);
}

TEST_F(AttractTitleTest, StartInTheMovieReleasesItsPicturesAndLoadsTheTitle) {
    boot();
    ASSERT_TRUE(fastForwardUntil([] { return op_w.r_no_1 == 3; }, 400));
    frame(0, kPadR3);
    frame();
    pressStart(0);
    ASSERT_TRUE(until([] { return G_No[0] == 2; }, 10));
    EXPECT_EQ(Search_ramcnt_type(29), 0);
    // These 91 textures are pictures 1 to 91, checked one by one so that a single leftover handle
    // is named in the failure.
    for (s32 t = 602; t <= 692; ++t) ASSERT_EQ(ppgGetUsingTextureHandle(&ppgOpnBgTex, t), 0) << t;
    int calls = 0;
    // Counts the frames until G_No[2] leaves 0 and requires exactly kTitleAtADashCalls; the limit
    // of 100 stops a load that never finishes.
    while (G_No[2] == 0 && calls < 100) {
        frame();
        ++calls;
    }
    EXPECT_EQ(calls, kTitleAtADashCalls);
    EXPECT_EQ(title_tex_flag, 1);
    EXPECT_NE(ppgGetUsingTextureHandle(&ppgTitleTex, 601), 0);
}

TEST_F(AttractTitleTest, StartDuringTheTitleKeepsItsSet) {
    boot();
    ASSERT_TRUE(fastForwardUntil([] { return G_No[1] == 2 && D_No[3] == 3; }, 700));
    frame(0, kPadR3);
    frame();
    // The handle is kept for comparison at the end: the same value there shows the title's texture
    // was carried over and not released and loaded again.
    const u16 handle = ppgGetUsingTextureHandle(&ppgTitleTex, 601);
    ASSERT_NE(handle, 0);
    pressStart(0);
    // A second set-up of the title's record would stop the program.
    ASSERT_TRUE(until([] { return G_No[0] == 2 && G_No[2] == 1; }, kTitleAtADashCalls + 5));
    EXPECT_EQ(ppgGetUsingTextureHandle(&ppgTitleTex, 601), handle);
}

// Files 75 and 78 as the archive holds them, and the opening without its
// pictures: the Part's log line and a fatal stop.
struct BadPicture {
    const char* what;
    u32 file;  // 0: no change
    std::function<void(std::vector<u8>&)> alter;
    std::function<void()> load;
    const char* log;
    // GoogleTest finds this friend by argument lookup and prints the case's name with it;
    // otherwise a failure would show the struct as raw bytes.
    friend void PrintTo(const BadPicture& b, std::ostream* os) { *os << b.what; }
};

class BadPictureTest : public LoopTest, public ::testing::WithParamInterface<BadPicture> {
protected:
    void prepareDisc() override {
        std::vector<std::vector<u8>> files = demoDiscFiles();
        if (GetParam().file) {
            // There are three ways to build the disc. With alter, only that file's bytes change.
            // Without it, the list is cut to `file` entries, so file 75 and everything after it
            // are gone, since indices start at 0. With file 0 the archive is left as it was.
            if (GetParam().alter) GetParam().alter(files[GetParam().file]);
            else files.resize(GetParam().file);
        }
        writeBootArchive(disc(), files);
    }
    std::string logText() const {
        // Binary mode keeps the carriage returns, which the test needs because it searches for the
        // message followed by \r\n.
        std::ifstream in(save() / "ulmout.txt", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_P(BadPictureTest, LogsAndStops) {
    ppgVorLogoTex = ppgTitleTex = ppgOpnBgTex = PPG_TEXTURE{};
    ppgVorLogoPal = PPG_PALETTE{};
    // An empty message would mean that load returned without a fatal stop, so both the stop and
    // the log line are required.
    const std::string msg = fatalMessage(GetParam().load);
    EXPECT_NE(msg, "");
    EXPECT_NE(logText().find(std::string(GetParam().log) + "\r\n"), std::string::npos) << msg;
}

// A missing file and a damaged one must give the same log line, for the logo as well as the title.
// The kind 29 case needs no change to the disc: OPBG_Init is called directly, with no earlier load
// of the opening's pictures by the test.
INSTANTIATE_TEST_SUITE_P(
    Opening, BadPictureTest,
    ::testing::Values(
        BadPicture{"no logo", 75, {}, [] { VORLOGO_Init(); }, "ロゴのテクスチャが読み込めませんでした。"},
        BadPicture{"logo cut short", 75, [](auto& f) { f.resize(f.size() / 2); }, [] { VORLOGO_Init(); },
                   "ロゴのテクスチャが読み込めませんでした。"},
        BadPicture{"no title", 78, {}, [] { TITLE_Init(); }, "メインタイトルのテクスチャが読み込めませんでした。"},
        BadPicture{"title empty", 78, [](auto& f) { f.clear(); }, [] { TITLE_Init(); },
                   "メインタイトルのテクスチャが読み込めませんでした。"},
        BadPicture{"no kind 29 key", 0, {}, [] { OPBG_Init(); },
                   "オープニングデモテクスチャが読み込まれていません。"}),
    [](const auto& info) {
        // GoogleTest does not accept spaces in parameterized test names, so "no logo" becomes
        // "no_logo". The names must also be unique within the suite, so each case needs its own
        // `what`.
        std::string n = info.param.what;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });
