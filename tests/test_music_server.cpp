// The music state machine frame by frame over the player stand-in and the
// demo disc's music: commands, fades, volumes, chains and the in-memory
// tunes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Host/audio/audio.h"
#include "Host/kernel/host_test_options.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/sound/adx_tunes.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/bgm_tables.h"
#include "Source/Game/sound/sound.h"
#include "demo_disc.h"
#include "loop_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// The demo disc's music files and the system bank: the rest of the disc is
// not read here.
std::vector<std::vector<u8>> musicArchive() {
    const std::vector<std::vector<u8>>& all = demoDiscFiles();
    std::vector<std::vector<u8>> files(all.size());
    auto keep = [&](u32 f) { files[f] = all[f]; };
    for (u32 f : {7u, 89u, 90u}) keep(f);
    for (s32 set = 0; set < 2; ++set)
        for (s32 t = 1; t < kBgmTunes; ++t) {
            const BGM_TABLE_ENTRY& e = bgm_table[set][t];
            if (e.data & kBgmAbsent) continue;
            keep(static_cast<u32>(e.fnum));
            if (!(e.data & kBgmChained)) continue;
            const BGM_EXDATA_ENTRY& row = bgm_exdata[set][e.data & 0xFF];
            for (u32 f = row.numStart; f <= row.numEnd; ++f) keep(f);
        }
    return files;
}

class MusicServerTest : public LoopTest {
protected:
    void prepareDisc() override {
        std::vector<std::vector<u8>> files = musicArchive();
        alter(files);
        writeBootArchive(disc(), files);
    }
    virtual void alter(std::vector<std::vector<u8>>&) {}
    void SetUp() override {
        LoopTest::SetUp();
        hostSetTestOptions({{"sound-log", ""}, {"sound-requests", ""}});
        hostTakeTestOutput();
    }
    void TearDown() override {
        hostSetTestOptions({});
        hostTakeTestOutput();
        LoopTest::TearDown();
    }
    // A music record as the request dispatcher hands it on.
    static void post(s16 command, s16 parameter, s16 tune) {
        const REMAKE_CODE rmc{127, command, parameter, tune};
        bgm_command_intake(&rmc);
    }
    // One frame: the flip (the player's read, the VSync's mix), then the
    // music step. Returns the music's events and command lines of it.
    static Lines frame() {
        UlmFrame();
        Lines out;
        for (const std::string& line : hostTakeTestOutput()) {
            if (line.rfind("sound-log ", 0) == 0) {
                const std::string event = line.substr(line.find(' ', 10) + 1);
                if (event.rfind("music ", 0) == 0) out.push_back(event);
            } else if (line.rfind("music-command ", 0) == 0) {
                out.push_back("command " + line.substr(line.find(' ', 14) + 1));
            }
        }
        return out;
    }
    static Lines frames(int n) {
        Lines all;
        for (int i = 0; i < n; ++i)
            for (std::string& e : frame()) all.push_back(std::move(e));
        return all;
    }
    // The files the chain feed entered.
    static std::vector<int> entries(const Lines& events) {
        std::vector<int> out;
        for (const std::string& e : events)
            if (e.rfind("music entry ", 0) == 0) out.push_back(std::stoi(e.substr(12)));
        return out;
    }
    static s32 status() { return ADXT_GetStat(adxt); }
};

bool has(const Lines& lines, const std::string& what) {
    for (const std::string& l : lines)
        if (l == what) return true;
    return false;
}

TEST_F(MusicServerTest, NothingRunsBeforeThePlayerExists) {
    system_init_level = 1;
    post(4, 0, 49);
    EXPECT_EQ(frame(), Lines{});
    EXPECT_EQ(bgm_req.req, 1);
    system_init_level = 3;
    EXPECT_EQ(frame(), (Lines{"command 4 0 49", "music volume -15", "music start file 1344"}));
}

