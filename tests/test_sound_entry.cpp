// The game's side of the sound: the frame-sound handlers on fighters and
// effects, the pan position, the car game's substitutes, the finishing
// sound, the stage music and the debug view of the last requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Host/kernel/host_trace.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/task.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/conclusion_sounds.h"
#include "Source/Game/sound/se_request.h"
#include "Source/Game/sound/sound.h"
#include "Source/Game/sound/sound_code.h"
#include "Source/Game/sound/sound_disp.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/sound/sound_se.h"
#include "Source/Game/sound/sound_stop.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "loop_fixture.h"
#include "started_console.h"

namespace {

using Calls = std::vector<std::string>;

constexpr s16 kCameraCentre = 500;  // the camera's centre x

// Two fighters facing each other about the camera's centre, and an effect
// of side 0 bound to fighter 0.
class SoundEntry : public StartedConsoleTest {
protected:
    void SetUp() override {
        StartedConsoleTest::SetUp();
        arrange();
        hostTraceEnable(true);
    }
    void arrange() {
        bg_w.bgw[1].wxy[0].disp.pos = kCameraCentre;
        Bonus_Game_Flag = 0;
        Bonus_Type = 0;
        std::memset(static_cast<void*>(plw), 0, sizeof plw);
        effect_ = EFF_WORK{};
        std::memset(sdeb, 0, sizeof sdeb);
        for (s16 s = 0; s < 2; ++s) {
            WORK& w = fighter(s);
            w.work_id = 1;
            w.id = s;
            w.position_x = static_cast<s16>(kCameraCentre - 40 + 80 * s);
            w.target_adrs = &fighter(1 - s);
        }
        effect_.wu.work_id = 16;
        effect_.wu.position_x = kCameraCentre;
        effect_.my_master = &fighter(0);
        effect_.master_id = 0;
    }
    void TearDown() override {
        hostTraceEnable(false);
        StartedConsoleTest::TearDown();
    }
    static WORK& fighter(s16 side) { return plw[side].wu; }
    // The requests made since the last look: "code position" each.
    static Calls played() {
        Calls out;
        for (const std::string& line : hostTraceTake())
            if (line.rfind("SsRequestPan(", 0) == 0) out.push_back(line.substr(13, line.size() - 14));
        return out;
    }
    EFF_WORK effect_{};
};

// Every entry keeps its number, the code, the work and the work's screen
// x, and plays: the handlers the objects call directly among them.
TEST_F(SoundEntry, EachEntryKeepsItsCallAndPlaysIt) {
    const struct {
        u16 number, code;
        s16 x;
        bool on_effect;
        const char* played;
    } cases[] = {{1, 1, 460, false, "1, 54"},        {167, 167, 500, true, "167, 64"},
                 {309, 309, 691, true, "309, 111"},  {400, 1936, 884, false, "1936, 112"},
                 {996, 996, 308, true, "996, 16"},   {991, 991, 540, false, "991, 74"}};
    u32 count = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        WORK* wk = c.on_effect ? &effect_.wu : &fighter(0);
        wk->position_x = c.x;
        sound_effect_request[c.number](wk, c.code);
        EXPECT_EQ(sound_request_calls.count, ++count);
        EXPECT_EQ(sound_request_calls.number, c.number);
        EXPECT_EQ(sound_request_calls.code, c.code);
        EXPECT_EQ(sound_request_calls.wk, wk);
        EXPECT_EQ(sound_request_calls.x, c.x);
        EXPECT_EQ(played(), Calls{c.played});
        EXPECT_EQ(sdeb[0].vx9code, c.code);
    }
}

TEST_F(SoundEntry, TheMusicStandInsAreTraced) {
    Standby_BGM(46);
    BGM_Request(57);
    BGM_Stop();
    EXPECT_EQ(hostTraceTake(), (Calls{"Standby_BGM(46)", "BGM_Request(57)", "BGM_Stop"}));
    EXPECT_EQ(sdeb[0].rmc.code, 57);
    EXPECT_EQ(bgm_req.kind, 1);
}

