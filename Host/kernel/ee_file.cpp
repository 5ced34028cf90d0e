/*
 * Serves the console's file calls from host files. An open maps the console path to a host path,
 * opens that and stores the host descriptor in a fixed table; the handle given out is the slot
 * number plus one, and read, write, seek and close turn it back through hostFd. Failures come back
 * as negative errno values. The disc and save folders are consulted only while a path is mapped,
 * so changing them leaves open files as they are.
 */
#include "Host/kernel/ee_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "Host/kernel/host_trace.h"

namespace {

constexpr int kMaxFiles = 32;
constexpr char kDevice[] = "cdrom0:\\";
constexpr char kLogDir[] = "KOVAL";
constexpr char kLogName[] = "ULMOUT.TXT";

std::string g_disc = ".";
std::string g_save = ".";
// -1 marks a free slot. Zero is a valid host descriptor, so the zeros of static storage would read
// as 32 open files until initFds has run.
int g_fds[kMaxFiles];
bool g_fds_init = false;

void initFds() {
    if (g_fds_init) return;
    for (int& f : g_fds) f = -1;
    g_fds_init = true;
}

std::vector<std::string> splitComponents(const std::string& rest) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : rest) {
        if (c == '\\' || c == '/') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// The entry of `dir` whose name equals `name` but for case.
std::string matchEntry(const std::string& dir, const std::string& name) {
    // An exact match wins over entries that differ in case. Without one the first hit in readdir
    // order is taken, and no hit hands the name back unchanged.
    struct stat st;
    if (::stat((dir + "/" + name).c_str(), &st) == 0) return name;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return name;
    std::string found = name;
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

int hostFd(int fd) {
    initFds();
    if (fd < 1 || fd > kMaxFiles) return -1;
    return g_fds[fd - 1];
}

}  // namespace

void hostSetDiscRoot(const std::string& dir) { g_disc = dir; }
const std::string& hostDiscRoot() { return g_disc; }
void hostSetSaveDir(const std::string& dir) { g_save = dir; }
const std::string& hostSaveDir() { return g_save; }

std::optional<HostPath> hostMapConsolePath(const char* path) {
    std::string p(path);
    if (p.compare(0, sizeof kDevice - 1, kDevice) != 0) return std::nullopt;
    std::string rest = p.substr(sizeof kDevice - 1);
    if (rest.size() >= 2 && rest.compare(rest.size() - 2, 2, ";1") == 0) rest.resize(rest.size() - 2);
    std::vector<std::string> parts = splitComponents(rest);
    if (parts.empty()) return std::nullopt;
    // Must come before the loop below, which refuses "..". "cdrom0:\KOVAL\../ULMOUT.TXT;1" loses
    // its device and ";1", splits into KOVAL, .. and ULMOUT.TXT, and becomes ulmout.txt in the
    // save folder.
    if (parts.size() == 3 && ::strcasecmp(parts[0].c_str(), kLogDir) == 0 && parts[1] == ".." &&
        ::strcasecmp(parts[2].c_str(), kLogName) == 0)
        return HostPath{g_save + "/ulmout.txt", true};
    std::string host = g_disc;
    for (const std::string& c : parts) {
        if (c == "." || c == "..") return std::nullopt;
        // Matched inside the folder resolved so far, so every level gets its real host spelling.
        std::string entry = matchEntry(host, c);
        host.push_back('/');
        host.append(entry);
    }
    return HostPath{host, false};
}

int sceOpen(const char* path, int flags, ...) {
    initFds();
    auto mapped = hostMapConsolePath(path);
    hostTrace("sceOpen(%s, 0x%x)", path, flags);
    if (!mapped) return -ENOENT;
    // The access values 1, 2 and 3 are translated below, not passed to the host. A value of 0
    // counts as a write.
    bool write = (flags & 3) != SCE_RDONLY;
    if (write && !mapped->writable) return -EROFS;
    int slot = -1;
    // The slot is found before the host open, so a full table creates no file and leaves no
    // descriptor to close.
    for (int i = 0; i < kMaxFiles; ++i)
        if (g_fds[i] < 0) {
            slot = i;
            break;
        }
    if (slot < 0) return -EMFILE;
    int oflags = 0;
    switch (flags & 3) {
        case SCE_RDONLY: oflags = O_RDONLY; break;
        case SCE_WRONLY: oflags = O_WRONLY; break;
        default: oflags = O_RDWR; break;
    }
    if (flags & SCE_APPEND) oflags |= O_APPEND;
    if (flags & SCE_CREAT) oflags |= O_CREAT;
    if (flags & SCE_TRUNC) oflags |= O_TRUNC;
    int fd = ::open(mapped->path.c_str(), oflags | O_CLOEXEC, 0644);
    if (fd < 0) return -errno;
    struct stat st;
    // The host lets a directory be opened for reading, so the type is checked on the open
    // descriptor.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -EISDIR;
    }
    g_fds[slot] = fd;
    return slot + 1;
}

int sceClose(int fd) {
    int h = hostFd(fd);
    if (h < 0) return -EBADF;
    // The slot is freed first, so the handle is gone even when the host close reports an error.
    g_fds[fd - 1] = -1;
    return ::close(h) == 0 ? 0 : -errno;
}

// Loops over short host reads, so a count below nbyte means the end of the file was reached. An
// error after a partial read returns the error alone.
int sceRead(int fd, void* buf, int nbyte) {
    int h = hostFd(fd);
    if (h < 0) return -EBADF;
    if (nbyte < 0) return -EINVAL;
    int done = 0;
    auto* out = static_cast<char*>(buf);
    while (done < nbyte) {
        ssize_t n = ::read(h, out + done, static_cast<size_t>(nbyte - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -errno;
        if (n == 0) break;
        done += static_cast<int>(n);
    }
    return done;
}

int sceWrite(int fd, const void* buf, int nbyte) {
    int h = hostFd(fd);
    if (h < 0) return -EBADF;
    if (nbyte < 0) return -EINVAL;
    int done = 0;
    auto* in = static_cast<const char*>(buf);
    while (done < nbyte) {
        ssize_t n = ::write(h, in + done, static_cast<size_t>(nbyte - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -errno;
        done += static_cast<int>(n);
    }
    return done;
}

int sceLseek(int fd, int offset, int whence) {
    int h = hostFd(fd);
    if (h < 0) return -EBADF;
    int w = whence == SCE_SEEK_END ? SEEK_END : whence == SCE_SEEK_CUR ? SEEK_CUR : SEEK_SET;
    off_t r = ::lseek(h, offset, w);
    if (r < 0) return -errno;
    // A position that does not fit the int result gives -EOVERFLOW, though the host offset has
    // already moved.
    return r > 0x7FFFFFFF ? -EOVERFLOW : static_cast<int>(r);
}

int hostOpenFileCount() {
    initFds();
    int n = 0;
    for (int f : g_fds) n += f >= 0;
    return n;
}

void hostFilesReset() {
    initFds();
    for (int& f : g_fds) {
        if (f >= 0) ::close(f);
        f = -1;
    }
}
