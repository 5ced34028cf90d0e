#pragma once
// The drawing families: scroll and family position records, the shifts
// handed to the drawing side once a frame, and the matrices from a
// family's coordinates (y up) to the 384 x 224 game picture. Scroll record
// n pairs with family n + 1.
#include "Source/Game/resources/DC_Ghost.h"
#include "UlmSDK/common/types.h"

union POS_FLOAT {
    s32 long_pos;
    struct {
        u16 l;  // fraction
        s16 h;  // integer part
    } word_pos;
};

struct BG_POSITION {
    POS_FLOAT scr_x, scr_x_buff, scr_y, scr_y_buff;
};
struct FM_POSITION {
    POS_FLOAT family_x, family_x_buff, family_y, family_y_buff;
};
struct BG_PARAM {
    u16 bg_h_shift, bg_v_shift;
};

constexpr s32 kBgRecords = 8;
constexpr s32 kBgFamilies = 9;
constexpr s32 kBgScreens = 4;

extern BG_POSITION bg_pos[kBgRecords];
extern FM_POSITION fm_pos[kBgRecords];
extern BG_PARAM bg_prm[kBgRecords];
extern BG_PARAM end_prm[kBgRecords];
// By family: 1-7 from the records, 8 the unscrolled overlays' family;
// 0 stays the neutral view (x, 224 - y).
extern MTX BgMATRIX[kBgFamilies];
// Bit n: background screen n shows; the drawing pass reads the buffer.
extern u16 Screen_Switch;
extern u16 Screen_Switch_Buffer;
// Non-zero: the screens are not drawn (their matrices still are).
extern u8 bg_disp_off;
// By stage and by ending type: the families whose matrices are computed
// besides the shown screens; bit 7 scroll 0 .. bit 0 scroll 7.
extern const u8 use_family[22];
extern const u8 ending_use_family[20];
// The floor line the current scene draws objects over.
extern s16 base_y_pos;

void Scrn_Move_Set(s16 n, s16 x, s16 y);
void Family_Set_W(s16 n, s16 x, s16 y);
void Family_Set_R(s16 n, s16 x, s16 y);
void Scrn_Pos_Init();
void Family_Init();
void Bg_On_R(u16 mask);
void Bg_On_W(u16 mask);
void Bg_Off_R(u16 mask);
void Bg_Off_W(u16 mask);
void Bg_Disp_Switch(u8 v);
// The hand-over: mask, records and shifts for this frame's drawing.
void Scrn_Renew();
void Irl_Family();
void Irl_Scrn();
// The matrix of family n + 1 from scroll record n (scr_calc) or from its
// own family record (scr_calc2).
void scr_calc(s16 n);
void scr_calc2(s16 n);
void Pause_Family_On();
void Family_Move();
void Ending_Family_Move();
