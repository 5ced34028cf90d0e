// The demo disc's sound banks as the program and the disc hold them: the
// compiled-in headers and request tables against the bank files' waves,
// and what the engine and the driver make of every request the game sends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Host/kernel/ee_memory.h"
#include "Host/sound_driver/sound_driver.h"
#include "Source/PS2/vseDataFiles/vseDataTable.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlMemMap.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlPhd.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlTsb.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"
#include "UlmSDK/common/plcommon.h"
#include "console_fixture.h"
#include "demo_disc.h"
#include "tools/disc/sound_banks.h"

namespace {

constexpr u32 kBanks = 21;

// Bank b's file on the demo disc.
const std::vector<u8>& bankFile(u32 b) { return demoDiscFiles().at(b == 0 ? 7 : 1129 + b); }

TSB_REQUEST recordOf(u32 bank, u32 index) {
    const u8* p = vseTSBDataImage[bank].bytes + 32 * index;
    TSB_REQUEST r{};
    r.cmd = p[0], r.prog = p[2], r.note = p[3], r.id1 = p[11];
    r.link = plReadLE16(p + 30);
    return r;
}

TEST(SoundBanksTest, TheProgramHoldsEveryBanksHeaderAndTable) {
    for (u32 b = 0; b < kBanks; ++b) {
        SCOPED_TRACE(b);
        const u32 records = b == 0 ? 208 : 65;
        EXPECT_EQ(vseTSBDataImage[b].records, records);
        EXPECT_EQ(vseTSBDataImage[b].size, 32 * records);
        // The program's images are the description's.
        const disc::BuiltSoundBank& built = disc::builtSoundBank(b);
        EXPECT_EQ(std::vector<u8>(vsePHDDataImage[b].bytes, vsePHDDataImage[b].bytes + vsePHDDataImage[b].size),
                  built.header);
        EXPECT_EQ(std::vector<u8>(vseTSBDataImage[b].bytes, vseTSBDataImage[b].bytes + vseTSBDataImage[b].size),
                  built.table);
    }
    EXPECT_EQ(bankFile(0).size(), 1343776u);
}

// Every chain ends (an end mark or a self link) inside its table, and every
// record the walk or an echo keys on finds a split of its program for its
// note.
TEST(SoundBanksTest, EveryChainEndsAndEveryKeyOnFindsASplit) {
    for (u32 b = 0; b < kBanks; ++b) {
        const VSE_DATA_IMAGE& t = vseTSBDataImage[b];
        const VSE_DATA_IMAGE& h = vsePHDDataImage[b];
        for (u32 i = 0; i < t.records; ++i) {
            SCOPED_TRACE(testing::Message() << "bank " << b << " record " << i);
            u32 at = i, steps = 0;
            for (;; ++steps) {
                const TSB_REQUEST r = recordOf(b, at);
                if (r.link == kTsbNoLink || r.link == at) break;
                ASSERT_LT(r.link, t.records);
                ASSERT_LT(steps, t.records);
                at = r.link;
            }
            const TSB_REQUEST r = recordOf(b, i);
            if (r.cmd != 1 && r.cmd != 6) continue;
            const s32 splits = GetNumSplit(h.bytes, h.size, r.prog);
            ASSERT_GT(splits, 0);
            int found = 0;
            for (s32 s = 0; s < splits; ++s) {
                PHD_PADDR pa;
                found += GetPhdParam(&pa, h.bytes, h.size, r.prog, r.note, s) == 1;
            }
            EXPECT_GT(found, 0) << "note " << +r.note;
        }
    }
}

// Each wave descriptor points at a wave header of its size in the bank's
// file, inside the bank's room; the waves are short and of our rates.
TEST(SoundBanksTest, EveryWaveDescriptorMatchesItsWave) {
    for (u32 b = 0; b < kBanks; ++b) {
        const u8* h = vsePHDDataImage[b].bytes;
        const std::vector<u8>& file = bankFile(b);
        const u32 room = b == 0 ? 1343776 : 333648;
        ASSERT_LE(file.size(), room);
        const u8* vagi = h + plReadLE32(h + 28);
        ASSERT_EQ(std::memcmp(vagi, "Vagi", 4), 0);
        const u32 waves = plReadLE32(vagi + 8) + 1;
        u32 end = 0;
        for (u32 w = 0; w < waves; ++w) {
            SCOPED_TRACE(testing::Message() << "bank " << b << " wave " << w);
            const u8* v = vagi + 16 + 16 * w;
            const u32 offset = plReadLE32(v), size = plReadLE32(v + 4), rate = plReadLE32(v + 12);
            const s32 loop_flag = static_cast<s32>(plReadLE32(v + 8));
            ASSERT_LE(static_cast<u64>(offset) + size, file.size());
            const u8* k = file.data() + offset;
            ASSERT_EQ(std::memcmp(k, "KWAV", 4), 0);
            const u32 frames = plReadLE32(k + 4), loop = plReadLE32(k + 8);
            EXPECT_EQ(size, 16 + 2 * frames);
            EXPECT_EQ(plReadLE32(k + 12), 0u);
            EXPECT_EQ(loop_flag, loop == kKwavNoLoop ? 0 : 1);
            EXPECT_TRUE(loop == kKwavNoLoop || loop < frames);
            EXPECT_GE(rate, 16000u);
            EXPECT_LE(rate, 22050u);
            EXPECT_GE(frames * 20, rate);  // 0.05 s
            EXPECT_LE(frames * 5, rate * 3);  // 0.6 s
            end = std::max(end, offset + size);
        }
        EXPECT_EQ(plReadLE32(h + 16), end) << "bank " << b << "'s body";
        // The system file's pinned size is its waves and zeros.
        for (size_t i = end; i < file.size(); ++i) ASSERT_EQ(file[i], 0) << "bank " << b << " byte " << i;
    }
}

// The engine started over the program's map and images, bank `b`'s waves
// sent to bank 0 (the system's) or 1 (a side's).
class SoundBankPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetStandIns();
        hostSetFatalMode(HostFatalMode::Throw);
        hostSoundDriverModuleLoad();
        testing::internal::CaptureStderr();
        vseInitSndDrv();
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(vseMemMapInit(SpuMap, sizeof SpuMap), 0);
        vseDataTableInstall();
        events();  // the driver's reset
    }
    void TearDown() override { eeFree(waves_); }
    void load(u32 b, s32 bank) {
        const std::vector<u8>& file = bankFile(b);
        eeFree(waves_);
        waves_ = static_cast<u8*>(eeMalloc(static_cast<u32>(file.size())));
        ASSERT_NE(waves_, nullptr);
        std::memcpy(waves_, file.data(), file.size());
        vseSendBd2SpuWithId(waves_, static_cast<u32>(file.size()), bank, static_cast<s32>(b));
        vseMemMapSetPhdAddr(bank, vsePHDDataTable[b]);
        vseTsbSetBankAddr(bank, vseTSBDataTable[b], vseTSBDataRecords[b]);
        vseExecServer();
        ASSERT_EQ(events(), (std::vector<std::string>{"transfer 0x" + hex(mlMemMapGetBankAddr(bank)) + " " +
                                                      std::to_string(file.size())}));
    }
    static std::string hex(u32 v) {
        char s[16];
        std::snprintf(s, sizeof s, "%x", v);
        return s;
    }
    // The driver's lines since the last call; its voices stopped.
    static std::vector<std::string> events() {
        std::vector<std::string> out;
        for (const SndDriverEvent& e : hostSoundDriverEvents()) out.push_back(e.text);
        hostSoundDriverClearRecords();
        return out;
    }
    static std::vector<std::string> starts(const std::vector<std::string>& lines) {
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.rfind("start ", 0) == 0) out.push_back(l);
        return out;
    }
    // Request `index` of `bank` and flush: the driver's lines.
    static std::vector<std::string> request(s32 bank, u16 index) {
        vseTsbRequest(static_cast<u16>(bank), index, 0);
        vseExecServer();
        std::vector<std::string> lines = events();
        mlTsbStopAll();
        vseSeStopAll();
        vseExecServer();
        events();
        return lines;
    }
    u8* waves_ = nullptr;
};

