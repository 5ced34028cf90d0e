/*
 * Shuts down drawing, pads, interrupts, sound and disc in turn, then starts the given program,
 * which replaces this one.
 */
#include "Source/PS2/ps2reboot.h"

#include "Host/gs/libgraph.h"
#include "Host/kernel/eekernel.h"
#include "Host/kernel/libcdvd.h"
#include "Host/middleware/adx.h"
#include "UlmSDK/common/mlPAD.h"
#include "UlmSDK/ps2/flps2disp.h"
#include "UlmSDK/ps2/flps2dma.h"

namespace {
// Writable arrays, as LoadExecPS2 takes char* arguments; its count of 2 must match reboot_param.
char reboot_arg0[] = "reboot_menu";
char reboot_arg1[] = "0";
char* reboot_param[2] = {reboot_arg0, reboot_arg1};
}  // namespace

void Reboot_Program(const char* path) {
    // Show the last pictures and let the packet lists run dry.
    for (int i = 0; i < 3; ++i) flFlip(0);
    ADXPS2_LoadFcacheDvd(nullptr);
    flPS2DmaWait();
    sceGsSyncPath(0, 0);
    flPADDestroy();
    // Interrupts stay off until both handlers are out, so none arrives halfway through the
    // removal.
    DIntr();
    DisableDmac(static_cast<int>(flPs2VIF1Control.channel_id));
    RemoveDmacHandler(static_cast<int>(flPs2VIF1Control.channel_id), flPs2VIF1Control.handleID);
    DisableIntc(INTC_GS);
    RemoveIntcHandler(INTC_GS, flPS2GsIntcHandleID);
    EIntr();
    ADXM_ShutdownThrd();
    ADXT_Finish();
    sceGsSyncVCallback(nullptr);
    sceCdInit(5);
    LoadExecPS2(path, 2, reboot_param);
}
