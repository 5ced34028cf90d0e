#pragma once
// Texture and palette records, the video-memory list and the static areas.
// Video memory is a cache of the records' system-memory copies.
#include "UlmSDK/common/plcommon.h"
#include "UlmSDK/common/types.h"

struct flVramNode;

struct flTextureRec {
    u32 flag;  // load mode: 1 and 4 on demand, others immediate
    u32 desc;
    u32 size;
    u32 bitdepth;
    s16 block_size;
    s16 block_align;
    s16 tbp;
    s16 tw, th;
    s16 width, height;
    u32 format;
    u32 mem_handle;
    s16 dma_width, dma_height;
    u32 lock_ptr;  // physical address
    u32 tex_num;
    char be_flag;
    char vram_on_flag;
    char dma_type;
    u8 lock_flag;
    flVramNode* wkVram;
};

// tbp 0 marks a free node.
struct flVramNode {
    flVramNode* parent;
    flVramNode* child;
    flTextureRec* tex_ptr;
    u32 desc;
    u32 flag;
    s16 tbp;
    s16 block_size;
    s16 block_align;
    u16 dummy;
};

struct flVramStaticArea {
    s16 be_flag;
    s16 tbp;
    u32 block_size;
};

constexpr u32 kTextureHandles = 256;
constexpr u32 kPaletteHandles = 1088;
constexpr u32 kVramBlocks = 16384;
constexpr u32 kVramNodes = 1344;

extern flTextureRec flTexture[kTextureHandles];
extern flTextureRec flPalette[kPaletteHandles];
extern flVramNode flVramControl[kVramNodes];
extern flVramNode* flVramList;
extern s32 flVramNum;
extern flVramStaticArea flVramStatic[3];
extern s32 flVramStaticNum;
extern u32 flDebugRTNum;
extern u32 flCTH;

void flPS2VramInit();
u32 flPS2GetStaticVramArea(u32 bytes);
s32 flPS2GetVramTransAdrs(const flTextureRec* rec, s32 level);
s32 flPS2GetVramSize();

// Numbers: textures 1..256, palettes 1..1088, 0 none. A handle word holds
// the texture number in its low and the palette number in its high 16 bits.
u32 flCreateTextureHandle(plContext* bits, u32 flag);
u32 flCreatePaletteHandle(plContext* bits, u32 flag);
s32 flReleaseTextureHandle(u32 texture_handle);
s32 flReleasePaletteHandle(u32 palette_handle);
// The rectangle is not used: the whole record is locked.
s32 flLockTexture(const void* lprect, u32 th, plContext* lpcontext, u32 flag);
s32 flLockPalette(const void* lprect, u32 th, plContext* lpcontext, u32 flag);
s32 flUnlockTexture(u32 th);
s32 flUnlockPalette(u32 th);
s32 flReloadTexture(s32 count, const u32* texlist);
void flPS2PurgeTextureFromVRAM(u32 th);
void flPS2PurgePaletteFromVRAM(u32 th);

// Steps of creation, shared with the image-file textures.
u32 flPS2GetTextureHandle();
u32 flPS2GetPaletteHandle();  // the palette word: number << 16
s32 flPS2GetTextureInfoFromContext(const plContext* bits, s32 bnum, u32 th, u32 flag);
s32 flPS2GetPaletteInfoFromContext(const plContext* bits, u32 th, u32 flag);
s32 flPS2CreateTextureHandle(u32 th, u32 flag);
s32 flPS2CreatePaletteHandle(u32 th, u32 flag);
s32 flPS2ConvertTextureFromContext(const plContext* bits, u32 th);
// direction 0 into the synthesizer's layout, 1 out of it; type 1 a
// 256-entry palette in CLUT order on the synthesizer's side.
void flPS2ConvertContext(const plContext* src, const plContext* dst, u32 direction, u32 type);
void flPS2UnlockTexture(flTextureRec* rec);

// The video-memory list. Search results: -1 none, 0 the head, n > 0 after
// flVramControl[n - 1].
s32 flPS2GetVramFreeArea(s32 count, const u32* texlist);
s32 flPS2SearchVramSpace(s32 size, s32 align);
s32 flPS2SearchVramChange(const flTextureRec* rec, const u32* texlist, s32 count);
s32 flPS2AddVramList(s32 node, flTextureRec* rec);
s32 flPS2RewriteVramList(s32 node, flTextureRec* rec);
void flPS2PushVramWork(flVramNode* node);
void flPS2VramTrans(flTextureRec* rec);
void flPS2VramTransEnd();
