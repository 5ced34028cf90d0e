#pragma once
// Stand-in for the kernel's plain file calls. Paths name devices as the
// console does: "cdrom0:\DIR\NAME.EXT;1" is a file of the disc folder,
// looked up without regard to case; the disc is read-only. The one path
// that leaves the game directory, the log "cdrom0:\KOVAL\../ULMOUT.TXT;1",
// is a file of the save directory instead.
#include <optional>
#include <string>

constexpr int SCE_RDONLY = 0x0001;
constexpr int SCE_WRONLY = 0x0002;
constexpr int SCE_RDWR = 0x0003;
constexpr int SCE_APPEND = 0x0100;
constexpr int SCE_CREAT = 0x0200;
constexpr int SCE_TRUNC = 0x0400;
constexpr int SCE_SEEK_SET = 0;
constexpr int SCE_SEEK_CUR = 1;
constexpr int SCE_SEEK_END = 2;

int sceOpen(const char* path, int flags, ...);
int sceClose(int fd);
int sceRead(int fd, void* buf, int nbyte);
int sceWrite(int fd, const void* buf, int nbyte);
int sceLseek(int fd, int offset, int whence);

void hostSetDiscRoot(const std::string& dir);
const std::string& hostDiscRoot();
void hostSetSaveDir(const std::string& dir);
const std::string& hostSaveDir();

struct HostPath {
    std::string path;   // host file path
    bool writable;      // the save directory; the disc is read-only
};
// Maps a console path to a host file, or nothing when the path is refused
// (another device, "..", an empty name). Existing names are matched
// without regard to case; a missing file keeps its last component as given.
std::optional<HostPath> hostMapConsolePath(const char* path);

int hostOpenFileCount();
void hostFilesReset();
