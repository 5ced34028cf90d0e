#pragma once
// The program's one loop, its system records and the button words.
#include "Source/Game/resources/UlmUtil.h"
#include "UlmSDK/common/memfound.h"
#include "UlmSDK/common/types.h"

struct _disp {
    u16 size_x;
    u16 size_y;
    u16 now;
    u16 new_;  // the display mode asked for
    s32 cable;
};

struct _SYSTEM_W {
    _disp disp;
    s32 pause;
    s32 gd_error;
    s32 reset;
    u8 sound_mode;
    u8 screen_mode;
    u8 bgm_type;
    u8 dummy;
};

struct MPP_WORK {
    FMS_FRAME fmsFrame;
    u8* ramcntBuff;
    VIEW_PARAM vprm;
    s8 ds_h[2];  // percent: [0] this frame, [1] asked for the next
    s8 ds_v[2];
    s8 sysStop;  // debug frame stop: the frame keys are active
    s8 initTrainingData;
    s8 inGame;  // a fight or bonus step ran in this frame
    s8 ctrDemo;
    s8 language;
    s8 langload;
    s8 cutAnalogStickData;
    s8 useAnalogStickData;
    s8 pal50Hz;
    u32 hanFbTex;
    u8 useChar[20];  // one-player fights started with each character
};

extern _SYSTEM_W sys_w;
extern MPP_WORK mpp_w;

extern u16 p1sw_buff, p2sw_buff, p3sw_buff, p4sw_buff;
extern u16 p1sw_0, p2sw_0, p3sw_0, p4sw_0;
extern u16 p1sw_1, p2sw_1, p3sw_1, p4sw_1;
extern u16 PLsw[2][2];

extern u32 Interrupt_Timer;
extern u32 Record_Timer;
// Logic steps per frame (debug fast forward).
extern s8 sysFF;

// The display size in percent, horizontally and vertically.
extern u8 Disp_Size_H;
extern u8 Disp_Size_V;

[[noreturn]] void UlmMain();
// The start-up before the loop, and one pass of the loop.
void UlmStartUp();
void UlmFrame();

void njUserInit();
s32 njUserMain();
void distributeScratchPadAddress();
void MaskScreenEdge();
void appCopyKeyData();
void* mppMalloc(u32 size);
s32 mppGetFavoritePlayerNumber();