TEST_F(MusicServerTest, PlayStandbyGoAndOff) {
    post(4, 0, 49);
    frame();
    EXPECT_EQ(current_bgm, 49);
    EXPECT_EQ(bgm_vol_mix, 112);
    EXPECT_EQ(bgm_vol_now, 112);
    frame();
    EXPECT_EQ(status(), ADXT_STAT_PLAYING);
    EXPECT_EQ(bgm_play_status(), 2);

    // Standby: the next tune prepared paused, sounding only after go.
    post(2, 0, 50);
    EXPECT_EQ(frame(), (Lines{"command 2 0 50", "music stop", "music pause 1", "music start file 1345"}));
    EXPECT_EQ(current_bgm, 50);
    frames(5);
    EXPECT_EQ(status(), ADXT_STAT_PREP);
    Go_BGM();
    EXPECT_EQ(frame(), (Lines{"command 3 0 -1", "music pause 0"}));
    frame();
    EXPECT_EQ(status(), ADXT_STAT_PLAYING);

    SsBgmOff();
    const Lines off = frame();
    EXPECT_EQ(std::count(off.begin(), off.end(), "music stop"), 1);
    EXPECT_EQ(status(), ADXT_STAT_STOP);
    EXPECT_EQ(current_bgm, 0);
    EXPECT_EQ(bgm_exe.kind, 0);
    EXPECT_EQ(bgm_play_status(), 0);
}

TEST_F(MusicServerTest, AFadeOutOf0x1000TakesEightStepsAndStopsInTheNinthFrame) {
    bgm_level = 15;
    post(4, 0, 13);  // chain play off: the whole file, mix 96
    frames(3);
    ASSERT_EQ(bgm_vol_now, 96);
    SsBgmFadeOut(0x1000);
    EXPECT_EQ(bgm_req.data, 8);
    // speed -(96.5 / 8), the offset's whole part floored: 96 - 13, ...
    const s16 want[8] = {83, 71, 59, 47, 35, 23, 11, 0};
    for (int f = 0; f < 8; ++f) {
        const Lines ev = frame();
        EXPECT_EQ(bgm_vol_now, want[f]) << "frame " << f + 1;
        // The eighth step leaves the fade for the off command.
        EXPECT_EQ(bgm_play_status(), f < 7 ? 1 : 2) << "frame " << f + 1;
        EXPECT_FALSE(has(ev, "music stop")) << "frame " << f + 1;
    }
    EXPECT_EQ(bgm_exe.kind, 1);
    EXPECT_EQ(frame(), Lines{"music stop"});
    EXPECT_EQ(bgm_exe.kind, 0);
    EXPECT_EQ(status(), ADXT_STAT_STOP);
}

TEST_F(MusicServerTest, AFadeOutOfSilentMusicOrNoneEnds) {
    // Nothing plays: the fade-out goes to off by its step 3.
    SsBgmFadeOut(0x1000);
    frame();
    EXPECT_EQ(bgm_exe.rno, 3);
    EXPECT_EQ(bgm_exe.kind, 5);
    frame();
    EXPECT_EQ(bgm_exe.kind, 1);
    frame();
    EXPECT_EQ(bgm_exe.kind, 0);
}

TEST_F(MusicServerTest, AFadeInStartsSilentAndRisesOnceThePlayerPlays) {
    post(6, 4, 49);  // four frames from -127 to the mix
    EXPECT_EQ(frame(), (Lines{"command 6 4 49", "music start file 1344", "music volume -999"}));
    EXPECT_EQ(bgm_vol_now, 0);
    EXPECT_EQ(bgm_fade_ix, -127);
    EXPECT_EQ(bgm_exe.rno, 1);
    EXPECT_EQ(current_bgm, 49);
    // speed 112.5 / 4 = 28.125 from -111.5: the player plays in the second
    // frame, its first step.
    const s16 want[4] = {28, 56, 84, 112};
    for (int f = 0; f < 4; ++f) {
        frame();
        EXPECT_EQ(bgm_vol_now, want[f]) << "step " << f + 1;
        EXPECT_EQ(bgm_exe.kind, f < 3 ? 6 : 0) << "step " << f + 1;
    }
    EXPECT_EQ(status(), ADXT_STAT_PLAYING);
}

TEST_F(MusicServerTest, VolumeOffsetsHalfVolumeAndLevelZero) {
    post(4, 0, 49);
    frames(2);
    struct Case {
        const char* what;
        std::function<void()> call;
        s16 fade_ix, now;
    } cases[] = {
        {"control -128", [] { SsBgmControl(0, -128); }, -127, 0},
        {"control 5", [] { SsBgmControl(0, 5); }, 0, 112},
        {"control -40", [] { SsBgmControl(0, -40); }, -40, 72},
        {"control 0x0180 (s8 -128)", [] { SsBgmControl(0, 0x0180); }, -127, 0},
        {"half volume", [] { SsBgmHalfVolume(1); }, 0, 0},
        {"half volume off", [] { SsBgmHalfVolume(0); }, 0, 112},
        {"level 0", [] {
             bgm_level = 0;
             SsBgmControl(0, 0);
         }, 0, 0},
    };
    for (const Case& c : cases) {
        c.call();
        frame();
        EXPECT_EQ(bgm_fade_ix, c.fade_ix) << c.what;
        EXPECT_EQ(bgm_vol_now, c.now) << c.what;
    }
    EXPECT_EQ(bgm_vol_mix, 0);
    // At level 0 every volume set-up is silence.
    post(4, 0, 50);
    EXPECT_TRUE(has(frame(), "music start file 1345"));
    EXPECT_EQ(bgm_vol_now, 0);
}

