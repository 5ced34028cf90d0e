/*
 * Serves files out of AFS archives to callers that start work and then poll for its status. Load
 * and read requests only note what is wanted; ADXM_ExecMain does the work, first loading waiting
 * partitions, then moving running reads on, then running the players. So the order of calls is
 * load a partition, service until it is loaded, open a file, start a read, and service until its
 * status changes. Handles are slots in a fixed pool, and each open one shares ownership of its
 * archive.
 */
#include "Host/middleware/adx.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Host/kernel/ee_file.h"
#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_trace.h"
#include "Host/middleware/adx_internal.h"

namespace {

constexpr u64 kSector = 2048;
// The status of a partition never asked for, and the answer for a partition number out of range.
constexpr s32 kPtNone = 0;

HostAdxState g_adx;

// A loaded archive: its table, and the host file kept open for the reads.
// Handles share it, so reloading a partition leaves open files alone.
struct Archive {
    struct Entry {
        u32 offset, size;
    };
    // -1 until opened, so the destructor closes only a descriptor that was obtained.
    int fd = -1;
    std::vector<Entry> files;
    Archive() = default;
    // A copy would own the same descriptor and close it a second time; sharing goes through
    // shared_ptr instead.
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive() {
        if (fd >= 0) ::close(fd);
    }
};

struct Partition {
    s32 stat = kPtNone;
    std::string path;  // console path, resolved when the load starts
    std::shared_ptr<Archive> archive;
};

Partition g_pt[kHostAdxPartitions];
s32 g_sectors_per_exec = 0;
s32 g_fail_countdown = 0;
std::vector<HostAdxRead> g_reads;

}  // namespace

struct HostAdxFile {
    bool open = false;
    std::shared_ptr<Archive> archive;
    s32 ptid = 0, flid = 0;
    u32 offset = 0, size = 0;
    s32 stat = ADXF_STAT_STOP;
    u8* buf = nullptr;
    // `done` never passes `total`, as a step takes at most the sectors left.
    u64 total = 0, done = 0;  // sectors
    bool fail = false;
};

