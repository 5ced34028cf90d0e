#pragma once
// The sound engine's remote calls to the sound driver: three servers, each
// with fixed buffers of its own.
#include "Host/kernel/eekernel.h"
#include "UlmSDK/common/types.h"

struct RPC_BUFF {
    u8 CommSendBuf[64];
    u8 CommRecvBuf[64];
    u8 StatSendBuf[32];
    u8 StatRecvBuf[32];
};
extern RPC_BUFF RpcBuff;
extern u8 ThMonSendBuf[16];
extern u8 ThMonRecvBuf[1024];
extern sceSifClientData ScdComm, ScdStat, ScdThMon;

// The engine's debug lines: "[EE]", the kind ("(SYS)", "(ERR)", "(DBG)"),
// then the text.
void vsePrint(const char* kind, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// Binds 'Comm', 'Stat' and 'ThMon' in this order; a refused bind stops the
// program. 0.
s32 flSifRpcInit();
// One blocking call of function `CmdType` (1, 3 and 777 on 'Comm', 2 on
// 'Stat') with `DataSize` bytes of `pData` in front of the 0xFF-filled send
// buffer; the server's receive buffer.
const u8* flSifRpcSend(u32 CmdType, const void* pData, u32 DataSize);
