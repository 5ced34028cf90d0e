#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"

// The engine comes with the sound system; until then it has nothing to
// send, holds no bank and takes every transfer as done.
s32 vseExecServer() { return 0; }
s32 vseSendBd2SpuWithId(void*, u32, s32, s32) { return 0; }
s32 vseGetIdStoredBd(s32) { return -1; }
void vseMemMapSetPhdAddr(s32, u32) {}
void vseTsbSetBankAddr(s32, u32) {}