namespace {

HostAdxFile g_files[kHostAdxHandles];

// The pool entry `h` is, or null (after a fatal stop) when it is not an open
// handle of ours.
HostAdxFile* handle(ADXF h, const char* call) {
    for (HostAdxFile& f : g_files)
        if (&f == h && f.open) return &f;
    char msg[96];
    std::snprintf(msg, sizeof msg, "host: %s on a handle that is not open", call);
    hostFatal(msg);
    return nullptr;
}

// Throwing, and marked noreturn, so the checks in loadArchive need no return path of their own.
[[noreturn]] void archiveExit(const std::string& path, const std::string& problem) {
    std::fprintf(stderr, "koval: archive %s: %s\n", path.c_str(), problem.c_str());
    std::fflush(stderr);
    throw HostExit{2};
}

// Built byte by byte, so neither alignment nor the host's byte order matters: 00 08 00 00 gives
// 2048. Each byte is widened before its shift, which keeps the top one out of a sign bit.
u32 le32(const u8* p) { return u32(p[0]) | u32(p[1]) << 8 | u32(p[2]) << 16 | u32(p[3]) << 24; }

// Reads `n` bytes at `at`; false on an error or the file's end.
bool readAt(int fd, u64 at, void* out, size_t n) {
    auto* p = static_cast<u8*>(out);
    while (n > 0) {
        ssize_t r = ::pread(fd, p, n, static_cast<off_t>(at));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        p += r;
        at += static_cast<u64>(r);
        n -= static_cast<size_t>(r);
    }
    return true;
}

// Opens and checks the whole table; a missing or broken archive ends the run.
std::shared_ptr<Archive> loadArchive(const std::string& path) {
    auto mapped = hostMapConsolePath(path.c_str());
    struct stat st;
    if (!mapped || ::stat(mapped->path.c_str(), &st) != 0) archiveExit(path, "not found");
    auto a = std::make_shared<Archive>();
    a->fd = ::open(mapped->path.c_str(), O_RDONLY | O_CLOEXEC);
    // A directory can be opened read-only too, so the type is checked. fstat refills `st` from the
    // open descriptor, so the length below belongs to the file actually opened.
    if (a->fd < 0 || ::fstat(a->fd, &st) != 0 || !S_ISREG(st.st_mode)) archiveExit(path, "cannot be read");
    const u64 length = static_cast<u64>(st.st_size);
    const std::string bytes = " (" + std::to_string(length) + " bytes)";
    u8 head[8];
    if (length < sizeof head) archiveExit(path, "too short for its header" + bytes);
    if (!readAt(a->fd, 0, head, sizeof head)) archiveExit(path, "cannot be read");
    // Four bytes are compared: the three letters and the literal's closing zero.
    if (std::memcmp(head, "AFS", 4) != 0) archiveExit(path, "not an AFS archive (bad magic)");
    const u32 count = le32(head + 4);
    // In 64 bits, as a large count times 8 would wrap in 32. With 3 files the table ends at 8 + 24
    // = 32. The check against the length comes before the allocation, so a broken count cannot ask
    // for a huge table.
    const u64 table_end = 8 + 8 * static_cast<u64>(count);
    if (table_end > length)
        archiveExit(path, "the table of " + std::to_string(count) + " files runs past the end of the file" + bytes);
    std::vector<u8> table(static_cast<size_t>(table_end - 8));
    if (!readAt(a->fd, 8, table.data(), table.size())) archiveExit(path, "cannot be read");
    a->files.resize(count);
    for (u32 i = 0; i < count; ++i) {
        Archive::Entry e{le32(&table[8 * i]), le32(&table[8 * i + 4])};
        std::string file = "file " + std::to_string(i) + " (offset " + std::to_string(e.offset) + ", size " +
                           std::to_string(e.size) + ")";
        if (e.offset % kSector != 0) archiveExit(path, file + " does not start on a 2048-byte boundary");
        if (static_cast<u64>(e.offset) + e.size > length) archiveExit(path, file + " runs past the end of the file" + bytes);
        // Only files with data are held to this; an empty entry may have offset 0.
        if (e.size > 0 && e.offset < table_end) archiveExit(path, file + " overlaps the archive's table");
        a->files[i] = e;
    }
    return a;
}

void loadPartitions() {
    for (Partition& p : g_pt) {
        if (p.stat != ADXF_PT_STAT_READING) continue;
        p.archive = loadArchive(p.path);
        p.stat = ADXF_PT_STAT_LOADED;
    }
}

// One step of a running read: the next sectors, file bytes then zeros.
void stepRead(HostAdxFile& f) {
    if (f.fail) {
        f.stat = ADXF_STAT_ERROR;
        return;
    }
    u64 left = f.total - f.done;
    u64 n = g_sectors_per_exec > 0 ? std::min<u64>(left, static_cast<u64>(g_sectors_per_exec)) : left;
    u64 from = f.done * kSector, to = (f.done + n) * kSector;
    u64 data_end = std::min<u64>(to, f.size);
    if (from < data_end && !readAt(f.archive->fd, f.offset + from, f.buf + from, static_cast<size_t>(data_end - from))) {
        f.stat = ADXF_STAT_ERROR;
        return;
    }
    // When the step starts past the file's end, `data_end` lies before `from`; the max keeps the
    // zeros from overwriting what earlier steps delivered.
    u64 zero_from = std::max(from, data_end);
    if (zero_from < to) std::memset(f.buf + zero_from, 0, static_cast<size_t>(to - zero_from));
    f.done += n;
    if (f.done == f.total) f.stat = ADXF_STAT_READEND;
}

void closeAll() {
    // Dropping the last share of an archive closes its host file.
    for (HostAdxFile& f : g_files) f = HostAdxFile{};
    for (Partition& p : g_pt) p = Partition{};
}

}  // namespace

void ADXPS2_SetupVoice(s32 max_voices, s32 stereo) { hostTrace("ADXPS2_SetupVoice(%d, %d)", max_voices, stereo); }

void ADXPS2_SetupHostFs(ADXPS2_SPRM_HOST* sprm) {
    g_adx.host_root = sprm && sprm->rtdir ? sprm->rtdir : "";
    hostTrace("ADXPS2_SetupHostFs(%s)", g_adx.host_root.c_str());
}

