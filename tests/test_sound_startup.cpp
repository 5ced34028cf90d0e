// The sound's start-up and shut-down as the boot and the menus run them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/audio/audio.h"
#include "Host/middleware/adx.h"
#include "Host/sound_driver/sound_driver.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/PS2/vseDataFiles/vseDataTable.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlMemMap.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlTsb.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"
#include "UlmSDK/common/plcommon.h"
#include "console_fixture.h"
#include "loop_fixture.h"
#include "tools/sound/stream_writer.h"

namespace {

std::vector<std::string> driverEvents() {
    std::vector<std::string> out;
    for (const SndDriverEvent& e : hostSoundDriverEvents()) out.push_back(e.text);
    return out;
}

std::vector<SndDriverCall> flushed() {
    vseExecServer();
    std::vector<SndDriverCall> calls = hostSoundDriverCalls();
    hostSoundDriverClearRecords();
    return calls;
}

// The boot as the game runs it, over an archive holding only the system bank.
class SoundStartUpTest : public LoopTest {};

TEST_F(SoundStartUpTest, TheBootBringsBothHalvesUpAndSendsTheSystemBank) {
    EXPECT_EQ(system_init_level, 3);
    EXPECT_EQ(se_level, 15);
    EXPECT_EQ(bgm_level, 15);
    ASSERT_NE(adxt, nullptr);
    EXPECT_EQ(ADXT_GetStat(adxt), ADXT_STAT_STOP);
    // The driver's start, then one transfer of the whole bank to bank 0's
    // place, asked about once before and once after its frame.
    const std::vector<SndDriverCall>& calls = hostSoundDriverCalls();
    std::vector<u32> fnos;
    for (const SndDriverCall& c : calls) fnos.push_back(c.fno);
    ASSERT_EQ(fnos, (std::vector<u32>{kSndFuncStart, kSndFuncStatus, kSndFuncTransfer, kSndFuncStatus}));
    const u8* t = calls[2].bytes.data();
    EXPECT_EQ(plReadLE32(t + 12), 0x5020u);
    EXPECT_EQ(plReadLE32(t + 16), 1343776u);
    EXPECT_EQ(driverEvents(), (std::vector<std::string>{"reset", "transfer 0x5020 1343776"}));
    // The transfer left in the one frame the loader waited, the start-up's
    // last; none is pending.
    EXPECT_EQ(hostSoundDriverEvents().back().vsync + 1, eeVSyncCount());
    EXPECT_EQ(sndCheckVTransStatus(0), 1);
    EXPECT_EQ(vseGetIdStoredBd(0), 0);
    // Bank 0's tables from the program's copies; no master volume was sent.
    EXPECT_EQ(mlMemMapGetPhdAddr(0), vsePHDDataTable[0]);
    EXPECT_EQ(gpTsb[0], vseTSBDataTable[0]);
    EXPECT_EQ(hostSoundDriverMasterVolume(), 127);
}

class SoundLevelsTest : public ConsoleTest {};

// The player comes first: a start-up whose driver does not answer stops
// with the player made and only its bit set.
TEST_F(SoundLevelsTest, ThePlayerIsUpBeforeTheDriverLink) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(fatalMessage([] { Init_sound_system(); }), "eflSifRpc: sceSifBindRpc failed");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(system_init_level, 2);
    EXPECT_NE(adxt, nullptr);
    EXPECT_EQ(se_level, 15);
}

TEST_F(SoundLevelsTest, ShutDownEndsThePlayerThenTheEffects) {
    hostSoundDriverModuleLoad();
    testing::internal::CaptureStdout();
    Init_sound_system();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(system_init_level, 3);
    flushed();
    Exit_sound_system();
    EXPECT_EQ(system_init_level, 0);
    EXPECT_EQ(adxt, nullptr);
    // All four players are free again.
    std::vector<ADXT> players;
    for (int i = 0; i < kHostAdxPlayers; ++i) players.push_back(ADXT_Create(2, adx_stm_work, kAdxStmWorkBytes));
    for (ADXT p : players) EXPECT_NE(p, nullptr);
}

TEST_F(SoundLevelsTest, InitBgmWorkClearsTheMusicRecords) {
    bgm_req = BGM_REQ{1, 4, 7, 12};
    bgm_exe.kind = 5;
    bgm_exe.exIndex = 9;
    Init_bgm_work();
    EXPECT_EQ(bgm_req.req, 0);
    EXPECT_EQ(bgm_req.code, 0);
    EXPECT_EQ(bgm_exe.kind, 0);
    EXPECT_EQ(bgm_exe.exIndex, 0);
}

// The music is turned off only while it plays; the effects stop either way.
TEST_F(SoundLevelsTest, SoundAllOffPostsTheMusicOffOnlyWhileItPlays) {
    hostSoundDriverModuleLoad();
    testing::internal::CaptureStdout();
    Init_sound_system();
    testing::internal::GetCapturedStdout();
    flushed();
    kstr::Stream s;
    s.samples = kstr::tone(440, 48000, 4800, 2, 1000);
    const std::vector<u8> tune = kstr::write(s);
    for (const bool playing : {false, true}) {
        SCOPED_TRACE(playing);
        if (playing) {
            ADXT_StartMem(adxt, tune.data(), static_cast<s32>(tune.size()));
            ADXM_ExecMain();
            std::vector<s32> lr(2 * kAudioBlockFrames);
            hostAdxMix(lr.data(), kAudioBlockFrames);
            ASSERT_EQ(ADXT_GetStat(adxt), ADXT_STAT_PLAYING);
        }
        bgm_req = BGM_REQ{};
        sound_all_off();
        EXPECT_EQ(bgm_req.req, playing ? 1 : 0);
        if (playing) {
            EXPECT_EQ(bgm_req.kind, 1);
            EXPECT_EQ(bgm_req.data, 0);
            EXPECT_EQ(bgm_req.code, -1);
        }
        EXPECT_EQ(bgm_exe.state, playing ? ADXT_STAT_PLAYING : ADXT_STAT_STOP);
        const std::vector<SndDriverCall> calls = flushed();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(plReadLE32(calls[0].bytes.data()), kSndCmdStop);
    }
    // Without the player's bit nothing asks the player.
    system_init_level = 1;
    bgm_req = BGM_REQ{};
    sound_bgm_off();
    EXPECT_EQ(bgm_req.req, 0);
}

}  // namespace
