/*
 * Accepts PIC images with one colour packet, optionally followed by an alpha packet, and expands
 * their run-length rows into a caller's buffer. pixelOffset checks the header for all three public
 * calls and finds where the packets begin. A caller fills a context with plPICSetContextFromImage,
 * sets its ptr to a buffer of height times pitch bytes, then calls plPICDecodeImage. Unsupported
 * headers are refused silently, while short images are logged.
 */
#include "UlmSDK/common/plpic.h"

#include <cstring>

#include "UlmSDK/ps2/flps2file.h"

namespace {

constexpr u32 kMagic = 0x5380F634;
constexpr u32 kRatioOne = 0x3F800000;  // 1.0f
constexpr size_t kPackets = 104;
constexpr u8 kRgbLast[4] = {0x00, 0x08, 0x02, 0xE0};
constexpr u8 kRgbChained[4] = {0x01, 0x08, 0x02, 0xE0};
constexpr u8 kAlphaLast[4] = {0x00, 0x08, 0x02, 0x10};

// Offset of the pixel packets (108 or 112), 0 when refused or cut short.
size_t pixelOffset(const u8* b, size_t len, bool* alpha, const char* where) {
    if (len < 4) {
        flLogOut("data error: %s: image shorter than the PIC header", where);
        return 0;
    }
    if (plReadBE32(b) != kMagic) return 0;
    // Covers the header and the first packet descriptor, so the reads up to the second descriptor
    // need no further check.
    if (len < kPackets + 4) {
        flLogOut("data error: %s: image shorter than the PIC header", where);
        return 0;
    }
    if (std::memcmp(b + 88, "PICT", 4) != 0) return 0;
    if (plReadBE32(b + 96) != kRatioOne || plReadBE16(b + 100) != 3) return 0;
    const u8* packet = b + kPackets;
    if (std::memcmp(packet, kRgbLast, 4) == 0) {
        *alpha = false;
        return kPackets + 4;
    }
    // A chained colour descriptor must be followed by the alpha one, which is why four more bytes
    // are required next.
    if (std::memcmp(packet, kRgbChained, 4) != 0) return 0;
    if (len < kPackets + 8) {
        flLogOut("data error: %s: image shorter than the PIC header", where);
        return 0;
    }
    if (std::memcmp(packet + 4, kAlphaLast, 4) != 0) return 0;
    *alpha = true;
    return kPackets + 8;
}

// One row of one packet: `channels` bytes per value, written from byte
// `first` of each output pixel. False when the packet is cut short.
bool decodeRow(const u8* b, size_t len, size_t& at, u8* row, s32 width, s32 bpp, s32 first, s32 channels) {
    s32 x = 0;
    while (x < width) {
        if (at >= len) return false;
        const u32 k = b[at++];
        u32 count;
        bool repeat;
        if (k < 128) {
            // Values below 128 introduce literals: 4 means five separate values follow.
            count = k + 1;
            repeat = false;
        } else if (k == 128) {
            if (len - at < 2) return false;
            // 128 is followed by a 16-bit count, for long runs. A count of 0 draws nothing, but
            // the input still advances, so the loop ends.
            count = plReadBE16(b + at);
            at += 2;
            repeat = true;
        } else {
            // Values above 128 are short runs: 129 repeats the next value 2 times, 255 repeats it
            // 128 times.
            count = k - 127;
            repeat = true;
        }
        const size_t need = repeat ? channels : static_cast<size_t>(count) * channels;
        if (len - at < need) return false;
        const u32 room = static_cast<u32>(width - x);
        // A run past the row's end is clipped so it cannot write beyond width, yet all its bytes
        // are consumed below to keep the input in step.
        const u32 n = count < room ? count : room;
        for (u32 i = 0; i < n; ++i) {
            const u8* src = b + at + (repeat ? 0 : i * channels);
            std::memcpy(row + static_cast<size_t>(x + i) * bpp + first, src, channels);
        }
        at += need;
        x += static_cast<s32>(n);
    }
    return true;
}

}  // namespace

s32 plPICSetContextFromImage(plContext* ctx, void* file, size_t len) {
    constexpr const char* where = "plPICSetContextFromImage";
    const u8* b = static_cast<const u8*>(file);
    bool alpha = false;
    if (pixelOffset(b, len, &alpha, where) == 0) return 0;
    const s32 w = plReadBE16(b + 92), h = plReadBE16(b + 94);
    if (w == 0 || h == 0) {
        flLogOut("data error: %s: PIC picture without pixels", where);
        return 0;
    }
    ctx->desc = 0;
    ctx->width = w;
    ctx->height = h;
    ctx->bitdepth = alpha ? 4 : 3;
    ctx->pitch = w * ctx->bitdepth;
    plSetRGB8PixelFormat(&ctx->pixelformat, 16, 8, 0, alpha ? 24 : -1);
    return 1;
}

// The address is that of the packed data, not of plain pixels; plPICDecodeImage expands it.
void* plPICGetPixelAddressFromImage(void* file, size_t len) {
    bool alpha = false;
    const size_t off = pixelOffset(static_cast<const u8*>(file), len, &alpha, "plPICGetPixelAddressFromImage");
    return off ? static_cast<u8*>(file) + off : nullptr;
}

// Row sizes come from ctx, not from the file, so ctx must keep the width and height read from this
// image. On failure, rows already decoded stay in the buffer.
s32 plPICDecodeImage(const plContext* ctx, void* file, size_t len) {
    constexpr const char* where = "plPICDecodeImage";
    const u8* b = static_cast<const u8*>(file);
    bool alpha = false;
    size_t at = pixelOffset(b, len, &alpha, where);
    if (at == 0) return 0;
    // A pitch wider than the row is accepted; the extra bytes are left untouched.
    if (ctx->ptr == nullptr || ctx->bitdepth != (alpha ? 4 : 3) || ctx->width <= 0 || ctx->height <= 0 ||
        ctx->pitch < ctx->width * ctx->bitdepth) {
        flLogOut("data error: %s: context does not fit the PIC picture", where);
        return 0;
    }
    u8* out = static_cast<u8*>(ctx->ptr);
    for (s32 y = 0; y < ctx->height; ++y) {
        u8* row = out + static_cast<size_t>(y) * ctx->pitch;
        // Each row stores its colour packet first and then its alpha packet, so the order of the
        // two calls matters. Alpha goes to byte 3 of each pixel, between the colours already
        // written.
        if (!decodeRow(b, len, at, row, ctx->width, ctx->bitdepth, 0, 3) ||
            (alpha && !decodeRow(b, len, at, row, ctx->width, ctx->bitdepth, 3, 1))) {
            flLogOut("data error: %s: PIC pixel packets run past the end of the image", where);
            return 0;
        }
    }
    return 1;
}
