/*
 * Brings the console up in the order flInitialize fixes: heaps, I/O processor and its modules,
 * DMA, then display buffers, pads and debug text. The heap step clears flPs2State and must
 * succeed, since later steps allocate memory and store their results in that record. The drawing
 * and flip code goes on reading and updating it afterwards.
 */
#include "UlmSDK/ps2/flps2.h"

#include <cstring>

#include "Host/dma/libdma.h"
#include "Host/gs/libgraph.h"
#include "Host/kernel/ee_memory.h"
#include "Host/kernel/ee_time.h"
#include "Host/kernel/eekernel.h"
#include "Host/kernel/libcdvd.h"
#include "Host/vu0/libvu0.h"
#include "UlmSDK/MiddleWare/PS2/flAdx.h"
#include "UlmSDK/common/memfound.h"
#include "UlmSDK/common/memmgr.h"
#include "UlmSDK/common/mlPAD.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/flps2disp.h"
#include "UlmSDK/ps2/flps2dma.h"
#include "UlmSDK/ps2/flps2etc.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "UlmSDK/ps2/ps2PAD.h"

FL_PS2_STATE flPs2State;

void* (*plmalloc)(size_t);
void (*plfree)(void*);

u32 flSystemRenderState;
u32 flSystemRenderOperation;
s32 flCTNum;
s32 flPTNum;
s32 flClayNum;

namespace {

constexpr char kIopRebootImage[] = "cdrom0:\\KOVAL\\IOP\\IOPRP280.IMG;1";

// Fits flAllocMemory to the signature of plmalloc; a request has to fit in an s32.
void* allocFromFrameMemory(size_t bytes) { return flAllocMemory(static_cast<s32>(bytes)); }

void iopInit() {
    sceSifInitRpc(0);
    sceSifInitIopHeap();
    sceCdInit(0);
    sceCdMmode(2);
}

}  // namespace

// With type 0 it retries without limit until the result is not negative, so a missing module hangs
// start-up here. Otherwise type is the number of tries: only a result above 0 counts, and -1 comes
// back after the last failure.
s32 flPS2IopModuleLoad(const char* fname, s32 args, const char* argp, s32 type) {
    if (type == 0) {
        s32 r;
        while ((r = sceSifLoadModule(fname, args, argp)) < 0) {
        }
        return r;
    }
    for (s32 i = 0; i < type; ++i) {
        s32 r = sceSifLoadModule(fname, args, argp);
        if (r > 0) return r;
    }
    scePrintf("Can't load module %s\n", fname);
    return -1;
}

s32 system_work_init() {
    // Has to stay first, as it would wipe whatever an earlier step had stored in the record.
    std::memset(&flPs2State, 0, sizeof flPs2State);
    flPS2VramInit();
    void* block = eeMalloc(kFrameMemorySize);
    if (block == nullptr) return 0;
    fmsInitialize(&flFMS, block, kFrameMemorySize, 64);
    void* sys = flAllocMemoryS(kSystemMemorySize);
    flPs2State.system_memory_start = eePhys(sys);
    flPs2State.system_memory_size = kSystemMemorySize;
    mflInit(sys, kSystemMemorySize, 64);
    plmalloc = allocFromFrameMemory;
    plfree = eeFree;
    flPs2State.NowVu1Code = -1;
    flPs2State.NowVu1Size = 0;
    flSystemRenderState = 0x202;
    flSystemRenderOperation = 0x138B032;
    flCTNum = flPTNum = flClayNum = 0;
    flPS2FlipCancelFlag = 0;
    return 1;
}

s32 system_hard_init() {
    iopInit();
    while (sceSifRebootIop(kIopRebootImage) == 0) {
    }
    while (sceSifSyncIop() == 0) {
    }
    // The reboot drops the connections made by the first iopInit, so they are made again before a
    // module is loaded.
    iopInit();
    sceFsReset();

    // SIO2MAN goes first because the pad and memory card modules work through it; MCSERV in turn
    // needs MCMAN.
    flPS2IopModuleLoad("cdrom0:\\KOVAL\\IOP\\MODULES\\SIO2MAN.IRX;1", 0, nullptr, 0);
    flPS2PADModuleInit();
    flPS2IopModuleLoad("cdrom0:\\KOVAL\\IOP\\MODULES\\MCMAN.IRX;1", 0, nullptr, 0);
    flPS2IopModuleLoad("cdrom0:\\KOVAL\\IOP\\MODULES\\MCSERV.IRX;1", 0, nullptr, 0);
    flPS2IopModuleLoad("cdrom0:\\KOVAL\\IOP\\MODULES\\LIBSD.IRX;1", 0, nullptr, 0);
    flAdxModuleInit();
    flPS2IopModuleLoad("cdrom0:\\KOVAL\\IOP\\MOD_MW\\VSELIB00.IRX;1", 0, nullptr, 0);

    sceGsResetPath();
    sceDmaReset(1);
    for (int i = 0; i < 10; ++i) flPs2State.DmaChan[i] = sceDmaGetChan(i);
    sceVpu0Reset();
    flPs2VIF1Control.channel_id = 1;
    flPS2DmaInitControl(&flPs2VIF1Control, 4096, flPS2DmaInterrupt);
    return 1;
}

s32 flInitialize() {
    if (!system_work_init()) return 0;
    system_hard_init();
    flPS2SystemTmpBuffInit();
    flPs2State.FrameCount = 0;
    flPs2State.FrameCountNext = 0;
    flPs2State.Irq_count = 0;
    flPS2VramFullClear();
    flPS2InitRenderBuff(4, 2, 1, 0, 1);
    // Sends a packet and shows a buffer that flPS2InitRenderBuff has just set up, so the two calls
    // cannot trade places.
    flPS2SwapDBuff(0, 1);
    flPADInitialize();
    flPS2DebugInit();
    while ((flPs2State.Oddeven = sceGsSyncV(0)) != 0) {
    }
    eeTimerWriteMode(1, 0x80);
    eeTimerWriteCount(1, 0);
    return 1;
}

void flPS2VramFullClear() {
    // One strip of 1024 by 64 pixels at 4 bytes is 0x40000 bytes. The same zeros are sent 16
    // times, 64 rows further down each time, which covers 1024 rows or 4 MB.
    u32 handle = flPS2GetSystemMemoryHandle(0x40000, 0);
    void* zero = flPS2GetSystemBuffAdrs(handle);
    flPS2_Clear_Mem16_16A(zero, 0x4000);
    for (int i = 0; i < 16; ++i) {
        sceGsLoadImage li;
        sceGsSetDefLoadImage(&li, 0, 1024 / 64, 0, 0, static_cast<short>(i * 64), 1024, 64);
        // DMA reads main memory, so zeros still in the data cache have to be written back first.
        FlushCache(0);
        sceGsExecLoadImage(&li, static_cast<const u128*>(zero));
        // Waits for the transfer to end; the buffer must not be released while it is still being
        // read.
        sceGsSyncPath(0, 0);
    }
    flPS2ReleaseSystemMemory(handle);
}

void flInitPhaseStarted() { flPs2State.SystemStatus = 0; }
void flInitPhaseFinished() { flPs2State.SystemStatus = 2; }
