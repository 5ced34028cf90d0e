/*
 * Chooses the decoder from the low two bits of koCmpr and brings the decoders' differing results
 * to one convention, a byte count.
 */
#include "Source/Compress/ppgDecompress.h"

#include <cstring>

#include "Source/Compress/Lz77/decLZ77.h"
#include "Source/Compress/zlibApp.h"

s32 ppgDecompress(s32 koCmpr, const void* srcAdrs, s32 srcSize, void* dstAdrs, s32 dstSize) {
    if (srcSize < 0 || dstSize < 0) return 0;
    switch (koCmpr & 3) {
        case 2:
            return zlib_Decompress(srcAdrs, srcSize, dstAdrs, dstSize);
        case 1:
            return decLZ77withSizeCheck(static_cast<const u8*>(srcAdrs), static_cast<u8*>(dstAdrs), dstSize, srcSize)
                       ? dstSize
                       : 0;
        default:
            // Too short to fill the destination: fail before reading past it.
            if (srcSize < dstSize) return 0;
            // The two ranges may overlap, hence memmove; equal addresses need no copy.
            if (srcAdrs != dstAdrs) std::memmove(dstAdrs, srcAdrs, static_cast<size_t>(dstSize));
            // Can exceed what was copied: 40 stored bytes for a 32-byte destination copy 32 and
            // return 40, which differs from dstSize.
            return srcSize;
    }
}

s32 ppgDecompress(s32 koCmpr, const void* srcAdrs, s32 srcSize, void* dstAdrs, s32 dstSize, s32 srcLen) {
    if (srcSize < 0 || srcLen < 0 || srcSize > srcLen) return 0;
    return ppgDecompress(koCmpr, srcAdrs, srcSize, dstAdrs, dstSize);
}
