/*
 * Joins the driver link, the command ring and the request tables into one engine. vseInitSndDrv
 * has to run first, as vseExecServer refuses to work until its flag is set. After that, requests
 * and wave transfers only queue commands, and one vseExecServer call per frame steps the echoes
 * and sends what has gathered. The status check alone asks the driver directly.
 */
#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"

#include <cstdarg>

#include "Host/kernel/ee_memory.h"
#include "Host/sound_driver/sound_driver.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/eflSifRpc.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlMemMap.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlRpcQueue.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlSeCmd.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlTsb.h"
#include "UlmSDK/common/plcommon.h"

VSE_SYSWORK vseSysWork;

s32 vseInitSndDrv() {
    flSifRpcInit();
    mlRpcQueueInit();
    mlSeInitSndDrv();
    mlTsbInit();
    vseSysWork.InitializeFlag = 1;
    vseSysWork.Counter = 0;
    // No bank holds data yet, so the first transfer to each is queued. An id of -1 equals this
    // mark and would count as already stored.
    for (u32& id : vseSysWork.SpuBankId) id = 0xFFFFFFFFu;
    return 0;
}

s32 vseExecServer() {
    if (vseSysWork.InitializeFlag != 1) {
        vsePrint("(DBG)", "システムが初期化されていない\n");
        return -1;
    }
    // Echoes step before the flush so that their key-ons leave in the same frame.
    mlTsbExecServer();
    mlRpcQueueSend();
    ++vseSysWork.Counter;
    return 0;
}

s32 vseSendBd2SpuWithId(void* addr, u32 size, s32 bank, s32 id) {
    bank &= 15;
    u32& stored = vseSysWork.SpuBankId[bank];
    // Only the id is compared, not address or size: new wave data under an old id is not sent.
    if (stored == static_cast<u32>(id)) return 0;
    u8 c[20] = {};
    plWriteLE32(c, kSndCmdTransfer);
    plWriteLE32(c + 8, eePhys(addr));
    plWriteLE32(c + 12, mlMemMapGetBankAddr(static_cast<u32>(bank)));
    plWriteLE32(c + 16, size);
    // Only a queued transfer holds the id: a lost one is sent again.
    if (mlRpcQueueSetData(kSndFuncTransfer, c, sizeof c) >= 0) stored = static_cast<u32>(id);
    return 0;
}

s32 vseGetIdStoredBd(s32 bank) { return static_cast<s32>(vseSysWork.SpuBankId[bank & 15]); }

s32 vseCheckVTransStatus(s32 vtrans_check_type) {
    // No driver to ask before the start: nothing is moving.
    if (vseSysWork.InitializeFlag != 1) return 0;
    u8 c[8] = {};
    plWriteLE32(c, kSndCmdStatus);
    const u8* reply = flSifRpcSend(kSndFuncStatus, c, sizeof c);
    u32 bits = 0;
    // The driver can't report a transfer that still waits in the ring, so that is counted on this
    // side.
    if (mlRpcQueueGetNumVtransReq() > 0) bits |= 0x1;
    if (reply[10] != 0) bits |= 0x10;  // dma_remain
    if (reply[9] != 0) bits |= 0x100;  // sifdma_move
    if (reply[8] != 0) bits |= 0x1000;  // vtrans_move
    // Type 1 leaves out 0x1000. If that bit alone is set, type 1 returns 0 and other types
    // 0x80001000; with another bit set, type 1 still reports both.
    const u32 busy = vtrans_check_type == 1 ? 0x111u : 0x1111u;
    return (bits & busy) == 0 ? 0 : static_cast<s32>(bits | 0x80000000u);
}

s32 vseMemMapInit(const u8* pSpuMemMap, u32 size) { return mlMemMapInit(pSpuMemMap, size); }
s32 vseMemMapSetPhdAddr(s32 bank, u32 addr) { return mlMemMapSetPhdAddr(bank, addr); }
s32 vseTsbSetBankAddr(s32 bank, u32 addr, u32 records) { return mlTsbSetBankAddr(bank, addr, records); }

s32 vseTsbRequest(u16 bank, u16 code, s32 NumArgSets, ...) {
    s32 rtpc[kTsbNumRtpc] = {};
    va_list args;
    va_start(args, NumArgSets);
    for (s32 i = 0; i < NumArgSets; ++i) {
        const s32 index = va_arg(args, s32);
        const s32 offset = va_arg(args, s32);
        // Both values are read before this test, so a skipped index keeps the later pairs in step.
        // Repeated indices add up: (5, -10) and (5, -20) give -30.
        if (index >= 0 && index < kTsbNumRtpc) rtpc[index] += offset;
    }
    va_end(args);
    return mlTsbRequest(bank, code, rtpc);
}

s32 vseSeStopAll() {
    // Echo slots must be cleared as well, or they would key on new voices in later frames.
    mlTsbStopAll();
    return mlSeStopAll();
}

s32 vseSysSetMasterVolume(u32 vol) { return mlSysSetMasterVolume(vol); }
s32 vseSysSetMono(u32 mono_sw) { return mlSysSetMono(mono_sw); }
