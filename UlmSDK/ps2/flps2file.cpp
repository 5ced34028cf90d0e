/*
 * Reads, writes, appends to and measures files of one disc directory through the kernel's file
 * calls, and builds the debug log on top of them. Each operation turns its name into a disc path,
 * opens the file under the ADX middleware's lock, does its seek or transfer, then closes the file
 * and gives the lock back. Reads, writes and appends report only 1 or 0, so a failed open and a
 * short transfer look the same to the caller.
 */
#include "UlmSDK/ps2/flps2file.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "Host/kernel/ee_file.h"
#include "Host/kernel/eekernel.h"
#include "Host/kernel/host_fatal.h"
#include "Host/middleware/adx.h"

s32 bflLogOutFirst = 1;

namespace {

constexpr char kDiscDir[] = "cdrom0:\\KOVAL\\";
constexpr size_t kPathBuffer = 2048;
constexpr char kLogFile[] = "../ulmout.txt";
constexpr char kLogHeader[] = "Debug Message Output for PS2\r\n";

// "cdrom0:\KOVAL\" + the name in upper case + ";1"; false when the name
// would not fit the buffer.
bool makePath(char (&path)[kPathBuffer], const char* name) {
    size_t n = std::strlen(name);
    size_t prefix = sizeof kDiscDir - 1;
    // The 3 extra bytes are ";1" and the terminating zero. With the 14-character prefix the
    // longest accepted name has 2031 characters.
    if (prefix + n + 3 > kPathBuffer) return false;
    std::memcpy(path, kDiscDir, prefix);
    for (size_t i = 0; i < n; ++i) {
        char c = name[i];
        path[prefix + i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    std::memcpy(path + prefix + n, ";1", 3);
    return true;
}

// Opens under the middleware's lock; the lock is held on success only.
int lockedOpen(const char* name, int flags, bool trace) {
    char path[kPathBuffer];
    if (!makePath(path, name)) return -1;
    ADXM_Lock();
    int fd = sceOpen(path, flags);
    if (trace) scePrintf("flFileRead: \"%s\" (fd = %d)\n", path, fd);
    // Callers return at once on a negative fd and never reach closeUnlocked, so the lock must be
    // dropped here.
    if (fd < 0) ADXM_Unlock();
    return fd;
}

s32 closeUnlocked(int fd, bool ok) {
    sceClose(fd);
    ADXM_Unlock();
    return ok ? 1 : 0;
}

// A transfer that moved fewer bytes than asked is a failure.
s32 writeFile(const char* name, int flags, bool to_end, const void* buffer, s32 size) {
    int fd = lockedOpen(name, flags, false);
    if (fd < 0) return 0;
    // A failed seek skips the write, so data never lands at the start of the file.
    bool ok = !to_end || sceLseek(fd, 0, SCE_SEEK_END) >= 0;
    ok = ok && sceWrite(fd, buffer, size) == size;
    return closeUnlocked(fd, ok);
}

}  // namespace

s32 flFileRead(const char* name, void* buffer, s32 size) {
    int fd = lockedOpen(name, SCE_RDONLY, true);
    if (fd < 0) return 0;
    bool ok = sceRead(fd, buffer, size) == size;
    return closeUnlocked(fd, ok);
}

s32 flFileWrite(const char* name, const void* buffer, s32 size) {
    return writeFile(name, SCE_WRONLY | SCE_CREAT | SCE_TRUNC, false, buffer, size);
}

s32 flFileAppend(const char* name, const void* buffer, s32 size) {
    // There is no SCE_CREAT here, so flLogOut has to create its file with flFileWrite first.
    return writeFile(name, SCE_WRONLY, true, buffer, size);
}

s32 flFileLength(const char* name) {
    int fd = lockedOpen(name, SCE_RDONLY, false);
    if (fd < 0) return 0;
    // An empty file and one that cannot be opened both give 0.
    s32 len = sceLseek(fd, 0, SCE_SEEK_END);
    closeUnlocked(fd, true);
    return len < 0 ? 0 : len;
}

s32 flLogOut(const char* format, ...) {
    char line[2048];
    va_list ap;
    va_start(ap, format);
    // Text is cut at 2045 characters, which leaves room for CR, LF and the final zero in the 2048
    // bytes.
    int n = std::vsnprintf(line, sizeof line - 2, format, ap);
    va_end(ap);
    size_t len = n < 0 ? 0 : static_cast<size_t>(n);
    if (len > sizeof line - 3) len = sizeof line - 3;
    // A message that already ends its line gets CR LF in place of its LF.
    if (len > 0 && line[len - 1] == '\n') --len;
    line[len++] = '\r';
    line[len++] = '\n';
    line[len] = '\0';
    // The first message truncates the old log and writes the header; later ones only append.
    if (bflLogOutFirst) {
        flFileWrite(kLogFile, kLogHeader, sizeof kLogHeader - 1);
        bflLogOutFirst = 0;
    }
    flFileAppend(kLogFile, line, static_cast<s32>(len));
    return 1;
}

void flLogOutStop(const char* line) {
    flLogOut("%s", line);
    std::string message(line);
    if (!message.empty() && message.back() == '\n') message.pop_back();
    hostFatalStop(message.c_str());
}
