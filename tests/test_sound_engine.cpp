// The sound engine's side of the driver link: the commands it builds, the
// ring a frame fills and its flush, the SPU map, the wave transfers, the
// voices a bank header gives a key-on, and the request tables' walks and
// echoes, and the game's start-up levels, mode and stops, as the driver
// receives them.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "Host/kernel/ee_memory.h"
#include "Host/kernel/eekernel.h"
#include "Host/kernel/host_fatal.h"
#include "Host/middleware/adx.h"
#include "Host/sound_driver/sound_driver.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/sound/sound.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/sound/sound_stop.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlMemMap.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlPhd.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlRpcQueue.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlSeCmd.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlTsb.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"
#include "UlmSDK/common/plcommon.h"
#include "console_fixture.h"
#include "tools/sound/bank_writer.h"

namespace {

// Compared with the whole of the captured stderr, so a test using it also checks that the line was
// printed exactly once and nothing else with it.
const char kQueueFull[] = "[EE](ERR)mlRpcQueueSetData : Queue is full!\n";

// Reads blank-separated hex numbers until the first token that is not one, and keeps the low 8
// bits of each. "E0 FF" gives the two bytes E0 and FF, and an empty string gives no bytes, which
// expectSent turns into a buffer of fill alone.
std::vector<u8> hex(const std::string& s) {
    std::vector<u8> b;
    std::istringstream in(s);
    for (unsigned v; in >> std::hex >> v;) b.push_back(static_cast<u8>(v));
    return b;
}
// The blank before each byte lets the pieces be joined to other hex text without a separator. le32
// does the same.
std::string hexZeros(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += " 00";
    return s;
}
// Writes the lowest byte first, the order the driver's buffers hold: 0x14D140 becomes " 40 D1 14
// 00". The text takes 12 characters and a terminator, so 16 are enough.
std::string le32(u32 v) {
    char s[16];
    std::snprintf(s, sizeof s, " %02X %02X %02X %02X", v & 0xFF, v >> 8 & 0xFF, v >> 16 & 0xFF, v >> 24);
    return s;
}

// The whole buffer a call carries: the command, then the 0xFF fill.
void expectSent(const SndDriverCall& call, u32 fno, const std::string& bytes) {
    // A status question travels in 32 bytes, the other calls in 64. Resizing pads the expected
    // command with 0xFF up to that size, so the comparison also catches stray bytes behind the
    // command. Expected text longer than the buffer would be cut off here, not reported.
    std::vector<u8> want = hex(bytes);
    want.resize(fno == kSndFuncStatus ? 32 : 64, 0xFF);
    EXPECT_EQ(call.fno, fno);
    EXPECT_EQ(call.bytes, want);
}

// Brings up a fresh host and a started sound engine for each test. Tests queue commands through
// the engine, let flush() run one server frame, and compare the calls the host driver recorded.
// take() empties that record, so calls left untaken show up in the next count.
class SoundEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetStandIns();
        hostSetFatalMode(HostFatalMode::Throw);
        hostSoundDriverModuleLoad();
        // A derived fixture that clears start_ stops here, with the module loaded but the engine
        // not started.
        if (!start_) return;
        testing::internal::CaptureStderr();
        vseInitSndDrv();
        // The start's output and calls are set aside for the one test that checks them. Taking the
        // calls also leaves the driver's record empty for the test body.
        start_lines_ = testing::internal::GetCapturedStderr();
        start_calls_ = take();
    }
    // The calls the driver got since the last take.
    static std::vector<SndDriverCall> take() {
        // The copy has to be made before the record is cleared.
        std::vector<SndDriverCall> calls = hostSoundDriverCalls();
        hostSoundDriverClearRecords();
        return calls;
    }
    // One frame's flush: the calls it made.
    static std::vector<SndDriverCall> flush() {
        // The server answers 0 once the engine is started and -1 before that, so this helper suits
        // started fixtures only.
        EXPECT_EQ(vseExecServer(), 0);
        return take();
    }
    // Queues a wave transfer by hand, without a memory map or a stored bank id. The command word
    // is at 0, the source at 8, the SPU address at 12 and the size at 16; the word at 4 stays
    // zero. A result above 0 means the ring took it.
    static void queueTransfer() {
        u8 c[20] = {};
        plWriteLE32(c, kSndCmdTransfer);
        plWriteLE32(c + 8, 0x1000);
        plWriteLE32(c + 12, 0x5020);
        plWriteLE32(c + 16, 16);
        ASSERT_GT(mlRpcQueueSetData(kSndFuncTransfer, c, sizeof c), 0);
    }
    // The bank and volume bytes follow the eight-byte command header. A refused call is recorded
    // too, with its refused mark set, so the mark is checked along with the contents.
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
    // Checks the ring's entry count and its count of waiting transfers together, as a refused
    // transfer must stay in both.
    static void expectHeld(s32 num, s32 transfers) {
        EXPECT_EQ(mlRpcQueue.num, num);
        EXPECT_EQ(mlRpcQueueGetNumVtransReq(), transfers);
    }
    // The next flush sends the refused transfer first, then a volume
    // command queued now.
    static void expectRetriedBefore(u8 bank, u8 vol) {
        // The volume command is queued after the refused transfer went back into the ring, so it
        // must leave second. The empty ring at the end shows that the retry was accepted and not
        // queued once more.
        mlSysSetBankVolume(bank, vol);
        std::vector<SndDriverCall> calls = flush();
        ASSERT_EQ(calls.size(), 2u);
        expectTransfer(calls[0], false);
        expectVolume(calls[1], bank, vol);
        expectHeld(0, 0);
    }

    // Read by SetUp, so a derived fixture has to change it in its constructor; a test body would
    // be too late.
    bool start_ = true;
    std::string start_lines_;
    std::vector<SndDriverCall> start_calls_;
};

// flags 0x0023, attr 0x11, prio 0x85, bank 2, note 0xBC, id1 3, id2 4,
// vol 100, pan -32, pitch 0x123, limit 5, kofftime 480.
const REQP kReqp = {0x0023, 0x11, 0x85, 2, 0xBC, 3, 4, 100, -32, 0x0123, 0, 5, 480, 0};
// The request part of a command, 28 bytes. Flags, priority and note are parameters because the
// builders rewrite those three; the rest is kReqp as it stands, for example pan -32 as E0 FF and
// kofftime 480 as E0 01.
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
    // The start call carries no command, so all 64 bytes are fill.
    expectSent(start_calls_[0], kSndFuncStart, "");
    // -1 means that no wave data id is stored for the bank yet. The first and the last bank are
    // checked.
    EXPECT_EQ(vseGetIdStoredBd(0), -1);
    EXPECT_EQ(vseGetIdStoredBd(15), -1);
}

