// The settings sets' default values and the menus' value tables.
#include "Source/Game/flow/settings.h"

// Shot holds indices into Convert_Data. With these, the bits 0x10, 0x20, 0x40, 0x100, 0x200 and
// 0x400 produce themselves, while 0x80 and 0x800 have entry 11 and produce nothing.
const PAD_INFOR Pad_Infor_Default_Data = {{0, 1, 2, 11, 3, 4, 5, 11}, 0, {0, 0, 0}};

// Battle_Number 1 means two rounds to win. The extra options are indices into Ex_Letter_Data: on
// page 1 the 2 of the stock cells and the 8 of the length cells both select NORMAL.
const _SAVE_W Game_Default_Data = {
    .Pad_Infor = {Pad_Infor_Default_Data, Pad_Infor_Default_Data},
    .Difficulty = 2,
    .Time_Limit = 99,
    .Battle_Number = {1, 1},
    .Damage_Level = 1,
    .Handicap = 1,
    .Partner_Type = {0, 0},
    .Adjust_X = 0,
    .Adjust_Y = 0,
    .Screen_Size = 0,
    .Screen_Mode = 1,
    .GuardCheck = 0,
    .Auto_Save = 0,
    .AnalogStick = 1,
    .BgmType = 0,
    .SoundMode = 0,
    .BGM_Level = 15,
    .SE_Level = 15,
    .Extra_Option = 0,
    .PL_Color = {},
    .extra_option = {{{1, 3, 3, 0, 0, 1, 0, 0},
                      {0, 0, 2, 2, 8, 8, 2, 0},
                      {2, 2, 2, 2, 0, 0, 0, 0},
                      {1, 1, 1, 1, 1, 1, 0, 0}}},
    .Ranking = {},
    .sum = 0,
};

// Some cells hold 1 where Dir_Menu_Max_Data has 0, such as the last one of page 1; they carry no
// option, and Clamp_System_Dir leaves them alone.
const _SYSTEM_DIR Dir_Default_Data = {{{1, 1, 1, 1, 1, 1, 1},
                                       {1, 0, 1, 1, 1, 1, 1},
                                       {1, 1, 1, 1, 1, 1, 1},
                                       {1, 1, 0, 0, 1, 1, 1},
                                       {1, 0, 1, 1, 1, 1, 1},
                                       {1, 1, 1, 2, 0, 0, 1},
                                       {1, 1, 1, 1, 0, 1, 1},
                                       {0, 0, 0, 0, 0, 0, 0},
                                       {0, 0, 0, 0, 0, 0, 0},
                                       {0, 0, 1, 1, 0, 0, 0}},
                                      0};

// The highest value of each switch. A 0 marks an unused cell, so raising one also makes
// Clamp_System_Dir start to limit it.
const s8 Dir_Menu_Max_Data[10][7] = {{1, 1, 1, 3, 1, 3, 2}, {1, 1, 3, 1, 1, 2, 0}, {1, 1, 1, 1, 1, 2, 0},
                                     {1, 1, 1, 2, 0, 0, 0}, {1, 1, 1, 1, 2, 0, 0}, {1, 1, 1, 3, 2, 0, 0},
                                     {1, 1, 1, 1, 1, 2, 0}, {1, 1, 1, 1, 1, 1, 2}, {1, 1, 1, 1, 1, 1, 2},
                                     {1, 1, 3, 1, 2, 0, 0}};

// The column of each page's last option, not a count: page 3 has four non-zero maxima above, hence
// 3.
const u8 Page_Data[10] = {6, 5, 5, 3, 4, 4, 5, 6, 6, 4};
// These are counts, unlike Page_Data; the settings checks start at this column when they even out
// the unused cells.
const u8 Ex_Page_Data[4] = {7, 7, 4, 6};
// Each value is the index of the row's last text in Ex_Letter_Data: six life gauge texts give 5.
// kExIndexMax in settings.cpp repeats the limits of the cells used as indices, so the two must
// agree.
const u8 Ex_Menu_Max_Data[4][8] = {
    {5, 6, 6, 3, 1, 1, 0, 0}, {2, 2, 10, 10, 16, 16, 3, 0}, {4, 4, 3, 3, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 0, 0}};
// Eight messages are set aside per page, one for each cell, so page 2 starts at 16.
const u8 Ex_Account_Data[4] = {0, 8, 16, 24};

