#pragma once
// The game's own picture container: big-endian chunk streams of textures
// ("pTEX"), palette runs ("pPAL") and blobs ("pCMP") ended by "pEND",
// turned into texture and palette records of platform handles. Textures
// are decoded lazily, one number at a time, in the PPG heap.
#include "Source/Common/MemMan.h"
#include "UlmSDK/common/plcommon.h"
#include "UlmSDK/common/types.h"

struct PPG_HANDLE {
    u16 handle;  // platform texture handle, 0 = not created
    u16 state;   // bit 15 no chunk yet, 14 indexed, 13 image changed, 0-11 chunk
};

struct PPG_TEXTURE {
    s8 be;
    u8 flags;  // bit 0 access-count mode, bit 7 a memory image of the cache
    s16 arCnt;
    s16 arInit;
    u16 total;
    PPG_HANDLE* handle;
    s32 ixNum1st;
    u16 textures;
    u16 accnum;
    u32* offset;  // of each "pTEX" chunk from srcAdrs
    u8* srcAdrs;
    u32 srcSize;
};

struct PPG_PALETTE {
    s8 be;
    u8 c_mode;
    u16 total;
    u16* handle;
    s32 ixNum1st;
    u8* srcAdrs;
    u32 srcSize;
};

struct PPG_LIST {
    PPG_TEXTURE* tex;
    PPG_PALETTE* pal;
};

struct PPG_WORK {
    PPG_LIST* cur;
    u16 hanPal;
    u16 hanTex;
    MEMMAN_OBJ mm;
};

// The 16-byte chunk headers as they lie in the stream (big-endian fields).
struct PPG_HEADER {
    u8 magic[4];
    u8 fileSize[4];
    u8 width;   // in 16-pixel units
    u8 height;  // in 16-pixel units
    u8 compress;
    u8 pixel;
    u8 formARGB[2];
    u8 transNums[2];
};

struct PPL_HEADER {
    u8 magic[4];
    u8 fileSize[4];
    u8 free[2];
    u8 compress;
    u8 c_mode;
    u8 formARGB[2];
    u8 palettes[2];
};

struct PPX_HEADER {
    u8 magic[4];
    u8 fileSize[4];
    u8 id[2];
    u8 compress;
    u8 free;
    u8 expSize[4];
};

extern PPG_WORK ppg_w;
extern const u8 pplColorModeWidth[4];

// Fixed records of the stage pictures, score screen, opening, title,
// warning screen and maker logo.
extern PPG_TEXTURE ppgBgTex[4];
extern PPG_TEXTURE ppgRwBgTex, ppgAkeTex, ppgAkaneTex;
extern PPG_PALETTE ppgAkePal, ppgAkanePal;
extern PPG_TEXTURE ppgScrTex;
extern PPG_PALETTE ppgScrPal, ppgScrPalFace, ppgScrPalShot, ppgScrPalOpt;
extern PPG_TEXTURE ppgOpnBgTex, ppgTitleTex, ppgWarTex, ppgVorLogoTex;
extern PPG_PALETTE ppgWarPal, ppgAdxPal, ppgVorLogoPal;

void ppg_Initialize(void* lcmAdrs, s32 lcmSize);
void* ppgMallocF(u32 size);
void* ppgMallocR(u32 size);
void ppgFree(void* adrs);
void* ppgPullDecBuff(u32 size);
void ppgPushDecBuff(void* adrs);
void ppgSetupCurrentDataList(PPG_LIST* dlist);
void ppgSetupCurrentPaletteNumber(PPG_PALETTE* pal, s32 num);

s32 ppgSetupTexChunk_1st(PPG_TEXTURE* tch, void* adrs, u32 size, s32 ixNum1st, s32 ixNums, s32 ar, s32 arcnt);
s32 ppgSetupTexChunk_1st_Accnum(PPG_TEXTURE* tch, u16 accnum);
s32 ppgSetupTexChunk_2nd(PPG_TEXTURE* tch, s32 ixNum);
s32 ppgSetupTexChunk_3rd(PPG_TEXTURE* tch, s32 ixNum, u32 attribute);
s32 ppgSetupPalChunk(PPG_PALETTE* pch, void* adrs, u32 size, s32 ixNum1st, s32 num);
s32 ppgSetupPalChunkDir(PPG_PALETTE* pch, PPL_HEADER* ppl, void* adrs, s32 ixNum1st);
// The stream's size and the destination's room bound every read and write.
s32 ppgSetupCmpChunk(void* srcAdrs, s32 num, void* dstAdrs, u32 srcSize, u32 dstSize);

s32 ppgReleaseTextureHandle(PPG_TEXTURE* tch, s32 ixNum);
s32 ppgReleasePaletteHandle(PPG_PALETTE* pch, s32 ixNum);
s32 ppgCheckTextureDataBe(PPG_TEXTURE* tch);
s32 ppgCheckPaletteDataBe(PPG_PALETTE* pch);
void ppgTexSrcDataReleased(PPG_TEXTURE* tex);
void ppgPalSrcDataReleased(PPG_PALETTE* pal);
void ppgSourceDataReleased(PPG_LIST* dlist);
u16 ppgGetUsingTextureHandle(PPG_TEXTURE* tch, s32 ixNums);
u16 ppgGetUsingPaletteHandle(PPG_PALETTE* pch, s32 ixNums);
s32 ppgCheckTextureNumber(PPG_TEXTURE* tex, s32 num);
// Walks a chunk stream: true when it is whole chunks up to "pEND", with the
// texture and palette chunks it holds counted.
bool ppgCountChunks(const void* src, u32 size, u32* textures, u32* palettes);
void ppgSetupContextFromPPG(const PPG_HEADER* ppg, plContext* bits);
void ppgSetupContextFromPPL(const PPL_HEADER* ppl, plContext* bits);

void ppgPurgeTextureFromVRAM(PPG_TEXTURE* tex);
void ppgPurgePaletteFromVRAM(PPG_PALETTE* pal);
void ppgPurgeFromVRAM(s32 type);
void ppgWorkInitializeApprication();