TEST_F(SoundEngineTest, EachBuilderSendsItsBytes) {
    // 0x33 is kReqp's 0x23 with 0x10 added. That bit makes the stop clear the top bit of the note,
    // so 0xBC goes out as 0x3C, while the key-off with 0x23 keeps 0xBC.
    REQP stop = kReqp;
    stop.flags = 0x33;
    // The values differ from one another so that a swapped field would show. They follow the 28
    // request bytes: the rate 22050 is 0x5622 and lands at offset 48 as 22 56 00 00, the address
    // 0x5030 at offset 52.
    const PHDP phdp = {0x70, 0x30, -100, 0x0102, 0x0304, 0x0A05, 0x7F10, 22050, 0x5030};
    // The end of the command word and four zero bytes. With the three bytes each case puts before
    // it, it makes the eight-byte header; "09 00 00" gives the word 0x10000009.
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
        {"stop all", [] { return mlSeStopAll(); }, "02 00 00" + header + "01 00 00 7F" + hexZeros(24)},
        {"modulation", [] { return mlSeSetLfo(&kReqp, 16384, 300, 0x0102, 0xFFFF); },
         "04 00 00" + header + reqpBytes("23", "85", "BC") + " 00 40 2C 01 02 01 FF FF"},
        {"mono", [] { return mlSysSetMono(3); }, "07 00 00" + header + "01 00 00 00"},
        {"bank volume", [] { return mlSysSetBankVolume(18, 0xFF); }, "09 00 00" + header + "02 7F 00 00"},
        {"master volume", [] { return vseSysSetMasterVolume(126); }, "09 00 00" + header + "FF 7E 00 00"},
    };
    // Each builder only queues and returns 0; the flush sends. Out-of-range arguments are brought
    // into range on the way: mono 3 goes out as 1, bank 18 as bank 2, volume 0xFF as 0x7F. The
    // master volume uses 0xFF in the bank byte.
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
    // In these cases, a request without bit 0x01 gets that bit and priority 0x7F, otherwise the
    // priority loses its top bit, 0x85 becoming 0x05. Bit 0x10 takes the top bit off the note. A
    // request with 0x20 or 0x40 but none of 0x02, 0x04 and 0x08 is refused.
    const struct {
        u16 flags;
        u8 prio, note;
        bool sent;
        u16 out_flags;
        u8 out_prio, out_note;
    } cases[] = {
        {0x00, 0x10, 0xBC, true, 0x01, 0x7F, 0xBC}, {0x01, 0x85, 0xBC, true, 0x01, 0x05, 0xBC},
        {0x20, 0x10, 0x3C, false, 0, 0, 0},         {0x21, 0x10, 0x3C, false, 0, 0, 0},
        {0x40, 0x10, 0x3C, false, 0, 0, 0},         {0x41, 0x10, 0x3C, false, 0, 0, 0},
        {0x60, 0x10, 0x3C, false, 0, 0, 0},         {0x22, 0x85, 0xBC, true, 0x23, 0x7F, 0xBC},
        {0x25, 0x85, 0xBC, true, 0x25, 0x05, 0xBC}, {0x29, 0x85, 0xBC, true, 0x29, 0x05, 0xBC},
        {0x63, 0x85, 0xBC, true, 0x63, 0x05, 0xBC}, {0x11, 0x85, 0xBC, true, 0x11, 0x05, 0x3C},
        {0x10, 0x10, 0x80, true, 0x11, 0x7F, 0x00},
    };
    for (const auto& c : cases)
        for (const u32 word : {kSndCmdKeyOff, kSndCmdStop}) {
            // Key-off and stop share the same rules, so each row is run through both and differs
            // only in the command word sent.
            SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.flags << " command 0x" << word);
            REQP r = kReqp;
            r.flags = c.flags;
            r.prio = c.prio;
            r.note = c.note;
            // A refusal is answered with -1 and leaves the ring empty, which the call count below
            // confirms.
            EXPECT_EQ(word == kSndCmdKeyOff ? mlSeKeyoff(&r) : mlSeStop(&r), c.sent ? 0 : -1);
            std::vector<SndDriverCall> calls = flush();
            ASSERT_EQ(calls.size(), c.sent ? 1u : 0u);
            if (!c.sent) continue;
            const u8* b = calls[0].bytes.data();
            // Behind the eight header bytes the flags are at 8, the priority at 11 and the note at
            // 13.
            EXPECT_EQ(plReadLE32(b), word);
            EXPECT_EQ(plReadLE16(b + 8), c.out_flags);
            EXPECT_EQ(b[11], c.out_prio);
            EXPECT_EQ(b[13], c.out_note);
        }
    // Pairs of flags in and flags out. A key-on makes bit 0x08 the opposite of bit 0x02: 0x2B has
    // 0x02, so 0x08 is taken off and 0x23 is left; 0x21 lacks 0x02, so it becomes 0x29. The other
    // bits pass unchanged.
    const u16 keyon[][2] = {{0x23, 0x23}, {0x2B, 0x23}, {0x22, 0x22}, {0x21, 0x29},
                            {0x01, 0x09}, {0x63, 0x63}, {0x61, 0x69}};
    for (const auto& k : keyon) EXPECT_EQ(mlSeKeyonFlags(k[0]), k[1]) << std::hex << k[0];
}

TEST_F(SoundEngineTest, TheThirtyThirdCommandOfAFrameIsLost) {
    // The ring holds 32 entries. The volumes 0 to 31 are all different, so the check after the
    // flush proves the order as well as the number.
    for (u32 i = 0; i < 32; ++i) ASSERT_EQ(mlSysSetBankVolume(i & 15, i), 0);
    testing::internal::CaptureStderr();
    // The new command is the one dropped. The oldest entry is not overwritten, as the 32 calls
    // below still begin with volume 0.
    EXPECT_EQ(mlSysSetBankVolume(0, 32), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kQueueFull);
    std::vector<SndDriverCall> calls = flush();
    ASSERT_EQ(calls.size(), 32u);
    for (u8 i = 0; i < 32; ++i) expectVolume(calls[i], i & 15, i);
    // The lost command was not kept anywhere for a later frame.
    EXPECT_TRUE(flush().empty());
}

TEST_F(SoundEngineTest, ARefusedCommandWaitsBehindLaterOnes) {
    // The transfer is queued first, so it is the call that the single refusal hits.
    queueTransfer();
    mlSysSetBankVolume(1, 10);
    mlSysSetBankVolume(2, 20);
    hostSoundDriverRefuseNext(1);
    std::vector<SndDriverCall> calls = flush();
    ASSERT_EQ(calls.size(), 3u);  // once a flush
    expectTransfer(calls[0], true);
    expectVolume(calls[1], 1, 10);
    expectVolume(calls[2], 2, 20);
    // The refused transfer is still in the ring and still counted as waiting, while both volume
    // commands have left.
    expectHeld(1, 1);
    EXPECT_EQ(vseCheckVTransStatus(0), static_cast<s32>(0x80000001u));  // still waiting
    // The status question was itself a call to the driver, so it is taken off the record before
    // the next flush is counted.
    take();
    expectRetriedBefore(3, 30);
}

// In a full ring the refused entry keeps its slot as the newest.
TEST_F(SoundEngineTest, ARefusedCommandInAFullRingStaysAsTheNewest) {
    // One transfer and 31 volume commands fill all 32 slots, so there is no free slot when the
    // refused entry has to be kept.
    queueTransfer();
    for (u32 i = 1; i < 32; ++i) ASSERT_EQ(mlSysSetBankVolume(i & 15, i), 0);
    hostSoundDriverRefuseNext(1);
    testing::internal::CaptureStderr();
    std::vector<SndDriverCall> calls = flush();
    // The flush prints the queue-full line once, yet the transfer is not lost: the ring still
    // holds one entry and the next flush sends it.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kQueueFull);
    ASSERT_EQ(calls.size(), 32u);
    expectTransfer(calls[0], true);
    for (u8 i = 1; i < 32; ++i) expectVolume(calls[i], i & 15, i);
    expectHeld(1, 1);
    expectRetriedBefore(5, 50);
}

class SoundEngineUnstartedTest : public SoundEngineTest {
protected:
    // The base class's SetUp runs after this constructor and then skips the start.
    SoundEngineUnstartedTest() { start_ = false; }
};

TEST_F(SoundEngineUnstartedTest, TheServerBeforeTheStartSendsNothing) {
    // Something is queued on purpose. The empty call record below then shows that the server gave
    // up before its flush, and the frame counter left at 0 that it did no other frame work.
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
    // fatalMessage gives back the text of the fatal error, which the fixture made throw. The start
    // must stop at the first server: the output holds the 'Comm' line alone, without a 'Stat'
    // line.
    EXPECT_EQ(fatalMessage([] { vseInitSndDrv(); }), "eflSifRpc: sceSifBindRpc failed");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[EE](SYS)Binding SIF RPC 'Comm'......sndtest(EE_RPC) : Error : sceSifBindRpc \n");
}

