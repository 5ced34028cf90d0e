/*
 * Checks the replay recorder and player from single frames up to a whole record, store, load and
 * play cycle. Check_Replay starts a recording or playback according to the mode globals, and
 * Check_Replay_Status then handles one side's pad word per frame. A recording joins equal words
 * into a run held in Condense_Buff and Demo_Timer, and Demo_Ptr moves through that side's stream
 * in Replay_w as runs close; Flush_Replay_Buff writes the run still open at the end.
 * Write_Replay_Image and Read_Replay_Image convert Replay_w to and from a byte image, which
 * Take_In_Replay checks before accepting.
 */
#include <cstring>
#include <string>
#include <vector>

#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/screen_effects/win_quote.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "loop_fixture.h"
#include "started_console.h"

namespace {

// Index of a stream's last slot. The image offsets below, 952 and 15,348, put 7198 words in each
// stream, which makes this 7197.
constexpr u32 kLast = kReplayWords - 1;

// The recorder and player driven directly, one call per side and frame as
// the main loop makes them.
class ReplayTest : public StartedConsoleTest {
protected:
    // The base class starts the console first. Demo_Flag 1 and Play_Mode 1 are both needed for
    // Check_Replay to start a recording, and operator 1 on both sides means two human players.
    void SetUp() override {
        StartedConsoleTest::SetUp();
        cpInitTask();
        Demo_Flag = 1;
        Mode_Type = 1;
        Play_Mode = 1;
        Present_Mode = 1;
        Game_pause = 0;
        Demo_Time_Stop = 0;
        plw[0].wu.operator_ = plw[1].wu.operator_ = 1;
        p1sw_0 = p2sw_0 = 0;
        Record_Timer = 0;
        std::memset(Replay_Status, 0, sizeof Replay_Status);
        // Demo_Ptr stays null until Check_Replay points it into the streams, so written() and
        // wordsWritten() are only valid after that call.
        std::memset(Demo_Ptr, 0, sizeof Demo_Ptr);
        std::memset(Demo_Timer, 0, sizeof Demo_Timer);
        std::memset(Rec_Time, 0, sizeof Rec_Time);
        std::memset(Rep_Game_Infor, 0, sizeof Rep_Game_Infor);
        Replay_w = REPLAY_WORK{};
    }
    void TearDown() override {
        // The modes go back to zero before the base class takes the console down.
        Demo_Flag = Mode_Type = Play_Mode = Present_Mode = 0;
        StartedConsoleTest::TearDown();
    }

public:
    // One frame: the latched words, then both sides' steps.
    void frame(u16 w0, u16 w1 = 0) {
        p1sw_0 = w0;
        p2sw_0 = w1;
        // In a recording this reads the latched word; in playback it replaces p1sw_0 or p2sw_0
        // with the recorded one, so a test reads those globals after frame() to see what was
        // played.
        Check_Replay_Status(0, Replay_Status[0]);
        Check_Replay_Status(1, Replay_Status[1]);
        ++Record_Timer;
    }
    static std::vector<u16> written(s16 pl) {
        // Everything between the start of the stream and Demo_Ptr. The open run is not among it
        // until a change of word, a full run or a flush closes it.
        const u16* base = Replay_w.io_unit.key_buff[pl];
        return std::vector<u16>(base, Demo_Ptr[pl]);
    }
    static u32 wordsWritten(s16 pl) { return static_cast<u32>(Demo_Ptr[pl] - Replay_w.io_unit.key_buff[pl]); }
    // Side pl's stream filled but for its last slot, a run of one frame of 0x10 open.
    static void fillAllButLast(s16 pl) {
        // Skips thousands of frames by setting the recorder's state by hand. A flush from here
        // writes 0x0010, one frame of 0x10, into slot kLast.
        for (u32 i = 0; i < kLast; ++i) Replay_w.io_unit.key_buff[pl][i] = 0x020;
        Demo_Ptr[pl] = &Replay_w.io_unit.key_buff[pl][kLast];
        Condense_Buff[pl] = 0x10;
        Demo_Timer[pl] = 1;
    }
};

TEST_F(ReplayTest, AHeldPadRecordsRunsOfSixteen) {
    constexpr u16 b = 0x821;
    // A stored word holds the run's length less one in its top four bits and the pad word in the
    // lower twelve. Forty frames of 0x821 split into 16 + 16 + 8, so the counts are F, F and 7.
    const std::vector<u16> runs = {0xF821, 0xF821, 0x7821};
    struct Case {
        const char* ending;
        bool match_ends;
        u16 then;  // else one frame of this word
        u16 then_word;
    } cases[] = {
        {"pad changes", false, 0x000, 0x000},
        // Start alone breaks the run but is not kept.
        {"start pressed", false, b | 0x4000, b},
        {"match ends", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        // Each case begins a new recording, which sends Demo_Ptr back to the start of the stream.
        Check_Replay();
        for (int i = 0; i < 40; ++i) frame(b);
        // Only the two full runs are in the stream now; the last eight frames are still held in
        // Demo_Timer.
        EXPECT_EQ(wordsWritten(0), 2u);
        if (c.match_ends) {
            Flush_Replay_Buff();
            EXPECT_EQ(written(0), runs);
            continue;
        }
        frame(c.then);
        EXPECT_EQ(written(0), runs);
        // The open run keeps the word as it came, start bit included. 0x4000 lies in the bits a
        // stored word uses for its count, so it is dropped when the run is written.
        EXPECT_EQ(Condense_Buff[0], c.then);
        Flush_Replay_Buff();
        std::vector<u16> all = runs;
        all.push_back(c.then_word);
        EXPECT_EQ(written(0), all);
    }
}

TEST_F(ReplayTest, RecordingStartStoresTheStartState) {
    struct Case {
        u8 mode_type;
        u16 fill;
    } cases[] = {{1, 0x0000}, {3, 0xF000}, {4, 0xF000}};
    // The unused part of a stream is filled beforehand: with 0 in a versus recording, and with
    // 0xF000, sixteen idle frames, in modes 3 and 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Mode_Type " << int(c.mode_type));
        Mode_Type = c.mode_type;
        // Leftovers of an earlier recording, here and in full_data, the two timers and CP_No,
        // which the start has to replace.
        Replay_w.io_unit.key_buff[0][5] = 0x1234;
        Replay_w.full_data = 3;
        plw[1].wu.operator_ = 0;
        // Both sides get 5, but only side 1 is run by the computer, so only its entry may be
        // reset.
        CP_No[0][0] = CP_No[1][0] = 5;
        Turbo_Timer = 4;
        Record_Timer = 99;
        bg_w.stage = 9;
        // Slot 1 of these per-mode tables is read because Present_Mode is 1. ReplayLoopTest plays
        // back with Present_Mode 3 and finds the restored values in slot 3.
        Direction_Working[1] = 1;
        Vital_Handicap[1][0] = 3;
        Vital_Handicap[1][1] = 6;
        My_char[0] = 4;
        My_char[1] = 17;
        Super_Arts[0] = 2;
        Super_Arts[1] = 1;
        Player_Color[0] = 5;
        Player_Color[1] = 6;
        // The four indices all differ, so one saved into the wrong field would show.
        Random_ix16 = 11;
        Random_ix32 = 101;
        Random_ix16_ex = 7;
        Random_ix32_ex = 29;
        players_timer = 31000;
        old_mes_no2 = 2;
        old_mes_no3 = 5;
        old_mes_no_pl = 13;
        mes_already = 21;
        Control_Time = 777;
        save_w[1].Difficulty = 6;
        Champion = 1;
        Check_Replay();
        EXPECT_EQ(Replay_Status[0], 1);
        EXPECT_EQ(Replay_Status[1], 0);  // the CPU engine records it
        EXPECT_EQ(CP_No[0][0], 5);
        EXPECT_EQ(CP_No[1][0], 0);
        EXPECT_EQ(Turbo_Timer, 1);
        EXPECT_EQ(Record_Timer, 0u);
        EXPECT_EQ(Replay_w.io_unit.key_buff[0][5], c.fill);
        EXPECT_EQ(Replay_w.io_unit.key_buff[1][kLast], c.fill);
        // The start state is gathered in entry 10 of Rep_Game_Infor, not in Replay_w.game_infor;
        // ReplayLoopTest copies it across before making an image.
        const _REP_GAME_INFOR& g = Rep_Game_Infor[10];
        EXPECT_EQ(g.stage, 9);
        EXPECT_EQ(g.Direction_Working, 1);
        EXPECT_EQ(g.Vital_Handicap[0], 3);
        EXPECT_EQ(g.Vital_Handicap[1], 6);
        EXPECT_EQ(g.player_infor[0].my_char, 4);
        EXPECT_EQ(g.player_infor[1].my_char, 17);
        EXPECT_EQ(g.player_infor[0].sa, 2);
        EXPECT_EQ(g.player_infor[1].color, 6);
        EXPECT_EQ(g.player_infor[0].player_type, 1);
        EXPECT_EQ(g.player_infor[1].player_type, 0);
        EXPECT_EQ(g.Random_ix16, 11);
        EXPECT_EQ(g.Random_ix32, 101);
        EXPECT_EQ(g.Random_ix16_ex, 7);
        EXPECT_EQ(g.Random_ix32_ex, 29);
        EXPECT_EQ(g.players_timer, 31000);
        EXPECT_EQ(g.old_mes_no2, 2);
        EXPECT_EQ(g.old_mes_no3, 5);
        EXPECT_EQ(g.old_mes_no_pl, 13);
        EXPECT_EQ(g.mes_already, 21);
        EXPECT_EQ(Replay_w.Control_Time_Buff, 777);
        EXPECT_EQ(Replay_w.Difficulty, 6);
        EXPECT_EQ(Replay_w.champion, 1);
        EXPECT_EQ(Replay_w.full_data, 0);
        // The _com and _bg indices start equal to the main ones, so their sequences begin at the
        // same place in recording and playback.
        EXPECT_EQ(Random_ix16_com, 11);
        EXPECT_EQ(Random_ix32_com, 101);
        EXPECT_EQ(Random_ix16_ex_com, 7);
        EXPECT_EQ(Random_ix32_ex_com, 29);
        EXPECT_EQ(Random_ix16_bg, 11);
        for (u8 lag : Replay_w.lag) EXPECT_EQ(lag, 1);
        EXPECT_EQ(Lag_Ptr, &Replay_w.lag[0]);
        EXPECT_EQ(Lag_Timer, 1);
        EXPECT_EQ(wordsWritten(0), 0u);
        // No run is open yet. A flush in this state writes nothing, as the next-but-one test
        // checks.
        EXPECT_EQ(Condense_Buff[0], 0xFFFF);
    }
    // Nothing starts in the attract loop or outside a recording or playback.
    for (auto [demo, play] : {std::pair<u8, u8>{0, 1}, {1, 0}, {1, 2}}) {
        Demo_Flag = demo;
        Play_Mode = play;
        // 7 is a marker that a start would overwrite.
        Replay_Status[0] = 7;
        Check_Replay();
        EXPECT_EQ(Replay_Status[0], 7);
    }
}

TEST_F(ReplayTest, AFullStreamShowsItsNoticeWhileTheOtherSideRecordsOn) {
    for (s16 full = 0; full < 2; ++full) {
        SCOPED_TRACE(testing::Message() << "side " << full);
        // Both sides take a turn at filling up, while the other one keeps recording.
        const s16 other = 1 - full;
        Check_Replay();
        flPS2DebugStrClear();
        // A word that changes every frame closes one run per frame.
        auto side_words = [&](u32 i) {
            u16 changing = (i & 1) ? 0x10 : 0x20;
            return full == 0 ? std::pair<u16, u16>{changing, 0x1} : std::pair<u16, u16>{0x1, changing};
        };
        // The run of the last frame is still open after kReplayWords changes, so only kLast words
        // are stored and the recording goes on. One more frame closes that run into the last slot
        // and fills the stream.
        for (u32 i = 0; i < kReplayWords; ++i) frame(side_words(i).first, side_words(i).second);
        EXPECT_EQ(Replay_Status[full], 1);
        EXPECT_EQ(flDebugStrCtr, 0u);
        const u32 filled_at = Record_Timer;
        frame(side_words(kReplayWords).first, side_words(kReplayWords).second);
        EXPECT_EQ(Replay_Status[full], 99);
        // 0 means neither stream is full; otherwise this is the number of the side, counted from
        // 1.
        EXPECT_EQ(Replay_w.full_data, full + 1);
        EXPECT_EQ(Rec_Time[full], filled_at);
        EXPECT_EQ(wordsWritten(full), kReplayWords);
        EXPECT_EQ(Replay_w.io_unit.key_buff[full][kLast], (kLast & 1) ? 0x10 : 0x20);
        EXPECT_EQ(Replay_Status[other], 1);
        // The other side held one word throughout, so it stored one word per 16 frames: 7198 / 16
        // = 449, the open remainder not counted.
        EXPECT_EQ(wordsWritten(other), kReplayWords / 16);
        // Every frame from now on, as long as the status stays 99.
        const u32 col = flDebugStrCol;
        // The other side's word changes from 0x1 to 0x10 in the next frame, which restarts its run
        // length. A changed timer shows that it is still recording.
        const u16 other_timer = Demo_Timer[other];
        frame(0x10, 0x10);
        const auto* cells = static_cast<const flDebugStrCell*>(flPS2GetSystemBuffAdrs(flDebugStrHan));
        // The count was still 0 after the frame that filled the stream, as only later frames queue
        // the notice. Spaces take no cell, which leaves 18.
        ASSERT_EQ(flDebugStrCtr, 18u);  // 20 characters, two of them spaces
        // Column 12 and row 20, in character cells of 8 pixels.
        EXPECT_EQ(cells[0].x, 12 * 8);
        EXPECT_EQ(cells[0].y, 20 * 8);
        EXPECT_EQ(cells[0].code, static_cast<u32>('['));
        EXPECT_EQ(cells[17].code, static_cast<u32>(']'));
        EXPECT_EQ(cells[0].col, 0x807F7F00u);
        // The notice has its own colour and must put the current one back for later text.
        EXPECT_EQ(flDebugStrCol, col);
        EXPECT_EQ(wordsWritten(full), kReplayWords);
        EXPECT_NE(Demo_Timer[other], other_timer);
        frame(0x10, 0x10);
        EXPECT_EQ(flDebugStrCtr, 36u);
        flPS2DebugStrClear();
    }
    EXPECT_EQ(Replay_w.full_data, 2);  // a new recording starts afresh
}

TEST_F(ReplayTest, FlushWritesOnlyARecordingsOpenRun) {
    // setup is a plain function pointer, so the lambdas capture nothing and get the fixture as an
    // argument. Three frames of 0x10 give 0x2010, a count of 3 - 1 = 2 above the pad word.
    struct Case {
        const char* name;
        void (*setup)(ReplayTest&);
        u32 expect_words;  // side 0
        u16 expect_last;
    } cases[] = {
        {"open run", [](ReplayTest& t) { for (int i = 0; i < 3; ++i) t.frame(0x10); }, 1, 0x2010},
        {"nothing recorded yet", [](ReplayTest&) {}, 0, 0},
        {"into the last slot", [](ReplayTest&) { ReplayTest::fillAllButLast(0); }, kReplayWords, 0x010},
        {"full stream",
         [](ReplayTest& t) {
             ReplayTest::fillAllButLast(0);
             t.frame(0x20);
         },
         kReplayWords, 0x010},
        {"playback",
         [](ReplayTest& t) {
             // Demo_Ptr is the read position now, and playing one frame moves it past the first
             // word, a 0 from the versus fill. Play_Mode goes back to 1 before the flush, so it
             // must be the side's status that keeps Flush_Replay_Buff from writing into a stream
             // being played.
             Play_Mode = 3;
             Check_Replay();
             t.frame(0x10);
             Play_Mode = 1;
         },
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Check_Replay();
        c.setup(*this);
        // Flushing into the last slot does not count as running full: the status stays 1 and
        // full_data 0. Only a frame that closes its run into that slot sets 99.
        const u8 status = Replay_Status[0];
        Flush_Replay_Buff();
        Flush_Replay_Buff();  // a second one writes nothing more
        EXPECT_EQ(wordsWritten(0), c.expect_words);
        if (c.expect_words != 0) {
            EXPECT_EQ(Demo_Ptr[0][-1], c.expect_last);
        }
        EXPECT_EQ(Replay_Status[0], status);
        EXPECT_EQ(Replay_w.full_data, status == 99 ? 1 : 0);
    }
    // A computer side recorded by its CPU; after the training dummy's run the idle words stay.
    Mode_Type = 3;
    plw[1].wu.operator_ = 0;
    Check_Replay();
    p2sw_0 = 0x400;
    // Check_Replay left this side's status at 0, so the status 1 of a recording is passed
    // directly, for one frame.
    Check_Replay_Status(1, 1);
    Flush_Replay_Buff();
    EXPECT_EQ(written(1), std::vector<u16>{0x400});
    // The flush writes a single word, and the slot after it keeps the idle fill of mode 3.
    EXPECT_EQ(Replay_w.io_unit.key_buff[1][1], 0xF000);
}

TEST_F(ReplayTest, PausedFramesRecordAndPlayNothing) {
    Check_Replay();
    frame(0x10);
    frame(0x10);
    // While this is set, the five frames of 0x20 must neither lengthen the run nor close it. The
    // one unpaused frame after them gives the lone 0x020.
    Game_pause = 0x81;
    for (int i = 0; i < 5; ++i) frame(0x20);
    Game_pause = 0;
    frame(0x20);
    Flush_Replay_Buff();
    // 0x1010 is two frames of 0x10: the count 1 in the top four bits is the length less one.
    EXPECT_EQ(written(0), (std::vector<u16>{0x1010, 0x020}));

    Play_Mode = 3;
    Check_Replay();
    std::vector<u16> played;
    // A paused frame leaves the live word 0x777 in place and takes nothing from the stream. The
    // two frames of 0x10 therefore resume after the pause, and 0x20 follows.
    for (u8 pause : {0, 0x81, 0x81, 0, 0}) {
        Game_pause = pause;
        frame(0x777);
        played.push_back(p1sw_0);
    }
    EXPECT_EQ(played, (std::vector<u16>{0x10, 0x777, 0x777, 0x10, 0x20}));
}

TEST_F(ReplayTest, PlaybackEndsOnceTheLastWordHasBeenPlayed) {
    struct Case {
        u8 mode_type;
        u8 side1_operator;
    } cases[] = {{5, 1}, {3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Mode_Type " << int(c.mode_type));
        cpInitTask();
        cpReadyTask(3, idleTask);
        cpReadyTask(4, idleTask);
        Demo_Time_Stop = 0;
        Mode_Type = c.mode_type;
        Play_Mode = 3;
        plw[1].wu.operator_ = c.side1_operator;
        for (u32 i = 0; i < kReplayWords; ++i) {
            // Side 0's stream lasts 2 x kReplayWords frames. Side 1's words each last 16 frames,
            // so it is far from its end when side 0 finishes and playback stops for both.
            Replay_w.io_unit.key_buff[0][i] = i == kLast ? 0x1020 : 0x1010;  // two frames each
            Replay_w.io_unit.key_buff[1][i] = 0xF040;
        }
        Check_Replay();
        for (u32 f = 0; f < 2 * kReplayWords; ++f) {
            frame(0x0C0, 0x0C0);  // the console's pads play no part
            // The last word covers frames 2 x kLast and 2 x kLast + 1, and both must be played in
            // full. ASSERT leaves at the first wrong frame instead of reporting thousands.
            ASSERT_EQ(p1sw_0, f >= 2 * kLast ? 0x20 : 0x10) << "frame " << f;
            // With a computer on side 1 its pad word reads 0 here, neither the live 0x0C0 nor the
            // 0x40 in the stream.
            ASSERT_EQ(p2sw_0, c.side1_operator ? 0x40 : 0);
            ASSERT_EQ(Replay_Status[0], 3);
        }
        // One frame past the end: both sides go to status 2 at once, their words become 0 so no
        // input hangs on, and the clock is stopped.
        frame(0x0C0, 0x0C0);
        EXPECT_EQ(Replay_Status[0], 2);
        EXPECT_EQ(Replay_Status[1], 2);
        EXPECT_EQ(p1sw_0, 0);
        EXPECT_EQ(p2sw_0, 0);
        EXPECT_EQ(Demo_Time_Stop, 1);
        // Only mode 5 hands over to the menu, by freeing task 4 and restarting task 3 as Menu_Task
        // with r_no[0] at 13. Mode 3 leaves both tasks as they were.
        if (c.mode_type == 5) {
            EXPECT_EQ(task[4].condition, TASK_FREE);
            EXPECT_EQ(task[3].condition, TASK_READY);
            EXPECT_EQ(task[3].func_adrs, &Menu_Task);
            EXPECT_EQ(task[3].r_no[0], 13);
        } else {
            EXPECT_EQ(task[4].condition, TASK_READY);
            EXPECT_EQ(task[3].func_adrs, &idleTask);
        }
    }
}

// A replay whose values mark their places: first and last elements of arrays, fields next to each
// other, and 16-bit and 32-bit values whose bytes differ, so a wrong offset, width or byte order
// shows. Negative values test the sign on the way back.
REPLAY_WORK knownReplay() {
    REPLAY_WORK r{};
    r.header[0] = 0xA1;
    r.zoro_reserve[63] = 0xA2;
    r.Control_Time_Buff = 0x1234;
    r.Difficulty = 5;
    r.Monitor_Type = 0xA3;
    r.free_free[3] = 0xA4;
    r.game_infor.player_infor[0] = {7, 2, 3, 1};
    r.game_infor.player_infor[1] = {19, 1, -1, 0};
    r.game_infor.stage = 21;
    r.game_infor.Direction_Working = 1;
    r.game_infor.Vital_Handicap[0] = 4;
    r.game_infor.Vital_Handicap[1] = 6;
    r.game_infor.Random_ix16 = 0x0102;
    r.game_infor.Random_ix32 = -2;
    r.game_infor.Random_ix16_ex = 0x0304;
    r.game_infor.Random_ix32_ex = 0x0506;
    r.game_infor.fname[0] = 'R';
    r.game_infor.winner = 1;
    r.game_infor.play_type = 4;
    r.game_infor.players_timer = 0x7FFE;
    r.game_infor.old_mes_no2 = 0x0708;
    r.game_infor.old_mes_no3 = 0x090A;
    r.game_infor.old_mes_no_pl = 0x0B0C;
    r.game_infor.mes_already = -3;
    r.mini_save_w.Pad_Infor[0].Shot[0] = 9;
    r.mini_save_w.Pad_Infor[1].Vibration = 1;
    r.mini_save_w.Time_Limit = -1;
    r.mini_save_w.Battle_Number[0] = 2;
    r.mini_save_w.Battle_Number[1] = 3;
    r.mini_save_w.Damage_Level = 2;
    r.mini_save_w.extra_option.contents[0][0] = 1;
    r.mini_save_w.extra_option.contents[3][7] = 0x55;
    r.system_dir.contents[0][0] = 1;
    r.system_dir.contents[9][6] = 0x66;
    r.system_dir.sum = 0xBEEF;
    r.net_infor.Handle_1P[0] = 0xC1;
    r.net_infor.Battle_Code[13] = 0xC2;
    r.io_unit.key_buff[0][0] = 0xF821;
    r.io_unit.key_buff[0][kLast] = 0x1002;
    r.io_unit.key_buff[1][0] = 0x7010;
    r.io_unit.key_buff[1][kLast] = 0xABCD;
    r.lag[0] = 3;
    r.lag[13] = 14;
    r.lag_free[1] = 0xD1;
    r.sum = 0x01020304;
    r.champion = 1;
    r.full_data = 2;
    r.free = 0xE1;
    r.extra_free = 0xE2;
    return r;
}

TEST(ReplayImageTest, FieldsSitAtTheirOffsetsLittleEndian) {
    // Filled with 0xEE, so a byte that Write_Replay_Image skips cannot look like an expected 0.
    std::vector<u8> image(kReplayImageSize, 0xEE);
    Write_Replay_Image(knownReplay(), image.data());
    // Each row is a stretch of the image that crosses or touches a field boundary. The row at 703,
    // for example, ends one field, holds 0x1234 at 704 as 34 12, and goes on into the difficulty.
    struct At {
        u32 offset;
        std::vector<u8> bytes;
    } expect[] = {
        {0, {0xA1, 0}},
        {703, {0xA2, 0x34, 0x12, 5, 0xA3, 0, 0, 0, 0xA4}},           // Control_Time_Buff at 704
        {712, {7, 2, 3, 1, 19, 1, 0xFF, 0, 21, 1, 4, 6}},            // game_infor
        {724, {0x02, 0x01, 0xFE, 0xFF, 0x04, 0x03, 0x06, 0x05, 'R'}},  // random indices, fname
        {736, {1, 4, 0xFE, 0x7F, 0x08, 0x07, 0x0A, 0x09, 0x0C, 0x0B, 0xFD, 0xFF}},
        {748, {9}},                           // mini_save_w
        {768, {1, 0, 0, 0, 0xFF, 2, 3, 2, 1}},  // side 1's vibration; time, rounds, damage, extras
        {807, {0x55, 1}},                     // system_dir at 808
        {876, {0, 0x66, 0xEF, 0xBE, 0xC1}},  // its sum; net_infor at 880
        {951, {0xC2, 0x21, 0xF8}},            // side 0's stream at 952
        {15346, {0x02, 0x10, 0x10, 0x70}},    // side 1's at 15,348
        {29742, {0xCD, 0xAB, 3}},             // lag at 29,744
        {29757, {14, 0, 0xD1, 0x04, 0x03, 0x02, 0x01, 1, 2, 0xE1, 0xE2}},
    };
    for (const At& at : expect) {
        SCOPED_TRACE(testing::Message() << "offset " << at.offset);
        EXPECT_EQ(std::vector<u8>(image.begin() + at.offset, image.begin() + at.offset + at.bytes.size()), at.bytes);
    }
    // Signed fields must come back negative: 0xFF as -1 and FE FF as -2, not as 255 and 65534.
    REPLAY_WORK back{};
    Read_Replay_Image(image.data(), &back);
    EXPECT_EQ(back.Control_Time_Buff, 0x1234);
    EXPECT_EQ(back.game_infor.player_infor[1].color, -1);
    EXPECT_EQ(back.game_infor.Random_ix32, -2);
    EXPECT_EQ(back.game_infor.players_timer, 0x7FFE);
    EXPECT_EQ(back.game_infor.mes_already, -3);
    EXPECT_EQ(back.mini_save_w.Time_Limit, -1);
    EXPECT_EQ(back.system_dir.sum, 0xBEEF);
    EXPECT_EQ(back.io_unit.key_buff[1][0], 0x7010);
    EXPECT_EQ(back.io_unit.key_buff[1][kLast], 0xABCD);
    EXPECT_EQ(back.lag[13], 14);
    EXPECT_EQ(back.sum, 0x01020304u);
    EXPECT_EQ(back.champion, 1);
    EXPECT_EQ(back.full_data, 2);
    EXPECT_EQ(back.extra_free, 0xE2);
    // Any image reads and writes back to the same bytes.
    u32 x = 12345;
    for (u8& b : image) b = static_cast<u8>((x = x * 1103515245 + 12345) >> 16);
    Read_Replay_Image(image.data(), &back);
    std::vector<u8> again(kReplayImageSize);
    Write_Replay_Image(back, again.data());
    EXPECT_EQ(again, image);
}

class ReplayIntakeTest : public StartedConsoleTest {
protected:
    // Defaults replace the marker values in the pads, options and system direction, so
    // Check_Replay_Data finds nothing to refuse and a case can spoil a single field. The rest
    // keeps values at the upper limit, such as character 19, stage 21 and 3 rounds, so these are
    // shown to pass where 20, 22 and 4 do not.
    static REPLAY_WORK goodReplay() {
        REPLAY_WORK r = knownReplay();
        r.mini_save_w.Pad_Infor[0] = r.mini_save_w.Pad_Infor[1] = Pad_Infor_Default_Data;
        r.mini_save_w.extra_option = Game_Default_Data.extra_option;
        r.system_dir = Dir_Default_Data;
        return r;
    }
};

TEST_F(ReplayIntakeTest, AReplayWithAFieldOutOfRangeIsRefused) {
    struct Case {
        const char* what;  // in the message
        void (*spoil)(REPLAY_WORK&);
    } cases[] = {
        {"character 20", [](REPLAY_WORK& r) { r.game_infor.player_infor[1].my_char = 20; }},
        {"super art 3", [](REPLAY_WORK& r) { r.game_infor.player_infor[0].sa = 3; }},
        {"super art -1", [](REPLAY_WORK& r) { r.game_infor.player_infor[1].sa = -1; }},
        {"operator 2", [](REPLAY_WORK& r) { r.game_infor.player_infor[0].player_type = 2; }},
        {"stage 22", [](REPLAY_WORK& r) { r.game_infor.stage = 22; }},
        {"stage -1", [](REPLAY_WORK& r) { r.game_infor.stage = -1; }},
        {"difficulty 8", [](REPLAY_WORK& r) { r.Difficulty = 8; }},
        {"champion 2", [](REPLAY_WORK& r) { r.champion = 2; }},
        {"pad 1's button 7 has action 12", [](REPLAY_WORK& r) { r.mini_save_w.Pad_Infor[1].Shot[7] = 12; }},
        {"rounds 4", [](REPLAY_WORK& r) { r.mini_save_w.Battle_Number[1] = 4; }},
        {"damage level 4", [](REPLAY_WORK& r) { r.mini_save_w.Damage_Level = 4; }},
        {"extra option 2 of page 1", [](REPLAY_WORK& r) { r.mini_save_w.extra_option.contents[1][2] = 11; }},
        {"system direction 3 of page 0 is 4", [](REPLAY_WORK& r) { r.system_dir.contents[0][3] = 4; }},
        {"system direction 0 of page 9 is -1", [](REPLAY_WORK& r) { r.system_dir.contents[9][0] = -1; }},
    };
    std::vector<u8> image(kReplayImageSize);
    Write_Replay_Image(goodReplay(), image.data());
    REPLAY_WORK dst{};
    // A null result means the replay is accepted; otherwise the text names the field and its
    // value.
    ASSERT_EQ(Check_Replay_Data(goodReplay()), nullptr);
    ASSERT_EQ(Take_In_Replay(image.data(), kReplayImageSize, &dst), 1);
    // The destination now holds a good replay, which the refusals in the loop must leave alone.
    EXPECT_EQ(dst.io_unit.key_buff[1][kLast], 0xABCD);
    std::vector<u8> kept(kReplayImageSize);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        REPLAY_WORK bad = goodReplay();
        c.spoil(bad);
        const char* why = Check_Replay_Data(bad);
        ASSERT_NE(why, nullptr);
        EXPECT_NE(std::string(why).find(c.what), std::string::npos) << why;
        // The same buffer carries the spoiled image in and is then rewritten with the good one,
        // which serves as the reference for the destination's contents.
        Write_Replay_Image(bad, image.data());
        EXPECT_EQ(Take_In_Replay(image.data(), kReplayImageSize, &dst), 0);
        Write_Replay_Image(dst, kept.data());
        Write_Replay_Image(goodReplay(), image.data());
        EXPECT_EQ(kept, image);  // left as it was
    }
    // The size has to match: one byte short is refused, and so is a null image of the right size.
    EXPECT_EQ(Take_In_Replay(image.data(), kReplayImageSize - 1, &dst), 0);
    EXPECT_EQ(Take_In_Replay(nullptr, kReplayImageSize, &dst), 0);
}

// Through the frame loop: the pads of a versus match recorded, the replay
// stored and taken in again, and played back against other pads.
class ReplayLoopTest : public LoopTest {};

std::vector<std::pair<u16, u16>> g_words;
// Runs as a task in each frame and notes the words the game sees. In playback those are the played
// words, which makes the two logs comparable.
void logTask(_TASK*) { g_words.push_back({p1sw_0, p2sw_0}); }

TEST_F(ReplayLoopTest, RecordThenPlayGivesBackTheWordsAndTheStart) {
    constexpr u16 kUp = 0x1, kDown = 0x2, kSquare = 0x100, kTriangle = 0x200, kCross = 0x10, kCircle = 0x20;
    cpReadyTask(1, logTask);
    runIdle(2);
    Demo_Flag = 1;
    Mode_Type = 1;
    Play_Mode = 1;
    Present_Mode = 1;
    plw[0].wu.operator_ = plw[1].wu.operator_ = 1;
    Random_ix16 = 5;
    Random_ix32 = 77;
    Random_ix16_ex = 3;
    Random_ix32_ex = 30;
    players_timer = 1234;
    mes_already = 4;
    Control_Time = 600;
    Champion = 1;
    save_w[1].Difficulty = 4;
    Vital_Handicap[1][0] = 2;
    Vital_Handicap[1][1] = 5;
    // Must follow the assignments above, as it copies them as they stand into the start state.
    Check_Replay();
    std::vector<PadFrame> rows;
    for (int i = 0; i < 70; ++i) {
        // Side 0 holds square for 20 frames, square and up for 3, nothing for 27 and cross for 20,
        // so there are runs both longer and shorter than 16. Side 1 is interrupted by triangle
        // every seventh frame.
        u16 p0 = i < 20 ? kSquare : i < 23 ? kSquare | kUp : i < 50 ? 0 : kCross;
        u16 p1 = (i % 7 == 0) ? kTriangle : i < 40 ? kDown | kCircle : 0;
        rows.push_back({p0, p1});
    }
    // The task has already logged the idle frames, which are not part of the recording.
    g_words.clear();
    run(rows);
    const auto recorded = g_words;
    ASSERT_EQ(recorded.size(), rows.size());
    // The pad's square, 0x100, reaches the game as 0x10: the replay holds words after button
    // assignment, not raw pad bits.
    EXPECT_EQ(recorded[0].first, 0x10);
    Flush_Replay_Buff();
    Play_Mode = 0;
    Replay_Status[0] = Replay_Status[1] = 0;

    // Saved by the card, then taken in by the replay menu.
    Replay_w.game_infor = Rep_Game_Infor[10];
    std::vector<u8> image(kReplayImageSize);
    Write_Replay_Image(Replay_w, image.data());
    // Everything the start state covers is wiped, so the values checked below can only have come
    // out of the image.
    Replay_w = REPLAY_WORK{};
    Rep_Game_Infor[10] = {};
    Random_ix16 = Random_ix32 = Random_ix16_ex = Random_ix32_ex = 0;
    Random_ix16_com = Random_ix32_com = Random_ix16_ex_com = Random_ix32_ex_com = Random_ix16_bg = 0;
    players_timer = 0;
    mes_already = 0;
    Control_Time = 0;
    Champion = 0;
    ASSERT_EQ(Take_In_Replay(image.data(), kReplayImageSize, &Replay_w), 1);
    Rep_Game_Infor[10] = Replay_w.game_infor;
    Mode_Type = 5;
    Present_Mode = 3;
    Play_Mode = 3;
    Check_Replay();
    EXPECT_EQ(Random_ix16, 5);
    EXPECT_EQ(Random_ix32, 77);
    EXPECT_EQ(Random_ix16_ex, 3);
    EXPECT_EQ(Random_ix32_ex, 30);
    EXPECT_EQ(Random_ix16_com, 5);
    EXPECT_EQ(Random_ix32_com, 77);
    EXPECT_EQ(Random_ix16_ex_com, 3);
    EXPECT_EQ(Random_ix32_ex_com, 30);
    EXPECT_EQ(Random_ix16_bg, 5);
    EXPECT_EQ(players_timer, 1234);
    EXPECT_EQ(mes_already, 4);
    EXPECT_EQ(Control_Time, 600);
    EXPECT_EQ(Champion, 1);
    EXPECT_EQ(New_Challenger, 0);
    // Difficulty and handicaps were read from slot 1 and return to slot 3, following Present_Mode.
    EXPECT_EQ(save_w[3].Difficulty, 4);
    EXPECT_EQ(Vital_Handicap[3][0], 2);
    EXPECT_EQ(Vital_Handicap[3][1], 5);
    EXPECT_EQ(Lag_Timer, 1);
    // Playback uses up the first lag entry at the start, so the pointer is already at the second;
    // a recording starts at the first.
    EXPECT_EQ(Lag_Ptr, &Replay_w.lag[1]);

    // Different buttons are held on both pads in every frame, so any live word getting through
    // would make the logs differ.
    std::vector<PadFrame> other(rows.size(), PadFrame{kTriangle | kUp, kSquare});
    g_words.clear();
    run(other);
    EXPECT_EQ(g_words, recorded);
    Mode_Type = Play_Mode = Demo_Flag = Present_Mode = 0;
}

}  // namespace

// A computer side of a versus recording whose CPU writes no word still
// records one (0) every frame.
TEST_F(ReplayLoopTest, AComputerSideRecordsItsIdleFrames) {
    runIdle(2);
    Demo_Flag = 1;
    Mode_Type = 1;
    Play_Mode = 1;
    Present_Mode = 1;
    plw[0].wu.operator_ = 1;
    plw[1].wu.operator_ = 0;
    Check_Replay();
    // Status 0 on side 1: the main loop's recorder leaves this side to the computer player's code.
    ASSERT_EQ(Replay_Status[1], 0);
    run(std::vector<PadFrame>(20, PadFrame{0x100, 0x200}));
    Flush_Replay_Buff();
    EXPECT_EQ(Replay_w.io_unit.key_buff[1][0], 0xF000);
    // Unused slots of a versus recording are 0, so a word other than 0 shows that the frames after
    // the first sixteen were stored too. Its low twelve bits are 0 because no button was pressed.
    EXPECT_NE(Replay_w.io_unit.key_buff[1][1], 0);
    EXPECT_EQ(Replay_w.io_unit.key_buff[1][1] & 0x0FFF, 0);
    Mode_Type = Play_Mode = Demo_Flag = Present_Mode = 0;
    // With both statuses at 0 neither side goes on recording.
    Replay_Status[0] = Replay_Status[1] = 0;
}
