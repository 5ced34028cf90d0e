// Sound codes as the game gives them: each one's record and what reaches
// the effect banks, or the stop of a bad one; the pan, the history, the
// request lines and the translation table itself.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Host/kernel/ee_memory.h"
#include "Host/kernel/host_test_options.h"
#include "Host/sound_driver/sound_driver.h"
#include "Source/Game/sound/sound.h"
#include "Source/Game/sound/sound_code.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"
#include "UlmSDK/common/plcommon.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "started_console.h"

static std::ostream& operator<<(std::ostream& o, const REMAKE_CODE& r) {
    return o << "{" << r.ptix << ", " << r.bank << ", " << r.port << ", " << r.code << "}";
}

namespace {

// What one command the driver got says of the request: bank, request
// index, pan offset and voice-group offset.
struct SentSound {
    int bank, index, pan, port;
    bool operator==(const SentSound&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const SentSound& s) {
        return o << "bank " << s.bank << " index " << s.index << " pan " << s.pan << " port " << s.port;
    }
};

// The driver link up, and banks 0-2 with request tables whose record i is
// a key-off of voice i in group 100 at pan 0: the command a request sends
// shows where it went and the offsets it carried.
class SoundCodes : public StartedConsoleTest {
protected:
    static constexpr u8 kGroup = 100;
    static constexpr u32 kRecords = 256;