// A map image that counts `pages` pages and holds those of `sizes`.
std::vector<u8> mapImage(const std::vector<std::array<u32, 16>>& sizes, u32 pages) {
    // The page count is written from its own parameter and not from the number of size tables, so
    // a test can build a map that promises more pages than its bytes contain. Each page is 16
    // sizes of 32 bits, one per bank.
    std::vector<u8> m(kSpuMapHeaderSize + kSpuMapPageSize * sizes.size(), 0);
    std::memcpy(m.data(), "SPUMAPDT", 8);
    plWriteLE32(m.data() + 8, pages);
    for (size_t p = 0; p < sizes.size(); ++p)
        for (size_t b = 0; b < 16; ++b)
            plWriteLE32(m.data() + kSpuMapHeaderSize + kSpuMapPageSize * p + 4 * b, sizes[p][b]);
    return m;
}
// The sizes of the program's own map. The 13 banks not listed are zero-filled.
constexpr std::array<u32, 16> kOwnSizes = {1343776, 0x51750, 0x51750};

void expectLayout(const u32 (&addr)[16], const u32 (&size)[16]) {
    // Checks the addresses in the current map and again through the lookup that other code uses,
    // so the two cannot drift apart unnoticed.
    for (u32 b = 0; b < 16; ++b) {
        EXPECT_EQ(flSpuMap.CurrMap.BankAddr[b], addr[b]) << "bank " << b;
        EXPECT_EQ(flSpuMap.CurrMap.BankSize[b], size[b]) << "bank " << b;
        EXPECT_EQ(mlMemMapGetBankAddr(b), addr[b]) << "bank " << b;
    }
}
// Each bank starts where the one before it ends, from 0x5020 on. 1343776 is 0x148120, so bank 1 is
// at 0x14D140; adding 0x51750 twice gives 0x19E890 and 0x1EFFE0. Banks of size 0 take no room, so
// the rest share that last address.
const u32 kOwnAddr[16] = {0x5020,   0x14D140, 0x19E890, 0x1EFFE0, 0x1EFFE0, 0x1EFFE0, 0x1EFFE0, 0x1EFFE0,
                          0x1EFFE0, 0x1EFFE0, 0x1EFFE0, 0x1EFFE0, 0x1EFFE0, 0x1EFFE0, 0x1EFFE0, 0x1EFFE0};
const u32 kOwnSize[16] = {1343776, 0x51750, 0x51750};

TEST_F(SoundEngineTest, TheProgramsMapLaysTheBanksOutInOrder) {
    ASSERT_EQ(vseMemMapInit(SpuMap, sizeof SpuMap), 0);
    EXPECT_EQ(flSpuMap.CurrPage, 0u);
    expectLayout(kOwnAddr, kOwnSize);
    // A bank index past 15 is answered with address 0.
    EXPECT_EQ(mlMemMapGetBankAddr(16), 0u);
}

