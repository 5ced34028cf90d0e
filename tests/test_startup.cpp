/*
 * Drives flInitialize and Reboot_Program on a simulated console and checks the traces they leave
 * there. Each test starts the system itself through flInitialize, which returns 1 on success and 0
 * on failure, then reads back what the host layer recorded: module loads, image transfers,
 * handlers, pad sockets and heap space. The last test goes on to the reboot and compares a log of
 * platform calls with the required shutdown order.
 */
#include <algorithm>
#include <cstring>

#include "Host/sound_driver/sound_driver.h"
#include "Source/PS2/ps2reboot.h"
#include "UlmSDK/common/memfound.h"
#include "UlmSDK/common/memmgr.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2dma.h"
#include "console_fixture.h"

namespace {

using StartupTest = ConsoleTest;

// The position in this list is part of the check. Entry 7, CRI_ADXI.IRX, is also the one load
// expected to carry arguments.
const char* const kModuleOrder[] = {
    "cdrom0:\\KOVAL\\IOP\\MODULES\\SIO2MAN.IRX;1",      "cdrom0:\\KOVAL\\IOP\\MODULES\\DBCMAN.IRX;1",
    "cdrom0:\\KOVAL\\IOP\\MODULES\\SIO2D.IRX;1",        "cdrom0:\\KOVAL\\IOP\\MODULES\\PAD2\\DS2U_D.IRX;1",
    "cdrom0:\\KOVAL\\IOP\\MODULES\\MCMAN.IRX;1",        "cdrom0:\\KOVAL\\IOP\\MODULES\\MCSERV.IRX;1",
    "cdrom0:\\KOVAL\\IOP\\MODULES\\LIBSD.IRX;1",        "cdrom0:\\KOVAL\\IOP\\MOD_MW\\CRI_ADXI.IRX;1",
    "cdrom0:\\KOVAL\\IOP\\MOD_MW\\VSELIB00.IRX;1",
};

// The fatal size check comes first, so the loop's index stays inside both lists and an extra or
// missing load is reported as such.
void expectModuleOrder() {
    const auto& loads = hostIopModuleLoads();
    ASSERT_EQ(loads.size(), std::size(kModuleOrder));
    for (size_t i = 0; i < loads.size(); ++i) EXPECT_EQ(loads[i].path, kModuleOrder[i]) << "module " << i;
}

TEST_F(StartupTest, LoadsModulesInOrderWithTheMiddlewareArguments) {
    ASSERT_EQ(flInitialize(), 1);
    EXPECT_EQ(hostIopRebootImage(), "cdrom0:\\KOVAL\\IOP\\IOPRP280.IMG;1");
    expectModuleOrder();
    // The sound driver's module brought its servers.
    for (u32 id : {kSndServerComm, kSndServerStat, kSndServerThMon}) EXPECT_TRUE(hostSifServerRegistered(id)) << id;
    const auto& loads = hostIopModuleLoads();
    for (size_t i = 0; i < loads.size(); ++i)
        if (i != 7) {
            EXPECT_TRUE(loads[i].args.empty()) << loads[i].path;
        }
    const std::vector<u8>& args = loads[7].args;
    ASSERT_EQ(args.size(), 40u);
    // The arguments are packed as consecutive zero-terminated strings. With the literal's own
    // terminator they take 9 + 10 + 9 = 28 bytes, so the remaining 12 of the 40 must be zero.
    const char expected[] = "thpri=40\0spucore=0\0sdinit=0";
    EXPECT_EQ(std::memcmp(args.data(), expected, sizeof expected), 0);
    for (size_t i = sizeof expected; i < args.size(); ++i) EXPECT_EQ(args[i], 0) << i;
}

TEST_F(StartupTest, RetriesFailedModuleLoadsUntilTheyLoad) {
    // The five failures are counted apart from the load list, which must still hold each module
    // once and in order: a retry repeats the failed module before going on to the next.
    hostIopFailNextLoads(5);
    ASSERT_EQ(flInitialize(), 1);
    EXPECT_EQ(hostIopFailedLoads(), 5);
    expectModuleOrder();
}

TEST_F(StartupTest, NoModuleIsLoadedWhenFrameMemoryCannotBeTaken) {
    // One byte too little makes the allocation fail. The empty reboot image below shows that frame
    // memory is claimed before the IOP is touched.
    eeHeapSetLimit(kFrameMemorySize - 1);
    EXPECT_EQ(flInitialize(), 0);
    EXPECT_TRUE(hostIopModuleLoads().empty());
    EXPECT_TRUE(hostIopRebootImage().empty());
    eeHeapSetLimit(0);
}

TEST_F(StartupTest, PlatformStateAfterStartUp) {
    ASSERT_EQ(flInitialize(), 1);
    const FL_PS2_STATE& st = flPs2State;
    EXPECT_EQ(st.Oddeven, 0);
    EXPECT_EQ(st.Dbi, 0);
    EXPECT_EQ(st.FrameClearColor, 0u);
    EXPECT_GE(st.Irq_count, 1);
    EXPECT_EQ(st.NowVu1Code, -1);
    EXPECT_EQ(st.system_memory_size, 0xA00000);
    // System memory is the top 10 MiB of frame memory, so the frame
    // memory's top end sits at its start.
    EXPECT_EQ(eePhys(flFMS.frame[1]), st.system_memory_start);
    EXPECT_EQ(eePhys(flFMS.basecap[1]), st.system_memory_start + 0xA00000);
    EXPECT_EQ(flSystemRenderState, 0x202u);
    EXPECT_EQ(flSystemRenderOperation, 0x138B032u);
    EXPECT_EQ(eeTimerReadMode(1), 0x80u);
    EXPECT_TRUE(hostDmacEnabled(1));
    EXPECT_EQ(hostDmacHandlerCount(1), 1);
    EXPECT_EQ(hostIntcHandlerCount(INTC_GS), 1);
    // The handler is installed, yet its interrupt source stays disabled after start-up.
    EXPECT_FALSE(hostIntcEnabled(INTC_GS));
    EXPECT_EQ(hostPadOpenSockets(), 2);
    EXPECT_EQ(hostAdx().threads, false);  // started by the sound start-up, not here
}

// Each stripe is 1024 by 64 pixels at 32 bits, 256 KiB, so sixteen of them cover the 4 MiB of GS
// memory. The buffer width counts in units of 64 pixels, hence 16 for 1024.
TEST_F(StartupTest, VideoMemoryIsClearedInSixteenStripes) {
    ASSERT_EQ(flInitialize(), 1);
    const auto& loads = hostGsImageLoads();
    ASSERT_EQ(loads.size(), 16u);
    for (u32 i = 0; i < 16; ++i) {
        const sceGsLoadImage& d = loads[i].desc;
        EXPECT_EQ(d.dbp, 0u);
        EXPECT_EQ(d.dbw, 16u);
        EXPECT_EQ(d.dpsm, 0u);
        EXPECT_EQ(d.x, 0u);
        EXPECT_EQ(d.y, i * 64);
        EXPECT_EQ(d.w, 1024u);
        EXPECT_EQ(d.h, 64u);
        EXPECT_TRUE(loads[i].all_zero);
    }
    // The zero block went back: what stays are the two packet lists,
    // the two temporary buffers.
    // the two temporary buffers, the debug text cells and the font's copy.
    EXPECT_EQ(mflGetSpace(), 0xA00000 - (2 * 0x4000 + 2 * 0x80000 + 4800 * 12 + 128 * 128 * 4));
}

TEST_F(StartupTest, RebootShutsDownInOrderAndRunsTheBootFile) {
    ASSERT_EQ(flInitialize(), 1);
    // Tracing starts only after initialization, so the log holds the reboot's calls alone.
    hostTraceEnable(true);
    eeSetFrameHook([](u64) { hostTrace("VSync"); });
    try {
        // On the host, the program's end arrives as a HostExit exception, so reaching the next
        // line means the reboot came back to its caller.
        Reboot_Program("cdrom0:\\XKRT_604.18;1");
        FAIL() << "Reboot_Program returned";
    } catch (const HostExit& e) {
        EXPECT_EQ(e.status, 0);
    }
    std::vector<std::string> calls = hostTraceTake();
    // Three flips show the last pictures before anything is shut down.
    auto first_stop = std::find(calls.begin(), calls.end(), "ADXPS2_LoadFcacheDvd(0)");
    EXPECT_GE(std::count(calls.begin(), first_stop, "VSync"), 3);
    // The DMA and GS handlers must be removed between DIntr and EIntr, while interrupts are off.
    const char* const order[] = {
        "ADXPS2_LoadFcacheDvd(0)", "scePad2End",       "sceDbcEnd",      "DIntr",
        "DisableDmac(1)",          "RemoveDmacHandler(1)", "DisableIntc(0)", "RemoveIntcHandler(0)",
        "EIntr",                   "ADXM_ShutdownThrd", "ADXT_Finish",    "sceGsSyncVCallback(0)",
        "sceCdInit(5)",            "LoadExecPS2(cdrom0:\\XKRT_604.18;1)",
    };
    size_t at = 0;
    // Other calls may lie between the wanted ones. Each search starts just past the previous
    // match: after a hit at index 5 it resumes at 6, so a call that occurs only earlier counts as
    // missing.
    for (const char* want : order) {
        auto it = std::find(calls.begin() + static_cast<long>(at), calls.end(), want);
        ASSERT_NE(it, calls.end()) << want << " missing or out of order";
        at = static_cast<size_t>(it - calls.begin()) + 1;
    }
    EXPECT_EQ(hostPadOpenSockets(), 0);
    EXPECT_FALSE(hostPadLibraryStarted());
    EXPECT_FALSE(hostDmacEnabled(1));
    EXPECT_EQ(hostDmacHandlerCount(1), 0);
    EXPECT_EQ(hostIntcHandlerCount(INTC_GS), 0);
    EXPECT_EQ(eeVSyncHandler(), nullptr);
    EXPECT_TRUE(eeInterruptsEnabled());
    const LoadExecRecord& r = hostLoadExecRecord();
    ASSERT_TRUE(r.called);
    EXPECT_EQ(r.path, "cdrom0:\\XKRT_604.18;1");
    EXPECT_EQ(r.args, (std::vector<std::string>{"reboot_menu", "0"}));
}

}  // namespace
