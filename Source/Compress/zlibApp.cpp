/*
 * Runs zlib's inflate in one go from buffer to buffer, with one shared stream record and a private
 * heap. zlib_Initialize must come first, since zlib_Malloc and zlib_Free work on the heap it sets
 * up.
 */
#include "Source/Compress/zlibApp.h"

#include "Host/kernel/host_fatal.h"

ZLIB_WORK zlib;

namespace {
constexpr s32 kZlibUnit = 16;

void installAllocator() {
    zlib.info.zalloc = zlib_Malloc;
    zlib.info.zfree = zlib_Free;
    zlib.info.opaque = nullptr;
}
}  // namespace

void zlib_Initialize(void* tempAdrs, s32 tempSize) {
    if (tempAdrs == nullptr) hostFatalStop("zlib_Initialize: no buffer for the inflate heap");
    mmHeapInitialize(&zlib.mobj, tempAdrs, tempSize, kZlibUnit, "- zlib -");
    installAllocator();
}

void* zlib_Malloc(void* /*opaque*/, u32 items, u32 size) {
    // Multiplied in 64 bits, so a product past 32 bits is refused instead of wrapping to a small
    // block.
    u64 bytes = static_cast<u64>(items) * size;
    if (bytes > 0xFFFFFFFFu) return nullptr;
    return mmAlloc(&zlib.mobj, static_cast<u32>(bytes), 0);
}

void zlib_Free(void* /*opaque*/, void* adrs) { mmFree(&zlib.mobj, adrs); }

s32 zlib_Decompress(const void* srcBuff, s32 srcSize, void* dstBuff, s32 dstSize) {
    if (srcSize < 0 || dstSize < 0) return 0;
    z_stream& s = zlib.info;
    s.next_in = static_cast<Bytef*>(const_cast<void*>(srcBuff));
    s.avail_in = static_cast<uInt>(srcSize);
    s.next_out = static_cast<Bytef*>(dstBuff);
    s.avail_out = static_cast<uInt>(dstSize);
    // inflateInit_ already allocates through these hooks, so they must be set before it.
    installAllocator();
    // The host's own zlib checks its version and structure size.
    if (inflateInit_(&s, ZLIB_VERSION, static_cast<int>(sizeof(z_stream))) != Z_OK) return 0;
    // A short source or a full destination ends the loop too: inflate then reports Z_BUF_ERROR,
    // not Z_OK.
    do {
        zlib.state = inflate(&s, Z_NO_FLUSH);
    } while (zlib.state == Z_OK);
    s32 produced = static_cast<s32>(s.total_out);
    // Ended on every path, so a damaged stream gives its memory back.
    s32 ended = inflateEnd(&s);
    if (zlib.state != Z_STREAM_END || ended != Z_OK) return 0;
    return produced;
}
