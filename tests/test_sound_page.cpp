// The sound page worked with the pads: the levels' stops, the soundtrack
// switch, the music test with its skip of missing tracks, and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/sound_test.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound.h"
#include "Source/Game/sound/sound_code.h"
#include "Source/Game/sound/sound_req.h"
#include "menu_fixture.h"
#include "menu_sounds.h"

namespace {

constexpr u16 kMenuTune = 65;
enum Row { kAudio, kBgmLevel, kSeLevel, kBgmSelect, kDefault, kBgmTest, kExit };

class SoundPage : public MenuTest {
protected:
    void toSoundPage() {
        toModeMenu();
        for (int i = 0; i < 5; ++i) press(0, kPadDown);
        press(0, kPadCross);
        ASSERT_TRUE(until([this] { return takesInput(7); }, 80));
        for (int i = 0; i < 3; ++i) press(0, kPadDown);
        press(0, kPadCross);
        ASSERT_TRUE(until([this] { return takesInput(12); }, 80));
    }
    void toRow(int row) {
        while (Menu_Cursor_Y[0] != row) press(0, kPadDown);
    }
    // The sound codes asked for in one frame of these presses, then a
    // frame with the pads released.
    std::vector<u16> sounds(u16 pad0, u16 pad1 = 0) {
        std::memset(sdeb, 0, sizeof sdeb);
        frame(pad0, pad1);
        std::vector<u16> codes;
        for (const SDEB_RECORD& r : sdeb)
            if (r.vx9code != 0) codes.push_back(r.vx9code);
        frame();
        return codes;
    }
    static bool has(const std::vector<u16>& codes, u16 code) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }
    s8 track() const { return Convert_Buff[3][1][kBgmTest]; }
};

TEST_F(SoundPage, LevelsStopAtTheirEndsSilently) {
    toSoundPage();
    toRow(kBgmLevel);
    ASSERT_EQ(Convert_Buff[3][1][kBgmLevel], 15);
    EXPECT_TRUE(sounds(kPadRight).empty());
    EXPECT_EQ(bgm_level, 15);
    EXPECT_TRUE(has(sounds(kPadLeft), kDirMove));
    EXPECT_EQ(bgm_level, 14);
    EXPECT_EQ(save_w[1].BGM_Level, 14);
    toRow(kSeLevel);
    Convert_Buff[3][1][kSeLevel] = 0;
    frame();
    EXPECT_EQ(se_level, 0);
    EXPECT_TRUE(sounds(kPadLeft).empty());
    EXPECT_EQ(Convert_Buff[3][1][kSeLevel], 0);
}

TEST_F(SoundPage, BgmSelectResetsTheTrackAndSkipsMissingTracks) {
    toSoundPage();
    toRow(kBgmTest);
    press(0, kPadRight);
    press(0, kPadRight);
    ASSERT_EQ(track(), 2);
    while (Menu_Cursor_Y[0] != kBgmSelect) press(0, kPadUp);
    const auto codes = sounds(kPadRight);
    EXPECT_EQ(sys_w.bgm_type, 1);
    EXPECT_EQ(save_w[1].BgmType, 1);
    EXPECT_EQ(track(), 0);
    EXPECT_TRUE(has(codes, kMenuTune));
    // The original set lacks tune 3: track 2 is passed both ways.
    toRow(kBgmTest);
    press(0, kPadRight);
    ASSERT_EQ(track(), 1);
    press(0, kPadRight);
    EXPECT_EQ(track(), 3);
    press(0, kPadLeft);
    EXPECT_EQ(track(), 1);
    // From the first track left wraps to the last.
    press(0, kPadLeft);
    press(0, kPadLeft);
    EXPECT_EQ(track(), 66);
}

