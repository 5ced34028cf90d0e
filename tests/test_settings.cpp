/*
 * Checks how the six settings sets in save_w move between their stored bytes, the menu buffer
 * Convert_Buff and the values the game reads. The fixture rebuilds the shared globals before each
 * test, because the functions under test pass their results through those globals. Set 1 is the
 * one the menu edits: Copy_Save_w loads it into the buffer, Save_Game_Data writes it back, and
 * Copy_Check_w takes the snapshot that Check_Change_Contents compares against. The later tests pin
 * the byte layout of the two images and the clamping done when an image is taken in. Most tests
 * are tables of rows, and their loops rebuild the state a row touches so that one row can't colour
 * the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "Source/Game/debug/debug.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/ranking.h"
#include "Source/Game/flow/settings.h"
#include "UlmSDK/common/mlPAD.h"

namespace {

using SaveImage = std::array<u8, kSaveImageSize>;
using DirImage = std::array<u8, kSystemDirImageSize>;

// Sets are compared through their written images rather than with memcmp, since padding in the
// struct may differ between equal sets. The array starts uninitialised, so the comparison relies
// on Write_Save_Image filling all kSaveImageSize bytes.
SaveImage image_of(const _SAVE_W& sv) {
    SaveImage img;
    Write_Save_Image(sv, img.data());
    return img;
}

DirImage image_of(const _SYSTEM_DIR& dir) {
    DirImage img;
    Write_System_Dir_Image(dir, img.data());
    return img;
}

// The boot state of the sets with set 1 in the menu buffer.
class SettingsTest : public ::testing::Test {
protected:
    // The order matters: the defaults must be in save_w before Copy_Save_w loads set 1 into the
    // menu buffer, and the snapshot of Copy_Check_w comes last so that a fresh fixture shows no
    // change.
    void SetUp() override {
        debug52_ = Debug_w[52];
        pads_ = flpad_adr[0];
        Debug_w[52] = 0;
        Present_Mode = 1;
        p1sw_0 = p2sw_0 = 0;
        Setup_Default_Game_Option();
        Init_Settings_Tables();
        Copy_Save_w();
        Copy_Check_w();
    }
    // Debug_w[52] and the pad pointer outlive the fixture, so the values saved in SetUp go back.
    // flpad_root is cleared because the boot test leaves held buttons in it.
    void TearDown() override {
        Debug_w[52] = debug52_;
        flpad_adr[0] = pads_;
        std::memset(flpad_root, 0, sizeof flpad_root);
    }

private:
    s8 debug52_;
    flPad* pads_;
};

// Shot[0] to Shot[7] belong to the switch bits 0x10 to 0x800 in order, and each holds an action
// number. With Shot[3] = 9, switch 0x8B splits into 0x80, which gives 0x70, and the directions
// 0x0B, which pass through: 0x7B. With the defaults 0xFFFF gives 0x400F + 0x70 + 0x700 = 0x477F.
TEST_F(SettingsTest, PadBitsMapThroughTheActiveSetsButtonConfiguration) {
    struct Case {
        s16 pl;
        u8 mode;  // Present_Mode
        int shot_k;
        u8 shot;  // Shot[shot_k] of that set's Pad_Infor[pl]; shot_k -1 keeps the defaults
        u16 sw;
        u16 expect;
    } cases[] = {
        {0, 1, -1, 0, 0x80, 0},          // L1 and L2 carry nothing by default
        {0, 1, -1, 0, 0x800, 0},
        {0, 1, -1, 0, 0x10, 0x10},
        {0, 1, -1, 0, 0x40, 0x40},
        {0, 1, -1, 0, 0x100, 0x100},
        {0, 1, -1, 0, 0x400, 0x400},
        {0, 1, -1, 0, 0x400F, 0x400F},   // directions and start pass as they are
        {0, 1, -1, 0, 0x8000, 0},        // select is not a game button
        {0, 1, -1, 0, 0xFFFF, 0x477F},
        {0, 1, 3, 9, 0x80, 0x70},        // three punches on one button
        {0, 1, 3, 9, 0x8B, 0x7B},
        {0, 1, 0, 11, 0x10, 0},
        {1, 1, 0, 10, 0x10, 0x700},      // the second side reads its own pad's configuration
        {1, 1, 7, 8, 0x800, 0x440},
        {0, 4, 0, 6, 0x10, 0x110},       // the active set decides, not set 1
        {0, 1, 4, 200, 0x100, 0},        // an action past the table gives nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.pl << " set " << int(c.mode) << " sw 0x" << std::hex << c.sw);
        Setup_Default_Game_Option();
        Present_Mode = c.mode;
        if (c.shot_k >= 0) save_w[c.mode].Pad_Infor[c.pl].Shot[c.shot_k] = c.shot;
        // The side not under test holds 0x0F0F, which the default configuration would turn into
        // 0x70F. No row expects that value, so reading the wrong side's switches fails the row.
        p1sw_0 = c.pl == 0 ? c.sw : 0x0F0F;
        p2sw_0 = c.pl == 1 ? c.sw : 0x0F0F;
        EXPECT_EQ(Convert_User_Setting(c.pl), c.expect);
    }
}

// The cell is an index into 30, 60, 99, -1. A stored value outside that list shows as index 3, so
// saving doesn't give it back: 45 becomes 3 and is saved as -1.
TEST_F(SettingsTest, TimeLimitShowsAsAnIndexAndSavesBackFromTheTable) {
    struct Case {
        s8 stored;
        s8 index;
        s8 saved;
    } cases[] = {{30, 0, 30}, {60, 1, 60}, {99, 2, 99}, {-1, 3, -1}, {45, 3, -1}, {0, 3, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Time_Limit " << int(c.stored));
        save_w[1].Time_Limit = c.stored;
        Copy_Save_w();
        EXPECT_EQ(Convert_Buff[0][0][1], c.index);
        Save_Game_Data();
        EXPECT_EQ(save_w[1].Time_Limit, c.saved);
    }
}

TEST_F(SettingsTest, MenuBufferCarriesEverySetOneFieldAndBack) {
    _SAVE_W sv = Game_Default_Data;
    for (int p = 0; p < 2; ++p) {
        // The two pads get different patterns so that swapped sides show up. Pad 0 holds 0 to 7,
        // and pad 1 holds 5 to 11 and then wraps to 0, as (7 + 5) % 12 = 0.
        for (int k = 0; k < 8; ++k) sv.Pad_Infor[p].Shot[k] = static_cast<u8>((k + 5 * p) % 12);
        sv.Pad_Infor[p].Vibration = 1;
    }
    sv.Difficulty = 6;
    sv.Time_Limit = 60;
    sv.Battle_Number[0] = 3;
    sv.Battle_Number[1] = 0;
    sv.Damage_Level = 2;
    sv.Handicap = 0;
    sv.Partner_Type[0] = 1;
    sv.Partner_Type[1] = 1;
    sv.Adjust_X = -7;
    sv.Adjust_Y = 5;
    // 0xA3 is 163, which reads as 163 - 256 = -93 in an s8 cell. Saving has to turn it back into
    // 0xA3.
    sv.Screen_Size = 0xA3;  // stored in a signed cell
    sv.Screen_Mode = 0;
    sv.GuardCheck = 1;
    sv.Auto_Save = 1;
    sv.AnalogStick = 0;
    sv.BgmType = 1;
    sv.SoundMode = 1;
    sv.BGM_Level = 9;
    sv.SE_Level = 4;
    sv.Ranking[7].score = 12345;
    save_w[1] = sv;
    // This and screen_mode start at the opposite of the set's values, so the zeros expected below
    // prove that Copy_Save_w wrote them.
    mpp_w.useAnalogStickData = 1;
    sys_w.screen_mode = 1;
    Copy_Save_w();

    struct Cell {
        int page, side, cell;
        s8 value;
    } cells[] = {{0, 0, 0, 6},  {0, 0, 1, 1},  {0, 0, 2, 3},  {0, 0, 3, 0},  {0, 0, 4, 2},
                 {0, 0, 5, 1},  {0, 0, 6, 0},  {0, 0, 7, 0},  {0, 0, 8, 1},  {0, 0, 9, 1},
                 {1, 0, 0, 0},  {1, 0, 7, 7},  {1, 0, 8, 1},  {1, 1, 0, 5},  {1, 1, 7, 0},
                 {1, 1, 8, 1},  {2, 0, 0, -7}, {2, 0, 1, 5},  {2, 0, 2, -93}, {2, 0, 3, 0},
                 {3, 0, 2, 1},  {3, 1, 0, 1},  {3, 1, 1, 9},  {3, 1, 2, 4},  {3, 1, 3, 1}};
    for (const Cell& c : cells)
        EXPECT_EQ(Convert_Buff[c.page][c.side][c.cell], c.value) << c.page << "," << c.side << "," << c.cell;
    EXPECT_EQ(mpp_w.useAnalogStickData, 0);
    EXPECT_EQ(sys_w.screen_mode, 0);
    EXPECT_EQ(Ranking_Data[7].score, 12345u);

    // Set 1 goes back to the defaults, so the menu options in the final image can come only from
    // the buffer. The ranking score has no menu cell and is put back by hand, so the comparison
    // doesn't show whether saving carries it.
    save_w[1] = Game_Default_Data;
    save_w[1].Ranking[7].score = 12345;
    Save_Game_Data();
    EXPECT_EQ(image_of(save_w[1]), image_of(sv));
}

// Save_Game_Data copies the pad records and GuardCheck of set 1 to sets 4 and 5 as well. Their
// difficulty and time limit must stay at 2 and -1, and sets 0 and 2 are sampled to show that the
// copy doesn't reach them.
TEST_F(SettingsTest, SavingTheOptionsAlsoSetsTheTrainingSetsPadsAndGuardCheck) {
    save_w[1].Pad_Infor[0].free[1] = 5;  // whole records travel
    Copy_Save_w();
    Convert_Buff[0][0][0] = 6;  // difficulty stays in set 1
    Convert_Buff[0][0][5] = 1;
    Convert_Buff[1][0][3] = 9;
    Convert_Buff[1][1][8] = 1;
    Save_Game_Data();
    for (int i : {4, 5}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(save_w[i].GuardCheck, 1);
        EXPECT_EQ(std::memcmp(save_w[i].Pad_Infor, save_w[1].Pad_Infor, sizeof save_w[i].Pad_Infor), 0);
        EXPECT_EQ(save_w[i].Pad_Infor[0].free[1], 5);
        EXPECT_EQ(save_w[i].Difficulty, 2);
        EXPECT_EQ(save_w[i].Time_Limit, -1);
    }
    EXPECT_EQ(save_w[1].Difficulty, 6);
    EXPECT_EQ(save_w[2].GuardCheck, 0);
    EXPECT_EQ(save_w[0].Pad_Infor[0].Shot[3], 11);
}

// The cells are clamped to 0..3 before use: 100 saves as 3 and -3 as 0.
TEST_F(SettingsTest, AnOutOfRangeRoundsCellDoesNotReadPastTheTable) {
    Convert_Buff[0][0][2] = 100;
    Convert_Buff[0][0][3] = -3;
    Save_Game_Data();
    EXPECT_EQ(save_w[1].Battle_Number[0], 3);
    EXPECT_EQ(save_w[1].Battle_Number[1], 0);
}

TEST_F(SettingsTest, ButtonConfigurationCellsFromTheSetOrTheDefaults) {
    // 99 marks both pads' cells, so a cell that still reads 99 later was not written.
    std::memset(Convert_Buff[1], 99, sizeof Convert_Buff[1]);
    save_w[1].Pad_Infor[1].Shot[2] = 10;
    save_w[1].Pad_Infor[1].Vibration = 1;
    Copy_Key_Disp_Work();
    EXPECT_EQ(Convert_Buff[1][1][2], 10);
    EXPECT_EQ(Convert_Buff[1][1][8], 1);
    EXPECT_EQ(Convert_Buff[1][0][3], 11);
    EXPECT_EQ(Convert_Buff[1][1][9], 99);  // past the configuration: untouched

    // Unlike Copy_Key_Disp_Work, which stops after the vibration cell, this also writes cells 9 to
    // 11, as zeros. It ignores the set: side 1 gets action 2 back in cell 2 although the set still
    // holds 10.
    Setup_IO_ConvDataDefault(1);
    const s8 def[12] = {0, 1, 2, 11, 3, 4, 5, 11, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(Convert_Buff[1][1], def, 12), 0);
    EXPECT_EQ(Convert_Buff[1][0][9], 99);  // the other pad is left alone
}

// How many cells count depends on the extra option page: cell 5 counts on pages 0 and 3, while on
// page 2 cell 4 is already ignored. Menu rows change the buffer, but the extra option rows change
// set 1 directly.
TEST_F(SettingsTest, ChangeDetectionIgnoresCellsThatCarryNothing) {
    struct Case {
        const char* what;
        std::function<void()> change;
        s32 expect;
    } cases[] = {
        {"nothing", [] {}, 0},
        {"difficulty", [] { Convert_Buff[0][0][0] = 5; }, 1},
        {"vibration of pad 2", [] { Convert_Buff[1][1][8] = 1; }, 1},
        {"soundtrack", [] { Convert_Buff[3][1][3] = 1; }, 1},
        {"system-direction cursor", [] { Convert_Buff[3][0][0] = 4; }, 0},
        {"sound test track", [] { Convert_Buff[3][1][5] = 30; }, 0},
        {"sound test playing", [] { Convert_Buff[3][1][7] = 1; }, 0},
        {"extra page 2 cell 7", [] { save_w[1].extra_option.contents[2][7] = 9; }, 0},
        {"extra page 2 cell 4", [] { save_w[1].extra_option.contents[2][4] = 9; }, 0},
        {"extra page 0 cell 5", [] { save_w[1].extra_option.contents[0][5] = 0; }, 1},
        {"extra page 3 cell 5", [] { save_w[1].extra_option.contents[3][5] = 0; }, 1},
        {"extra page 3 cell 6", [] { save_w[1].extra_option.contents[3][6] = 1; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The snapshot must come after both rebuilding steps and before the change. Taken earlier
        // it would report leftovers of the previous row, and taken later it would already contain
        // the change.
        Init_Settings_Tables();
        Copy_Save_w();
        Copy_Check_w();
        c.change();
        EXPECT_EQ(Check_Change_Contents(), c.expect);
    }
}

TEST_F(SettingsTest, ExtraSettingTestComparesTheFirstFourCellsOfEachPage) {
    struct Case {
        int page, cell;
        s32 expect;
    } cases[] = {{-1, 0, 0}, {0, 2, 1}, {0, 5, 0}, {1, 0, 1}, {2, 3, 1}, {3, 4, 0}, {1, 7, 0}};
    // The row for page 1, cell 7 has to stay last, because the check after the loop looks at what
    // its call left in set 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " cell " << c.cell);
        Init_Settings_Tables();
        // Adding to the current value makes the cell differ from set 0's whatever the default is.
        if (c.page >= 0) save_w[1].extra_option.contents[c.page][c.cell] += 3;
        EXPECT_EQ(Check_Extra_Setting(), c.expect);
    }
    // Cells past a page's options are brought back to set 0's values.
    EXPECT_EQ(save_w[1].extra_option.contents[1][7], save_w[0].extra_option.contents[1][7]);
}

// Six pages are the base, with one more at 5, 10 and 15 colours. A nonzero switch replaces the
// count instead of adding to it: with 20 colours and switch 1 the result is 6 + 1 = 7, not 9.
TEST_F(SettingsTest, SystemDirectionPagesGrowWithEarnedColoursOrTheDebugSwitch) {
    struct Case {
        int colours;
        s8 debug;
        s32 expect;
    } cases[] = {{0, 0, 6}, {4, 0, 6}, {5, 0, 7}, {10, 0, 8}, {14, 0, 8},
                 {15, 0, 9}, {20, 0, 9}, {0, 3, 9}, {20, 1, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colours << " colours, switch " << int(c.debug));
        std::memset(save_w[1].PL_Color, 0, sizeof save_w[1].PL_Color);
        for (int ch = 0; ch < c.colours; ++ch) save_w[1].PL_Color[0][ch] = 1;
        // If this flag were counted, the row with 4 colours would reach 5 and give 7 pages instead
        // of 6.
        save_w[1].PL_Color[1][19] = 1;  // side 1's flags do not count
        Debug_w[52] = c.debug;
        EXPECT_EQ(Check_SysDir_Page(), c.expect);
    }
}

// All four bits of 0x330 must be down on one pad, and extra buttons don't matter: 0x8331 contains
// them, while 0x320 lacks 0x10. The last row has no pad pointer at all and must behave as if
// nothing were held.
TEST_F(SettingsTest, HoldingTheFourFaceButtonsAtBootTurnsTheStickOff) {
    struct Case {
        bool pads;
        int pad;
        u32 sw;
        s8 cut;
    } cases[] = {{true, 0, 0x330, 1}, {true, 1, 0x8331, 1}, {true, 0, 0x320, 0}, {true, 1, 0, 0}, {false, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pad " << c.pad << " sw 0x" << std::hex << c.sw);
        std::memset(flpad_root, 0, sizeof flpad_root);
        flpad_adr[0] = c.pads ? flpad_root : nullptr;
        flpad_root[c.pad].sw = c.sw;
        // A value other than the default, so that the 99 expected after the call proves the set
        // was rebuilt.
        save_w[3].Time_Limit = 30;
        Game_Data_Init();
        EXPECT_EQ(mpp_w.cutAnalogStickData, c.cut);
        for (const _SAVE_W& sv : save_w) EXPECT_EQ(sv.AnalogStick, c.cut ? 0 : 1);
        EXPECT_EQ(mpp_w.useAnalogStickData, c.cut ? 0 : 1);
        EXPECT_EQ(save_w[3].Time_Limit, 99);  // every set starts from the defaults
        EXPECT_EQ(Convert_Buff[0][0][1], 2);
    }
}

TEST_F(SettingsTest, BootTablesOfEverySet) {
    // Set 0's extra options are the source for the other sets and for the comparison copy
    // ck_ex_option. The changed cell must therefore turn up in all of them rather than the default
    // 2.
    save_w[0].extra_option.contents[1][2] = 5;
    Init_Settings_Tables();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(image_of(system_dir[i]), image_of(Dir_Default_Data));
        EXPECT_EQ(permission_player[i].ok[0], 0);
        for (int ch = 1; ch < 20; ++ch) EXPECT_EQ(permission_player[i].ok[ch], 1);
        EXPECT_EQ(permission_player[i].cursor_infor[0].first_x, 1);
        EXPECT_EQ(permission_player[i].cursor_infor[0].first_y, 0);
        EXPECT_EQ(permission_player[i].cursor_infor[1].first_x, 5);
        EXPECT_EQ(permission_player[i].cursor_infor[1].first_y, 2);
        EXPECT_EQ(Direction_Working[i], i == 2 ? 1 : 0);
        EXPECT_EQ(Vital_Handicap[i][0], 7);
        EXPECT_EQ(Vital_Handicap[i][1], 7);
        EXPECT_EQ(save_w[i].extra_option.contents[1][2], 5);
        EXPECT_EQ(save_w[i].Time_Limit, i >= 4 ? -1 : 99);
    }
    EXPECT_EQ(ck_ex_option.contents[1][2], 5);
}

// The default set as the stored table gives it, offset by offset.
SaveImage expected_default_image() {
    // Starting from zeros means that an offset not assigned below is expected to be 0, including
    // the ranking records and the sum.
    SaveImage e{};
    const u8 pad[12] = {0, 1, 2, 11, 3, 4, 5, 11, 0, 0, 0, 0};
    std::memcpy(&e[0], pad, 12);
    std::memcpy(&e[12], pad, 12);
    e[24] = 2;    // Difficulty
    e[25] = 99;   // Time_Limit
    e[26] = 1;    // Battle_Number
    e[27] = 1;
    e[28] = 1;    // Damage_Level
    e[29] = 1;    // Handicap
    e[35] = 1;    // Screen_Mode
    e[38] = 1;    // AnalogStick
    e[41] = 15;   // BGM_Level
    e[42] = 15;   // SE_Level
    const u8 ex[32] = {1, 3, 3, 0, 0, 1, 0, 0, 0, 0, 2, 2, 8, 8, 2, 0, 2, 2, 2, 2, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0};
    // The extra options are four pages of 8 bytes, so cell c of page p lies at 84 + 8p + c. They
    // end at 116, where 20 ranking records of 20 bytes begin; 116 + 400 = 516 is the offset of the
    // sum.
    std::memcpy(&e[84], ex, 32);
    return e;
}

TEST_F(SettingsTest, DefaultSetImageMatchesTheStoredLayout) {
    EXPECT_EQ(image_of(Game_Default_Data), expected_default_image());
    EXPECT_EQ(image_of(save_w[2]), expected_default_image());
}

TEST_F(SettingsTest, DefaultSystemDirectionImageMatchesTheStoredLayout) {
    // Ten pages of 7 cells, page after page. The sum follows at offset 70 and is expected to be 0.
    const u8 cells[70] = {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0,
                          1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 0,
                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0};
    DirImage e{};
    std::memcpy(e.data(), cells, 70);
    EXPECT_EQ(image_of(Dir_Default_Data), e);
}

TEST_F(SettingsTest, RankingRecordsAreStoredLittleEndianWithZeroPadding) {
    _SAVE_W sv;
    std::memset(&sv, 0xAA, sizeof sv);  // padding of the record in memory must not leak
    sv = Game_Default_Data;
    // Fills the gaps between the record's fields with 0xAA. In the image those are bytes 3, 6, 7,
    // 18 and 19 of the record, which must come out as 0.
    std::memset(&sv.Ranking[3], 0xAA, sizeof sv.Ranking[3]);
    RANKING_RECORD& r = sv.Ranking[3];
    r.name[0] = 12;
    r.name[1] = 10;
    r.name[2] = 25;
    r.player = 0x0113;
    r.score = 0x0A0B0C0D;
    r.cpu_grade = -2;
    r.grade = 11;
    r.wins = 0x0201;
    r.player_color = 4;
    r.all_clear = 1;
    sv.sum = 0x11223344;
    SaveImage img = image_of(sv);
    const u8 rec[20] = {12, 10, 25, 0, 0x13, 0x01, 0, 0, 0x0D, 0x0C, 0x0B, 0x0A, 0xFE, 11, 0x01, 0x02, 4, 1, 0, 0};
    EXPECT_EQ(std::memcmp(&img[116 + 3 * 20], rec, 20), 0);
    EXPECT_EQ(img[516], 0x44);
    EXPECT_EQ(img[519], 0x11);

    _SAVE_W back;
    // The junk fill makes a field that Read_Save_Image skips show up when the set is written out
    // again.
    std::memset(&back, 0xCC, sizeof back);
    Read_Save_Image(img.data(), &back);
    EXPECT_EQ(back.Ranking[3].player, 0x0113);
    EXPECT_EQ(back.Ranking[3].score, 0x0A0B0C0Du);
    EXPECT_EQ(back.Ranking[3].cpu_grade, -2);
    EXPECT_EQ(back.sum, 0x11223344u);
    EXPECT_EQ(image_of(back), img);
}

// Signedness decides where a bad byte lands. 0xFF in a Shot is 255 and drops to the maximum 11,
// but in the guard type at offset 87 it is -1 and rises to 0. The rows that keep their value guard
// against clamping too much.
TEST_F(SettingsTest, TakeInClampsOnlyTheValuesThatIndexTables) {
    struct Case {
        u32 offset;
        u16 stored;
        u16 expect;
        bool wide;  // a u16 field
    } cases[] = {
        {0, 12, 11, false},     // Shot, pad 1
        {7, 255, 11, false},
        {15, 200, 11, false},   // Shot, pad 2
        {0, 11, 11, false},
        {8, 2, 1, false},       // Vibration
        {20, 255, 1, false},
        {24, 8, 7, false},      // Difficulty
        {24, 7, 7, false},
        {26, 4, 3, false},      // Battle_Number
        {27, 255, 3, false},
        {28, 4, 3, false},      // Damage_Level
        {41, 16, 15, false},    // BGM_Level
        {42, 255, 15, false},   // SE_Level
        {41, 15, 15, false},
        {85, 7, 6, false},      // vitality of player 1
        {87, 0xFF, 0, false},   // guard type -1
        {94, 11, 10, false},    // super-art stocks
        {96, 17, 16, false},    // gauge length
        {98, 4, 3, false},      // gauge rate
        {100, 5, 4, false},     // stun gauge length
        {103, 0x80, 0, false},  // stun recovery -128
        {116 + 4, 20, 19, true},            // player of record 0
        {116 + 19 * 20 + 4, 0xFFFF, 19, true},
        {116 + 4, 19, 19, true},
        {116, 48, 47, false},               // name letters
        {116 + 5 * 20 + 2, 255, 47, false},
        {116, 47, 47, false},
        // Kept as stored.
        {25, 45, 45, false},    // Time_Limit
        {25, 0x80, 0x80, false},
        {23, 7, 7, false},      // a pad's free byte
        {29, 9, 9, false},      // Handicap
        {32, 0x9C, 0x9C, false},  // Adjust_X -100
        {34, 0xFF, 0xFF, false},  // Screen_Size
        {35, 7, 7, false},      // Screen_Mode
        {43, 5, 5, false},      // Extra_Option
        {44, 3, 3, false},      // PL_Color
        {84, 9, 9, false},      // life gauge setting
        {92, 7, 7, false},      // super-art gauge type
        {108, 5, 5, false},     // display switch
        {116 + 8, 0xFF, 0xFF, false},   // score
        {116 + 12, 0x80, 0x80, false},  // cpu_grade
        {116 + 17, 9, 9, false},        // all_clear
        {516, 0x12, 0x12, false},       // sum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " value " << c.stored);
        SaveImage in = expected_default_image();
        in[c.offset] = static_cast<u8>(c.stored);
        if (c.wide) in[c.offset + 1] = static_cast<u8>(c.stored >> 8);
        _SAVE_W sv;
        // The return value is 1 if something was clamped and 0 if the image was taken as it stood.
        EXPECT_EQ(Take_In_Save_Data(in.data(), kSaveImageSize, &sv), c.stored != c.expect ? 1 : 0);
        // The expected image is the input with one field replaced, so a clamp that touches a
        // neighbouring byte fails too.
        SaveImage want = in;
        want[c.offset] = static_cast<u8>(c.expect);
        if (c.wide) want[c.offset + 1] = static_cast<u8>(c.expect >> 8);
        EXPECT_EQ(image_of(sv), want);
    }
}

TEST_F(SettingsTest, TakeInRefusesAnImageOfTheWrongSize) {
    // The buffer is one byte longer than an image, so the largest size passed below still lies
    // inside it. Its 0xFF bytes would visibly change the target if a refused image were copied.
    std::vector<u8> in(kSaveImageSize + 1, 0xFF);
    save_w[1].Difficulty = 5;
    SaveImage before = image_of(save_w[1]);
    EXPECT_EQ(Take_In_Save_Data(in.data(), kSaveImageSize - 1, &save_w[1]), -1);
    EXPECT_EQ(Take_In_Save_Data(in.data(), kSaveImageSize + 1, &save_w[1]), -1);
    EXPECT_EQ(Take_In_Save_Data(nullptr, kSaveImageSize, &save_w[1]), -1);
    EXPECT_EQ(image_of(save_w[1]), before);

    DirImage dir_before = image_of(system_dir[1]);
    EXPECT_EQ(Take_In_System_Dir(in.data(), kSystemDirImageSize + 1, &system_dir[1]), -1);
    EXPECT_EQ(image_of(system_dir[1]), dir_before);
}

// The cells are signed, so 0xFF is -1 and becomes 0. Offset 13 is page 1, cell 6; a menu maximum
// of 0 there means no limit is applied, not that the cell is forced to 0.
TEST_F(SettingsTest, TakeInClampsSystemDirectionCellsToTheMenuMaxima) {
    struct Case {
        u32 offset;  // page x 7 + cell
        u8 stored;
        u8 expect;
    } cases[] = {
        {3, 9, 3},      // parry input time
        {3, 0xFF, 0},   // -1
        {65, 4, 3},     // air combo skill
        {0, 2, 1},      // a switch
        {6, 3, 2},      // the page's closing cell
        {3, 3, 3},
        {13, 1, 1},     // no option there (menu maximum 0): kept
        {25, 5, 5},
        {70, 0x34, 0x34},  // sum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " value " << int(c.stored));
        DirImage in = image_of(Dir_Default_Data);
        in[c.offset] = c.stored;
        // Left uninitialised, so the comparison below also requires Take_In_System_Dir to fill in
        // the whole record.
        _SYSTEM_DIR dir;
        EXPECT_EQ(Take_In_System_Dir(in.data(), kSystemDirImageSize, &dir), c.stored != c.expect ? 1 : 0);
        DirImage want = in;
        want[c.offset] = c.expect;
        EXPECT_EQ(image_of(dir), want);
    }
}

}  // namespace
