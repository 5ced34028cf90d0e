// The chunk decoder on arbitrary records. An input is a chunk's method byte
// (the whole byte, as a header holds it), the 24-bit big-endian size the
// chunk must decode to (at most 1 MiB) and the encoded bytes; these lie in a
// block of their exact length and the output in one of the promised size,
// both in console memory with the bytes past them poisoned, and the
// decoder's heap is the boot's. Beyond reading and writing nothing outside
// them: the result is one the method promises, a zlib stream writes no
// byte past the count it gives and decodes as the host's zlib decodes it,
// stored data is copied whole, and every inflate gives its heap back.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Host/kernel/ee_memory.h"
#include "Source/Common/MemMan.h"
#include "Source/Compress/ppgDecompress.h"
#include "Source/Compress/zlibApp.h"
#include "fuzz/arena_block.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr s32 kInflateHeap = 0x10000;
constexpr u32 kMaxOutput = 1u << 20;
constexpr u8 kUnwritten = 0xA5;
constexpr size_t kHead = 4;

// The harness's own scans are not the decoder's coverage.
__attribute__((no_sanitize("coverage"))) bool untouched(const u8* from, const u8* to) {
    return std::all_of(from, to, [](u8 b) { return b == kUnwritten; });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    hostSetFatalMode(HostFatalMode::Throw);
    mmSystemInitialize();
    zlib_Initialize(eeMemalign(16, kInflateHeap), kInflateHeap);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHead || size > kHead + (1u << 20)) return 0;
    const u8 method = data[0];
    const u32 out = (u32{data[1]} << 16) | (u32{data[2]} << 8) | data[3];
    if (out > kMaxOutput) return 0;
    const s32 len = static_cast<s32>(size - kHead);
    fuzz::ArenaBlock src(data + kHead, static_cast<size_t>(len));
    fuzz::ArenaBlock dst(out, kUnwritten);
    const s32 heap = mmGetRemainder(&zlib.mobj);

    const s32 r = ppgDecompress(method, src.data(), len, dst.data(), static_cast<s32>(out), len);
    switch (method & 3) {
        case 1:
            fuzz::require(r == 0 || r == static_cast<s32>(out));
            break;
        case 2: {
            fuzz::require(r >= 0 && static_cast<u32>(r) <= out);
            if (r > 0) fuzz::require(untouched(dst.data() + r, dst.data() + out));
            fuzz::require(mmGetRemainder(&zlib.mobj) == heap);
            if (r > 0) {
                std::vector<u8> want(out);
                uLongf got = out;
                uLong used = static_cast<uLong>(len);
                fuzz::require(uncompress2(want.data(), &got, src.data(), &used) == Z_OK &&
                              got == static_cast<uLong>(r));
                fuzz::require(std::equal(want.begin(), want.begin() + r, dst.data()));
            }
            break;
        }
        default:
            if (len < static_cast<s32>(out)) {
                fuzz::require(r == 0 && untouched(dst.data(), dst.data() + out));
            } else {
                fuzz::require(r == len && std::equal(src.data(), src.data() + out, dst.data()));
            }
            break;
    }
    // A header claiming more than the readable bytes is refused unread.
    fuzz::require(ppgDecompress(method, src.data(), len + 1, dst.data(), static_cast<s32>(out), len) == 0);
    return 0;
}
