#pragma once
// The six settings sets, the per-set tables that travel with them, the
// option menus' working copy and the pad-button mapping of the active set.
#include "UlmSDK/common/types.h"

// Button configuration of one pad.
struct PAD_INFOR {
    u8 Shot[8];  // action of the pad bits 0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x400, 0x800
    u8 Vibration;
    u8 free[3];
};

struct RANKING_RECORD {
    u8 name[3];  // letter codes of the name entry
    u16 player;  // character number
    u32 score;
    s8 cpu_grade;
    s8 grade;
    u16 wins;
    u8 player_color;
    u8 all_clear;  // 1 when the run beat the whole arcade ladder
};

// Four pages of eight cells; pages hold 7, 7, 4 and 6 options.
struct _EXTRA_OPTION {
    s8 contents[4][8];
};

struct _SAVE_W {
    PAD_INFOR Pad_Infor[2];
    u8 Difficulty;  // 0..7
    s8 Time_Limit;  // seconds: 30, 60 or 99; -1 unlimited
    u8 Battle_Number[2];  // rounds to win minus one; [Play_Type]
    u8 Damage_Level;      // 0..3
    u8 Handicap;
    u8 Partner_Type[2];
    s8 Adjust_X;
    s8 Adjust_Y;
    u8 Screen_Size;  // dspwhPack of the display size
    u8 Screen_Mode;
    u8 GuardCheck;
    u8 Auto_Save;
    u8 AnalogStick;
    u8 BgmType;
    u8 SoundMode;
    u8 BGM_Level;  // 0..15
    u8 SE_Level;   // 0..15
    u8 Extra_Option;
    u8 PL_Color[2][20];  // extra colours open, per side and character
    _EXTRA_OPTION extra_option;
    RANKING_RECORD Ranking[20];  // score, wins, CPU grade, grade: five each
    u32 sum;                     // stays 0: the card's file header has the checksum
};

// Ten pages of up to seven rule switches.
struct _SYSTEM_DIR {
    s8 contents[10][7];
    u16 sum;  // stays 0
};

struct _CURSOR_INFOR {
    u8 first_x;
    u8 first_y;
};

struct _PERMISSION {
    u8 ok[20];  // 1 when the character may be chosen
    _CURSOR_INFOR cursor_infor[2];
};

// Sizes of the stored images (memory card, replays).
constexpr u32 kSaveImageSize = 520;
constexpr u32 kSystemDirImageSize = 72;

extern _SAVE_W save_w[6];
extern _SYSTEM_DIR system_dir[6];
extern _PERMISSION permission_player[6];
extern u8 Direction_Working[6];
extern s8 Vital_Handicap[6][2];

// The option menus' working copy of set 1: [page][side][cell].
extern s8 Convert_Buff[4][2][12];
extern s8 Check_Buff[4][2][12];
extern _EXTRA_OPTION ck_ex_option;

extern const _SAVE_W Game_Default_Data;
extern const _SYSTEM_DIR Dir_Default_Data;
extern const s8 Dir_Menu_Max_Data[10][7];
extern const u8 Page_Data[10];
extern const u8 Ex_Page_Data[4];
// The extra options' highest value per page and row (the selectors' cells
// hold 0), each page's first help message, the row labels and the values'
// texts (null past a row's last value).
extern const u8 Ex_Menu_Max_Data[4][8];
extern const u8 Ex_Account_Data[4];
extern const char* const Ex_Title_Data[4][7];
extern const char* const Ex_Letter_Data[4][7][17];
extern const u8 Permission_PL_Data[20];
extern const _CURSOR_INFOR Cursor_Start_Data[2];
extern const u16 Convert_Data[12];
extern const s8 Game_Option_Index_Data[10];
extern const s8 Time_Limit_Data[4];
extern const u8 Battle_Number_Data[4];
extern const PAD_INFOR Pad_Infor_Default_Data;

void Setup_Default_Game_Option();
void Game_Data_Init();
void Copy_Save_w();
void Save_Game_Data();
void Copy_Key_Disp_Work();
void Setup_IO_ConvDataDefault(s16 pl);
void Copy_Check_w();
s32 Check_Change_Contents();
s32 Check_Extra_Setting();
s32 Check_SysDir_Page();
u16 Convert_User_Setting(s16 pl);

// The boot's per-set tables: rule sets, selectable characters and cursor
// starts, extra options from set 0, no rule set working, handicaps 7; then
// the change snapshot, set 2's rule set on and no clock in the training sets.
void Init_Settings_Tables();

// Stored images: field by field, little-endian, padding written as zero.
void Write_Save_Image(const _SAVE_W& src, u8 dst[kSaveImageSize]);
void Read_Save_Image(const u8 src[kSaveImageSize], _SAVE_W* dst);
void Write_System_Dir_Image(const _SYSTEM_DIR& src, u8 dst[kSystemDirImageSize]);
void Read_System_Dir_Image(const u8 src[kSystemDirImageSize], _SYSTEM_DIR* dst);

// Values that index tables are forced into their ranges; everything else is
// kept as stored. Each returns the number of values it changed.
s32 Clamp_Save_Data(_SAVE_W* sv);
s32 Clamp_System_Dir(_SYSTEM_DIR* dir);

// Taking a stored image in from outside (card, replay): an image of the
// wrong size is refused with -1 and *dst is left as it was; otherwise the
// image replaces *dst, clamped, and the number of clamped values is returned.
s32 Take_In_Save_Data(const u8* image, u32 size, _SAVE_W* dst);
s32 Take_In_System_Dir(const u8* image, u32 size, _SYSTEM_DIR* dst);