// Every index the game's sound codes send to bank 0 starts a voice over a
// wave of ours; each echo repeats six times.
TEST_F(SoundBankPlayTest, EverySystemSoundPlays) {
    load(0, 0);
    for (u16 index : disc::systemSoundIndices()) {
        SCOPED_TRACE(index);
        const std::vector<std::string> lines = request(0, index);
        EXPECT_FALSE(starts(lines).empty());
        for (const std::string& l : lines) EXPECT_EQ(l.find("drop"), std::string::npos) << l;
    }
    for (u16 index = 16; index <= 25; ++index) {
        SCOPED_TRACE(index);
        vseTsbRequest(0, index, 0);
        size_t n = 0;
        for (int f = 0; f < 100; ++f) {
            vseExecServer();
            n += starts(events()).size();
        }
        EXPECT_EQ(n, 6u);
    }
}

// Record 131: its root and the pair it links to start in one flush, centred
// and equally loud.
TEST_F(SoundBankPlayTest, TheLayeredRecordStartsThreeVoicesAtOnce) {
    load(0, 0);
    for (u16 index = 131; index <= 134; ++index) {
        SCOPED_TRACE(index);
        const std::vector<std::string> s = starts(request(0, index));
        ASSERT_EQ(s.size(), 3u);
        const u32 second = index == 134 ? 4 : 1;
        for (u32 k = 0; k < 3; ++k) {
            EXPECT_NE(s[k].find(" gain 64 pan 64 "), std::string::npos) << s[k];
            EXPECT_NE(s[k].find(" id2 " + std::to_string(k == 0 ? 0 : second + k - 1)), std::string::npos) << s[k];
        }
    }
}

// Every character's 65 records: one voice for each sound, the other side's
// form (32 further on) wobbling through record 64 but for the sounds of
// voice groups of their own.
TEST_F(SoundBankPlayTest, EveryCharacterSoundPlays) {
    for (u32 b = 1; b < kBanks; ++b) {
        load(b, 1);
        for (u16 index = 0; index < 64; ++index) {
            SCOPED_TRACE(testing::Message() << "bank " << b << " index " << index);
            const std::vector<std::string> lines = request(1, index);
            ASSERT_EQ(starts(lines).size(), 1u);
            EXPECT_NE(lines[0].find(" note " + std::to_string(index % 32) + " "), std::string::npos) << lines[0];
            const bool wobbles = index >= 32 && recordOf(b, index).id1 == 0;
            EXPECT_EQ(lines.size() == 2 && lines[1].rfind("lfo ", 0) == 0, wobbles);
        }
    }
}

}  // namespace
