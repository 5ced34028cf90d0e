#pragma once
// Stand-in for the graphics library: the chip's register addresses, pixel
// formats and packet tags, its privileged (memory-mapped) display
// registers, and the calls of start-up and the VSync wait.
#include <vector>
#include "UlmSDK/common/types.h"

// Drawing register addresses (as written with A+D or REGLIST).
enum GsReg : u32 {
    GS_PRIM = 0x00, GS_RGBAQ = 0x01, GS_ST = 0x02, GS_UV = 0x03, GS_XYZF2 = 0x04, GS_XYZ2 = 0x05,
    GS_TEX0_1 = 0x06, GS_TEX0_2 = 0x07, GS_CLAMP_1 = 0x08, GS_CLAMP_2 = 0x09, GS_FOG = 0x0A,
    GS_XYZF3 = 0x0C, GS_XYZ3 = 0x0D, GS_TEX1_1 = 0x14, GS_TEX1_2 = 0x15, GS_TEX2_1 = 0x16, GS_TEX2_2 = 0x17,
    GS_XYOFFSET_1 = 0x18, GS_XYOFFSET_2 = 0x19, GS_PRMODECONT = 0x1A, GS_PRMODE = 0x1B, GS_TEXCLUT = 0x1C,
    GS_SCANMSK = 0x22, GS_MIPTBP1_1 = 0x34, GS_MIPTBP1_2 = 0x35, GS_MIPTBP2_1 = 0x36, GS_MIPTBP2_2 = 0x37,
    GS_TEXA = 0x3B, GS_FOGCOL = 0x3D, GS_TEXFLUSH = 0x3F, GS_SCISSOR_1 = 0x40, GS_SCISSOR_2 = 0x41,
    GS_ALPHA_1 = 0x42, GS_ALPHA_2 = 0x43, GS_DIMX = 0x44, GS_DTHE = 0x45, GS_COLCLAMP = 0x46,
    GS_TEST_1 = 0x47, GS_TEST_2 = 0x48, GS_PABE = 0x49, GS_FBA_1 = 0x4A, GS_FBA_2 = 0x4B,
    GS_FRAME_1 = 0x4C, GS_FRAME_2 = 0x4D, GS_ZBUF_1 = 0x4E, GS_ZBUF_2 = 0x4F, GS_BITBLTBUF = 0x50,
    GS_TRXPOS = 0x51, GS_TRXREG = 0x52, GS_TRXDIR = 0x53, GS_HWREG = 0x54, GS_SIGNAL = 0x60,
    GS_FINISH = 0x61, GS_LABEL = 0x62, GS_NOP = 0x7F,
};

// Packed-mode register descriptors of a GIF tag.
enum GsPackedReg : u32 {
    GIF_PRIM = 0x0, GIF_RGBAQ = 0x1, GIF_ST = 0x2, GIF_UV = 0x3, GIF_XYZF2 = 0x4, GIF_XYZ2 = 0x5,
    GIF_TEX0_1 = 0x6, GIF_TEX0_2 = 0x7, GIF_CLAMP_1 = 0x8, GIF_CLAMP_2 = 0x9, GIF_FOG = 0xA,
    GIF_XYZF3 = 0xC, GIF_XYZ3 = 0xD, GIF_AD = 0xE, GIF_NOP = 0xF,
};

// Pixel storage formats.
enum GsPsm : u32 {
    GS_PSMCT32 = 0x00, GS_PSMCT24 = 0x01, GS_PSMCT16 = 0x02, GS_PSMCT16S = 0x0A, GS_PSMT8 = 0x13,
    GS_PSMT4 = 0x14, GS_PSMZ32 = 0x30, GS_PSMZ24 = 0x31, GS_PSMZ16 = 0x32, GS_PSMZ16S = 0x3A,
};

// Privileged registers.
enum GsPriv : u32 {
    GS_PMODE, GS_SMODE2, GS_DISPFB1, GS_DISPLAY1, GS_DISPFB2, GS_DISPLAY2, GS_EXTWRITE,
    GS_CSR, GS_IMR, GS_BUSDIR, GS_PRIV_COUNT,
};

constexpr u32 kGsLocalMemorySize = 4u << 20;

// GIF tag: NLOOP 0-14, EOP 15, PRE 46, PRIM 47-57, FLG 58-59, NREG 60-63;
// the register descriptors in the upper 64 bits.
constexpr u64 gsGifTagLo(u32 nloop, u32 eop, u32 pre, u32 prim, u32 flg, u32 nreg) {
    return u64(nloop & 0x7FFF) | (u64(eop & 1) << 15) | (u64(pre & 1) << 46) | (u64(prim & 0x7FF) << 47) |
           (u64(flg & 3) << 58) | (u64(nreg & 15) << 60);
}
constexpr u32 kGifPacked = 0, kGifReglist = 1, kGifImage = 2;

// The privileged registers, memory-mapped on the console.
void hostGsPrivWrite(GsPriv reg, u64 value);
u64 hostGsPrivRead(GsPriv reg);

// Describes one host-to-video-memory image transfer.
struct sceGsLoadImage {
    u32 dbp, dbw, dpsm;
    u32 x, y, w, h;
};

int sceGsResetGraph(int mode, int inter, int omode, int ffmode);
void sceGsResetPath();
// Waits for the next VSync (time moves here); returns the new field.
int sceGsSyncV(int mode);
// Installs the VSync handler (0 removes it); returns the previous one.
int (*sceGsSyncVCallback(int (*func)(int)))(int);
int sceGsSyncPath(int mode, u16 timeout);
int sceGsSetDefLoadImage(sceGsLoadImage* lp, short dbp, short dbw, short dpsm, short x, short y, short w,
                         short h);
int sceGsExecLoadImage(sceGsLoadImage* lp, const u128* src);

// What the stand-in was asked to do, for tests.
struct HostGsImageLoad {
    sceGsLoadImage desc;
    u32 src_phys;
    bool all_zero;
};
// The first kHostGsImageLoadRecords uploads since hostGsReset; later ones
// go unrecorded.
constexpr size_t kHostGsImageLoadRecords = 1024;
const std::vector<HostGsImageLoad>& hostGsImageLoads();
void hostGsReset();