// Labels stand in the order of the cells in _EXTRA_OPTION, and moving one alone would put it
// beside another setting. Pages with fewer than seven rows end in null pointers.
const char* const Ex_Title_Data[4][7] = {
    {"LIFE GAUGE TYPE/.............", "1P VITALITY/.................", "2P VITALITY/.................",
     "GUARD TYPE/..................", "RAPID FIRE/..................", "BONUS STAGE/.................",
     "DEFAULT SETTING"},
    {"1P S.A. GAUGE TYPE/..........", "2P S.A. GAUGE TYPE/..........", "1P S.A. GAUGE STOCKS/........",
     "2P S.A. GAUGE STOCKS/........", "1P S.A. GAUGE LENGTH/........", "2P S.A. GAUGE LENGTH/........",
     "S.A. GAUGE INCREASE SPEED/..."},
    {"1P STUN GAUGE LENGTH/........", "2P STUN GAUGE LENGTH/........", "STUN GAUGE INCREASE SPEED/...",
     "STUN GAUGE RECOVERY SPEED/..."},
    {"SCREEN TEXT DISPLAY/.........", "LIFE GAUGE DISPLAY/..........", "TIMER DISPLAY/...............",
     "STUN GAUGE DISPLAY/..........", "S.A.GAUGE DISPLAY/...........", "PRESS START DISPLAY/........."},
};

// Macros, because a braced list cannot be kept in a constant and reused inside another
// initialiser.
#define KOVAL_OFF_ON {"OFF", "ON"}
#define KOVAL_BAR7 {"S/#;;;;;;/L", "S/##;;;;;/L", "S/###;;;;/L", "S/####;;;/L", "S/#####;;/L", "S/######;/L", "S/#######/L"}
#define KOVAL_BAR5 {"S/#;;;;/L", "S/##;;;/L", "S/###;;/L", "S/####;/L", "S/#####/L"}
#define KOVAL_BAR4 {"S/#;;;/L", "S/##;;/L", "S/###;/L", "S/####/L"}
#define KOVAL_SA_TYPE {"NORMAL", "INFINITY", "MAXIMUM"}
#define KOVAL_STOCKS {"-2", "-1", "NORMAL", "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8"}
// The longest row: its 17 texts set the table's last dimension. The text is the index minus 8, so
// index 10 reads +2.
#define KOVAL_LENGTH \
    {"-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1", "NORMAL", "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8"}
const char* const Ex_Letter_Data[4][7][17] = {
    {{"DECREASE", "NORMAL", "INCREASE", "RECOVER", "QUICK RECOVER", "NO DAMAGE"},
     KOVAL_BAR7,
     KOVAL_BAR7,
     {"NORMAL", "AUTO GUARD", "SEMI-PARRYING", "AUTO PARRYING"},
     KOVAL_OFF_ON,
     KOVAL_OFF_ON,
     {}},
    {KOVAL_SA_TYPE, KOVAL_SA_TYPE, KOVAL_STOCKS, KOVAL_STOCKS, KOVAL_LENGTH, KOVAL_LENGTH, KOVAL_BAR4},
    {KOVAL_BAR5, KOVAL_BAR5, KOVAL_BAR4, KOVAL_BAR4},
    {KOVAL_OFF_ON, KOVAL_OFF_ON, KOVAL_OFF_ON, KOVAL_OFF_ON, KOVAL_OFF_ON, KOVAL_OFF_ON},
};
#undef KOVAL_OFF_ON
#undef KOVAL_BAR7
#undef KOVAL_BAR5
#undef KOVAL_BAR4
#undef KOVAL_SA_TYPE
#undef KOVAL_STOCKS
#undef KOVAL_LENGTH

// Character 0 is the only one that starts out closed, in all six sets.
const u8 Permission_PL_Data[20] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
const _CURSOR_INFOR Cursor_Start_Data[2] = {{1, 0}, {5, 2}};

// Entries 6 to 8 press a pair at once, 0x110 being 0x10 with 0x100; 9 and 10 press three, and 11
// presses none.
const u16 Convert_Data[12] = {0x10, 0x20, 0x40, 0x100, 0x200, 0x400, 0x110, 0x220, 0x440, 0x70, 0x700, 0};

// The highest value of each of the ten cells in Convert_Buff[0][0], in the same order: 7 for the
// difficulty, 3 for the time limit.
const s8 Game_Option_Index_Data[10] = {7, 3, 3, 3, 3, 1, 1, 1, 1, 1};
const s8 Time_Limit_Data[4] = {30, 60, 99, -1};
// Copy_Save_w relies on each entry being equal to its index.
const u8 Battle_Number_Data[4] = {0, 1, 2, 3};
