#pragma once
// The small drawing layer the game is written against: one current matrix,
// textured quads and sprites from the current texture list, palettes, and
// the queue of flat 2-D polygons and object shadows, sorted by depth and
// drawn once at the end of the frame.
#include "UlmSDK/common/types.h"

struct WORK;

// A 4 x 4 matrix of row vectors; row 3 holds the translation.
struct MTX {
    f32 m[4][4];
};

struct NJS_POINT2 {
    f32 x, y;
};

struct NJS_POINT3 {
    f32 x, y, z;
};

// A textured corner: position, texture coordinates, ARGB colour.
struct NJS_TEX_VERTEX {
    f32 x, y, z;
    f32 u, v;
    u32 col;
};

// Four (x, y) points and four colours; only the first colour is used.
struct NJS_POLYGON2D {
    const NJS_POINT2* p;
    const u32* col;
};

// Every matrix operation given a null matrix works on this one.
extern MTX cmtx;

void njUnitMatrix(MTX* mtx);
void njGetMatrix(MTX* m);
void njSetMatrix(MTX* md, const MTX* ms);
// Both act before the matrix: the point is scaled or moved first.
void njScale(MTX* mtx, f32 x, f32 y, f32 z);
void njTranslate(MTX* mtx, f32 x, f32 y, f32 z);
void njRotateZ(MTX* mtx, s32 ang);
// No division by w.
void njCalcPoint(const MTX* mtx, const NJS_POINT3* ps, NJS_POINT3* pd);
void njCalcPoints(const MTX* mtx, const NJS_POINT3* ps, NJS_POINT3* pd, s32 num);

void njSetBackColor(u32 c0, u32 c1, u32 c2);
void njColorBlendingMode(s32 target, s32 mode);
void njDrawTexture(const NJS_TEX_VERTEX* polygon, s32 count, s32 tex);
void njDrawSprite(const NJS_TEX_VERTEX* polygon, s32 count, s32 tex);
// Queues a solid quad when attr has bit 0x20; nothing otherwise.
void njDrawPolygon2D(const NJS_POLYGON2D* p, s32 count, f32 pri, u32 attr);

struct NJDP2D_PRIM {
    struct {
        f32 x, y, z;
    } v[4];
    u32 col;   // kind 0 the colour, kind 1 the index of the shadow's work
    u32 type;  // 0 solid quad, 1 object shadow
    s32 next;
};

constexpr s16 kNjdp2dEntries = 100;

struct NJDP2D_W {
    s16 ix1st;
    s16 total;
    NJDP2D_PRIM prim[kNjdp2dEntries];
};

extern NJDP2D_W njdp2d_w;
// The works of the queued shadows, by entry index.
extern WORK* njdp2d_kage_work[kNjdp2dEntries];

void njdp2d_init();
void njdp2d_sort(const f32* pos, f32 pri, u32 col, s32 flag);
// Queues an object shadow: the work is kept in njdp2d_kage_work and the
// entry links it by index.
void njdp2d_sort_kage(WORK* wk, f32 bsy, f32 pri);
void njdp2d_draw();

void njSetPaletteBankNumG(s32 globalIndex, s32 bank);
void njSetPaletteMode(s32 mode);
// Copies colours into the DC ghost palettes from colour `offset` on and
// uploads them.
void njSetPaletteData(s32 offset, s32 count, const u16* data);
s32 njReLoadTexturePartNumG(s32 gix, const void* srcAdrs, u32 ofs, u32 size);
