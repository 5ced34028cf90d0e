// The settings sets' default values and the menus' value tables.
#include "Source/Game/flow/settings.h"

const PAD_INFOR Pad_Infor_Default_Data = {{0, 1, 2, 11, 3, 4, 5, 11}, 0, {0, 0, 0}};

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

const s8 Dir_Menu_Max_Data[10][7] = {{1, 1, 1, 3, 1, 3, 2}, {1, 1, 3, 1, 1, 2, 0}, {1, 1, 1, 1, 1, 1, 2},
                                     {1, 1, 1, 2, 0, 0, 0}, {1, 1, 1, 1, 2, 0, 0}, {1, 1, 1, 3, 2, 0, 0},
                                     {1, 1, 1, 1, 1, 2, 0}, {1, 1, 1, 1, 1, 1, 2}, {1, 1, 1, 1, 1, 1, 2},
                                     {1, 1, 3, 1, 2, 0, 0}};

const u8 Page_Data[10] = {6, 5, 5, 3, 4, 4, 5, 6, 6, 4};
const u8 Ex_Page_Data[4] = {7, 7, 4, 6};

const u8 Permission_PL_Data[20] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
const _CURSOR_INFOR Cursor_Start_Data[2] = {{1, 0}, {5, 2}};

const u16 Convert_Data[12] = {0x10, 0x20, 0x40, 0x100, 0x200, 0x400, 0x110, 0x220, 0x440, 0x70, 0x700, 0};

const s8 Game_Option_Index_Data[10] = {7, 3, 3, 3, 3, 1, 1, 1, 1, 1};
const s8 Time_Limit_Data[4] = {30, 60, 99, -1};
const u8 Battle_Number_Data[4] = {0, 1, 2, 3};
