// The sound engine's side of the driver link: the commands it builds, the
// ring a frame fills and its flush, as the driver receives them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Host/kernel/eekernel.h"
#include "Host/kernel/host_fatal.h"
#include "Host/sound_driver/sound_driver.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlRpcQueue.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlSeCmd.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlTsb.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"
#include "UlmSDK/common/plcommon.h"
#include "console_fixture.h"

namespace {

const char kQueueFull[] = "[EE](ERR)mlRpcQueueSetData : Queue is full!\n";

std::vector<u8> hex(const std::string& s) {
    std::vector<u8> b;
    std::istringstream in(s);
    for (unsigned v; in >> std::hex >> v;) b.push_back(static_cast<u8>(v));
    return b;
}
std::string zeros(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += " 00";
    return s;
}

// The whole buffer a call carries: the command, then the 0xFF fill.
void expectSent(const SndDriverCall& call, u32 fno, const std::string& bytes) {
    std::vector<u8> want = hex(bytes);
    want.resize(fno == kSndFuncStatus ? 32 : 64, 0xFF);
    EXPECT_EQ(call.fno, fno);
    EXPECT_EQ(call.bytes, want);
}

class SoundEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetStandIns();
        hostSetFatalMode(HostFatalMode::Throw);
        hostSoundDriverModuleLoad();
        if (!start_) return;
        testing::internal::CaptureStderr();
        vseInitSndDrv();
        start_lines_ = testing::internal::GetCapturedStderr();
        start_calls_ = take();
    }
    // The calls the driver got since the last take.
    static std::vector<SndDriverCall> take() {
        std::vector<SndDriverCall> calls = hostSoundDriverCalls();
        hostSoundDriverClearRecords();
        return calls;
    }
    // One frame's flush: the calls it made.
    static std::vector<SndDriverCall> flush() {
        EXPECT_EQ(vseExecServer(), 0);
        return take();
    }
    static void queueTransfer() {
        u8 c[20] = {};
        plWriteLE32(c, kSndCmdTransfer);
        plWriteLE32(c + 8, 0x1000);
        plWriteLE32(c + 12, 0x5020);
        plWriteLE32(c + 16, 16);
        ASSERT_GT(mlRpcQueueSetData(kSndFuncTransfer, c, sizeof c), 0);
    }
    static void expectVolume(const SndDriverCall& call, u8 bank, u8 vol, bool refused = false) {
        EXPECT_EQ(call.refused, refused);
        ASSERT_EQ(call.bytes.size(), 64u);
        EXPECT_EQ(plReadLE32(call.bytes.data()), kSndCmdVolume);
        EXPECT_EQ(call.bytes[8], bank);
        EXPECT_EQ(call.bytes[9], vol);
    }
    static void expectTransfer(const SndDriverCall& call, bool refused) {
        EXPECT_EQ(call.fno, kSndFuncTransfer);
        EXPECT_EQ(call.refused, refused);
    }
    static void expectHeld(s32 num, s32 transfers) {
        EXPECT_EQ(mlRpcQueue.num, num);
        EXPECT_EQ(mlRpcQueueGetNumVtransReq(), transfers);
    }
    // The next flush sends the refused transfer first, then a volume
    // command queued now.
    static void expectRetriedBefore(u8 bank, u8 vol) {
        mlSysSetBankVolume(bank, vol);
        std::vector<SndDriverCall> calls = flush();
        ASSERT_EQ(calls.size(), 2u);
        expectTransfer(calls[0], false);
        expectVolume(calls[1], bank, vol);
        expectHeld(0, 0);
    }

    bool start_ = true;
    std::string start_lines_;
    std::vector<SndDriverCall> start_calls_;
};

// flags 0x0023, attr 0x11, prio 0x85, bank 2, note 0xBC, id1 3, id2 4,
// vol 100, pan -32, pitch 0x123, limit 5, kofftime 480.
const REQP kReqp = {0x0023, 0x11, 0x85, 2, 0xBC, 3, 4, 100, -32, 0x0123, 0, 5, 480, 0};
std::string reqpBytes(const char* flags, const char* prio, const char* note) {
    return std::string(flags) + " 00 11 " + prio + " 02 " + note +
           " 03 04 64 00 E0 FF 23 01 00 00 05 00 00 00 E0 01 00 00 00 00 00 00";
}