// The handlers' rules, one case each: the work it runs on, the state it
// reads, the number and code, and what it asks for ("code position"; none,
// or a silent code in the history).
TEST_F(SoundEntry, HandlersTable) {
    enum On { kSide0, kSide1, kEffect };
    const struct {
        const char* name;
        On on;
        void (*state)(WORK* wk, EFF_WORK* e);
        u16 number, code;
        Calls want;
    } cases[] = {
        {"side 1's own sound", kSide1, nullptr, 400, 400, {"1168, 74"}},
        {"side 0's own sound", kSide0, nullptr, 400, 400, {"400, 54"}},
        {"a hit on a knocked-out fighter: its variant", kSide0, [](WORK*, EFF_WORK*) { plw[1].wu.vital_new = -1; },
         256, 256, {"295, 54"}},
        {"a hit without a variant", kSide0, [](WORK*, EFF_WORK*) { plw[1].wu.vital_new = -1; }, 285, 285, {"285, 54"}},
        {"a hit on a standing fighter", kSide0, nullptr, 256, 256, {"256, 54"}},
        {"an effect's hit: its master's opponent", kEffect, [](WORK*, EFF_WORK*) { plw[1].wu.vital_new = -1; }, 260,
         260, {"299, 64"}},
        {"an effect's hit without a master", kEffect, [](WORK*, EFF_WORK* e) { e->my_master = nullptr; }, 256, 256, {}},
        {"the car game's hit", kSide0, [](WORK*, EFF_WORK*) { Bonus_Game_Flag = 1, Bonus_Type = 20; }, 256, 256,
         {"992, 54"}},
        {"the car game's hit, then its variant", kSide0,
         [](WORK*, EFF_WORK*) { Bonus_Game_Flag = 1, Bonus_Type = 20, plw[1].wu.vital_new = -1; }, 256, 256,
         {"1031, 54"}},
        {"the car game's other voice", kSide1, [](WORK*, EFF_WORK*) { Bonus_Game_Flag = 1, Bonus_Type = 20; }, 604,
         604, {"1371, 74"}},
        {"the ball game changes nothing", kSide0, [](WORK*, EFF_WORK*) { Bonus_Game_Flag = 1, Bonus_Type = 21; }, 604,
         604, {"604, 54"}},
        {"a knocked-out fighter's own voice", kSide0, [](WORK* w, EFF_WORK*) { w->vital_new = -1; }, 354, 354, {}},
        {"a standing fighter's own voice", kSide1, nullptr, 354, 354, {"1122, 74"}},
        {"an effect's own voice", kEffect, nullptr, 354, 354, {}},
        {"falling below 65", kSide0,
         [](WORK* w, EFF_WORK*) { w->mvxy.a[1].sp = -1, xy_set_pos(w->xyz[1], 40); }, 396, 396, {}},
        {"falling at 64 and a fraction", kSide0,
         [](WORK* w, EFF_WORK*) { w->mvxy.a[1].sp = -0x10000, w->xyz[1].cal = 0x40FFFF; }, 396, 396, {}},
        {"falling at 65", kSide0, [](WORK* w, EFF_WORK*) { w->mvxy.a[1].sp = -1, xy_set_pos(w->xyz[1], 65); }, 396,
         396, {"396, 54"}},
        {"rising a fraction at 40", kSide0,
         [](WORK* w, EFF_WORK*) { w->mvxy.a[1].sp = 0xFFFF, xy_set_pos(w->xyz[1], 40); }, 396, 396, {"396, 54"}},
        {"an effect's landing sound", kEffect, nullptr, 396, 396, {}},
        {"an effect without a side: its own sound", kEffect, [](WORK*, EFF_WORK* e) { e->master_id = 2; }, 400, 400, {}},
        {"an effect without a side: a plain sound", kEffect, [](WORK*, EFF_WORK* e) { e->master_id = 2; }, 336, 336,
         {"336, 64"}},
        {"an effect without a side: no offset", kEffect, [](WORK*, EFF_WORK* e) { e->master_id = 2; }, 300, 300,
         {"300, 64"}},
        {"side 1's effect", kEffect, [](WORK*, EFF_WORK* e) { e->master_id = 1; }, 300, 300, {"1068, 64"}},
        {"the special sound against a knocked-out fighter", kSide0,
         [](WORK*, EFF_WORK*) { plw[1].wu.vital_new = -1; }, 331, 331, {"344, 54"}},
        {"the special sound otherwise", kSide1, nullptr, 331, 331, {"1099, 74"}},
        {"a silent entry", kSide1, nullptr, 297, 297, {}},
        {"a transformed fighter's voice", kSide1, nullptr, 400, 1936, {"2704, 74"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        arrange();
        WORK* wk = c.on == kEffect ? &effect_.wu : &fighter(c.on == kSide1 ? 1 : 0);
        if (c.state) c.state(wk, &effect_);
        sound_effect_request[c.number](wk, c.code);
        EXPECT_EQ(played(), c.want);
        // Every request is kept; a silent entry keeps its code alone.
        const bool silent = c.number == 297;
        EXPECT_EQ(sdeb[0].vx9code, silent ? c.code : c.want.empty() ? 0 : std::stoi(c.want[0]));
    }
}

// The knockout variants 295..302 are requests of their own, not the silent
// entries that hold those numbers.
TEST_F(SoundEntry, AHitsVariantIsRequestedNotItsEntry) {
    plw[1].wu.vital_new = -1;
    sound_effect_request[257](&fighter(0), 257);
    EXPECT_EQ(sdeb[0].vx9code, 296);
    EXPECT_EQ(sdeb[0].rmc.ptix, 0);
    EXPECT_EQ(sdeb[0].rmc.code, 17);
}

// 4 pixels a step from 16 at the left edge; off screen the difference
// wraps as a u16, past 111, and the side tells 16 from 112.
TEST_F(SoundEntry, ThePositionCountsFourPixelsAStepAcrossTheScreen) {
    const struct {
        s16 x;
        s16 position;
    } cases[] = {{kCameraCentre - 192, 16}, {kCameraCentre - 189, 16}, {kCameraCentre - 188, 17}, {kCameraCentre, 64},
                 {kCameraCentre + 191, 111}, {kCameraCentre + 192, 112}, {kCameraCentre + 900, 112}, {kCameraCentre - 193, 16},
                 {kCameraCentre - 200, 16}, {kCameraCentre - 2000, 16}};
    for (const auto& c : cases) {
        WORK wk{};
        wk.position_x = c.x;
        EXPECT_EQ(Get_Position(&wk), c.position) << c.x - kCameraCentre;
    }
}

// Only the car game, and only codes 256..1023: side 1's and transformed
// codes stay.
TEST_F(SoundEntry, TheCarGameSubstitutesTheCodesOfItsTable) {
    const struct {
        s16 flag;
        u8 type;
        u16 code, becomes;
    } cases[] = {{1, 20, 256, 992}, {1, 20, 263, 994}, {1, 20, 893, 886}, {1, 20, 604, 603}, {1, 20, 265, 265},
                 {1, 20, 255, 255}, {1, 20, 1023, 1023}, {1, 20, 1024, 1024}, {1, 20, 256 + 768, 1024},
                 {1, 20, 1887, 1887}, {1, 20, 892 + 1536, 892 + 1536}, {0, 20, 256, 256}, {1, 21, 256, 256}};
    for (const auto& c : cases) {
        Bonus_Game_Flag = c.flag;
        Bonus_Type = c.type;
        EXPECT_EQ(Check_Bonus_SE(c.code), c.becomes) << c.code;
    }
}

// Row 1's sound of the last hit sound, at the winner's position; side 1's
// 768 on. Check_Finish_SE gives the sound without the side.
TEST_F(SoundEntry, TheFinishingSoundFollowsTheLastHitSound) {
    const struct {
        s16 last;
        s8 winner;
        s16 checked;
        Calls want;
    } cases[] = {{305, 1, 292, {"1060, 74"}}, {305, 0, 292, {"292, 54"}}, {286, 1, 291, {"1059, 74"}},
                 {272, 0, 272, {"272, 54"}},  {300, 1, -1, {}},            {0, 0, -1, {}},
                 {305, 2, 292, {}},           {305, -1, 292, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        Last_Called_SE = c.last;
        Winner_id = c.winner;
        EXPECT_EQ(Check_Finish_SE(), c.checked);
        Finish_SE();
        EXPECT_EQ(played(), c.want) << int{c.winner};
    }
}

// The stage's first tune, stepped by the round through the set's
// selector; character 17's tune for the computer's character 17 in an
// arcade fight without a bonus game.
TEST_F(SoundEntry, TheStageMusicByStageRoundSetAndCharacter17) {
    const struct {
        const char* name;
        u16 stage, round;
        u8 set, mode, play, com_char;
        s16 bonus;
        u16 tune;
    } cases[] = {
        {"stage 1 round 2, set 0", 1, 2, 0, 0, 0, 3, 0, 3},
        {"stage 1 round 2, set 1", 1, 2, 1, 0, 0, 3, 0, 1},
        {"round 8 is round 0", 13, 8, 0, 0, 0, 3, 0, 43},
        {"round 7, set 1", 13, 7, 1, 0, 0, 3, 0, 44},
        {"stage 21", 21, 0, 0, 0, 0, 3, 0, 62},
        {"character 17 on stage 5", 5, 1, 0, 0, 0, 17, 0, 41},
        {"character 17, set 1", 5, 3, 1, 0, 0, 17, 0, 41},
        {"character 17 in a bonus game", 5, 1, 0, 0, 0, 17, 1, 5},
        {"character 17 in versus", 5, 1, 0, 1, 1, 17, 0, 5},
        {"character 17 outside the arcade", 5, 1, 0, 2, 0, 17, 0, 5},
        {"character 17 past the stages", 30, 2, 0, 0, 0, 17, 0, 42},
        {"the boss's stage without its entrance", 0, 0, 0, 0, 1, 3, 0, 46},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sys_w.bgm_type = c.set;
        Mode_Type = c.mode;
        Play_Type = c.play;
        COM_id = 1;
        My_char[1] = c.com_char;
        Bonus_Game_Flag = c.bonus;
        gSeqStatus = 3;
        std::memset(sdeb, 0, sizeof sdeb);
        Stage_BGM(c.stage, c.round);
        EXPECT_EQ(sdeb[0].vx9code, c.tune);
        EXPECT_EQ(sdeb[0].rmc.ptix, 127);
        EXPECT_EQ(gSeqStatus, 0);
    }
}

// The boss's staged entrance prepared tune 46: only go is posted, nothing
// stored. A stage past the table plays nothing and says so.
TEST_F(SoundEntry, TheStagedEntranceOnlyLetsItsTuneGoAndAStagePastTheTablePlaysNothing) {
    gSeqStatus = 3;
    Stage_BGM(0, 0);
    EXPECT_EQ(sdeb[0].vx9code, 0);
    EXPECT_EQ(bgm_req.req, 1);
    EXPECT_EQ(bgm_req.kind, 3);
    EXPECT_EQ(bgm_req.code, -1);
    EXPECT_EQ(gSeqStatus, 0);
    bgm_req = BGM_REQ{};
    gSeqStatus = 3;
    Stage_BGM(22, 0);
    EXPECT_EQ(sdeb[0].vx9code, 0);
    EXPECT_EQ(bgm_req.req, 0);
    EXPECT_EQ(gSeqStatus, 3);
    EXPECT_EQ(count(log(), "data error: Stage_BGM: stage 22 is outside 0-21"), 1u);
}

TEST_F(SoundEntry, TheMenusSounds) {
    const struct {
        void (*call)();
        u16 code;
    } cases[] = {{SE_cursor_move, 96}, {SE_selected, 98}, {SE_dir_cursor_move, 343}, {SE_dir_selected, 98}};
    for (const auto& c : cases) {
        c.call();
        EXPECT_EQ(sdeb[0].vx9code, c.code);
    }
    Sound_SE(310 + 768);
    EXPECT_EQ(sdeb[0].vx9code, 1078);
    EXPECT_EQ(sdeb[0].rmc.port, 3);
    EXPECT_EQ(sound_se_calls.code, 1078);
}

// The debug text a row holds, as runs of characters from their columns
// (a later cell over an earlier one, as shown).
std::vector<std::pair<int, std::string>> runs(s32 row, u32 col) {
    const auto* cells = static_cast<const flDebugStrCell*>(flPS2GetSystemBuffAdrs(flDebugStrHan));
    std::string line(100, ' ');
    for (u32 i = 0; i < flDebugStrCtr; ++i)
        if (cells[i].y == row * 8) {
            EXPECT_EQ(cells[i].col, col) << "row " << row;
            line[cells[i].x / 8] = static_cast<char>(cells[i].code);
        }
    std::vector<std::pair<int, std::string>> out;
    for (size_t at = line.find_first_not_of(' '); at != std::string::npos; at = line.find_first_not_of(' ', at)) {
        const size_t end = std::min(line.find(' ', at), line.size());
        out.push_back({static_cast<int>(at), line.substr(at, end - at)});
        at = end;
    }
    return out;
}

// Newest first from row 11, every second row; a negative port prints its
// 32-bit form, which the code then partly covers.
TEST_F(SoundEntry, TheDebugViewShowsTheHistoryUnderItsHeader) {
    SsRequest(13);
    SsRequest(140);
    SsRequest(121);
    SsRequestPan(1065, 64);
    SsRequest(1120);
    SsRequest(2656);
    Store_Silent_Code(295);
    SsRequest(352);
    flPS2DebugStrClear();
    Disp_Sound_Code();
    EXPECT_EQ(flDebugStrCtr, 0u);  // "SOUND CODE DISP" off
    Debug_w[4] = 1;
    Disp_Sound_Code();
    using Runs = std::vector<std::pair<int, std::string>>;
    const Runs header = {{2, "CODE"}, {8, "KDCM"}, {13, "PORT"}, {18, "BKCD"}, {23, "PRIO"}, {28, "VOL"}, {33, "POS"},
                         {38, "PICH"}, {43, "NEXT"}, {50, "PX"}, {53, "BK"}, {56, "PO"}, {59, "CODE"}};
    EXPECT_EQ(runs(9, 0x807F7F47u), header);
    const Runs rows[kSoundHistory] = {
        {{2, "160"}, {51, "1"}, {54, "0"}, {57, "0"}, {61, "0"}},
        {{2, "127"}, {51, "0"}, {54, "0"}, {57, "0"}, {61, "0"}},
        {{2, "A60"}, {51, "1"}, {54, "0"}, {57, "3"}, {60, "20"}},
        {{2, "460"}, {51, "2"}, {54, "1"}, {57, "3"}, {61, "0"}},
        {{2, "429"}, {51, "0"}, {54, "0"}, {56, "FFFF12FD"}},
        {{3, "79"}, {51, "0"}, {54, "0"}, {57, "0"}, {60, "83"}},
        {{3, "8C"}, {51, "0"}, {54, "0"}, {57, "0"}, {60, "9C"}},
        {{4, "D"}, {50, "7F"}, {54, "4"}, {57, "0"}, {61, "D"}},
    };
    for (s32 i = 0; i < kSoundHistory; ++i) EXPECT_EQ(runs(11 + 2 * i, 0x807F7F7Fu), rows[i]) << "entry " << i;
    for (s32 row : {10, 12, 26, 27}) EXPECT_TRUE(runs(row, 0).empty()) << row;
}

// The game task's frame ends with the view.
class SoundViewLoop : public LoopTest {};

TEST_F(SoundViewLoop, TheGameTaskEndsWithTheView) {
    SsRequest(140);
    Debug_w[4] = 1;
    flPS2DebugStrClear();
    Game_Task(&task[5]);
    const auto* cells = static_cast<const flDebugStrCell*>(flPS2GetSystemBuffAdrs(flDebugStrHan));
    ASSERT_GT(flDebugStrCtr, 0u);
    const flDebugStrCell& last = cells[flDebugStrCtr - 1];
    EXPECT_EQ(last.y, 9 * 8);  // the header's last cell
    EXPECT_EQ(last.code, static_cast<u32>('E'));
}

}  // namespace
