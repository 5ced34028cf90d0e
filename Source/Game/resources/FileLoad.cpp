/*
 * Opens an archive file by number, reads it in whole sectors and polls the ADXF state until the
 * read ends. The fs functions are the single steps, all working on the one handle adxf, so one
 * read can be under way at a time. The load_it functions chain them into a blocking load: check
 * the number, find or reserve a memory key, open, read, close and record the size.
 */
#include "Source/Game/resources/FileLoad.h"

#include "Host/gs/libgraph.h"
#include "Host/kernel/host_fatal.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/ldreq.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"
#include "UlmSDK/ps2/flps2file.h"

u8 kb7ptinfo[3352];
ADXF adxf;

namespace {
constexpr s32 kPtStatLoaded = 3;

// A synchronous load of a file the size table does not know stops with the
// bad number's own line.
void checkFileNumber(u16 fnum) {
    if (fnum < kArchiveFiles && appFileSizes[fnum] > 0) return;
    flLogOut("ファイルナンバーに異常があります。ファイル番号：%d\n", fnum);
    hostFatalStop(std::string("bad archive file number " + std::to_string(fnum)).c_str());
}
}  // namespace

// Starts the partition load without waiting, then runs the ADX server once per vertical sync,
// since the load advances only there. Returns once the partition state is loaded.
s32 Setup_Directory_Record_Data() {
    ADXF_LoadPartitionNw(0, "TUMVEL.AFS", nullptr, kb7ptinfo);
    while (ADXF_GetPtStat(0) != kPtStatLoaded) {
        sceGsSyncV(0);
        ADXM_ExecMain();
    }
    return 1;
}

s32 fsOpen(LDREQ_WORK* req) {
    if (req->fnum >= kArchiveFiles || appFileSizes[req->fnum] == 0) return 0;
    // There is one shared handle, so one left open by an earlier request is closed before it is
    // overwritten.
    if (adxf) ADXF_Close(adxf);
    adxf = ADXF_OpenAfs(0, req->fnum);
    if (!adxf) return 0;
    req->info.number = 1;
    req->info.size = static_cast<u32>(appFileSizes[req->fnum]);
    return 1;
}

void fsClose() {
    ADXF_Close(adxf);
    // The null handle tells fsOpen and fsCheckCommandExecuting that nothing is open.
    adxf = nullptr;
}

u32 fsGetFileSize(u16 fnum) { return fnum < kArchiveFiles ? static_cast<u32>(appFileSizes[fnum]) : 0; }

// Rounds up: 2048 bytes need 1 sector, 2049 need 2, and 0 need none.
u32 fsCalSectorSize(u32 size) { return (size + kSectorSize - 1) >> 11; }

s32 fsRequestFileRead(LDREQ_WORK*, u32 sectors, void* buffer) {
    ADXF_ReadNw(adxf, static_cast<s32>(sectors), buffer);
    return 1;
}

// Returns 0 while reading, 2 on an error and 1 for any other state, so a stopped read also counts
// as finished.
s32 fsCheckFileReaded() {
    switch (ADXF_GetStat(adxf)) {
    case ADXF_STAT_READING:
        return 0;
    case ADXF_STAT_ERROR:
        return 2;
    default:
        return 1;
    }
}

// Unlike fsCheckFileReaded, this answers 1 for a failed read as well as a running one.
s32 fsCheckCommandExecuting() {
    if (!adxf) return 0;
    s32 st = ADXF_GetStat(adxf);
    return st == ADXF_STAT_READING || st == ADXF_STAT_ERROR;
}

// Stops a running read but leaves the handle open; fsClose or the next fsOpen closes it.
s32 fsCansel() {
    if (adxf && ADXF_GetStat(adxf) == ADXF_STAT_READING) ADXF_StopNw(adxf);
    return 1;
}

s32 fsFileReadSync(LDREQ_WORK* req, u32 sectors, void* buffer) {
    fsRequestFileRead(req, sectors, buffer);
    for (;;) {
        s32 r = fsCheckFileReaded();
        if (r == 1) return 1;
        if (r == 2) return 0;
        waitVsyncDummy();
    }
}

// A blocking load holds up its caller, so the file and sound servers are run from here; without
// the first the read would not advance.
void waitVsyncDummy() {
    ADXM_ExecMain();
    vseExecServer();
    sceGsSyncV(0);
}

s32 load_it_use_this_key(u16 fnum, s16 key) {
    checkFileNumber(fnum);
    LDREQ_WORK req{};
    req.fnum = fnum;
    u32 size = fsGetFileSize(fnum);
    u32 sectors = fsCalSectorSize(size);
    // A key reserved earlier must hold the whole read.
    if (sectors * kSectorSize > Get_ramcnt_block_size(key)) {
        flLogOut("メモリキーの容量が足りません。ファイル番号：%d\n", fnum);
        hostFatalStop(std::string("archive file " + std::to_string(fnum) + " does not fit its memory key").c_str());
    }
    // The archive is a file of the host: an open it refuses (the archive
    // lacks the file) or a read that fails would fail the same way on every
    // try, so either stops with the file's number instead of waiting.
    if (!fsOpen(&req)) {
        flLogOut("ファイルのオープンに失敗しました。ファイル番号：%d\n", fnum);
        hostFatalStop(("archive file " + std::to_string(fnum) + " is not on the disc").c_str());
    }
    const s32 ok = fsFileReadSync(&req, sectors, Get_ramcnt_address(key));
    fsClose();
    if (!ok) {
        flLogOut("ファイルの読み込みに失敗しました。ファイル番号：%d\n", fnum);
        hostFatalStop(("archive file " + std::to_string(fnum) + " cannot be read").c_str());
    }
    // Records the exact byte length, not the sector-rounded one; openGroup takes it as the bound
    // for its table checks.
    Set_size_data_ramcnt_key(key, static_cast<s32>(size));
    return 1;
}

// Returns the byte size, or 0 after giving the key back. The reservation is rounded up to whole
// sectors, because the read writes whole sectors.
u32 load_it_use_any_key2(u16 fnum, void** adrs, s16* key, u8 kokey, u8 group) {
    checkFileNumber(fnum);
    u32 size = fsGetFileSize(fnum);
    u32 sectors = fsCalSectorSize(size);
    *key = Pull_ramcnt_key(sectors * kSectorSize, kokey, group, 0);
    *adrs = Get_ramcnt_address(*key);
    if (!load_it_use_this_key(fnum, *key)) {
        Push_ramcnt_key(*key);
        return 0;
    }
    return size;
}

s16 load_it_use_any_key(u16 fnum, u8 kokey, u8 group) {
    void* adrs = nullptr;
    s16 key = 0;
    if (load_it_use_any_key2(fnum, &adrs, &key, kokey, group) == 0) return 0;
    return key;
}

bool fileInArchive(u16 fnum) {
    // Uses a handle of its own, so a file open in adxf is left undisturbed.
    ADXF f = ADXF_OpenAfs(0, fnum);
    if (f == nullptr) return false;
    const s32 sectors = ADXF_GetFsizeSct(f);
    ADXF_Close(f);
    return sectors > 0;
}
