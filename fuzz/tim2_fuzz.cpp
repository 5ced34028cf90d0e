// TIM2 image files as the game makes a texture of one (the debug font):
// the reader's contexts and addresses lie inside the file, and the texture
// keeps the promises of fuzz/texture_file_fuzz.h.
#include "UlmSDK/common/pltim2.h"
#include "fuzz/texture_file_fuzz.h"

const fuzz::TextureFromImage kImageTexture = flCreateTextureFromTim2_mem;

fuzz::Shape imageShape(u8* f, size_t len) {
    fuzz::Shape s;
    plContext ctx[7] = {};
    if (plTIM2SetContextFromImage(ctx, f, len)) {
        s.levels = static_cast<u32>(plTIM2GetMipmapTextureNum(f, len)) + 1;
        fuzz::require(s.levels <= 7);
        for (u32 n = 0; n < s.levels; ++n)
            fuzz::inside(f, len, plTIM2GetPixelAddressFromImage(f, static_cast<s32>(n), len), fuzz::contextBytes(ctx[n]));
        s.accepted = true;
        s.first = ctx[0];
    }
    plContext pal{};
    if (plTIM2SetPaletteContextFromImage(&pal, f, len)) {
        fuzz::inside(f, len, plTIM2GetPaletteAddressFromImage(f, len), fuzz::contextBytes(pal));
        s.palette = true;
    }
    return s;
}
