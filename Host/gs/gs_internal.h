#pragma once
// Shared inside the chip: local memory addressing, the register state and
// the entry points of the rasteriser and the transfer unit.
#include <cstring>

#include "Host/gs/gs.h"

namespace gsi {

constexpr u32 kMemMask = kGsLocalMemorySize - 1;

// Address arrangements; every pixel format uses one of them.
enum Layout : u32 { kL32 = 0, kL16 = 1, kL8 = 2, kL4 = 3 };
Layout layoutOf(u32 psm);

// The address of (x, y) splits into a part that depends only on x and one
// that depends only on y (the page row, the block row, the row inside the
// block), so a span needs one row base and a table look-up per pixel.
struct LayoutTables {
    u32 col[4][2048];  // bytes (nibbles for 4-bit)
    u32 row[4][128];   // within one row of pages
};
extern const LayoutTables kLayout;

// Addressing of one buffer: address(x, y) = (rowBase(y) + col[x]) & mask,
// in bytes, or in nibbles for 4-bit buffers.
struct Buf {
    u32 base = 0;
    u32 pageRow = 0;  // one row of pages
    u32 hShift = 0, hMask = 0;
    u32 wShift = 0, pageUnits = 0;  // page width and size
    u32 mask = 0;
    const u32* col = nullptr;
    const u32* row = nullptr;
    u32 rowBase(u32 y) const { return base + (y >> hShift) * pageRow + row[y & hMask]; }
    u32 at(u32 rb, u32 x) const { return (rb + col[x & 2047]) & mask; }
};
Buf makeBuf(u32 bp, u32 bw, u32 psm);

// Bytes [lo, hi) that pixels [0, x1) x [y0, y1) of a buffer can reach, by
// whole pages (columns past the buffer's width run into later pages); hi
// past 4 MiB when they wrap.
void reach(const Buf& b, u32 x1, u32 y0, u32 y1, u32* lo, u32* hi);
inline bool apart(u32 alo, u32 ahi, u32 blo, u32 bhi) { return ahi <= blo || bhi <= alo; }

alignas(64) extern u8 g_mem[kGsLocalMemorySize];

inline u32 ld32(u32 a) {
    u32 v;
    std::memcpy(&v, g_mem + a, 4);
    return v;
}
inline u32 ld16(u32 a) {
    u16 v;
    std::memcpy(&v, g_mem + a, 2);
    return v;
}
inline void st32(u32 a, u32 v) { std::memcpy(g_mem + a, &v, 4); }
inline void st16(u32 a, u32 v) {
    u16 h = static_cast<u16>(v);
    std::memcpy(g_mem + a, &h, 2);
}
inline u32 ld4(u32 nib) { return (g_mem[nib >> 1] >> ((nib & 1) * 4)) & 15; }
inline void st4(u32 nib, u32 v) {
    u8& b = g_mem[nib >> 1];
    const u32 sh = (nib & 1) * 4;
    b = static_cast<u8>((b & ~(15u << sh)) | ((v & 15) << sh));
}

// Raw pixel access in a given format (see hostGsReadPixel).
u32 readRaw(const Buf& b, u32 psm, u32 rb, u32 x);
void writeRaw(const Buf& b, u32 psm, u32 rb, u32 x, u32 v);

// Decoded fields of the registers the drawing path depends on.
struct PrimFields {
    u32 type, iip, tme, fge, abe, aa1, fst, ctxt, fix;
};
PrimFields decodePrim(u64 v);
struct TestFields {
    u32 ate, atst, aref, afail, date, datm, zte, ztst;
};
TestFields decodeTest(u64 v);

struct Vertex {
    s32 x = 0, y = 0;  // 12.4, before XYOFFSET
    u32 z = 0;
    u32 f = 0;
    u32 rgba = 0;
    float s = 0, t = 0, q = 1;
    u32 u = 0, v = 0;  // 1/16 texel
};

struct Context {
    u64 tex0, clamp, tex1, xyoffset, scissor, alpha, test, fba, frame, zbuf;
};

// Host-to-local or local-to-host transfer in progress.
struct Xfer {
    bool active;
    Buf buf;
    u32 psm, bytes;  // bytes per pixel; 0 for 4-bit
    u32 sx, sy, w, h, x, y, rb;
    u8 pend[4];
    u32 npend;
};

struct Chip {
    u64 regs[256];
    Context ctx[2];
    u64 prim, prmode, prmodecont, texclut, texa, fogcol, colclamp, pabe, dthe, dimx;
    u64 bitbltbuf, trxpos, trxreg;
    u32 rgba;
    float q, s, t;
    u32 packedQ;  // Q of the last packed ST, taken by the next packed RGBAQ
    u32 uv, fog;
    Vertex vq[3];
    u32 vn;
    u32 clut[512];  // raw entries, 16- or 32-bit
    u32 cbp0, cbp1;
    u32 clutVersion;
    // GIF: registers (PACKED/REGLIST) or quadwords (IMAGE) left in the open tag.
    u32 gifLeft, gifFlg, gifNreg, gifIdx;
    u64 gifRegs;
    Xfer wr, rd;
    u64 priv[GS_PRIV_COUNT];
};
extern Chip g_chip;

void writeReg(u32 addr, u64 v);
void drawPrimitive(u32 type);  // draws the primitive in g_chip.vq
void drawReset();
// The span kernels may hold back a flat fill until the next primitive
// (it is dropped when that primitive sets all its pixels); whatever else
// reads or writes local memory draws it first.
void flushFill();
void discardFill();  // memory is reset under it
void transferStart(u32 dir);
void transferFeed(const u8* p, size_t n);
extern bool g_pixelWork;  // hostGsSetPixelWork
// The stop of a read of pixels while the chip draws none.
constexpr const char* kNoPixels = "host: the chip was asked for pixels it does not draw";

}  // namespace gsi