TEST_F(MusicServerTest, DebugSwitch44SilencesTheMusic) {
    Debug_w[44] = 1;
    // Heard too: every block from the first, a single tune's and a chain's
    // (whose start makes the player anew) across its switches.
    int loudest = 0;
    hostAudioSetBlockSink([&](const s16* lr, u32 frames) {
        for (u32 i = 0; i < 2 * frames; ++i) loudest = std::max(loudest, std::abs(static_cast<int>(lr[i])));
    });
    post(4, 0, 49);
    frame();
    EXPECT_EQ(bgm_vol_now, 0);
    frames(10);
    EXPECT_EQ(status(), ADXT_STAT_PLAYING);
    setupAlwaysSeamlessFlag(1);
    post(4, 0, 13);
    EXPECT_TRUE(has(frames(40), "music switch 646"));
    EXPECT_EQ(status(), ADXT_STAT_PLAYING);
    hostAudioSetBlockSink(nullptr);
    EXPECT_EQ(loudest, 0);
}

TEST_F(MusicServerTest, AChainedTunePlaysItsChainLoopingFromItsSecondFile) {
    setupAlwaysSeamlessFlag(1);
    post(4, 0, 13);
    Lines first = frame();
    EXPECT_EQ(first, (Lines{"command 4 0 13", "music volume -31", "music entry 644", "music seamless",
                            "music entry 645"}));
    EXPECT_EQ(bgm_exe.nowSeamless, 1);
    // Each chain file lasts 15 frames: the feed enters the next as the
    // last one entered starts.
    const Lines later = frames(60);
    EXPECT_EQ(entries(later), (std::vector<int>{646, 647, 645, 646}));
    EXPECT_FALSE(has(later, "music stop"));
    EXPECT_EQ(bgm_exe.exEntry, 646);

    // The same tune again: nothing restarts; a pause is released.
    ADXT_Pause(adxt, 1);
    hostTakeTestOutput();
    post(4, 0, 13);
    EXPECT_EQ(frame(), (Lines{"command 4 0 13", "music pause 0"}));

    // Another chained tune joins behind the file waiting: no cut.
    post(4, 0, 14);
    const Lines join = frame();
    EXPECT_EQ(join, (Lines{"command 4 0 14", "music entry 649"}));
    EXPECT_EQ(current_bgm, 14);
    const Lines after = frames(40);
    EXPECT_FALSE(has(after, "music seamless"));
    EXPECT_FALSE(has(after, "music stop"));
    std::vector<std::string> switches;
    for (const std::string& e : after)
        if (e.rfind("music switch ", 0) == 0) switches.push_back(e.substr(13));
    ASSERT_GE(switches.size(), 2u);
    EXPECT_EQ(switches[1], "649");
    EXPECT_EQ(entries(after).front(), 650);

    // A single file ends the chain: the player made anew.
    post(4, 0, 49);
    const Lines single = frame();
    EXPECT_TRUE(has(single, "music start file 1344"));
    EXPECT_EQ(bgm_exe.nowSeamless, 0);
    EXPECT_EQ(entries(frames(30)), std::vector<int>{});
}

// Heard: from the first mixed block on, every block of the chain sounds,
// across its switches and the next tune's joining; the off is silent.
TEST_F(MusicServerTest, AChainSoundsWithoutAGap) {
    std::vector<int> peaks;
    hostAudioSetBlockSink([&](const s16* lr, u32 frames) {
        int peak = 0;
        for (u32 i = 0; i < 2 * frames; ++i) peak = std::max(peak, std::abs(static_cast<int>(lr[i])));
        peaks.push_back(peak);
    });
    setupAlwaysSeamlessFlag(1);
    post(4, 0, 13);
    frames(70);
    post(4, 0, 14);
    const Lines joined = frames(50);
    ASSERT_TRUE(has(joined, "music switch 649"));
    SsBgmOff();
    // The chain's end stops the player once, though the seamless clear
    // stops it again before making it anew.
    const Lines off = frame();
    EXPECT_EQ(std::count(off.begin(), off.end(), "music stop"), 1);
    frames(2);
    hostAudioSetBlockSink(nullptr);
    ASSERT_EQ(peaks.size(), 123u);
    for (size_t b = 1; b < 121; ++b) EXPECT_GT(peaks[b], 2000) << "block " << b;
    EXPECT_EQ(peaks.back(), 0);
}

