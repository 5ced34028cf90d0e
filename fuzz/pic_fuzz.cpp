// Softimage PIC image files as the game would make a texture of one: the
// reader's packets start inside the file, and the texture (its rows
// decoded from the packets) keeps the promises of fuzz/texture_file_fuzz.h.
#include "UlmSDK/common/plpic.h"
#include "fuzz/texture_file_fuzz.h"

const fuzz::TextureFromImage kImageTexture = flCreateTextureFromPIC_mem;

fuzz::Shape imageShape(u8* f, size_t len) {
    plContext ctx{};
    if (!plPICSetContextFromImage(&ctx, f, len)) return {};
    fuzz::require(ctx.bitdepth == 3 || ctx.bitdepth == 4);
    fuzz::inside(f, len, plPICGetPixelAddressFromImage(f, len), 0);
    return fuzz::oneLevel(ctx);
}