void ADXPS2_LoadFcacheHost(ADXPS2_FCPRM* fcprm) {
    hostTrace("ADXPS2_LoadFcacheHost(%s, %d, %d)", fcprm ? fcprm->flist : "0", fcprm ? fcprm->maxflen : 0,
              fcprm ? fcprm->fcsize : 0);
}

void ADXPS2_SetupDvdFs(ADXPS2_SPRM_DVD* sprm) {
    g_adx.dvd_root = sprm && sprm->rtdir ? sprm->rtdir : "";
    hostTrace("ADXPS2_SetupDvdFs(%s)", g_adx.dvd_root.c_str());
}

void ADXPS2_LoadFcacheDvd(ADXPS2_FCPRM* fcprm) {
    if (fcprm) {
        g_adx.fcache_list = fcprm->flist ? fcprm->flist : "";
        g_adx.fcache_maxflen = fcprm->maxflen;
        g_adx.fcache_size = fcprm->fcsize;
        hostTrace("ADXPS2_LoadFcacheDvd(%s, %d, %d)", g_adx.fcache_list.c_str(), fcprm->maxflen, fcprm->fcsize);
    } else {
        g_adx.fcache_list.clear();
        g_adx.fcache_size = 0;
        hostTrace("ADXPS2_LoadFcacheDvd(0)");
    }
}

void ADXPS2_SetupThrd(ADXPS2_TPRM*) {
    g_adx.threads = true;
    hostTrace("ADXPS2_SetupThrd");
}

void ADXPS2_ExecVint(s32) { ++g_adx.exec_vint; }

void ADXM_Lock() { ++g_adx.lock_depth; }

void ADXM_Unlock() {
    if (g_adx.lock_depth == 0) hostFatal("host: middleware lock released while not held");
    --g_adx.lock_depth;
}

void ADXM_ExecMain() {
    ++g_adx.exec_main;
    // Before the players, so a file they wait for can be read in the same call that loads its
    // partition.
    loadPartitions();
    for (HostAdxFile& f : g_files)
        if (f.open && f.stat == ADXF_STAT_READING) stepRead(f);
    hostAdxPlayersExecMain();
}

// Gives the file's exact bytes, without the zero padding of a handle's read. A partition whose
// reload is still waiting counts as not found.
bool hostAdxReadWhole(s32 ptid, s32 flid, std::vector<u8>* out, std::string* what) {
    if (ptid < 0 || ptid >= kHostAdxPartitions || g_pt[ptid].stat != ADXF_PT_STAT_LOADED) {
        *what = "not-found";
        return false;
    }
    const Archive& a = *g_pt[ptid].archive;
    if (flid < 0 || static_cast<u64>(flid) >= a.files.size()) {
        *what = "not-found";
        return false;
    }
    out->resize(a.files[flid].size);
    if (!out->empty() && !readAt(a.fd, a.files[flid].offset, out->data(), out->size())) {
        *what = "unreadable";
        return false;
    }
    return true;
}

s32 ADXF_LoadPartitionNw(s32 ptid, const char* fname, void*, void*) {
    hostTrace("ADXF_LoadPartitionNw(%d, %s)", ptid, fname ? fname : "0");
    if (ptid < 0 || ptid >= kHostAdxPartitions || !fname || !*fname) return -1;
    // The archive lies in the disc root given at set-up ("\" when none).
    std::string root = g_adx.dvd_root;
    // Also makes `root` non-empty, which back() on the next line needs. Root "DATA" and name
    // "BGM.AFS" give "cdrom0:\DATA\BGM.AFS".
    if (root.empty() || root.front() != '\\') root.insert(root.begin(), '\\');
    if (root.back() != '\\') root.push_back('\\');
    while (*fname == '\\') ++fname;
    Partition& p = g_pt[ptid];
    p.path = "cdrom0:" + root + fname;
    // Drops only the partition's share; open handles go on reading the old archive. New opens
    // return null until the load is done.
    p.archive.reset();
    p.stat = ADXF_PT_STAT_READING;
    return 0;
}