// A bank reaching 0x200000 stops the layout there; the banks after it keep
// the page before's places.
TEST_F(SoundEngineTest, ABankReachingTheEndOfTheMemoryStopsTheLayout) {
    // Both extra pages put bank 1 at 0x5020 + 0x100000 = 0x105020. With 0xFAFDF bytes it ends at
    // 0x1FFFFF and is accepted; with 0xFAFE0 it ends at exactly 0x200000 and is not.
    const std::vector<u8> image = mapImage({kOwnSizes, {0x100000, 0xFAFDF}, {0x100000, 0xFAFE0, 0x20}}, 3);
    ASSERT_EQ(vseMemMapInit(image.data(), static_cast<u32>(image.size())), 0);
    expectLayout(kOwnAddr, kOwnSize);

    EXPECT_EQ(flSpuMapChgPage(1), 0);  // bank 1 ends one byte short
    EXPECT_EQ(flSpuMap.CurrMap.BankAddr[2], 0x1FFFFFu);
    EXPECT_EQ(flSpuMap.CurrMap.BankAddr[15], 0x1FFFFFu);

    // Page 0 is laid out again first, so that the values page 2 fails to overwrite can be
    // recognised.
    ASSERT_EQ(flSpuMapChgPage(0), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(flSpuMapChgPage(2), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[EE](ERR)アドレスが変\n");
    // The page number has already moved when the layout fails, so a result of -1 here does not
    // mean that nothing changed.
    EXPECT_EQ(flSpuMap.CurrPage, 2u);
    u32 addr[16], size[16];
    std::copy(std::begin(kOwnAddr), std::end(kOwnAddr), addr);
    std::copy(std::begin(kOwnSize), std::end(kOwnSize), size);
    // What page 2 wrote before stopping: the size of bank 0, then the address and size of bank 1.
    // Bank 2 keeps page 0's 0x19E890 and 0x51750, although page 2 lists it with 0x20 bytes.
    size[0] = 0x100000;
    addr[1] = 0x105020;
    size[1] = 0xFAFE0;
    expectLayout(addr, size);
}

TEST_F(SoundEngineTest, AMapWithoutTheTagChangesNothing) {
    // A good map and a header address are set first, so that anything a refused map changes would
    // be seen.
    ASSERT_EQ(vseMemMapInit(SpuMap, sizeof SpuMap), 0);
    ASSERT_EQ(vseMemMapSetPhdAddr(3, 0x1234), 0);
    std::vector<u8> image = mapImage({{0x1000, 0x1000}}, 1);
    // Spoils the last letter of the eight-letter tag, so a comparison of fewer letters would not
    // notice.
    image[7] = 'X';
    EXPECT_EQ(vseMemMapInit(image.data(), static_cast<u32>(image.size())), -1);
    EXPECT_EQ(vseMemMapInit(SpuMap, 7), -1);  // shorter than the tag
    EXPECT_EQ(flSpuMap.pSpuMap, SpuMap);
    expectLayout(kOwnAddr, kOwnSize);
    EXPECT_EQ(mlMemMapGetPhdAddr(3), 0x1234u);
}

TEST_F(SoundEngineTest, APageTheMapDoesNotHoldIsRefused) {
    ASSERT_EQ(vseMemMapInit(SpuMap, sizeof SpuMap), 0);
    // A page number the map does not hold is refused before anything is touched: page and layout
    // stay, unlike in a layout that fails halfway.
    EXPECT_EQ(flSpuMapChgPage(1), -1);
    EXPECT_EQ(flSpuMap.CurrPage, 0u);
    expectLayout(kOwnAddr, kOwnSize);
    // Two pages counted, one in the bytes.
    const std::vector<u8> image = mapImage({kOwnSizes}, 2);
    // The map itself is accepted, since page 0 is complete. The missing page is found when it is
    // asked for, by checking it against the size in bytes as well as against the count.
    ASSERT_EQ(vseMemMapInit(image.data(), static_cast<u32>(image.size())), 0);
    EXPECT_EQ(flSpuMapChgPage(1), -1);
    EXPECT_EQ(flSpuMap.CurrPage, 0u);
}

TEST_F(SoundEngineTest, TheSameWavesToTheSameBankAreSentOnce) {
    ASSERT_EQ(vseMemMapInit(SpuMap, sizeof SpuMap), 0);
    void* waves = eeMalloc(64);
    ASSERT_NE(waves, nullptr);
    // The first call queues a transfer and stores id 5 for bank 1. The next two name the same id
    // and bank, so they answer 0 without queuing. Bank 17 is folded to 17 & 15 = 1, both here and
    // in the id lookup.
    EXPECT_EQ(vseSendBd2SpuWithId(waves, 64, 1, 5), 0);
    EXPECT_EQ(vseSendBd2SpuWithId(waves, 64, 1, 5), 0);
    EXPECT_EQ(vseSendBd2SpuWithId(waves, 64, 17, 5), 0);  // bank 1
    EXPECT_EQ(mlRpcQueueGetNumVtransReq(), 1);
    EXPECT_EQ(vseGetIdStoredBd(17), 5);
    std::vector<SndDriverCall> calls = flush();
    ASSERT_EQ(calls.size(), 1u);
    // The source goes out as a physical address, then bank 1's SPU address 0x14D140 from the
    // memory map and the size 64 as 40 00 00 00.
    expectSent(calls[0], kSndFuncTransfer,
               "00 00 00 30 00 00 00 00" + le32(eePhys(waves)) + " 40 D1 14 00 40 00 00 00");
    // A new id for the same bank is queued again and takes the place of the stored 5.
    EXPECT_EQ(vseSendBd2SpuWithId(waves, 32, 1, 6), 0);
    EXPECT_EQ(mlRpcQueueGetNumVtransReq(), 1);
    EXPECT_EQ(vseGetIdStoredBd(1), 6);
    eeFree(waves);
}

// A transfer lost to a full queue is not taken as sent.
TEST_F(SoundEngineTest, ATransferLostToAFullQueueKeepsNoId) {
    ASSERT_EQ(vseMemMapInit(SpuMap, sizeof SpuMap), 0);
    void* waves = eeMalloc(64);
    ASSERT_NE(waves, nullptr);
    // Fills the ring so that the transfer finds no slot.
    for (u32 i = 0; i < 32; ++i) ASSERT_EQ(mlSysSetBankVolume(0, i), 0);
    testing::internal::CaptureStderr();
    vseSendBd2SpuWithId(waves, 64, 2, 7);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kQueueFull);
    // Were the id stored although the transfer was dropped, the second attempt below would pass
    // for a repeat and the waves would never reach the SPU.
    EXPECT_EQ(vseGetIdStoredBd(2), -1);
    EXPECT_EQ(mlRpcQueueGetNumVtransReq(), 0);
    flush();
    vseSendBd2SpuWithId(waves, 64, 2, 7);
    EXPECT_EQ(vseGetIdStoredBd(2), 7);
    std::vector<SndDriverCall> calls = flush();
    ASSERT_EQ(calls.size(), 1u);
    // The word at 12 is the destination, bank 2's start in the program's map.
    EXPECT_EQ(plReadLE32(calls[0].bytes.data() + 12), 0x19E890u);
    eeFree(waves);
}

// Busy bits of both question types; the loader's answer follows them.
TEST_F(SoundEngineTest, TransferStatusByType) {
    enum class Busy { None, Queued, DmaRemain, SifDmaMove, VTransMove };
    // An answer of 0 means nothing is going on; otherwise the top bit is set along with the bit of
    // what is busy. The two types differ in the last row alone: a move within the driver keeps
    // type 0 busy but not type 1.
    const struct {
        Busy busy;
        u32 type0, type1;
    } cases[] = {
        {Busy::None, 0, 0},
        {Busy::Queued, 0x80000001u, 0x80000001u},
        {Busy::DmaRemain, 0x80000010u, 0x80000010u},
        {Busy::SifDmaMove, 0x80000100u, 0x80000100u},
        {Busy::VTransMove, 0x80001000u, 0},  // a copy inside the driver: done for type 1
    };
    for (const auto& c : cases)
        for (s32 type : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(c.busy) << " type " << type);
            if (c.busy == Busy::Queued) queueTransfer();
            // Held for two questions, because vseCheckVTransStatus and sndCheckVTransStatus below
            // ask the driver once each.
            if (c.busy == Busy::DmaRemain) hostSoundDriverHoldStatus(SndStatusFlag::DmaRemain, 2);
            if (c.busy == Busy::SifDmaMove) hostSoundDriverHoldStatus(SndStatusFlag::SifDmaMove, 2);
            if (c.busy == Busy::VTransMove) hostSoundDriverHoldStatus(SndStatusFlag::VTransMove, 2);
            const u32 want = type == 0 ? c.type0 : c.type1;
            EXPECT_EQ(static_cast<u32>(vseCheckVTransStatus(type)), want);
            // The loader's check turns the meaning round: 1 means finished, when the status is 0,
            // and 0 means still busy.
            EXPECT_EQ(sndCheckVTransStatus(type), want == 0 ? 1 : 0);
            std::vector<SndDriverCall> calls = take();
            // The driver is asked even when a transfer waiting in the engine's own ring already
            // makes the answer busy.
            ASSERT_EQ(calls.size(), 2u);
            expectSent(calls[0], kSndFuncStatus, "00 00 00 20 00 00 00 00");
            // Sends the transfer of the Queued case, so the next case starts with an empty ring.
            flush();
        }
    EXPECT_EQ(sndCheckVTransStatus(2), 0);
    EXPECT_TRUE(take().empty());  // asks nothing
}

