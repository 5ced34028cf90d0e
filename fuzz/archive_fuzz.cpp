// The disc archive as the start-up mounts it: the input is TUMVEL.AFS in
// the disc folder, mounted as partition 0 by the game's own call. A refused
// archive ends the run with status 2 and one line naming it; an accepted
// one has its table and every file's extent inside the input, opens each
// file it lists (and none past them), and reading a file's sectors into a
// block of exactly their length gives the file's bytes, then zeros.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Host/kernel/ee_file.h"
#include "Host/middleware/adx.h"
#include "Source/Game/resources/FileLoad.h"
#include "UlmSDK/MiddleWare/PS2/flAdx.h"
#include "fuzz/arena_block.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr u32 kSector = 2048;
// Files read per input: enough to reach past the first few, few enough
// that an archive listing one file many times stays quick.
constexpr u32 kReads = 32;
const char kLinePrefix[] = "koval: archive cdrom0:\\KOVAL\\TUMVEL.AFS: ";

std::string g_archive;  // host path of the disc's archive
int g_stderr_copy = -1;
int g_capture = -1;  // what the refusal prints

u32 le32(const u8* p) { return u32(p[0]) | u32(p[1]) << 8 | u32(p[2]) << 16 | u32(p[3]) << 24; }

void writeArchive(const u8* data, size_t size) {
    int fd = ::open(g_archive.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) std::abort();
    for (size_t done = 0; done < size;) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0) std::abort();
        done += static_cast<size_t>(n);
    }
    ::close(fd);
}

// The start-up's set-up and mount; the exit status of a refusal (0 when
// accepted) and what the mount printed (the set-up's own lines apart).
int mount(std::string* line) {
    ::ftruncate(g_capture, 0);
    ::lseek(g_capture, 0, SEEK_SET);
    ::fflush(stderr);
    ::dup2(g_capture, 2);
    flAdxInitialize(nullptr, "\\KOVAL\\");
    ::fflush(stderr);
    const off_t from = ::lseek(g_capture, 0, SEEK_CUR);
    int status = 0;
    try {
        Setup_Directory_Record_Data();
    } catch (const HostExit& e) {
        status = e.status;
    }
    ::fflush(stderr);
    ::dup2(g_stderr_copy, 2);
    const off_t n = ::lseek(g_capture, 0, SEEK_CUR) - from;
    line->assign(static_cast<size_t>(n), '\0');
    if (n > 0 && ::pread(g_capture, line->data(), static_cast<size_t>(n), from) != n) std::abort();
    return status;
}

// File `flid` read as a load does: its sectors (one more for every other
// file, past its end) into a block of exactly that length.
void readFile(const u8* data, u32 flid, u32 offset, u32 size) {
    ADXF f = ADXF_OpenAfs(0, static_cast<s32>(flid));
    fuzz::require(f != nullptr);
    const s32 sectors = ADXF_GetFsizeSct(f);
    fuzz::require(static_cast<u64>(sectors) == (u64{size} + kSector - 1) / kSector);
    const u32 asked = static_cast<u32>(sectors) + (flid & 1);
    fuzz::ArenaBlock buf(size_t{asked} * kSector, 0xA5);
    fuzz::require(ADXF_ReadNw(f, static_cast<s32>(asked), buf.data()) == static_cast<s32>(asked));
    while (ADXF_GetStat(f) == ADXF_STAT_READING) ADXM_ExecMain();
    fuzz::require(ADXF_GetStat(f) == ADXF_STAT_READEND);
    fuzz::require(std::equal(data + offset, data + offset + size, buf.data()));
    fuzz::require(std::all_of(buf.data() + size, buf.data() + buf.size(), [](u8 b) { return b == 0; }));
    ADXF_Close(f);
}

void checkAccepted(const u8* data, size_t len) {
    fuzz::require(len >= 8 && std::equal(data, data + 4, "AFS"));
    const u32 count = le32(data + 4);
    const u64 table_end = 8 + 8 * u64{count};
    fuzz::require(table_end <= len);
    u32 reads = 0;
    for (u32 i = 0; i < count; ++i) {
        const u32 offset = le32(data + 8 + 8 * u64{i}), size = le32(data + 12 + 8 * u64{i});
        fuzz::require(offset % kSector == 0 && u64{offset} + size <= len && (size == 0 || offset >= table_end));
        if (i < kArchiveFiles) fuzz::require(fileInArchive(static_cast<u16>(i)) == (size > 0));
        if (size > 0 && reads < kReads) {
            readFile(data, i, offset, size);
            ++reads;
        }
    }
    if (count <= 0x7FFFFFFFu) fuzz::require(ADXF_OpenAfs(0, static_cast<s32>(count)) == nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    hostSetFatalMode(HostFatalMode::Throw);
    g_archive = fuzz::scratchDisc();
    g_stderr_copy = ::dup(2);
    g_capture = ::memfd_create("koval-fuzz-stderr", MFD_CLOEXEC);
    if (g_stderr_copy < 0 || g_capture < 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 22)) return 0;
    writeArchive(data, size);
    std::string line;
    const int status = mount(&line);
    if (status != 0) {
        // One line, naming the archive and the problem.
        fuzz::require(status == 2);
        fuzz::require(line.rfind(kLinePrefix, 0) == 0 && line.size() > sizeof kLinePrefix && line.back() == '\n' &&
                      line.find('\n') == line.size() - 1);
    } else {
        fuzz::require(line.empty() && ADXF_GetPtStat(0) == ADXF_PT_STAT_LOADED);
        checkAccepted(data, size);
    }
    hostAdxReset();
    adxf = nullptr;
    return 0;
}
