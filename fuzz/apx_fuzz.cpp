// APX image files as the game would make a texture of one: the reader's
// contexts and addresses (every level, the first and last colour tables)
// lie inside the file, and the texture keeps the promises of
// fuzz/texture_file_fuzz.h.
#include "UlmSDK/common/plapx.h"
#include "fuzz/texture_file_fuzz.h"

const fuzz::TextureFromImage kImageTexture = flCreateTextureFromApx_mem;

fuzz::Shape imageShape(u8* f, size_t len) {
    fuzz::Shape s;
    plContext ctx[7] = {};
    if (plAPXSetContextFromImage(ctx, f, len)) {
        s.levels = static_cast<u32>(plAPXGetMipmapTextureNum(f, len));
        fuzz::require(s.levels >= 1 && s.levels <= 7);
        for (u32 n = 0; n < s.levels; ++n)
            fuzz::inside(f, len, plAPXGetPixelAddressFromImage(f, static_cast<s32>(n), len), fuzz::contextBytes(ctx[n]));
        s.accepted = true;
        s.first = ctx[0];
    }
    plContext pal{};
    if (plAPXSetPaletteContextFromImage(&pal, f, len)) {
        const s32 tables = plAPXGetPaletteNum(f, len);
        fuzz::require(tables >= 1);
        fuzz::inside(f, len, plAPXGetPaletteAddressFromImage(f, 0, len), fuzz::contextBytes(pal));
        if (void* last = plAPXGetPaletteAddressFromImage(f, tables - 1, len)) fuzz::inside(f, len, last, fuzz::contextBytes(pal));
        s.palette = true;
    }
    return s;
}
