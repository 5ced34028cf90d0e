#include "UlmSDK/ps2/flps2vram.h"

#include <cstring>

#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2debug.h"

flTextureRec flTexture[kTextureHandles];
flTextureRec flPalette[kPaletteHandles];
flVramStaticArea flVramStatic[3];
s32 flVramStaticNum;
u32 flCTH;

namespace {

// Bytes of one level of `w` x `h` pixels in a storage format; 0 for a
// format outside the table.
u32 levelBytes(u32 format, u32 w, u32 h) {
    switch (format) {
        case 0x00: case 0x01: return w * h * 4;
        case 0x02: case 0x0A: return w * h * 2;
        case 0x13: return w * h;
        case 0x14: return w * h / 2;
        default: return 0;
    }
}

}  // namespace

void flPS2VramInit() {
    flCTH = 1;
    std::memset(flVramStatic, 0, sizeof flVramStatic);
    flVramStaticNum = 0;
}

// Static areas are taken by the display set-up before any texture exists,
// so there is no resident record to drop here yet.
u32 flPS2GetStaticVramArea(u32 bytes) {
    if (flVramStaticNum >= 3) flPS2SystemError(0, "ERROR flPS2GetStaticVramArea flpsvram");
    u32 blocks = (bytes + 255) / 256;
    blocks = (blocks + 31) & ~31u;
    flVramStaticArea* area = nullptr;
    for (flVramStaticArea& a : flVramStatic)
        if (!a.be_flag) {
            area = &a;
            break;
        }
    u32 base = flPs2State.TextureStartAdrs;
    area->be_flag = 1;
    area->tbp = static_cast<s16>(base);
    area->block_size = blocks;
    ++flVramStaticNum;
    flPs2State.TextureStartAdrs = base + blocks;
    return base;
}

s32 flPS2GetVramTransAdrs(const flTextureRec* rec, s32 level) {
    if (level < 0 || static_cast<u32>(level) >= rec->tex_num) return -1;
    if (levelBytes(rec->format, 2, 2) == 0) return -1;
    s32 adrs = rec->tbp;
    u32 w = static_cast<u32>(rec->width), h = static_cast<u32>(rec->height);
    for (s32 n = 0; n < level; ++n) {
        u32 bytes = levelBytes(rec->format, w, h);
        adrs += static_cast<s32>((bytes + 255) / 256);
        w >>= 1;
        h >>= 1;
    }
    return adrs;
}

// Residency comes with the video-memory list; nothing is uploaded yet.
s32 flReloadTexture(s32, const u32*) { return 0; }
