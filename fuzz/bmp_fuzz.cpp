// 24-bit BMP image files as the game would make a texture of one: the
// reader's rows lie inside the file, and the texture keeps the promises of
// fuzz/texture_file_fuzz.h.
#include "UlmSDK/common/plbmp.h"
#include "fuzz/texture_file_fuzz.h"

const fuzz::TextureFromImage kImageTexture = flCreateTextureFromBMP_mem;

fuzz::Shape imageShape(u8* f, size_t len) {
    plContext ctx{};
    if (!plBMPSetContextFromImage(&ctx, f, len)) return {};
    fuzz::require(ctx.bitdepth == 3 && ctx.pitch == ctx.width * 3);
    fuzz::inside(f, len, plBMPGetPixelAddressFromImage(f, len), fuzz::contextBytes(ctx));
    return fuzz::oneLevel(ctx);
}
