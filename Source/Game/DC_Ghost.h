#pragma once
// The queue of flat 2-D polygons, sorted by depth and drawn once at the
// end of the frame.
#include "UlmSDK/common/types.h"

struct NJDP2D_PRIM {
    struct {
        f32 x, y, z;
    } v[4];
    u32 col;
    u32 type;  // 0 solid quad, 1 object shadow
    s32 next;
};

struct NJDP2D_W {
    s16 ix1st;
    s16 total;
    NJDP2D_PRIM prim[100];
};

extern NJDP2D_W njdp2d_w;

void njdp2d_init();
void njdp2d_sort(const f32* pos, f32 pri, u32 col, s32 flag);
void njdp2d_draw();
// Copies colours into the DC ghost palettes from colour `offset` on and
// uploads them.
void njSetPaletteData(s32 offset, s32 count, const u16* data);
