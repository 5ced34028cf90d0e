/*
 * Packs a display size into one byte and sets neutral screen corrections.
 */
#include "Source/Game/resources/SYS_sub2.h"

s16 Correct_X[4];
s16 Correct_Y[4];
f32 Screen_Zoom_X;
f32 Screen_Zoom_Y;
const s16 Adjust_XY_Data[4][2] = {{18, 12}, {12, 8}, {6, 4}, {0, 0}};

// Each nibble holds 100 minus a size, so 85 to 100 survive the round trip: 98 and 97 pack to 0x23.
u8 dspwhPack(u8 xdsp, u8 ydsp) { return static_cast<u8>(((100 - xdsp) * 16 + (100 - ydsp)) & 0xFF); }

void dspwhUnpack(u8 src, u8* xdsp, u8* ydsp) {
    *xdsp = static_cast<u8>(100 - (src >> 4));
    *ydsp = static_cast<u8>(100 - (src & 15));
}

s32 Setup_Disp_Size() {
    setup_pos_remake_key();
    for (int i = 1; i < 4; ++i) {
        Correct_X[i] = Adjust_XY_Data[3][0];
        Correct_Y[i] = Adjust_XY_Data[3][1];
    }
    Screen_Zoom_X = 1.0f;
    Screen_Zoom_Y = 1.0f;
    return 3;
}

void setup_pos_remake_key() {}