TEST_F(MusicServerTest, ChainPlayIsOnInAFightStepOrWithDebugSwitch5) {
    struct Case {
        const char* what;
        bool debug, always;
        bool chain;
    } cases[] = {{"off", false, false, false}, {"debug switch 5", true, false, true}, {"always", false, true, true}};
    for (const Case& c : cases) {
        Debug_w[5] = c.debug;
        setupAlwaysSeamlessFlag(c.always);
        EXPECT_EQ(bgm_separate_check(), c.chain) << c.what;
        post(4, 0, 1);
        const Lines ev = frame();
        EXPECT_EQ(has(ev, "music entry 573"), c.chain) << c.what;
        EXPECT_EQ(has(ev, "music start file 572"), !c.chain) << c.what;
        SsBgmOff();
        frame();
    }
    Debug_w[5] = 0;
    setupAlwaysSeamlessFlag(0);
    mpp_w.inGame = 1;
    EXPECT_EQ(bgm_separate_check(), 1);
}

TEST_F(MusicServerTest, AChainAtItsLastFileGoesOnFromItsLoopFile) {
    setupAlwaysSeamlessFlag(1);
    post(4, 0, 1);  // 573..587 from 574
    const std::vector<int> fed = entries(frames(15 * 16));
    ASSERT_GE(fed.size(), 16u);
    EXPECT_EQ(fed[0], 573);
    EXPECT_EQ(fed[14], 587);
    EXPECT_EQ(fed[15], 574);
}

TEST_F(MusicServerTest, AStandbyChainWaitsPausedAndGoStartsIt) {
    setupAlwaysSeamlessFlag(1);
    post(2, 0, 46);
    const Lines ev = frame();
    EXPECT_TRUE(has(ev, "music pause 1"));
    EXPECT_TRUE(has(ev, "music seamless"));
    frames(10);
    EXPECT_EQ(status(), ADXT_STAT_PREP);
    Go_BGM();
    frames(2);
    EXPECT_EQ(status(), ADXT_STAT_PLAYING);
    EXPECT_EQ(current_bgm, 46);
}

TEST_F(MusicServerTest, OnlyTheLastCommandOfAFrameRuns) {
    post(4, 0, 49);
    post(4, 0, 50);
    EXPECT_EQ(frame(), (Lines{"command 4 0 50", "music volume -15", "music start file 1345"}));
}

TEST_F(MusicServerTest, AFadeOutDuringAFadeOutEmptiesTheSlot) {
    post(4, 0, 49);
    frames(2);
    SsBgmFadeOut(0x100);  // 128 frames
    frame();
    ASSERT_EQ(bgm_exe.kind, 5);
    post(4, 0, 50);  // waits...
    SsBgmFadeOut(0x1000);  // ...and goes with the second fade-out
    EXPECT_EQ(bgm_req.req, 0);
    const Lines ev = frame();
    EXPECT_FALSE(has(ev, "music start file 1345"));
    EXPECT_EQ(bgm_exe.kind, 5);
    EXPECT_EQ(bgm_exe.data, 128);
}

TEST_F(MusicServerTest, PlayUnlessPlayingAsksThePlayerWhenPosted) {
    struct Case {
        const char* what;
        bool playing;
        s16 tune;
        BGM_REQ want;
    } cases[] = {
        {"the same tune playing", true, 49, {1, 7, 0, -1}},
        {"another tune", true, 50, {1, 4, 0, 50}},
        {"the same tune stopped", false, 49, {1, 4, 0, 49}},
    };
    for (const Case& c : cases) {
        post(4, 0, 49);
        frames(2);
        if (!c.playing) {
            SsBgmOff();
            frame();
        }
        ASSERT_EQ(bgm_exe.code, 49);
        post(9, 0, c.tune);
        EXPECT_EQ(bgm_req.req, c.want.req) << c.what;
        EXPECT_EQ(bgm_req.kind, c.want.kind) << c.what;
        EXPECT_EQ(bgm_req.data, c.want.data) << c.what;
        EXPECT_EQ(bgm_req.code, c.want.code) << c.what;
        frame();
    }
}

