#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlTsb.h"

u32 gpTsb[16];

// No request makes an echo yet: there are no echo slots to clear, step or end.
s32 mlTsbInit() { return 0; }
s32 mlTsbExecServer() { return 0; }
s32 mlTsbStopAll() { return 0; }

s32 mlTsbSetBankAddr(s32 bank, u32 addr) {
    if (bank < 0 || bank >= 16) return -1;
    gpTsb[bank] = addr;
    return 0;
}
