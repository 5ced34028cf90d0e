#pragma once
// Texture and palette records and the video-memory areas.
#include "UlmSDK/common/types.h"

struct flVramNode;

struct flTextureRec {
    u32 flag;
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
    u32 lock_ptr;
    u32 tex_num;
    char be_flag;
    char vram_on_flag;
    char dma_type;
    u8 lock_flag;
    flVramNode* wkVram;
};

struct flVramStaticArea {
    s16 be_flag;
    s16 tbp;
    u32 block_size;
};

constexpr u32 kTextureHandles = 256;
constexpr u32 kPaletteHandles = 1088;
constexpr u32 kVramBlocks = 16384;

extern flTextureRec flTexture[kTextureHandles];
extern flTextureRec flPalette[kPaletteHandles];
extern flVramStaticArea flVramStatic[3];
extern s32 flVramStaticNum;
extern u32 flCTH;

void flPS2VramInit();
u32 flPS2GetStaticVramArea(u32 bytes);
s32 flPS2GetVramTransAdrs(const flTextureRec* rec, s32 level);
s32 flReloadTexture(s32 count, const u32* texlist);