TEST_F(MusicServerTest, ATuneTheSetLacksIsDroppedAndTheMusicGoesOn) {
    sys_w.bgm_type = 1;
    post(4, 0, 1);
    frames(2);
    ASSERT_EQ(status(), ADXT_STAT_PLAYING);
    ASSERT_EQ(bgm_vol_now, 104);
    EXPECT_EQ(bgmSkipCheck(3), 1);
    EXPECT_EQ(bgmSkipCheck(4), 0);
    post(4, 0, 3);
    EXPECT_EQ(frame(), Lines{"command 4 0 3 dropped"});
    EXPECT_EQ(bgm_exe.code, 3);
    EXPECT_EQ(bgm_exe.kind, 0);
    EXPECT_EQ(status(), ADXT_STAT_PLAYING);
    EXPECT_EQ(current_bgm, 1);
    EXPECT_EQ(bgm_vol_mix, 0);  // tune 3's mix, until a tune of the set is named
    // A fade-out then silences at its first step.
    SsBgmFadeOut(0x1000);
    frame();
    EXPECT_EQ(bgm_vol_now, 0);
    EXPECT_EQ(bgm_exe.kind, 1);
}

TEST_F(MusicServerTest, FadeSpeedsAreTakenWithinTwoTo32768) {
    struct Case {
        u16 speed;
        s16 frames;
    } cases[] = {{0, 16384}, {1, 16384}, {2, 16384}, {78, 420}, {4096, 8}, {32768, 1}, {40000, 1}, {65535, 1}};
    for (const Case& c : cases) {
        SsBgmFadeOut(c.speed);
        EXPECT_EQ(bgm_req.data, c.frames) << c.speed;
    }
    // A fade-out of speed 0 runs 16384 frames from 112: 450 / 65536 a
    // frame, one step down at once (the floor), the next after 146 frames.
    post(4, 0, 49);
    frames(2);
    SsBgmFadeOut(0);
    frame();
    EXPECT_EQ(bgm_vol_now, 111);
    frames(144);
    EXPECT_EQ(bgm_vol_now, 111);
    frame();
    EXPECT_EQ(bgm_vol_now, 110);
    EXPECT_EQ(bgm_exe.kind, 5);
}

TEST_F(MusicServerTest, Tunes51And57PlayFromMemoryOnlyWhileTheSetIsLoaded) {
    post(4, 0, 57);
    EXPECT_TRUE(has(frame(), "music start file 1352"));
    post(4, 0, 51);
    EXPECT_TRUE(has(frame(), "music start file 1346"));
    checkAdxFileLoaded();
    hostTakeTestOutput();
    post(4, 0, 57);
    EXPECT_TRUE(has(frame(), "music start memory 391168"));
    post(4, 0, 51);
    EXPECT_TRUE(has(frame(), "music start memory 198954"));
    frames(2);
    EXPECT_EQ(status(), ADXT_STAT_PLAYING);
    // The other set chosen: its own files until its tunes are loaded.
    sys_w.bgm_type = 1;
    post(4, 0, 57);
    EXPECT_TRUE(has(frame(), "music start file 563"));
}

TEST(MusicVolumeTest, TheCurveAtEachStepBoundary) {
    const std::pair<int, int> points[] = {{0, -999},  {1, -608},  {7, -416}, {8, -400}, {15, -288},
                                          {16, -280}, {31, -160}, {32, -156}, {47, -96}, {48, -94},
                                          {63, -64},  {64, -63},  {96, -31}, {127, 0}};
    for (auto [ix, db] : points) EXPECT_EQ(adx_volume[ix], db) << ix;
    for (int i = 1; i < 128; ++i) EXPECT_LT(adx_volume[i - 1], adx_volume[i]) << i;
}