    void SetUp() override {
        StartedConsoleTest::SetUp();
        hostSoundDriverModuleLoad();
        testing::internal::CaptureStderr();
        Init_sound_system();
        testing::internal::GetCapturedStderr();
        for (s32 b = 0; b < 3; ++b) {
            u8* t = static_cast<u8*>(eeMalloc(32 * kRecords));
            ASSERT_NE(t, nullptr);
            for (u32 i = 0; i < kRecords; ++i) {
                u8* r = t + 32 * i;
                std::fill(r, r + 32, u8{0});
                r[0] = 2;     // key off
                r[1] = 0x01;  // its priority kept
                r[11] = kGroup;
                r[12] = static_cast<u8>(i);
                plWriteLE16(r + 30, 0xFFFF);
            }
            ASSERT_EQ(vseTsbSetBankAddr(b, eePhys(t), kRecords), 0);
            tables_.push_back(t);
        }
        vseExecServer();
        hostSoundDriverClearRecords();
        hostSetTestOptions({});
        hostTakeTestOutput();
    }
    void TearDown() override {
        for (u8* t : tables_) eeFree(t);
        hostSetTestOptions({});
        hostTakeTestOutput();
        StartedConsoleTest::TearDown();
    }
    // The requests the frame's flush sends.
    static std::vector<SentSound> sent() {
        vseExecServer();
        std::vector<SentSound> out;
        for (const SndDriverCall& c : hostSoundDriverCalls()) {
            EXPECT_EQ(plReadLE32(c.bytes.data()), kSndCmdKeyOff);
            const u8* q = c.bytes.data() + 8;
            out.push_back({q[4], q[7], static_cast<s16>(plReadLE16(q + 10)), static_cast<s8>(q[6] - kGroup)});
        }
        hostSoundDriverClearRecords();
        return out;
    }
    // The debug text queued on `row` from `column` on.
    static std::string textAt(s32 column, s32 row) {
        const auto* cells = static_cast<const flDebugStrCell*>(flPS2GetSystemBuffAdrs(flDebugStrHan));
        std::string s;
        for (u32 i = 0; i < flDebugStrCtr; ++i)
            if (cells[i].y == row * 8 && cells[i].x >= column * 8) s += static_cast<char>(cells[i].code);
        return s;
    }
    std::vector<u8*> tables_;
};

// Music records go to the music intake, which is not an effect bank: none
// is sent for them.
TEST_F(SoundCodes, EachCodeGivesItsRecordAndItsRequest) {
    const struct {
        u16 code;
        REMAKE_CODE record;
    } cases[] = {
        {1, {127, 4, 0, 1}},        {67, {127, 4, 0, 67}},      // the first and last tunes
        {98, {0, 0, 0, 97}},        {97, {0, 0, 0, 96}},        // the menu decide, kind 3
        {297 + 768, {0, 0, -3, 18}},                              // a kind-3 sound from side 1
        {104 + 768, {1, 0, 0, 8}},  {96 + 768, {1, 0, 0, 0}},   // below 256: no side-1 form
        {352, {1, 0, 0, 0}},        {991, {1, 0, 0, 31}},       // the character blocks' ends
        {352 + 768, {2, 1, 3, 0}},  {352 + 1536, {2, 1, 0, 32}}, {352 + 1536 + 768, {1, 0, 3, 32}},
        {991 + 768, {2, 1, 3, 31}}, {991 + 1536 + 768, {1, 0, 3, 63}},  // the last codes
        {992, {0, 0, 0, 88}},       {996, {0, 0, 0, 92}},       // kind 3 past the blocks
        {182, {0, 0, 0, 182}},      {346, {0, 0, 0, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        REMAKE_CODE r{};
        EXPECT_EQ(remake_sound_code_for_DC(c.code, &r), 0);
        EXPECT_EQ(r, c.record);
        SsRequest(c.code);
        EXPECT_EQ(sdeb[0].vx9code, c.code);
        EXPECT_EQ(sdeb[0].rmc, c.record);
        const std::vector<SentSound> want =
            c.record.ptix == 127 ? std::vector<SentSound>{} : std::vector<SentSound>{{c.record.ptix, c.record.code, 0, c.record.port}};
        EXPECT_EQ(sent(), want);
    }
}

// The record, then the text and the stop; nothing is sent or kept.
TEST_F(SoundCodes, ABadCodeStopsAfterItsRecordAndText) {
    const struct {
        u16 code;
        const char* reduced;
    } cases[] = {{0, "0"},     {68, "44"},   {95, "5F"},   {997, "3E5"},   {1023, "3FF"}, {1791, "3FF"},
                 {1792, "400"}, {1887, "45F"}, {3327, "3FF"}, {3328, "400"}, {65535, "F6FF"}};
    SsRequest(98);
    sent();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        REMAKE_CODE r{};
        flPS2DebugStrClear();
        const std::string stop = fatalMessage([&] { remake_sound_code_for_DC(c.code, &r); });
        EXPECT_EQ(stop, "BAD SE CODE " + std::string(c.reduced) + " (sound code " + std::to_string(c.code) + ")");
        EXPECT_EQ(r.ptix, 0x7FFF);
        EXPECT_EQ(textAt(3, 5), "BADSECODE" + std::string(c.reduced));
        EXPECT_EQ(fatalMessage([&] { SsRequest(c.code); }), stop);
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(sdeb[0].vx9code, 98);
        EXPECT_EQ(sdeb[1].vx9code, 0);
    }
}

// Position minus 64 within -63..63, then within -32..32 as sent; the
// record is the same as at centre pan.
TEST_F(SoundCodes, APannedRequestsPanIsThePositionLess64AndSentWithin32) {
    const struct {
        s16 position;
        int pan;
    } cases[] = {{64, 0}, {16, -32}, {112, 32}, {40, -24}, {95, 31}, {-100, -32}, {400, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        SsRequestPan(352 + 768, c.position);
        EXPECT_EQ(sdeb[0].rmc, (REMAKE_CODE{2, 1, 3, 0}));
        EXPECT_EQ(sent(), (std::vector<SentSound>{{2, 0, c.pan, 3}}));
    }
}

// Stored as translated, before the play-unless-playing command is set; an
// effect code is a plain request.
TEST_F(SoundCodes, ACheckedRequestIsStoredAsTranslated) {
    SsRequest_CC(13);
    EXPECT_EQ(sdeb[0].vx9code, 13);
    EXPECT_EQ(sdeb[0].rmc, (REMAKE_CODE{127, 4, 0, 13}));
    EXPECT_TRUE(sent().empty());
    SsRequest_CC(98);
    EXPECT_EQ(sdeb[0].rmc, (REMAKE_CODE{0, 0, 0, 97}));
    EXPECT_EQ(sent(), (std::vector<SentSound>{{0, 97, 0, 0}}));
}

TEST_F(SoundCodes, TheHistoryKeepsTheLastEightNewestFirst) {
    for (u16 k = 0; k < 9; ++k) SsRequest(static_cast<u16>(352 + k));
    for (s32 i = 0; i < kSoundHistory; ++i) {
        EXPECT_EQ(sdeb[i].vx9code, 360 - i) << i;
        EXPECT_EQ(sdeb[i].rmc.code, 8 - i) << i;
    }
    Store_Silent_Code(295);
    EXPECT_EQ(sdeb[0].vx9code, 295);
    EXPECT_EQ(sdeb[0].rmc, (REMAKE_CODE{0, 0, 0, 0}));
    EXPECT_EQ(sdeb[1].vx9code, 360);
    EXPECT_EQ(sdeb[7].vx9code, 354);
}

// Without the driver link the request is stored, and nothing is queued.
TEST_F(SoundCodes, EffectsWaitForTheDriverLink) {
    system_init_level = 2;
    SsRequest(98);
    system_init_level = 3;
    EXPECT_EQ(sdeb[0].vx9code, 98);
    EXPECT_TRUE(sent().empty());
}

// --test sound-requests: each stored request with the pan as sent (0 for
// music), and a silent one.
TEST_F(SoundCodes, TheRequestLinesTellTheStoredRecordAndThePanSent) {
    hostSetTestOptions({{"sound-requests", ""}});
    const std::string n = std::to_string(eeVSyncCount());
    SsRequestPan(297 + 768, 16);
    SsRequestPan(13, 16);
    SsRequest_CC(14);
    Store_Silent_Code(296);
    EXPECT_EQ(hostTakeTestOutput(), (std::vector<std::string>{
                                        "sound-request " + n + " 1065 ptix 0 bank 0 port -3 code 18 pan -32",
                                        "sound-request " + n + " 13 ptix 127 bank 4 port 0 code 13 pan 0",
                                        "sound-request " + n + " 14 ptix 127 bank 4 port 0 code 14 pan 0",
                                        "sound-request " + n + " 296 dummy",
                                    }));
}

// The table against its list: runs of codes, each with its kind and first
// index (kind 7 for no sound), consecutive codes taking consecutive
// indices.
TEST(SoundCodeTable, EveryEntryIsTheListedOne) {
    struct Run {
        u16 first, last, kind, index;
    };
    std::vector<Run> runs = {
        {0, 0, 7, 0},         {1, 67, 8, 1},        {68, 95, 7, 0},       {96, 96, 2, 96},      {97, 97, 3, 96},
        {98, 98, 2, 97},      {99, 99, 3, 97},      {100, 100, 2, 98},    {101, 101, 3, 98},    {102, 102, 2, 99},
        {103, 103, 3, 99},    {104, 104, 2, 139},   {105, 105, 7, 0},     {106, 108, 2, 128},   {109, 116, 7, 0},
        {117, 117, 2, 132},   {118, 120, 7, 0},     {121, 121, 2, 131},   {122, 125, 7, 0},     {126, 126, 2, 133},
        {127, 127, 7, 0},     {128, 164, 2, 144},   {165, 166, 7, 0},     {167, 167, 2, 136},   {168, 168, 7, 0},
        {169, 169, 2, 138},   {170, 181, 7, 0},     {182, 182, 2, 182},   {183, 235, 7, 0},     {236, 239, 2, 108},
        {240, 255, 7, 0},     {256, 263, 3, 0},     {264, 264, 3, 12},    {265, 266, 2, 13},    {267, 267, 3, 14},
        {268, 271, 2, 32},    {272, 272, 3, 8},     {273, 274, 2, 36},    {275, 276, 3, 104},   {277, 278, 2, 40},
        {279, 279, 2, 44},    {280, 280, 2, 15},    {281, 282, 2, 42},    {283, 283, 2, 10},    {284, 284, 7, 0},
        {285, 286, 2, 38},    {287, 287, 7, 0},     {288, 289, 2, 45},    {290, 291, 2, 38},    {292, 293, 2, 48},
        {294, 294, 3, 24},    {295, 302, 3, 16},    {303, 303, 2, 50},    {304, 304, 2, 53},    {305, 306, 2, 48},
        {307, 311, 2, 54},    {312, 312, 7, 0},     {313, 313, 2, 59},    {314, 314, 2, 11},    {315, 316, 2, 51},
        {317, 317, 2, 102},   {318, 330, 2, 60},    {331, 331, 3, 9},     {332, 333, 2, 73},    {334, 334, 7, 0},
        {335, 335, 2, 75},    {336, 336, 3, 93},    {337, 343, 2, 76},    {344, 344, 3, 25},    {345, 345, 2, 83},
        {346, 346, 2, 11},    {347, 347, 7, 0},     {348, 348, 2, 84},    {349, 349, 2, 103},   {350, 351, 2, 86},
        {992, 996, 3, 88},    {997, 1023, 7, 0},
    };
    for (u16 b = 0; b < 20; ++b) runs.push_back({static_cast<u16>(352 + 32 * b), static_cast<u16>(383 + 32 * b), 0, 0});
    std::vector<int> want(kSoundCodes, -1);
    for (const Run& r : runs)
        for (u16 c = r.first; c <= r.last; ++c) {
            ASSERT_EQ(want[c], -1) << c << " listed twice";
            want[c] = r.kind << 12 | (r.kind == 7 ? 0 : r.index + c - r.first);
        }
    for (int c = 0; c < kSoundCodes; ++c) EXPECT_EQ(sdcode_conv[c], want[c]) << "code " << c;
}

}  // namespace
