#pragma once
// Stand-in for the DMA library: channel register blocks and transfers.
#include "UlmSDK/common/types.h"

struct sceDmaChan {
    u32 chcr;
    u32 madr;
    u32 qwc;
    u32 tadr;
    u32 asr0, asr1;
    u32 sadr;
    int id;       // channel number
    u32 sends;    // transfers started on the channel
};

int sceDmaReset(int mode);
sceDmaChan* sceDmaGetChan(int id);
void sceDmaSend(sceDmaChan* d, void* tag);
int sceDmaSync(sceDmaChan* d, int mode, int timeout);

void hostDmaReset();