// The in-memory tunes' file read into its buffers.
TEST_F(MusicServerTest, TheInMemoryTunesLoadOncePerSet) {
    const size_t reads = hostAdxReads().size();
    checkAdxFileLoaded();
    checkAdxFileLoaded();
    ASSERT_EQ(hostAdxReads().size(), reads + 1);
    EXPECT_EQ(hostAdxReads().back().flid, 89);
    EXPECT_EQ(adx_NowOnMemoryType, 0);
    EXPECT_EQ(std::memcmp(adx_VS, demoDiscFiles()[1346].data(), demoDiscFiles()[1346].size()), 0);
    EXPECT_EQ(std::memcmp(adx_EmSel, demoDiscFiles()[1352].data(), demoDiscFiles()[1352].size()), 0);
    sys_w.bgm_type = 1;
    checkAdxFileLoaded();
    ASSERT_EQ(hostAdxReads().size(), reads + 2);
    EXPECT_EQ(hostAdxReads().back().flid, 90);
    EXPECT_EQ(adx_NowOnMemoryType, 1);
    EXPECT_EQ(std::memcmp(adx_EmSel, demoDiscFiles()[563].data(), demoDiscFiles()[563].size()), 0);
    EXPECT_EQ(log().find("data error"), std::string::npos);
}

// File 89 with its first chunk only.
class MusicMissingChunkTest : public MusicServerTest {
protected:
    void alter(std::vector<std::vector<u8>>& files) override {
        std::vector<u8>& f = files[89];
        const u32 first = static_cast<u32>(f[4]) << 24 | f[5] << 16 | f[6] << 8 | f[7];
        f.resize((first + 3) & ~3u);
        const u8 end[16] = {'p', 'E', 'N', 'D', 0, 0, 0, 16};
        f.insert(f.end(), end, end + 16);
    }
};

TEST_F(MusicMissingChunkTest, AMissingChunkIsLoggedAndItsTuneEndsAtOnce) {
    std::memset(adx_EmSel, 0x55, sizeof adx_EmSel);  // a set's tune before
    checkAdxFileLoaded();
    EXPECT_EQ(adx_NowOnMemoryType, 0);
    EXPECT_NE(log().find("data error: in-memory tune file 89 has no chunk 1; its tune ends at once"),
              std::string::npos);
    post(4, 0, 57);
    EXPECT_TRUE(has(frame(), "music start memory 391168"));
    EXPECT_EQ(frame(), (Lines{"music error memory bad-tag"}));
    EXPECT_EQ(adx_now_playend(), 1);
    // Tune 51 from its chunk all the same.
    post(4, 0, 51);
    frames(3);
    EXPECT_EQ(status(), ADXT_STAT_PLAYING);
}

// The play-once tune ends within 200 frames in both sets, from its file
// and from memory, the front end waiting for it.
TEST_F(MusicServerTest, Tune51EndsWithin200Frames) {
    for (u8 set : {0, 1}) {
        for (bool memory : {false, true}) {
            SCOPED_TRACE(testing::Message() << "set " << int(set) << (memory ? " memory" : " file"));
            sys_w.bgm_type = set;
            if (memory) checkAdxFileLoaded();
            post(4, 0, 51);
            const Lines start = frame();
            EXPECT_TRUE(has(start, memory ? "music start memory 198954" : "music start file " +
                                                                             std::to_string(bgm_table[set][51].fnum)));
            int f = 1;
            while (!adx_now_playend() && f < 400) frame(), ++f;
            EXPECT_GT(f, 170);
            EXPECT_LE(f, 200);
        }
    }
}

}  // namespace

namespace {

// What a screen waiting for a tune's end sees: the tune played to its end,
// or one that cannot play, which must not keep it waiting.
TEST_F(MusicServerTest, ATuneThatCannotPlayCountsAsEnded) {
    post(4, 0, 51);
    EXPECT_EQ(bgm_tune_over(), 0);  // the request waits
    frame();
    EXPECT_EQ(bgm_tune_over(), 0);  // it plays
    int f = 1;
    while (!bgm_tune_over() && f < 400) frame(), ++f;
    EXPECT_EQ(status(), ADXT_STAT_PLAYEND);
    EXPECT_LE(f, 200);
    // A tune the set lacks is dropped while another one plays on.
    sys_w.bgm_type = 1;
    post(4, 0, 1);
    frames(2);
    ASSERT_EQ(status(), ADXT_STAT_PLAYING);
    EXPECT_EQ(bgm_tune_over(), 0);
    post(4, 0, 3);
    frame();
    EXPECT_EQ(status(), ADXT_STAT_PLAYING);
    EXPECT_EQ(bgm_tune_over(), 1);
    // A stopped player, and no music at all.
    SsBgmOff();
    frame();
    EXPECT_EQ(bgm_tune_over(), 1);
    post(4, 0, 1);
    frames(2);
    ASSERT_EQ(bgm_tune_over(), 0);
    system_init_level &= ~2;
    EXPECT_EQ(bgm_tune_over(), 1);
    system_init_level |= 2;
}

}  // namespace
