#pragma once
// Stand-in for the DMA controller: channel register blocks and chain
// transfers. Channel 1 feeds the vector interface (VIF1), whose DIRECT
// codes pass packets on to the graphics chip; channel 2 feeds the chip
// directly. A transfer runs to its end (or to a tag with the interrupt
// flag) at once; the channel's interrupt handler then runs from an outer
// dispatch loop, so a transfer it starts is queued, never nested.
#include "UlmSDK/common/types.h"

// CHCR bits.
constexpr u32 D_CHCR_DIR = 1u << 0;
constexpr u32 D_CHCR_MOD_CHAIN = 1u << 2;
constexpr u32 D_CHCR_MOD_MASK = 3u << 2;
constexpr u32 D_CHCR_TTE = 1u << 6;
constexpr u32 D_CHCR_TIE = 1u << 7;
constexpr u32 D_CHCR_STR = 1u << 8;
// Bits 16-31 of CHCR hold bits 16-31 of the last tag read (bit 31: its
// interrupt flag).

// DMA tag IDs (bits 28-30 of the tag's first word).
constexpr u32 DMA_TAG_REFE = 0, DMA_TAG_CNT = 1, DMA_TAG_NEXT = 2, DMA_TAG_REF = 3, DMA_TAG_REFS = 4,
              DMA_TAG_END = 7;

// VIF codes.
constexpr u32 VIF_NOP = 0x00, VIF_MSKPATH3 = 0x06, VIF_FLUSHE = 0x10, VIF_FLUSH = 0x11, VIF_FLUSHA = 0x13,
              VIF_DIRECT = 0x50, VIF_DIRECTHL = 0x51;

struct sceDmaChan {
    u32 chcr;
    u32 madr;
    u32 qwc;
    u32 tadr;
    u32 asr0, asr1;
    u32 sadr;
    int id;      // channel number
    u32 sends;   // transfers started on the channel
};

int sceDmaReset(int mode);
sceDmaChan* sceDmaGetChan(int id);
// Starts a chain transfer at the tag `tag` (a native pointer into console
// memory) using the channel's CHCR (TTE and TIE as set by the caller).
void sceDmaSend(sceDmaChan* d, void* tag);
// 0 once the channel is idle (at once: transfers are synchronous).
int sceDmaSync(sceDmaChan* d, int mode, int timeout);

// Quadwords the VIF passed on to the graphics chip (for tests).
u64 hostDmaGifQuadwords();
void hostDmaReset();
