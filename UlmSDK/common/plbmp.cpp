/*
 * Recognises a BMP image by its first two bytes, checks the size and offset fields against the
 * image length, then fills a context or returns the pixel address. The bit depth is tested only
 * while filling the context, so that call should come first.
 */
#include "UlmSDK/common/plbmp.h"

#include "UlmSDK/ps2/flps2file.h"

namespace {

constexpr size_t kHeader = 30;  // through the bits-per-pixel field

bool isBmp(const void* file, size_t len) {
    const u8* b = static_cast<const u8*>(file);
    return len >= 2 && b[0] == 'B' && b[1] == 'M';
}

// The header and the rows inside the image; logs what is wrong.
bool checkImage(const u8* b, size_t len, const char* where) {
    const char* fault = nullptr;
    if (len < kHeader) {
        fault = "image shorter than the BMP header";
    } else {
        const u64 offset = plReadLE32(b + 10), w = plReadLE32(b + 18), h = plReadLE32(b + 22);
        // The width limit keeps width * 3 within s32 for the pitch. Fields are read unsigned, so a
        // negative height appears above 0x7FFFFFFF and is refused.
        if (w == 0 || h == 0 || w > 0x7FFFFFFF / 3 || h > 0x7FFFFFFF) {
            // The offset is compared first so that len - offset cannot wrap; the 64-bit product
            // cannot overflow within the limits above.
            fault = "BMP picture size out of range";
        } else if (offset > len || w * 3 * h > len - offset) {
            fault = "BMP pixel data runs past the end of the image";
        }
    }
    if (fault) flLogOut("data error: %s: %s", where, fault);
    return !fault;
}

}  // namespace

s32 plBMPSetContextFromImage(plContext* ctx, void* file, size_t len) {
    const u8* b = static_cast<const u8*>(file);
    if (!isBmp(file, len)) {
        plReport("This is not BMP image. @plBMPSetContextFromImage");
        return 0;
    }
    // The length guard keeps this read inside the image; a shorter one falls through to
    // checkImage, which logs it.
    if (len >= kHeader && plReadLE16(b + 28) != 24) {
        plReport("Not support except 24bit. @plCreateContextFromBMPImage");
        return 0;
    }
    if (!checkImage(b, len, "plBMPSetContextFromImage")) return 0;
    ctx->desc = 0;
    ctx->width = static_cast<s32>(plReadLE32(b + 18));
    ctx->height = static_cast<s32>(plReadLE32(b + 22));
    ctx->bitdepth = 3;
    ctx->pitch = ctx->width * 3;
    plSetRGB8PixelFormat(&ctx->pixelformat, 16, 8, 0, -1);
    return 1;
}

void* plBMPGetPixelAddressFromImage(void* file, size_t len) {
    u8* b = static_cast<u8*>(file);
    if (!isBmp(file, len)) {
        plReport("This is not BMP image. @plCreateContextFromBMPImage");
        return nullptr;
    }
    if (!checkImage(b, len, "plBMPGetPixelAddressFromImage")) return nullptr;
    return b + plReadLE32(b + 10);
}
