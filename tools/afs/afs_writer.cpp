/*
 * Builds the archive in memory in two passes, one that settles where each file starts and one that
 * fills a zeroed buffer, then saves that buffer in a single write.
 */
#include "tools/afs/afs_writer.h"

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace afs {
namespace {

void putLE32(std::vector<u8>& v, size_t at, u32 x) {
    for (int i = 0; i < 4; ++i) v[at + i] = static_cast<u8>(x >> (8 * i));
}
// 0 stays 0, 1 gives 2048 and 2049 gives 4096.
u64 roundUp(u64 n) { return (n + kSectorBytes - 1) / kSectorBytes * kSectorBytes; }

}  // namespace

std::vector<u8> archive(const std::vector<std::vector<u8>>& files) {
    const u64 table_end = 8 + 8 * static_cast<u64>(files.size());
    std::vector<u64> offsets;
    offsets.reserve(files.size());
    u64 end = roundUp(table_end);
    for (const auto& f : files) {
        offsets.push_back(f.empty() ? 0 : end);
        end += roundUp(f.size());
    }
    // The sums run in 64 bits so that a total past 32 bits shows here, before the casts below
    // could cut it.
    if (files.size() > 0xFFFFFFFFu || end > 0xFFFFFFFFu) throw std::length_error("archive larger than 4 GiB");
    // The zeros serve as the padding between files; the tag's fourth byte is the string's own
    // terminator.
    std::vector<u8> out(static_cast<size_t>(end), 0);
    std::memcpy(out.data(), "AFS", 4);
    putLE32(out, 4, static_cast<u32>(files.size()));
    for (size_t i = 0; i < files.size(); ++i) {
        putLE32(out, 8 + 8 * i, static_cast<u32>(offsets[i]));
        putLE32(out, 12 + 8 * i, static_cast<u32>(files[i].size()));
        if (!files[i].empty()) std::memcpy(out.data() + offsets[i], files[i].data(), files[i].size());
    }
    return out;
}

bool writeArchive(const std::filesystem::path& path, const std::vector<std::vector<u8>>& files, std::string* error) {
    std::vector<u8> bytes = archive(files);
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    f.close();
    // Tested after the close because its flush can still fail; a failed open also shows here.
    if (!f) {
        if (error) *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace afs
