/*
 * Connects to the sound driver's three servers and sends it commands, each call waiting for its
 * answer. Binding must come first, as the calls go through the client records it fills. Status
 * requests have their own client and buffers, apart from the other commands.
 */
#include "UlmSDK/MiddleWare/PS2/VorSndEng/eflSifRpc.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Host/kernel/host_fatal.h"
#include "Host/sound_driver/sound_driver.h"

RPC_BUFF RpcBuff;
u8 ThMonSendBuf[16];
u8 ThMonRecvBuf[1024];
sceSifClientData ScdComm, ScdStat, ScdThMon;

void vsePrint(const char* kind, const char* fmt, ...) {
    // Longer text is cut to 255 characters.
    char text[256];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    scePrintf("[EE]%s%s", kind, text);
}

namespace {

void bind(sceSifClientData& cd, u32 id, const char* name) {
    vsePrint("(SYS)", "Binding SIF RPC '%s'......", name);
    cd = sceSifClientData{};
    // A bind can succeed before the server exists, leaving serve null, so it is repeated after
    // each 1000 microsecond delay until the server answers.
    for (;;) {
        if (sceSifBindRpc(&cd, id, 0) < 0) {
            scePrintf("sndtest(EE_RPC) : Error : sceSifBindRpc \n");
            hostFatalStop("eflSifRpc: sceSifBindRpc failed");
        }
        DelayThread(1000);
        if (cd.serve != nullptr) break;
    }
    vsePrint("(SYS)", "Done!\n");
}

}  // namespace

s32 flSifRpcInit() {
    sceSifInitRpc(0);
    bind(ScdComm, kSndServerComm, "Comm");
    bind(ScdStat, kSndServerStat, "Stat");
    bind(ScdThMon, kSndServerThMon, "ThMon");
    return 0;
}

const u8* flSifRpcSend(u32 CmdType, const void* pData, u32 DataSize) {
    sceSifClientData* cd = &ScdComm;
    u8* send = RpcBuff.CommSendBuf;
    u8* recv = RpcBuff.CommRecvBuf;
    u32 size = sizeof RpcBuff.CommSendBuf;
    if (CmdType == kSndFuncStatus) {
        cd = &ScdStat;
        send = RpcBuff.StatSendBuf;
        recv = RpcBuff.StatRecvBuf;
        size = sizeof RpcBuff.StatSendBuf;
    }
    std::memset(send, 0xFF, size);
    std::memset(recv, 0xFF, size);
    // Data beyond the buffer is cut off; 4 bytes sent to Stat leave the other 28 at 0xFF.
    if (pData != nullptr) std::memcpy(send, pData, std::min(DataSize, size));
    while (sceSifCheckStatRpc(&cd->rpcd) != 0) {
    }
    // Writes the data cache back, so that the transfer reads the bytes just stored from memory.
    FlushCache(0);
    // A refused call is logged and retried; the caller never sees the error.
    for (;;) {
        int r = sceSifCallRpc(cd, CmdType, 0, send, static_cast<int>(size), recv, static_cast<int>(size), nullptr,
                              nullptr);
        if (r == 0) break;
        if (r < 0) vsePrint("(ERR)", "sceSifCallRpc : error!\n");
    }
    // Points into the shared buffer, so the answer lasts only until the next call on the same
    // client.
    return recv;
}
