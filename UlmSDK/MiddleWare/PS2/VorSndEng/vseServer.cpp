#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"

#include "UlmSDK/MiddleWare/PS2/VorSndEng/eflSifRpc.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlRpcQueue.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlSeCmd.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlTsb.h"

VSE_SYSWORK vseSysWork;

s32 vseInitSndDrv() {
    flSifRpcInit();
    mlRpcQueueInit();
    mlSeInitSndDrv();
    mlTsbInit();
    vseSysWork.InitializeFlag = 1;
    vseSysWork.Counter = 0;
    for (u32& id : vseSysWork.SpuBankId) id = 0xFFFFFFFFu;
    return 0;
}

s32 vseExecServer() {
    if (vseSysWork.InitializeFlag != 1) {
        vsePrint("(DBG)", "システムが初期化されていない\n");
        return -1;
    }
    mlTsbExecServer();
    mlRpcQueueSend();
    ++vseSysWork.Counter;
    return 0;
}

s32 vseSendBd2SpuWithId(void*, u32, s32, s32) { return 0; }
s32 vseGetIdStoredBd(s32 bank) { return static_cast<s32>(vseSysWork.SpuBankId[bank & 15]); }
void vseMemMapSetPhdAddr(s32, u32) {}
s32 vseTsbSetBankAddr(s32 bank, u32 addr) { return mlTsbSetBankAddr(bank, addr); }

s32 vseSeStopAll() {
    mlTsbStopAll();
    return mlSeStopAll();
}

s32 vseSysSetMasterVolume(u32 vol) { return mlSysSetMasterVolume(vol); }
s32 vseSysSetMono(u32 mono_sw) { return mlSysSetMono(mono_sw); }