TEST_F(SoundEngineTest, StartBindsTheThreeServersAndStartsTheDriver) {
    EXPECT_EQ(start_lines_,
              "[EE](SYS)Binding SIF RPC 'Comm'......[EE](SYS)Done!\n"
              "[EE](SYS)Binding SIF RPC 'Stat'......[EE](SYS)Done!\n"
              "[EE](SYS)Binding SIF RPC 'ThMon'......[EE](SYS)Done!\n");
    ASSERT_EQ(start_calls_.size(), 1u);
    expectSent(start_calls_[0], kSndFuncStart, "");
    EXPECT_EQ(vseGetIdStoredBd(0), -1);
    EXPECT_EQ(vseGetIdStoredBd(15), -1);
}

TEST_F(SoundEngineTest, EachBuilderSendsItsBytes) {
    REQP stop = kReqp;
    stop.flags = 0x33;
    const PHDP phdp = {0x70, 0x30, -100, 0x0102, 0x0304, 0x0A05, 0x7F10, 22050, 0x5030};
    const std::string header = " 10 00 00 00 00 ";
    const struct {
        const char* name;
        std::function<s32()> build;
        std::string bytes;
    } cases[] = {
        {"start voice", [&] { return StartSound(&phdp, &kReqp); },
         "00 00 00" + header + reqpBytes("23", "85", "BC") +
             " 70 30 9C FF 02 01 04 03 05 0A 10 7F 22 56 00 00 30 50 00 00"},
        {"key off", [] { return mlSeKeyoff(&kReqp); }, "01 00 00" + header + reqpBytes("23", "05", "BC")},
        {"stop", [&] { return mlSeStop(&stop); }, "02 00 00" + header + reqpBytes("33", "05", "3C")},
        {"stop all", [] { return mlSeStopAll(); }, "02 00 00" + header + "01 00 00 7F" + zeros(24)},
        {"modulation", [] { return mlSeSetLfo(&kReqp, 16384, 300, 0x0102, 0xFFFF); },
         "04 00 00" + header + reqpBytes("23", "85", "BC") + " 00 40 2C 01 02 01 FF FF"},
        {"mono", [] { return mlSysSetMono(3); }, "07 00 00" + header + "01 00 00 00"},
        {"bank volume", [] { return mlSysSetBankVolume(18, 0xFF); }, "09 00 00" + header + "02 7F 00 00"},
        {"master volume", [] { return vseSysSetMasterVolume(126); }, "09 00 00" + header + "FF 7E 00 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.build(), 0);
        std::vector<SndDriverCall> calls = flush();
        ASSERT_EQ(calls.size(), 1u);
        expectSent(calls[0], kSndFuncCommand, c.bytes);
    }
}

// The rules of a key-off and a stop, and of a key-on's flags.
TEST_F(SoundEngineTest, RequestFlagRules) {
    const struct {
        u16 flags;
        u8 prio, note;
        bool sent;
        u16 out_flags;
        u8 out_prio, out_note;
    } cases[] = {
        {0x00, 0x10, 0xBC, true, 0x01, 0x7F, 0xBC},  {0x01, 0x85, 0xBC, true, 0x01, 0x05, 0xBC},
        {0x20, 0x10, 0x3C, false, 0, 0, 0},          {0x21, 0x10, 0x3C, false, 0, 0, 0},
        {0x40, 0x10, 0x3C, false, 0, 0, 0},          {0x41, 0x10, 0x3C, false, 0, 0, 0},
        {0x60, 0x10, 0x3C, false, 0, 0, 0},          {0x22, 0x85, 0xBC, true, 0x23, 0x7F, 0xBC},
        {0x25, 0x85, 0xBC, true, 0x25, 0x05, 0xBC},  {0x29, 0x85, 0xBC, true, 0x29, 0x05, 0xBC},
        {0x63, 0x85, 0xBC, true, 0x63, 0x05, 0xBC},  {0x11, 0x85, 0xBC, true, 0x11, 0x05, 0x3C},
        {0x10, 0x10, 0x80, true, 0x11, 0x7F, 0x00},
    };
    for (const auto& c : cases)
        for (const u32 word : {kSndCmdKeyOff, kSndCmdStop}) {
            SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.flags << " command 0x" << word);
            REQP r = kReqp;
            r.flags = c.flags;
            r.prio = c.prio;
            r.note = c.note;
            EXPECT_EQ(word == kSndCmdKeyOff ? mlSeKeyoff(&r) : mlSeStop(&r), c.sent ? 0 : -1);
            std::vector<SndDriverCall> calls = flush();
            ASSERT_EQ(calls.size(), c.sent ? 1u : 0u);
            if (!c.sent) continue;
            const u8* b = calls[0].bytes.data();
            EXPECT_EQ(plReadLE32(b), word);
            EXPECT_EQ(plReadLE16(b + 8), c.out_flags);
            EXPECT_EQ(b[11], c.out_prio);
            EXPECT_EQ(b[13], c.out_note);
        }
    const u16 keyon[][2] = {{0x23, 0x23}, {0x2B, 0x23}, {0x22, 0x22}, {0x21, 0x29}, {0x01, 0x09}, {0x63, 0x63},
                            {0x61, 0x69}};
    for (const auto& k : keyon) EXPECT_EQ(mlSeKeyonFlags(k[0]), k[1]) << std::hex << k[0];
}