s32 ADXF_GetPtStat(s32 ptid) {
    if (ptid < 0 || ptid >= kHostAdxPartitions) return kPtNone;
    return g_pt[ptid].stat;
}

// Null when the partition is not loaded, the file number is outside its table, or every slot is
// taken.
ADXF ADXF_OpenAfs(s32 ptid, s32 flid) {
    if (ptid < 0 || ptid >= kHostAdxPartitions || g_pt[ptid].stat != ADXF_PT_STAT_LOADED) return nullptr;
    const auto& archive = g_pt[ptid].archive;
    if (flid < 0 || static_cast<u64>(flid) >= archive->files.size()) return nullptr;
    for (HostAdxFile& f : g_files) {
        if (f.open) continue;
        f = HostAdxFile{};
        f.open = true;
        f.archive = archive;
        f.ptid = ptid;
        f.flid = flid;
        f.offset = archive->files[flid].offset;
        f.size = archive->files[flid].size;
        return &f;
    }
    return nullptr;
}

s32 ADXF_GetFsizeSct(ADXF adxf) {
    if (!adxf) return 0;
    HostAdxFile* f = handle(adxf, "ADXF_GetFsizeSct");
    // Rounds up: 5000 bytes give 3 sectors, 0 bytes give 0.
    return f ? static_cast<s32>((static_cast<u64>(f->size) + kSector - 1) / kSector) : 0;
}

// `buf` must have room for all `nsct` sectors, those past the file's end included, and must stay
// valid while the read runs, since later ADXM_ExecMain calls write into it.
s32 ADXF_ReadNw(ADXF adxf, s32 nsct, void* buf) {
    if (!adxf) return 0;
    HostAdxFile* f = handle(adxf, "ADXF_ReadNw");
    // A running read is not replaced; its buffer stays its own.
    if (!f || f->stat == ADXF_STAT_READING || nsct < 0 || (nsct > 0 && !buf)) return 0;
    f->buf = static_cast<u8*>(buf);
    f->total = static_cast<u64>(nsct);
    f->done = 0;
    // With the countdown at 3, two reads take it to 1 and the third to 0, which marks that read.
    // At 0 the first test stops further counting, so later reads run normally.
    f->fail = g_fail_countdown > 0 && --g_fail_countdown == 0;
    f->stat = ADXF_STAT_READING;
    g_reads.push_back(HostAdxRead{f->ptid, f->flid, nsct});
    return nsct;
}

s32 ADXF_GetStat(ADXF adxf) {
    if (!adxf) return ADXF_STAT_STOP;
    HostAdxFile* f = handle(adxf, "ADXF_GetStat");
    return f ? f->stat : ADXF_STAT_STOP;
}

void ADXF_StopNw(ADXF adxf) {
    if (!adxf) return;
    HostAdxFile* f = handle(adxf, "ADXF_StopNw");
    // Sectors already delivered stay in the buffer, and the handle can take a new read.
    if (f && f->stat == ADXF_STAT_READING) f->stat = ADXF_STAT_STOP;
}

void ADXF_Close(ADXF adxf) {
    if (!adxf) return;
    // Clearing the slot drops a running read, gives up the share of the archive and frees the slot
    // for the next open.
    if (HostAdxFile* f = handle(adxf, "ADXF_Close")) *f = HostAdxFile{};
}

void ADXM_ShutdownThrd() {
    g_adx.threads = false;
    hostTrace("ADXM_ShutdownThrd");
}

const HostAdxState& hostAdx() { return g_adx; }

void hostAdxReset() {
    g_adx = HostAdxState{};
    closeAll();
    g_sectors_per_exec = 0;
    g_fail_countdown = 0;
    g_reads.clear();
    hostAdxPlayersReset();
}

void hostAdxSetSectorsPerExec(s32 k) { g_sectors_per_exec = std::max(k, 0); }
void hostAdxFailRead(s32 n) { g_fail_countdown = std::max(n, 0); }
// A reference to the live list: later reads add to it and hostAdxReset empties it.
const std::vector<HostAdxRead>& hostAdxReads() { return g_reads; }