TEST(SoundPageSkip, TheSkipEndsWhenTheSetHoldsNoTrack) {
    EXPECT_EQ(Next_Track(5, 8, [](s16) -> s32 { return 1; }), 5);
    EXPECT_EQ(Next_Track(5, 4, [](s16) -> s32 { return 1; }), 5);
    EXPECT_EQ(Next_Track(66, 8, [](s16) -> s32 { return 0; }), 0);
    // Only tune 10 present: either way lands on track 9.
    EXPECT_EQ(Next_Track(20, 8, [](s16 code) -> s32 { return code != 10; }), 9);
    EXPECT_EQ(Next_Track(20, 4, [](s16 code) -> s32 { return code != 10; }), 9);
}

TEST_F(SoundPage, OnBgmTestTheFirstCancelStopsTheMusicAndTheSecondLeaves) {
    toSoundPage();
    toRow(kBgmTest);
    press(0, kPadRight);
    EXPECT_TRUE(has(sounds(kPadCross), 2));  // track 1 is tune 2
    EXPECT_EQ(Convert_Buff[3][1][7], 1);
    sounds(kPadCircle);
    EXPECT_TRUE(takesInput(12));
    EXPECT_EQ(Convert_Buff[3][1][7], 0);
    const auto codes = sounds(kPadCircle);
    EXPECT_TRUE(has(codes, kSelected));
    EXPECT_TRUE(has(codes, kMenuTune));
    ASSERT_TRUE(until([this] { return takesInput(7); }, 80));
    EXPECT_EQ(Menu_Cursor_Y[0], 3);  // back on SOUND
}

TEST_F(SoundPage, StartActsOnlyOnExitAndDefaultsApplyAtOnce) {
    toSoundPage();
    // Monaural, then DEFAULT SETTING gives stereo and the full levels back.
    press(0, kPadRight);
    EXPECT_EQ(sys_w.sound_mode, 1);
    EXPECT_EQ(save_w[1].SoundMode, 1);
    press(0, kPadStart);
    EXPECT_TRUE(takesInput(12));
    toRow(kBgmLevel);
    press(0, kPadLeft);
    toRow(kDefault);
    EXPECT_TRUE(has(sounds(kPadCross), kSelected));
    EXPECT_EQ(sys_w.sound_mode, 0);
    EXPECT_EQ(bgm_level, 15);
    EXPECT_EQ(save_w[1].BGM_Level, 15);
    toRow(kExit);
    press(1, kPadStart);
    ASSERT_TRUE(until([this] { return takesInput(7); }, 80));
}

// DEFAULT SETTING with the music stopped: whatever else it changes in the
// frame, a change of soundtrack starts the menu tune.
TEST_F(SoundPage, DefaultSettingStartsTheMenuTuneWhenItChangesTheSoundtrack) {
    struct Case {
        const char* what;
        s8 audio, level, select;  // before DEFAULT
        bool tune;
    };
    const Case cases[] = {
        {"the sound mode and the soundtrack", 1, 15, 1, true},
        {"the music level and the soundtrack", 0, 14, 1, true},
        {"all three", 1, 14, 1, true},
        {"the soundtrack alone", 0, 15, 1, true},
        {"the sound mode alone asks for no tune", 1, 15, 0, false},
    };
    toSoundPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s8* cell = Convert_Buff[3][1];
        cell[kAudio] = c.audio;
        cell[kBgmLevel] = c.level;
        cell[kBgmSelect] = c.select;
        frame();
        ASSERT_EQ(sys_w.bgm_type, c.select);
        BGM_Stop();
        frame();
        frame();
        ASSERT_EQ(bgm_play_status(), 0);
        toRow(kDefault);
        EXPECT_TRUE(has(sounds(kPadCross), kSelected));
        EXPECT_EQ(sys_w.sound_mode, 0);
        EXPECT_EQ(bgm_level, 15);
        EXPECT_EQ(sys_w.bgm_type, 0);
        for (int f = 0; f < 10 && bgm_play_status() == 0; ++f) frame();
        EXPECT_EQ(bgm_play_status() == 2 && bgm_exe.code == kMenuTune, c.tune);
    }
}

}  // namespace
