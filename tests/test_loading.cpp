/*
 * Tests the file loading of the game against an archive written for each test: synchronous loads,
 * the request queue, and the installing of texture groups with their character sets. The fixture
 * builds the file list, lets a derived class alter it, and then starts the game on the resulting
 * archive. Queue tests push requests and alternate Check_LDREQ_Queue with ADXM_ExecMain, because
 * the queue starts and finishes reads while the middleware step moves them on. Results are read
 * from the queue entries, the memory keys, the group table, the host's list of reads and the log
 * file. Conditions the loader cannot go on from are expected as HostFatalError.
 */
#include <cstring>
#include <string>
#include <vector>

#include "Host/kernel/ee_memory.h"
#include "Host/middleware/adx.h"
#include "Source/Game/resources/FileLoad.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/texgroup.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"
#include "demo_disc.h"
#include "loop_fixture.h"
#include "byte_fields.h"

namespace {

// Reads the log as raw bytes, so the Japanese text and the \r\n endings compare exactly. A log
// that cannot be opened gives an empty string.
std::string logText(const std::filesystem::path& save) {
    std::ifstream in(save / "ulmout.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The game after start-up over the demo disc's archive (or an altered copy).
class LoadingTest : public LoopTest {
protected:
    void prepareDisc() override { writeBootArchive(disc(), files_); }
    void SetUp() override {
        files_ = demoDiscFiles();
        // The changes must be made before LoopTest::SetUp, since prepareDisc writes the archive
        // from files_.
        alter(files_);
        LoopTest::SetUp();
        Init_Load_Request_Queue_1st();
        Init_texgrplds_work();
        // No select-screen file in memory yet, whatever an earlier test loaded.
        omSelObjNowOnMemoryType = 255;
        mpp_w.language = 0;
        std::memset(ldreq_result, 0, sizeof ldreq_result);
        std::memset(char_init_data, 0, sizeof char_init_data);
        // Cleared so that a character set accepted or refused in an earlier test cannot pass for a
        // result of this one.
        for (u32 s = 0; s < kCharsetSlots; ++s) charset_summary[s] = CharsetSummary{}, charset_refused[s] = false;
        // Taken last, so that reads() leaves out what start-up read.
        boot_reads_ = hostAdxReads().size();
    }
    // The reads since start-up, which read the system sound bank.
    std::vector<HostAdxRead> reads() const {
        return {hostAdxReads().begin() + static_cast<std::ptrdiff_t>(boot_reads_), hostAdxReads().end()};
    }
    size_t boot_reads_ = 0;
    // Hook for derived fixtures to damage or drop files before the archive is written; by default
    // nothing changes.
    virtual void alter(std::vector<std::vector<u8>>&) {}
    // Logic steps with the middleware's time between them, until the queue
    // is empty; the number of steps taken.
    // One frame of the queue: its step, then the flip's middleware step and
    // sound-engine flush, which sends a sound bank's waves.
    static void frame() {
        // The queue runs before the middleware, so a read started in this frame is noticed as
        // finished in the next one at the earliest.
        Check_LDREQ_Queue();
        ADXM_ExecMain();
        vseExecServer();
    }
    // An already empty queue returns 0 without a step. Returning the limit means the queue never
    // emptied, which is why a test can check for a result below 200.
    int runQueue(int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (Check_LDREQ_Clear()) return i;
            frame();
        }
        return limit;
    }
    std::string log() const { return logText(save()); }
    // Gives the demo disc's own bytes, not the altered copy in files_.
    const std::vector<u8>& file(u32 n) const { return demoDiscFiles()[n]; }
    std::vector<std::vector<u8>> files_;
};

TEST_F(LoadingTest, SynchronousLoadReadsWholeSectorsIntoANewKey) {
    void* adrs = nullptr;
    s16 key = 0;
    u32 size = load_it_use_any_key2(9, &adrs, &key, 2, 0);
    // File 9 is exactly 30 sectors of 2048 bytes, so nothing is added by rounding here.
    EXPECT_EQ(size, 61440u);
    ASSERT_GT(key, 0);
    EXPECT_EQ(adrs, Get_ramcnt_address(key));
    EXPECT_EQ(Get_size_data_ramcnt_key(key), 61440u);
    EXPECT_EQ(std::memcmp(adrs, file(9).data(), 61440), 0);
    EXPECT_EQ(rckey_work[key].type, 2);
    // A file of n bytes takes whole sectors.
    EXPECT_EQ(fsCalSectorSize(1), 1u);
    EXPECT_EQ(fsCalSectorSize(2048), 1u);
    EXPECT_EQ(fsCalSectorSize(2049), 2u);
    // The handle is closed again once a synchronous load has finished.
    EXPECT_EQ(adxf, nullptr);
}

// A read the host's file refuses fails the same way every time: reading it
// again would never end.
TEST_F(LoadingTest, FailedSynchronousReadIsLoggedAndStopsWithTheFilesNumber) {
    hostAdxFailRead(1);
    try {
        load_it_use_any_key(1000, 2, 0);
        ADD_FAILURE() << "the failed read was not a stop";
    } catch (const HostFatalError& e) {
        EXPECT_NE(std::string(e.what()).find("1000"), std::string::npos) << e.what();
    }
    // Exactly one read shows that the load did not try again before stopping.
    EXPECT_EQ(reads().size(), 1u);
    EXPECT_NE(log().find("ファイルの読み込みに失敗しました。ファイル番号：1000\r\n"), std::string::npos);
    EXPECT_EQ(adxf, nullptr);
}

// Both numbers are refused before a read: 0 and 1535 name no file.
TEST_F(LoadingTest, SynchronousLoadOfNoFileStops) {
    for (u16 fnum : {u16{1535}, u16{0}}) {
        EXPECT_THROW(load_it_use_any_key(fnum, 2, 0), HostFatalError) << fnum;
        EXPECT_NE(log().find("ファイルナンバーに異常があります。ファイル番号：" + std::to_string(fnum) + "\r\n"),
                  std::string::npos);
    }
}

TEST_F(LoadingTest, ReservedKeyTooSmallForTheFileStops) {
    // The key holds one sector and file 9 needs 30, so the load must stop before anything is read
    // into it.
    s16 key = Pull_ramcnt_key(2048, 2, 0, 0);
    EXPECT_THROW(load_it_use_this_key(9, key), HostFatalError);
    EXPECT_TRUE(reads().empty());
}

TEST_F(LoadingTest, OpenRefusesNoFileAndKeepsTheOpenHandle) {
    LDREQ_WORK a{}, b{};
    a.fnum = 9;
    ASSERT_EQ(fsOpen(&a), 1);
    EXPECT_EQ(a.info.number, 1u);
    EXPECT_EQ(a.info.size, 61440u);
    ADXF open = adxf;
    b.fnum = 1535;
    // The refused open returns 0 and leaves adxf on the file that was opened first.
    EXPECT_EQ(fsOpen(&b), 0);
    EXPECT_EQ(adxf, open);
    EXPECT_EQ(fsCansel(), 1);  // nothing reading: nothing to stop
    fsClose();
}

// Follows one entry through its states: be is 2 while it waits, 1 while it is served and 0 when
// the slot is free again, and rno is the step within the service. Request row 9 stands for texture
// row 38, whose group is looked up by texgrp_group_of_row.
TEST_F(LoadingTest, QueueServesOneRequestAtATimeStepByStep) {
    ASSERT_EQ(Push_LDREQ_Queue_Direct(9, 2), 1);  // TEX 38
    EXPECT_EQ(q_ldreq[0].be, 2);
    EXPECT_EQ(q_ldreq[0].retry, 64);
    Check_LDREQ_Queue();  // start, open, reserve, read
    EXPECT_EQ(q_ldreq[0].rno, 4);
    EXPECT_EQ(q_ldreq[0].be, 1);
    EXPECT_EQ(Check_LDREQ_Queue_Direct(9), 0);
    // A second queue step without ADXM_ExecMain between them must leave the entry at step 4.
    Check_LDREQ_Queue();  // the read has not moved on yet
    EXPECT_EQ(q_ldreq[0].rno, 4);
    ADXM_ExecMain();
    Check_LDREQ_Queue();
    EXPECT_EQ(q_ldreq[0].be, 0);
    EXPECT_EQ(Check_LDREQ_Queue_Direct(9), 1);
    EXPECT_EQ(Check_LDREQ_Clear(), 1);
    u16 grp = texgrp_group_of_row(38);
    EXPECT_EQ(texgrplds[grp].ok, 1);
    EXPECT_EQ(rckey_work[texgrplds[grp].key].type, 12);
    EXPECT_EQ(rckey_work[texgrplds[grp].key].group_num, grp);
    // Both tables lie in one block: the texture part starts to_tex bytes after the start of the
    // group.
    EXPECT_EQ(texgrplds[grp].texture_table, texgrplds[grp].trans_table + texgrpdat[38].to_tex);
}

TEST_F(LoadingTest, FailedQueuedReadFreesItsKeyAndStartsOver) {
    hostAdxFailRead(1);
    Push_LDREQ_Queue_Direct(9, 2);
    Check_LDREQ_Queue();
    // The key number is noted while the read is running, because the failure releases the key and
    // the entry starts again from step 0.
    s16 key = q_ldreq[0].key;
    ADXM_ExecMain();
    Check_LDREQ_Queue();
    EXPECT_EQ(q_ldreq[0].be, 2);
    EXPECT_EQ(q_ldreq[0].rno, 0);
    EXPECT_EQ(rckey_work[key].use, 0);
    EXPECT_EQ(Check_LDREQ_Queue_Direct(9), 0);
    EXPECT_LT(runQueue(), 200);
    EXPECT_EQ(Check_LDREQ_Queue_Direct(9), 1);
    // One failed read and one that succeeded.
    EXPECT_EQ(reads().size(), 2u);
}

TEST_F(LoadingTest, SideCompletesOnlyWhenItsWholeSetIsIn) {
    Push_LDREQ_Queue_Player(1, 3);  // four rows: TEX 4, COL 3, COL 85, SND 133
    EXPECT_EQ(plt_req[1], 3);
    int steps = 0;
    while (!Check_LDREQ_Clear() && steps < 100) {
        // The side must report incomplete before each step until the queue is clear, although some
        // of its four rows are finished earlier.
        EXPECT_EQ(Check_LDREQ_Queue_Player(1), 0);
        frame();
        ++steps;
    }
    EXPECT_EQ(Check_LDREQ_Queue_Player(1), 1);
    // The bank's waves went to side 1's bank, tagged with the character.
    EXPECT_EQ(vseGetIdStoredBd(2), color_file[133].data + 1);
    const std::string sent = "transfer 0x19e890 " + std::to_string(file(color_file[133].apfn).size());
    EXPECT_TRUE(std::any_of(hostSoundDriverEvents().begin(), hostSoundDriverEvents().end(),
                            [&](const SndDriverEvent& e) { return e.text == sent; }))
        << sent;
    // Side 1's sprites stay in a key of its kind; its palettes went into
    // the colour RAM and their key with them.
    EXPECT_NE(Search_ramcnt_type(4), 0);
    EXPECT_EQ(Search_ramcnt_type(11), 0);
    // One result row holds a separate mask for each side, so loading side 1 must leave side 0's
    // bits clear.
    EXPECT_EQ(ldreq_result[15] & lpr_wrdata[1], lpr_wrdata[1]);
    EXPECT_EQ(ldreq_result[15] & lpr_wrdata[0], 0);
}

TEST_F(LoadingTest, BreakStopsTheRunningReadAndEmptiesTheQueue) {
    // At one sector per middleware step, the 30-sector file would need many steps, so the break
    // meets a read in progress.
    hostAdxSetSectorsPerExec(1);
    Push_LDREQ_Queue_Direct(9, 2);
    Push_LDREQ_Queue_Union(21);
    Check_LDREQ_Queue();
    ASSERT_EQ(q_ldreq[0].be, 1);
    Request_LDREQ_Break();
    // A break is only noted when requested. It stays pending until the next Check_LDREQ_Queue
    // carries it out and clears both entries.
    EXPECT_EQ(Check_LDREQ_Break(), 1);
    Check_LDREQ_Queue();
    EXPECT_EQ(Check_LDREQ_Break(), 0);
    EXPECT_EQ(Check_LDREQ_Clear(), 1);
}

TEST_F(LoadingTest, BreakAfterAFailedReadDoesNotWaitForEver) {
    hostAdxFailRead(1);
    Push_LDREQ_Queue_Direct(9, 2);
    Check_LDREQ_Queue();
    ADXM_ExecMain();  // the read fails; the queue has not seen it yet
    // After a failed read the command still counts as executing. A break that waited for this to
    // become 0 would hang.
    ASSERT_EQ(fsCheckCommandExecuting(), 1);
    Request_LDREQ_Break();
    Check_LDREQ_Queue();
    EXPECT_EQ(Check_LDREQ_Break(), 0);
}

TEST_F(LoadingTest, FullQueueIsAStopNotAFalseDone) {
    // These 16 requests fill the queue; the next push has no slot and must stop with a log line.
    for (int i = 0; i < 16; ++i) Push_LDREQ_Queue_Direct(9, 2);
    EXPECT_THROW(Push_LDREQ_Queue_Direct(8, 0), HostFatalError);
    EXPECT_NE(log().find("ファイル読み込み要求バッファがオーバーしました。\r\n"), std::string::npos);
}

TEST_F(LoadingTest, EmptyRowIsDroppedWithALogLine) {
    Push_LDREQ_Queue_Direct(210, 2);
    Check_LDREQ_Queue();
    EXPECT_EQ(Check_LDREQ_Clear(), 1);
    // The queue is clear but the row is not marked as loaded, so an empty queue alone does not
    // prove that a request succeeded.
    EXPECT_EQ(Check_LDREQ_Queue_Direct(210), 0);
    EXPECT_NE(log().find("Q_LDREQ_ERROR : ロード処理の指定に誤りがあります。\r\n"), std::string::npos);
}

TEST_F(LoadingTest, RowWithoutAFileCompletesAtOnce) {
    Push_LDREQ_Queue_Direct(240, 0);  // SND 118: no file
    Check_LDREQ_Queue();
    // Unlike the dropped row, a row with no file counts as done: its result bit is set without a
    // read.
    EXPECT_EQ(ldreq_result[240] & lpr_wrdata[0], lpr_wrdata[0]);
    EXPECT_TRUE(reads().empty());
}

// The character header holds offsets from its own start, and installing turns them into addresses,
// both in the loaded file and in char_init_data. An offset of 0x100 becomes head + 0x100, while 0
// stays 0. The key's type records who uses the group: 3 for side 0, 4 for side 1, 5 for both.
TEST_F(LoadingTest, FighterMainGroupIsRelocatedAndSharedBetweenSides) {
    Push_LDREQ_Queue_Player(0, 0);
    runQueue();
    ASSERT_EQ(Check_LDREQ_Queue_Player(0), 1);
    const TEXGRP_LDS& lds = texgrplds[1];
    ASSERT_EQ(lds.ok, 1);
    const u8* f = eePtrT<u8>(lds.trans_table);
    u32 head = lds.trans_table + 0x2CF158;
    EXPECT_EQ(lds.texture_table, lds.trans_table + 0x33784);
    // The row is read as consecutive words from nmca on, in the order of the file's header.
    const u32* row = &char_init_data[plid_data[0]].nmca;
    const std::vector<u8>& original = file(1460);
    for (u32 w = 0; w < kCharsetHeaderWords; ++w) {
        // A zero word is no table and stays 0.
        u32 ofs = rd32(original.data() + 0x2CF158 + 4 * w);
        EXPECT_EQ(row[w], ofs == 0 ? 0 : head + ofs) << "word " << w;
        EXPECT_EQ(rd32(f + 0x2CF158 + 4 * w), row[w]);
    }
    EXPECT_EQ(parabora_own_table[0], row[24]);
    EXPECT_EQ(rckey_work[lds.key].type, 3);
    // The other side picks the same character: nothing is read again.
    size_t reads = hostAdxReads().size();
    Push_LDREQ_Queue_Player(1, 0);
    runQueue();
    EXPECT_EQ(Check_LDREQ_Queue_Player(1), 1);
    EXPECT_EQ(rckey_work[lds.key].type, 5);
    EXPECT_EQ(hostAdxReads().size(), reads + 2);  // only the palettes and the sound bank
    // Side 0 giving up the group only moves the key from type 5 to 4. The group is unloaded when
    // side 1 lets go as well.
    purge_player_texture(0);
    EXPECT_EQ(texgrplds[1].ok, 1);
    EXPECT_EQ(rckey_work[lds.key].type, 4);
    purge_player_texture(1);
    EXPECT_EQ(texgrplds[1].ok, 0);
}

// Sharing works only between sides. A second load by the side that already holds the group stops
// as a double transfer.
TEST_F(LoadingTest, SameSideLoadingItsGroupTwiceStops) {
    Push_LDREQ_Queue_Player(0, 1);
    runQueue();
    Push_LDREQ_Queue_Player(0, 1);
    EXPECT_THROW(runQueue(), HostFatalError);
    EXPECT_NE(log().find("二重転送が発生しました。ファイル番号：" + std::to_string(texgrpdat[2].apfn)), std::string::npos);
}

TEST_F(LoadingTest, CopyRowsSatisfyTheirGroup) {
    Push_LDREQ_Queue_Player(0, 0);  // holds group 27 through row 27
    runQueue();
    size_t reads = hostAdxReads().size();
    // Row 89 adds no read of its own, because group 27 is already in memory; it only makes the
    // key's type 5, used by both sides.
    Push_LDREQ_Queue_Player(1, 2);  // row 89 resolves to group 27
    runQueue();
    EXPECT_EQ(Check_LDREQ_Queue_Player(1), 1);
    EXPECT_EQ(hostAdxReads().size(), reads + 3);  // TEX 3, COL 2, SND 132
    EXPECT_EQ(rckey_work[texgrplds[27].key].type, 5);
}

TEST_F(LoadingTest, InstallFixesTheTwoCharactersData) {
    Push_LDREQ_Queue_Player(0, 17);
    Push_LDREQ_Queue_Player(1, 14);
    runQueue();
    // Character 17: entry 37 of its cbca table takes entry 3, after the
    // check (the stored entry 37 names another animation).
    const u32* cbca = eePtrT<u32>(char_init_data[plid_data[17]].cbca);
    const std::vector<u8>& stored = file(texgrpdat[18].apfn);
    // Word 8 of the character header is the offset of the cbca table, counted from to_chd.
    const u8* storedCbca = stored.data() + texgrpdat[18].to_chd + rd32(stored.data() + texgrpdat[18].to_chd + 8 * 4);
    // Makes sure the two stored entries differ, since otherwise the equality below would hold
    // without the installer doing anything.
    EXPECT_NE(rd32(storedCbca + 37 * 4), rd32(storedCbca + 3 * 4));
    EXPECT_EQ(cbca[37], cbca[3]);
    // The entry next to it keeps its stored value, so only entry 37 was replaced.
    EXPECT_EQ(cbca[36], rd32(storedCbca + 36 * 4));
    const CharsetSummary& summary = charset_summary[plid_data[17]];
    // With 38 rows, entry 37 is the last. The summary must follow the replacement too, or it would
    // still describe the stored animation.
    EXPECT_EQ(summary.rows[8], 38u);
    EXPECT_EQ(summary.start[8][37], summary.start[8][3]);
    // Character 14: pattern 166's first chip takes the second's offsets.
    const u8* f = eePtrT<u8>(texgrplds[15].trans_table);
    // The file starts with a table of offsets, one word per pattern, so pattern 166 is found
    // through word 166.
    const u8* rec = f + rd32(f + 166 * 4);
    EXPECT_EQ(rec[0] | rec[1] << 8, 1);
    EXPECT_EQ(static_cast<s16>(rec[2] | rec[3] << 8), 8 + 16);
    // Values are stored low byte first. The cast to s16 is needed for the negative one: 0xFFF4
    // reads as -12.
    EXPECT_EQ(static_cast<s16>(rec[4] | rec[5] << 8), -4 - 8);
    EXPECT_EQ(rec[6] | rec[7] << 8, 1);
    EXPECT_EQ(rec[8] | rec[9] << 8, 1);
}

TEST_F(LoadingTest, SynchronousGroupLoaderAndSelectScreenFile) {
    // The return value tells whether something was loaded: 0 for group 0, 1 for the first load of
    // row 38's group, and 0 again when that group is already in memory.
    EXPECT_EQ(load_any_texture_grpnum(0, 2), 0);
    EXPECT_EQ(load_any_texture_patnum(texgrpdat[38].num_of_1st, 2), 1);
    EXPECT_EQ(load_any_texture_grpnum(texgrp_group_of_row(38), 2), 0);  // already in
    // Releasing the key by another road marks the group unloaded.
    u16 grp = texgrp_group_of_row(38);
    // Freeing the key also clears the group's ok flag, so the purge below finds an unloaded group
    // and must accept it.
    Push_ramcnt_key(texgrplds[grp].key);
    EXPECT_EQ(texgrplds[grp].ok, 0);
    purge_texture_group(grp);  // nothing left to do

    s16 key = reservMemKeySelObj();
    // The select-screen block is 551 sectors, 1128448 bytes.
    EXPECT_EQ(Get_ramcnt_block_size(key), 551u * 2048);
    EXPECT_EQ(texgrplds[23].key, key);
    size_t reads = hostAdxReads().size();
    checkSelObjFileLoaded();
    // The second call finds the right file in memory and reads nothing. Changing the language
    // afterwards makes it read the other file.
    checkSelObjFileLoaded();
    ASSERT_EQ(hostAdxReads().size(), reads + 1);
    EXPECT_EQ(hostAdxReads().back().flid, 1454);
    mpp_w.language = 1;
    checkSelObjFileLoaded();
    EXPECT_EQ(hostAdxReads().back().flid, 1453);
    EXPECT_EQ(texgrplds[23].ok, 1);
}

// Main-group files the installer must refuse: (character, what is broken).
struct BadGroup {
    // For the character set cases this must be the wording of the log line, since the test
    // searches the log for it.
    const char* what;
    // Selects the file to damage: a character's main group is row character + 1 of texgrpdat.
    s16 character;
    void (*alter)(std::vector<u8>& f, const TEXGRP_DATA& row);
};

// Main-group files whose character set the installer must refuse.
const BadGroup kBadSets[] = {
    {"header word 3 (12345678) past the set", 1,
     [](std::vector<u8>& f, const TEXGRP_DATA& d) { put32(f, d.to_chd + 12, 12345678); }},
    {"cgd_type", 1,
     [](std::vector<u8>& f, const TEXGRP_DATA& d) {
         u32 t0 = d.to_chd + rd32(f.data() + d.to_chd);
         // The first word of table 0 is the offset of its first entry, counted from the table; the
         // byte changed lies 8 bytes before that entry.
         f[t0 + rd32(f.data() + t0) - 8] = 5;
     }},
    {"38 entries needed", 17,
     [](std::vector<u8>& f, const TEXGRP_DATA& d) {
         u32 t8 = d.to_chd + rd32(f.data() + d.to_chd + 8 * 4);
         // Zeroes entry 20, inside the 38 entries that character 17 needs because its entry 37
         // gets replaced.
         put32(f, t8 + 20 * 4, 0);
     }},
};

// Damage that makes the installer refuse the whole group. Both cases hit pattern 166 of character
// 14, the pattern whose chips are changed on installing.
const BadGroup kBadGroups[] = {
    {"pattern 166 outside the file", 14, [](std::vector<u8>& f, const TEXGRP_DATA&) { put32(f, 166 * 4, 0x7FFFFFFF); }},
    {"pattern 166 with one chip", 14,
     [](std::vector<u8>& f, const TEXGRP_DATA&) {
         size_t at = f[166 * 4] | f[166 * 4 + 1] << 8 | f[166 * 4 + 2] << 16;
         // Lowers the chip count, two bytes with the low one first, to 1. Installing copies the
         // second chip's offsets to the first, so it needs two.
         f[at] = 1;
         f[at + 1] = 0;
     }},
};

class BadGroupFileTest : public LoadingTest, public testing::WithParamInterface<BadGroup> {
protected:
    void alter(std::vector<std::vector<u8>>& files) override {
        // Only the chosen character's main group file changes; the rest of the archive stays as it
        // was.
        const TEXGRP_DATA& d = texgrpdat[GetParam().character + 1];
        GetParam().alter(files[d.apfn], d);
    }
};

TEST_P(BadGroupFileTest, IsRefusedAndLeftUnloaded) {
    SCOPED_TRACE(GetParam().what);
    const u16 row = static_cast<u16>(GetParam().character + 1);
    Push_LDREQ_Queue_Player(0, GetParam().character);
    EXPECT_THROW(runQueue(), HostFatalError);
    // The stop must leave the group marked as not loaded, so that damaged data is never taken for
    // a usable group.
    EXPECT_EQ(texgrplds[row].ok, 0);
    EXPECT_NE(log().find("テクスチャグループのファイルが不正です。ファイル番号：" + std::to_string(texgrpdat[row].apfn)),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Files, BadGroupFileTest, testing::ValuesIn(kBadGroups),
                         [](const testing::TestParamInfo<BadGroup>& i) { return "case" + std::to_string(i.index); });

// Does the same as BadGroupFileTest but is a type of its own, because each suite is run over its
// own list and expects a different outcome.
class BadSetTest : public LoadingTest, public testing::WithParamInterface<BadGroup> {
protected:
    void alter(std::vector<std::vector<u8>>& files) override {
        const TEXGRP_DATA& d = texgrpdat[GetParam().character + 1];
        GetParam().alter(files[d.apfn], d);
    }
};

// One log line; the slot is refused and its row cleared, the group stays
// loaded, and a work on the slot gets no tables and is not drawn.
TEST_P(BadSetTest, IsRefusedWithItsGroupLoaded) {
    const s16 character = GetParam().character;
    const u16 row = static_cast<u16>(character + 1);
    // The character set slot comes from plid_data and is a different number from the group's row.
    const u32 slot = static_cast<u32>(plid_data[character]);
    Push_LDREQ_Queue_Player(0, character);
    runQueue();
    EXPECT_EQ(texgrplds[row].ok, 1);
    EXPECT_TRUE(charset_refused[slot]);
    EXPECT_FALSE(charset_summary[slot].accepted);
    const u32* words = &char_init_data[slot].nmca;
    for (u32 w = 0; w < kCharsetHeaderWords; ++w) EXPECT_EQ(words[w], 0u) << w;
    const std::string text = log();
    const std::string start = "data error: charset " + std::to_string(slot) + ": ";
    ASSERT_NE(text.find(start), std::string::npos) << text;
    // The search starts at this slot's error line, so an earlier mention of the same words does
    // not count.
    EXPECT_NE(text.find(GetParam().what, text.find(start)), std::string::npos) << text;
    WORK wk{};
    wk.charset_id = static_cast<u8>(slot);
    // Set to 1 beforehand, so that the check for 0 below shows set_char_base_data switching the
    // drawing off.
    wk.disp_flag = 1;
    set_char_base_data(&wk);
    EXPECT_EQ(wk.char_table[0], nullptr);
    EXPECT_EQ(wk.hit_ix_table, nullptr);
    EXPECT_EQ(wk.charset_summary, nullptr);
    EXPECT_EQ(wk.disp_flag, 0);
}

INSTANTIATE_TEST_SUITE_P(Sets, BadSetTest, testing::ValuesIn(kBadSets),
                         [](const testing::TestParamInfo<BadGroup>& i) { return "case" + std::to_string(i.index); });

// An archive that lacks the files the size table names.
class ShortArchiveTest : public LoadingTest {
protected:
    // Keeps files 0 to 999, so any higher number fails when it is opened.
    void alter(std::vector<std::vector<u8>>& files) override { files.resize(1000); }
};

TEST_F(ShortArchiveTest, RefusedOpenIsRetriedAndLoggedOnce) {
    Push_LDREQ_Queue_Direct(9, 2);  // file 1380-odd, not in this archive
    // Each step tries the open again and falls back to step 0. Five attempts must still leave a
    // single line in the log, which the second search below confirms.
    for (int i = 0; i < 5; ++i) Check_LDREQ_Queue();
    EXPECT_EQ(q_ldreq[0].rno, 0);
    std::string text = log();
    const std::string line = "ファイルのオープンに失敗しました。";
    ASSERT_NE(text.find(line), std::string::npos);
    EXPECT_EQ(text.find(line, text.find(line) + 1), std::string::npos);
}

}  // namespace

namespace {

TEST_F(ShortArchiveTest, SynchronousLoadOfAMissingFileStopsWithItsNumber) {
    // Ten idle frames end a load that waits instead.
    u64 start = eeVSyncCount();
    // The hook throws out of a load that keeps waiting for frames, which turns an endless wait
    // into a failed test.
    eeSetFrameHook([start](u64 count) {
        if (count >= start + 10) throw HostExit{0};
    });
    try {
        load_it_use_any_key(1400, 2, 0);
        ADD_FAILURE() << "the missing file was not a stop";
    } catch (const HostFatalError& e) {
        EXPECT_NE(std::string(e.what()).find("1400"), std::string::npos) << e.what();
    } catch (const HostExit&) {
        ADD_FAILURE() << "the load waited for the missing file";
    }
    // Both exceptions are caught above, so the hook is removed after either and cannot end a later
    // test.
    eeSetFrameHook(nullptr);
    // The load stops at the open, before any read is started.
    EXPECT_TRUE(reads().empty());
    EXPECT_NE(log().find("ファイルのオープンに失敗しました。ファイル番号：1400\r\n"), std::string::npos);
}

}  // namespace
