#pragma once
// Writes the disc's resource archive: "AFS\0", a u32 file count, one
// (u32 offset, u32 size) pair per file, all little-endian; each file starts
// on a 2,048-byte boundary. An empty file gets offset 0 and size 0.
#include <filesystem>
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"

namespace afs {

constexpr u32 kSectorBytes = 2048;

// The archive's bytes, padded to whole sectors. Throws std::length_error
// when the archive would not fit 32-bit offsets.
std::vector<u8> archive(const std::vector<std::vector<u8>>& files);

// Writes archive(files) to `path`, creating missing folders; false with
// `error` set when it cannot.
bool writeArchive(const std::filesystem::path& path, const std::vector<std::vector<u8>>& files, std::string* error);

}  // namespace afs