TEST_F(SoundEngineTest, TheRegistriesRefuseBanksPastFifteen) {
    // These registries refuse a bank out of range, where the wave transfers and volumes fold it
    // with & 15. Both edges are tried on each side: 0 and 15 are taken, 16 and -1 are not.
    const struct {
        s32 bank;
        s32 result;
    } cases[] = {{0, 0}, {15, 0}, {16, -1}, {-1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(vseMemMapSetPhdAddr(c.bank, 0x4000 + c.bank), c.result) << c.bank;
        // The count of 0 records matters: the address is made up, and registration looks through
        // the records it is told of.
        EXPECT_EQ(vseTsbSetBankAddr(c.bank, 0x8000 + c.bank, 0), c.result) << c.bank;
        EXPECT_EQ(mlMemMapGetPhdAddr(c.bank), c.result == 0 ? 0x4000u + c.bank : 0u) << c.bank;
    }
    EXPECT_EQ(gpTsb[15], 0x800Fu);
}

// A bank header of ours: program 0 with the splits, program 1 absent; the
// Head at 0, Prog at 32 (program 0's parameters at 56, its splits from 64),
// Smpl at 92 (samples from 108), Vagi at 132 (waves from 148), 180 bytes.
struct PhdBank {
    // Split 0 covers keys 50 to 70 and split 1 key 60 alone, so note 60 finds two splits and note
    // 65 one. The samples lead to different waves with different offsets and rates, which tells
    // the voices apart.
    bankw::Program program{.splits = {{.low = 50, .high = 70}, {.low = 60, .high = 60, .sample = 1}}};
    bankw::SampleParam samples[2] = {{.adsr2 = 0x7F01}, {.adsr1 = 0x0102, .adsr2 = 0x7F03, .wave = 1}};
    u32 wave_offset[2] = {0x40, 0x2000}, wave_rate[2] = {32000, 11025};
};
// Builds the header's bytes from the bank. The missing second program still has its place in the
// program list, so asking for program 1 tests an absent entry and program 2 one past the end.
std::vector<u8> phdImage(const PhdBank& k) {
    bankw::Header h;
    h.programs = {k.program, std::nullopt};
    for (int i = 0; i < 2; ++i) {
        h.samples.push_back(k.samples[i]);
        h.waves.push_back({k.wave_offset[i], 0x100, 0, static_cast<s32>(k.wave_rate[i])});
    }
    std::vector<u8> b = bankw::header(h);
    // The damage tests write at fixed offsets, so a change of the layout should fail here first.
    EXPECT_EQ(b.size(), 180u);
    return b;
}

// Bank 1's header in console memory, for the key-ons.
class SoundBankTest : public SoundEngineTest {
protected:
    // Adds to the started engine what a key-on needs: a memory map for the bank's SPU address, and
    // the header in console memory, because it is registered by physical address.
    void SetUp() override {
        SoundEngineTest::SetUp();
        ASSERT_EQ(vseMemMapInit(SpuMap, sizeof SpuMap), 0);
        const std::vector<u8> image = phdImage(PhdBank{});
        header_ = static_cast<u8*>(eeMalloc(image.size()));
        ASSERT_NE(header_, nullptr);
        std::memcpy(header_, image.data(), image.size());
        ASSERT_EQ(vseMemMapSetPhdAddr(1, eePhys(header_)), 0);
    }
    void TearDown() override { eeFree(header_); }
    // The voices one key-on of `note` started: the sample's SPU address and
    // rate of each.
    static std::vector<std::pair<u32, u32>> keyOn(u8 note, u32 prog, s32 bank = 1) {
        // Everything but bank and note is zero, so the voices depend on the header. PlaySe queues
        // one start command per voice and flush() collects them. The command carries the sample
        // address at 52 and the rate at 48.
        REQP r{};
        r.bank = static_cast<u8>(bank);
        r.note = note;
        PlaySe(&r, bank, prog);
        std::vector<std::pair<u32, u32>> voices;
        for (const SndDriverCall& c : flush()) {
            EXPECT_EQ(plReadLE32(c.bytes.data()), kSndCmdStartVoice);
            EXPECT_EQ(c.bytes[13], note);
            voices.emplace_back(plReadLE32(c.bytes.data() + 52), plReadLE32(c.bytes.data() + 48));
        }
        return voices;
    }
    u8* header_ = nullptr;
};

TEST_F(SoundBankTest, AKeyOnStartsAVoiceForEachSplitHoldingTheNote) {
    using Voices = std::vector<std::pair<u32, u32>>;
    // Bank 1's start in the SPU map plus each wave's own offset, paired with the wave's rate.
    const Voices both = {{0x14D140 + 0x40, 32000}, {0x14D140 + 0x2000, 11025}};
    EXPECT_EQ(keyOn(60, 0), both);    // split order
    EXPECT_EQ(keyOn(60, 256), both);  // the program is taken modulo 256
    EXPECT_EQ(keyOn(65, 0), (Voices{{0x14D140 + 0x40, 32000}}));
    // The upper key of a split belongs to it: 70 still sounds and 71 does not.
    EXPECT_EQ(keyOn(70, 0), (Voices{{0x14D140 + 0x40, 32000}}));
    EXPECT_TRUE(keyOn(71, 0).empty());
    EXPECT_TRUE(keyOn(60, 1).empty());     // absent
    EXPECT_TRUE(keyOn(60, 2).empty());     // past the highest program
    EXPECT_TRUE(keyOn(60, 0, 2).empty());  // a bank without a header
}

TEST_F(SoundBankTest, VoiceParametersFromProgramSplitAndSample) {
    // Each case alters split 0's path through the header and lists the volume, pan and pitch
    // expected. The three volumes scale each other against 127: 100 * 64 * 90 / (127 * 127) is
    // about 35.7, and the fraction is dropped.
    const struct {
        const char* name;
        std::function<void(PhdBank&)> change;
        u8 note;
        u8 vol, pan;
        s16 pitch;
    } cases[] = {
        {"plain", [](PhdBank&) {}, 60, 127, 64, 0},
        {"half program volume", [](PhdBank& k) { k.program.vol = 64; }, 60, 64, 64, 0},
        {"volumes multiply", [](PhdBank& k) { k.program.vol = 100, k.program.splits[0].vol = 64, k.samples[0].vol = 90; }, 60, 35, 64,
         0},
        {"pans of 0 clamp", [](PhdBank& k) { k.program.pan = 0, k.program.splits[0].pan = 0, k.samples[0].pan = 0; }, 60, 127, 0, 0},
        {"pans of 127 clamp", [](PhdBank& k) { k.program.pan = 127, k.program.splits[0].pan = 127, k.samples[0].pan = 127; }, 60, 127,
         127, 0},
        {"tuning adds up",
         [](PhdBank& k) {
             // The note is 60 - 48 = 12 keys above the base, and the transposes add 1 - 2 = -1,
             // leaving 11 keys of 100 pitch units each. The fine values add 5 + 3 - 1 = 7, which
             // gives 1107.
             k.program.trans = 1, k.program.fine = 5, k.program.splits[0].trans = -2, k.program.splits[0].fine = 3;
             k.samples[0].fine = -1;
             k.samples[0].base = 48;
         },
         60, 127, 64, 1107},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhdBank k;
        c.change(k);
        // Set after the case's change and the same in each, as bends and envelope must come
        // through unaltered whatever the volume, pan or tuning.
        k.program.splits[0].bendLow = 0x0102, k.program.splits[0].bendHigh = 0x0304;
        k.samples[0].adsr1 = 0x0A05, k.samples[0].adsr2 = 0x7F10;
        const std::vector<u8> image = phdImage(k);
        PHD_PADDR pa;
        // GetPhdParam finds the records for program 0, the note and split 0, answering 1.
        // CalcPhdParam then combines them and adds the bank address it is given to the wave's
        // offset.
        ASSERT_EQ(GetPhdParam(&pa, image.data(), static_cast<u32>(image.size()), 0, c.note, 0), 1);
        PHDP v{};
        EXPECT_EQ(CalcPhdParam(&v, &pa, c.note, 0x14D140), 0);
        EXPECT_EQ(v.vol, c.vol);
        EXPECT_EQ(v.pan, c.pan);
        EXPECT_EQ(v.pitch, c.pitch);
        EXPECT_EQ(v.bendLow, 0x0102);
        EXPECT_EQ(v.bendHigh, 0x0304);
        EXPECT_EQ(v.adsr1, 0x0A05);
        EXPECT_EQ(v.adsr2, 0x7F10);
        EXPECT_EQ(v.freq, 32000u);
        EXPECT_EQ(v.s_addr, 0x14D140u + 0x40);
    }
}

// A damaged header, or a record or index past its end, finds nothing.
TEST_F(SoundBankTest, DamagedHeadersFindNoSplit) {
    // The offsets follow the layout described above PhdBank. The result tells where the search
    // ended: -1 for the header, program or split, -2 for Prog, -3 for the sample and -4 for the
    // wave; GetNumSplit gives -11 for a bad program. Offsets close to 2^32 test the bounds for
    // wrapping: 0xFFFFFFF8 + 16 is 8 in 32 bits.
    const struct {
        const char* name;
        std::function<void(std::vector<u8>&)> damage;
        s32 splits;  // program 0's
        s32 param;   // split 0 for note 60
    } cases[] = {
        {"whole", [](std::vector<u8>&) {}, 2, 1},
        {"no Head tag", [](std::vector<u8>& b) { b[0] = 'h'; }, -1, -1},
        {"header larger than its bytes", [](std::vector<u8>& b) { plWriteLE32(b.data() + 12, 181); }, -1, -1},
        {"header smaller than its Head", [](std::vector<u8>& b) { plWriteLE32(b.data() + 12, 31); }, -1, -1},
        {"no Prog tag", [](std::vector<u8>& b) { b[32] = 'p'; }, -2, -2},
        {"Prog past the end", [](std::vector<u8>& b) { plWriteLE32(b.data() + 20, 0xFFFFFFF8u); }, -2, -2},
        {"program past the end", [](std::vector<u8>& b) { plWriteLE32(b.data() + 48, 0xFFFFFFF0u); }, -11, -1},
        {"splits past the end", [](std::vector<u8>& b) { b[56] = 9; }, -11, -1},
        {"offsets past the end", [](std::vector<u8>& b) { plWriteLE32(b.data() + 40, 0x40000000u); }, 2, 1},
        {"no Smpl tag", [](std::vector<u8>& b) { b[92] = 's'; }, 2, -3},
        {"no Vagi tag", [](std::vector<u8>& b) { b[132] = 'v'; }, 2, -4},
        {"sample past the highest", [](std::vector<u8>& b) { plWriteLE16(b.data() + 76, 2); }, 2, -3},
        {"sample past the end",
         [](std::vector<u8>& b) { plWriteLE32(b.data() + 100, 9), plWriteLE16(b.data() + 76, 9); }, 2, -3},
        {"wave past the highest", [](std::vector<u8>& b) { plWriteLE16(b.data() + 118, 2); }, 2, -4},
        {"wave past the end",
         [](std::vector<u8>& b) { plWriteLE32(b.data() + 140, 9), plWriteLE16(b.data() + 118, 9); }, 2, -4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<u8> b = phdImage(PhdBank{});
        c.damage(b);
        const u32 size = static_cast<u32>(b.size());
        // Counting splits does not touch the samples or waves, so damage there still leaves 2.
        EXPECT_EQ(GetNumSplit(b.data(), size, 0), c.splits);
        PHD_PADDR pa;
        EXPECT_EQ(GetPhdParam(&pa, b.data(), size, 0, 60, 0), c.param);
    }
    // The same refusals on an undamaged header: here the split index, the note or the byte count
    // asks for too much.
    const std::vector<u8> b = phdImage(PhdBank{});
    PHD_PADDR pa;
    EXPECT_EQ(GetPhdParam(&pa, b.data(), 180, 0, 60, 2), -1);  // no third split
    EXPECT_EQ(GetPhdParam(&pa, b.data(), 180, 0, 71, 0), -1);  // outside the keys
    EXPECT_EQ(GetNumSplit(b.data(), 179, 0), -1);              // fewer bytes than the header
}

// A request record as the tables hold it, with the fixtures' defaults.
using TsbRecord = bankw::Record;
// Starts every test record from the same fields, so a test spells out just what it is about. The
// command and link are set by the helpers below.
TsbRecord tsbRecord() {
    TsbRecord r;
    r.flags = 0x23, r.note = 60, r.vol = 100, r.pan = 64, r.prio = 0x40;
    return r;
}
// Command 1 is the key-on. The link is the index of the next record to walk, and 0xFFFF ends the
// chain. id2 serves as a label by which a test recognises the record in the commands sent.
TsbRecord keyOnRecord(u8 note, u8 id2, u16 link) {
    TsbRecord r = tsbRecord();
    r.cmd = 1, r.note = note, r.id2 = id2, r.link = link;
    return r;
}
// For the other commands. As the tests below use them, 0 sends nothing, 2 is a key-off, 3 a stop,
// 5 a modulation, 6 an echo and 7 an echo's stop.
TsbRecord record(u8 cmd, u8 id2, u16 link) {
    TsbRecord r = tsbRecord();
    r.cmd = cmd, r.id2 = id2, r.link = link;
    return r;
}
// The system table's echo: every 15 frames, 60 then 12 quieter, 6 times.
TsbRecord echoRecord(u16 interval, u16 first, u16 later, u16 times, u16 link = 0xFFFF) {
    // The four parameters are the frames between repeats, the first drop in volume, the drop at
    // each later repeat, and how often the record sounds, the first time included. id1 selects the
    // echo's slot: 103 & 15 is 7.
    TsbRecord r = tsbRecord();
    r.cmd = 6, r.flags = 0x22, r.vol = 127, r.id1 = 103, r.limit = 3, r.link = link;
    r.param[0] = interval, r.param[1] = first, r.param[2] = later, r.param[3] = times;
    return r;
}

// Bank 1's request table of the given records, in console memory with one
// record more behind it that the table does not count.
class SoundRequestTest : public SoundBankTest {
protected:
    // The table goes first, then the base class frees the header under it.
    void TearDown() override {
        eeFree(table_);
        SoundBankTest::TearDown();
    }
    void registerTable(const std::vector<TsbRecord>& records) {
        const u32 n = static_cast<u32>(records.size());
        table_ = static_cast<u8*>(eeMalloc(32 * (n + 1)));
        ASSERT_NE(table_, nullptr);
        for (u32 i = 0; i < n; ++i) bankw::putRecord(table_ + 32 * i, records[i]);
        // Labelled id2 99, which no expected command has, so a walk that runs one record too far
        // shows up in the results.
        bankw::putRecord(table_ + 32 * n, keyOnRecord(60, 99, 0xFFFF));
        // Registered with n, not n + 1, which leaves the extra record outside the table.
        ASSERT_EQ(vseTsbSetBankAddr(1, eePhys(table_), n), 0);
    }
    // The command word, id1 and id2 of each command a flush sends.
    struct Sent {
        u32 word;
        u8 id1, id2;
        bool operator==(const Sent&) const = default;
        // The unary plus prints the ids as numbers; a u8 would otherwise come out as a character.
        friend std::ostream& operator<<(std::ostream& o, const Sent& x) {
            return o << std::hex << "0x" << x.word << std::dec << " id1 " << +x.id1 << " id2 " << +x.id2;
        }
    };
    static std::vector<Sent> sent(const std::vector<SndDriverCall>& calls) {
        std::vector<Sent> out;
        for (const SndDriverCall& c : calls) out.push_back({plReadLE32(c.bytes.data()), c.bytes[14], c.bytes[15]});
        return out;
    }
    u8* table_ = nullptr;
};

// The record's fields reach the request from their offsets; each offset
// wraps at its field, the program's offset changes the program alone.
TEST_F(SoundRequestTest, ARecordAndItsOffsetsMakeTheKeyOn) {
    // The first parameter is filled with 0xEEEE to show that a key-on does not copy it into the
    // request.
    TsbRecord r = keyOnRecord(60, 0x34, 0xFFFF);
    r.flags = 0x21, r.attr = 0x11, r.vol = 100, r.pan = 64, r.pitch = 0x0123, r.prio = 0x85, r.id1 = 0x12;
    r.kofftime = 480, r.limit = 5, r.param[0] = 0xEEEE;
    TsbRecord wrap = r;
    // These fields sit at or near their upper limit, so that the offsets of the last case push
    // each past its end.
    wrap.prog = 255, wrap.note = 255, wrap.id1 = 250, wrap.id2 = 0xFF, wrap.prio = 0xFF, wrap.pitch = 0x7FFF;
    wrap.kofftime = 0xFFFFFFF0u, wrap.limit = 255;
    registerTable({r, wrap});
    // Flags 0x21 leave as 0x29, since a key-on without bit 0x02 gains 0x08. The other fields
    // appear as the record holds them.
    const std::string plain = "29 00 11 85 01 3C 12 34 64 00 40 00 23 01 00 00 05 00 00 00 E0 01 00 00 00 00 00 00";
    // The number after the code says how many pairs of offset index and value follow. Index 6 is
    // the pan, 64 - 32 = 0x20, and index 2 is id1, 0x12 + 3 = 0x15. Two pairs for index 5, the
    // volume, give 100 + 10 - 20 = 90, or 0x5A.
    const struct {
        const char* name;
        std::function<void()> request;
        std::string reqp;  // of both voices; empty: none
    } cases[] = {
        {"no offsets", [] { vseTsbRequest(1, 0, 0); }, plain},
        {"a sound request's pan and voice group", [] { vseTsbRequest(1, 0, 2, 6, -32, 2, 3); },
         "29 00 11 85 01 3C 15 34 64 00 20 00 23 01 00 00 05 00 00 00 E0 01 00 00 00 00 00 00"},
        {"pairs of one index add, an index past 9 is skipped", [] { vseTsbRequest(1, 0, 3, 5, 10, 5, -20, 10, 7); },
         "29 00 11 85 01 3C 12 34 5A 00 40 00 23 01 00 00 05 00 00 00 E0 01 00 00 00 00 00 00"},
        {"the program's offset finds no program 1", [] { vseTsbRequest(1, 0, 1, 0, 1); }, ""},
        {"every field wraps",
         [] {
             // Ten offsets in index order, each wrapping in its field's width. Program 255 + 1
             // becomes 0, note 255 + 61 becomes 60, id1 250 + 10 becomes 4. Volume 100 + 0x10000
             // stays 100 in 16 bits, pan 64 - 0x10040 becomes 0, and kofftime 0xFFFFFFF0 + 0x20
             // becomes 0x10.
             s32 rtpc[10] = {1, 61, 10, 2, 3, 0x10000, -0x10040, 1, 0x20, 2};
             mlTsbRequest(1, 1, rtpc);
         },
         "29 00 11 02 01 3C 04 01 64 00 00 00 00 80 00 00 01 00 00 00 10 00 00 00 00 00 00 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.request();
        std::vector<SndDriverCall> calls = flush();
        // Note 60 lies in both splits of program 0, so one request starts two voices with the same
        // request bytes.
        ASSERT_EQ(calls.size(), c.reqp.empty() ? 0u : 2u);
        for (const SndDriverCall& call : calls) {
            EXPECT_EQ(plReadLE32(call.bytes.data()), kSndCmdStartVoice);
            EXPECT_EQ(std::vector<u8>(call.bytes.begin() + 8, call.bytes.begin() + 36), hex(c.reqp));
        }
    }
}

// A chain is walked record by record until its end, a self link, a link
// past the table or as many records as the table holds.
TEST_F(SoundRequestTest, TheWalkFollowsLinksWithinTheTable) {
    // Four different values, so that the order of the modulation's parameters can be checked in
    // the sent command.
    TsbRecord lfo = record(5, 3, 0xFFFF);
    lfo.param[0] = 16384, lfo.param[1] = 300, lfo.param[2] = 7, lfo.param[3] = 8;
    registerTable({
        keyOnRecord(60, 0, 1), record(2, 1, 2), record(3, 2, 3), lfo,  // 0..3
        record(0, 4, 0),                                               // 4 forwards
        record(2, 5, 5),                                               // 5 links to itself
        record(2, 6, 7), record(2, 7, 6),                              // 6, 7 a cycle
        record(2, 8, 13),                                              // 8 links past the table
        keyOnRecord(60, 0, 10), keyOnRecord(65, 1, 11), keyOnRecord(65, 2, 0xFFFF),  // 9..11 layers
        record(9, 12, 3),                                              // 12 an unknown command
    });
    using S = Sent;
    // The expected commands by word, id1 and id2. A key-on of note 60 is listed twice because it
    // starts two voices; one of note 65 is listed once.
    const S on0{kSndCmdStartVoice, 0, 0}, off{kSndCmdKeyOff, 0, 1}, stop{kSndCmdStop, 0, 2}, mod{kSndCmdLfo, 0, 3};
    std::vector<S> cycle;
    // The table counts 13 records, so a walk caught in the cycle of 6 and 7 stops after 13 steps,
    // beginning and ending with record 6.
    for (int i = 0; i < 13; ++i) cycle.push_back({kSndCmdKeyOff, 0, static_cast<u8>(6 + i % 2)});
    const struct {
        u16 code;
        std::vector<S> want;
    } cases[] = {
        {0, {on0, on0, off, stop, mod}},
        {4, {on0, on0, off, stop, mod}},
        {5, {{kSndCmdKeyOff, 0, 5}}},
        {6, cycle},
        {8, {{kSndCmdKeyOff, 0, 8}}},
        {9, {on0, on0, {kSndCmdStartVoice, 0, 1}, {kSndCmdStartVoice, 0, 2}}},
        {12, {mod}},
        {13, {}},  // past the table: the record behind it is not read
        {0xFFFF, {}},
    };
    // Record 4 sends nothing but passes on to 0, and the unknown command in 12 is skipped while
    // its link to 3 is still followed. Record 8 is carried out before its link past the table ends
    // the walk.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        vseTsbRequest(1, c.code, 0);
        std::vector<SndDriverCall> calls = flush();
        EXPECT_EQ(sent(calls), c.want);
        if (c.code == 0) {
            ASSERT_EQ(calls.size(), 5u);
            // The parameters follow the 28 request bytes, from offset 36: 16384 is 00 40 and 300
            // is 2C 01.
            EXPECT_EQ(std::vector<u8>(calls[4].bytes.begin() + 36, calls[4].bytes.begin() + 44),
                      hex("00 40 2C 01 07 00 08 00"));
        }
    }
    // The last counted record has an address. An index past the count, a bank without a table and
    // a bank past 15 all give 0.
    EXPECT_EQ(mlTsbGetDataAdrs(1, 12), eePhys(table_) + 12 * 32);
    EXPECT_EQ(mlTsbGetDataAdrs(1, 13), 0u);
    EXPECT_EQ(mlTsbGetDataAdrs(2, 0), 0u);  // no table
    EXPECT_EQ(mlTsbGetDataAdrs(16, 0), 0u);
}

// Frame by frame through the server: the frames that started voices and
// each one's volume and pan.
struct EchoKeyOn {
    // One voice start as the driver saw it, with the frame number counted from the start of
    // runFrames.
    int frame;
    s16 vol, pan;
    bool operator==(const EchoKeyOn&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const EchoKeyOn& k) {
        return o << "frame " << k.frame << " vol " << k.vol << " pan " << k.pan;
    }
};
// The hook runs before the frame's server call, so a request made in it is sent in that same
// frame. Only voices of note 65 are collected: it lies in one split, so each repeat gives one
// entry.
std::vector<EchoKeyOn> runFrames(int frames, const std::function<void(int)>& before = {}) {
    std::vector<EchoKeyOn> out;
    for (int f = 0; f < frames; ++f) {
        if (before) before(f);
        EXPECT_EQ(vseExecServer(), 0);
        std::vector<SndDriverCall> calls = hostSoundDriverCalls();
        // Without clearing, each frame would count the calls of the earlier frames again.
        hostSoundDriverClearRecords();
        for (const SndDriverCall& c : calls)
            if (plReadLE32(c.bytes.data()) == kSndCmdStartVoice && c.bytes[13] == 65)
                out.push_back({f, static_cast<s16>(plReadLE16(c.bytes.data() + 16)),
                               static_cast<s16>(plReadLE16(c.bytes.data() + 18))});
    }
    return out;
}

TEST_F(SoundRequestTest, AnEchoRepeatsItsRecordQuieterEachTime) {
    // Volumes run 127, then 127 - 60 = 67, then 12 less each time down to 19 in frame 75, six in
    // all. The pan offset given with the request, 64 - 32 = 32, holds for the repeats too.
    TsbRecord echo = echoRecord(15, 60, 12, 6, 1);
    echo.note = 65;  // one voice
    TsbRecord off = record(2, 0, 0xFFFF);
    off.id1 = 3;
    registerTable({echo, off});
    vseTsbRequest(1, 0, 1, 6, -32);
    std::vector<SndDriverCall> walked = hostSoundDriverCalls();
    EXPECT_TRUE(walked.empty());  // queued, not sent
    // The echo takes its slot during the request, before the first frame has run.
    EXPECT_EQ(EchoWork[103 & 15].BeFlag, 1);
    const std::vector<EchoKeyOn> want = {{0, 127, 32}, {15, 67, 32}, {30, 55, 32},
                                         {45, 43, 32}, {60, 31, 32}, {75, 19, 32}};
    EXPECT_EQ(runFrames(100), want);
    // The slot is free again once the repeats are used up.
    EXPECT_EQ(EchoWork[103 & 15].BeFlag, 0);
}

// The echo's end: repeats used up, its volume past -127, its stop record,
// everything stopped; asked for again it starts over.
TEST_F(SoundRequestTest, EchoesEndAndRestart) {
    // loud repeats every 3 frames at full volume, three times. fading drops by 100 each frame: it
    // sounds at 127 and then 27, and by frame 2 the drops add up to 200 and no voice starts.
    TsbRecord loud = echoRecord(3, 0, 0, 3), fading = echoRecord(1, 100, 100, 10);
    loud.note = fading.note = 65;
    // 7 & 15 and 103 & 15 are both 7, so asking for fading displaces loud.
    fading.id1 = 7;  // the same slot
    TsbRecord stop = record(7, 0, 0xFFFF);
    stop.id1 = 103;
    registerTable({loud, fading, stop});
    const struct {
        const char* name;
        std::function<void(int)> at;
        std::vector<int> frames;
    } cases[] = {
        {"three repeats", [](int f) { if (f == 0) vseTsbRequest(1, 0, 0); }, {0, 3, 6}},
        {"volume past -127", [](int f) { if (f == 0) vseTsbRequest(1, 1, 0); }, {0, 1}},
        {"asked again",
         [](int f) { if (f == 0 || f == 4) vseTsbRequest(1, 0, 0); }, {0, 3, 4, 7, 10}},
        {"replaced in its slot",
         [](int f) {
             // loud was due again in frames 3 and 6, but its slot now belongs to fading, which
             // sounds in frames 1 and 2.
             if (f == 0) vseTsbRequest(1, 0, 0);
             if (f == 1) vseTsbRequest(1, 1, 0);
         },
         {0, 1, 2}},
        {"its stop record, without offsets",
         [](int f) {
             if (f == 0) vseTsbRequest(1, 0, 0);
             // The offset of 1 on id1 would turn 103 into 104 and miss the slot. The repeat due in
             // frame 6 does not come, so the stop uses the record's own id1.
             if (f == 4) vseTsbRequest(1, 2, 1, 2, 1);
         },
         {0, 3}},
        {"all stopped",
         [](int f) {
             if (f == 0) vseTsbRequest(1, 0, 0);
             if (f == 2) vseSeStopAll();
         },
         {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> frames;
        for (const EchoKeyOn& k : runFrames(20, c.at)) frames.push_back(k.frame);
        EXPECT_EQ(frames, c.frames);
        // Ends an echo that may still be running, so it cannot sound in the next case.
        mlTsbStopAll();
    }
}

// Echoes repeating 0 times or every 0 frames would count a u16 down from
// 65,535: our tables never hold one.
TEST_F(SoundRequestTest, AnEchoOfNoRepeatsOrNoIntervalStopsTheRegistration) {
    u8* t = static_cast<u8*>(eeMalloc(64));
    ASSERT_NE(t, nullptr);
    const struct {
        u16 interval, times;
        const char* fatal;
    } cases[] = {
        {15, 6, ""},
        {0, 6, "mlTsb: echo record 1 of bank 2 has interval 0, repeats 6"},
        {15, 0, "mlTsb: echo record 1 of bank 2 has interval 15, repeats 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fatal);
        // The record in question is the second one, so the message has to name index 1.
        bankw::putRecord(t, record(0, 0, 0xFFFF));
        bankw::putRecord(t + 32, echoRecord(c.interval, 60, 12, c.times));
        EXPECT_EQ(fatalMessage([&] { vseTsbSetBankAddr(2, eePhys(t), 2); }), c.fatal);
        // The same bytes with a count of 1 register without complaint, since the check covers the
        // counted records alone.
        EXPECT_EQ(fatalMessage([&] { vseTsbSetBankAddr(2, eePhys(t), 1); }), "");  // not counted
    }
    eeFree(t);
}

// The driver link and the music player are up: the effect level's master
// volume at every level, a save's level out of range clamped.
TEST_F(SoundEngineTest, TheEffectLevelSendsItsMasterVolume) {
    // Both bits are set, as setSeVolume does nothing without the music player's bit.
    system_init_level = 3;
    const u8 table[16] = {0, 8, 16, 25, 33, 42, 50, 59, 67, 76, 84, 93, 101, 110, 118, 126};
    // Levels below 0 are taken as 0 and levels above 15 as 15, so the ends of the table apply.
    std::vector<std::pair<s16, u8>> cases = {{-1, 0}, {-300, 0}, {16, 126}, {255, 126}};
    for (s16 l = 0; l < 16; ++l) cases.push_back({l, table[l]});
    for (const auto& [level, vol] : cases) {
        SCOPED_TRACE(level);
        se_level = level;
        setSeVolume();
        std::vector<SndDriverCall> calls = flush();
        ASSERT_EQ(calls.size(), 1u);
        expectVolume(calls[0], 255, vol);
    }
}

TEST_F(SoundEngineTest, TheSoundModeReachesTheDriverAndTheMusicPlayer) {
    system_init_level = 3;
    // Mono, stereo, then mono again, so that a change in each direction is seen at the driver and
    // at the music player.
    for (const u8 mode : {1, 0, 1}) {
        SCOPED_TRACE(+mode);
        sys_w.sound_mode = mode;
        setupSoundMode();
        std::vector<SndDriverCall> calls = flush();
        ASSERT_EQ(calls.size(), 1u);
        expectSent(calls[0], kSndFuncCommand, std::string("07 00 00 10 00 00 00 00 0") + char('0' + mode) + " 00 00 00");
        EXPECT_EQ(hostAdxMono(), mode == 1);
    }
}

// The stop of every effect voice.
const std::string kStopAll = "02 00 00 10 00 00 00 00 01 00 00 7F" + hexZeros(24);

// Levels and mode wait for the music player, stops for the driver link.
TEST_F(SoundEngineTest, EachEntryNeedsItsHalfOfTheSubsystem) {
    // needs_player says which bit of system_init_level an entry looks at: 2 for the levels and the
    // mode, 1 for the stops. All four combinations are tried, so the other half alone must not let
    // a call through.
    const struct {
        const char* name;
        void (*call)();
        bool needs_player;
    } cases[] = {
        {"setSeVolume", setSeVolume, true},
        {"setupSoundMode", setupSoundMode, true},
        {"spu_all_off", spu_all_off, false},
        {"sound_all_off", sound_all_off, false},
        {"SsAllNoteOff", SsAllNoteOff, false},
    };
    for (const auto& c : cases)
        for (const s32 level : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << c.name << " level " << level);
            system_init_level = level;
            se_level = 15;
            sys_w.sound_mode = 1;
            c.call();
            std::vector<SndDriverCall> calls = flush();
            const bool up = (level & (c.needs_player ? 2 : 1)) != 0;
            ASSERT_EQ(calls.size(), up ? 1u : 0u);
            if (!c.needs_player && up) expectSent(calls[0], kSndFuncCommand, kStopAll);
            // The music player must be left alone together with the driver when the level is too
            // low.
            if (c.call == setupSoundMode) {
                EXPECT_EQ(hostAdxMono(), up);
            }
            // Puts the player back to stereo; otherwise a mono left from this round would be read
            // in the next one, where the call may do nothing.
            ADXT_SetOutputMono(0);
        }
}

TEST_F(SoundEngineTest, AfterShutDownNothingIsSent) {
    // Shutting down stops the effect voices first and leaves the level at 0, so the later entries
    // find neither half up. That includes a second shutdown, which sends no further stop.
    system_init_level = 3;
    Exit_sound_system();
    EXPECT_EQ(system_init_level, 0);
    std::vector<SndDriverCall> calls = flush();
    ASSERT_EQ(calls.size(), 1u);
    expectSent(calls[0], kSndFuncCommand, kStopAll);
    se_level = 15;
    sys_w.sound_mode = 1;
    setSeVolume();
    setupSoundMode();
    sound_all_off();
    spu_all_off();
    Exit_sound_system();
    EXPECT_TRUE(flush().empty());
    // sound_mode asks for mono, but the mode was set after the shutdown and so never reached the
    // player.
    EXPECT_FALSE(hostAdxMono());
}

}  // namespace