TEST_F(SoundEngineTest, TheThirtyThirdCommandOfAFrameIsLost) {
    for (u32 i = 0; i < 32; ++i) ASSERT_EQ(mlSysSetBankVolume(i & 15, i), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(mlSysSetBankVolume(0, 32), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kQueueFull);
    std::vector<SndDriverCall> calls = flush();
    ASSERT_EQ(calls.size(), 32u);
    for (u8 i = 0; i < 32; ++i) expectVolume(calls[i], i & 15, i);
    EXPECT_TRUE(flush().empty());
}

TEST_F(SoundEngineTest, ARefusedCommandWaitsBehindLaterOnes) {
    queueTransfer();
    mlSysSetBankVolume(1, 10);
    mlSysSetBankVolume(2, 20);
    hostSoundDriverRefuseNext(1);
    std::vector<SndDriverCall> calls = flush();
    ASSERT_EQ(calls.size(), 3u);  // once a flush
    expectTransfer(calls[0], true);
    expectVolume(calls[1], 1, 10);
    expectVolume(calls[2], 2, 20);
    expectHeld(1, 1);
    expectRetriedBefore(3, 30);
}

// In a full ring the refused entry keeps its slot as the newest.
TEST_F(SoundEngineTest, ARefusedCommandInAFullRingStaysAsTheNewest) {
    queueTransfer();
    for (u32 i = 1; i < 32; ++i) ASSERT_EQ(mlSysSetBankVolume(i & 15, i), 0);
    hostSoundDriverRefuseNext(1);
    testing::internal::CaptureStderr();
    std::vector<SndDriverCall> calls = flush();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kQueueFull);
    ASSERT_EQ(calls.size(), 32u);
    expectTransfer(calls[0], true);
    for (u8 i = 1; i < 32; ++i) expectVolume(calls[i], i & 15, i);
    expectHeld(1, 1);
    expectRetriedBefore(5, 50);
}

class SoundEngineUnstartedTest : public SoundEngineTest {
protected:
    SoundEngineUnstartedTest() { start_ = false; }
};

TEST_F(SoundEngineUnstartedTest, TheServerBeforeTheStartSendsNothing) {
    mlSysSetMono(1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(vseExecServer(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[EE](DBG)システムが初期化されていない\n");
    EXPECT_TRUE(hostSoundDriverCalls().empty());
    EXPECT_EQ(vseSysWork.Counter, 0u);
}

TEST_F(SoundEngineUnstartedTest, AStartWithoutTheDriverStops) {
    hostKernelReset();  // no module serves the ids
    testing::internal::CaptureStderr();
    EXPECT_EQ(fatalMessage([] { vseInitSndDrv(); }), "eflSifRpc: sceSifBindRpc failed");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[EE](SYS)Binding SIF RPC 'Comm'......sndtest(EE_RPC) : Error : sceSifBindRpc \n");
}

TEST_F(SoundEngineTest, TheRequestTableRegistryRefusesBanksPastFifteen) {
    const struct {
        s32 bank;
        s32 result;
    } cases[] = {{0, 0}, {15, 0}, {16, -1}, {-1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(vseTsbSetBankAddr(c.bank, 0x8000 + c.bank), c.result) << c.bank;
    }
    EXPECT_EQ(gpTsb[15], 0x800Fu);
}

}  // namespace
