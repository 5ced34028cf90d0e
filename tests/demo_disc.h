#pragma once
// The demo disc's archive files, made by the disc builder from the
// manifest, for tests that load them or write altered copies.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "console_fixture.h"
#include "test_paths.h"
#include "tools/afs/afs_writer.h"
#include "tools/disc/manifest.h"

inline disc::Manifest demoManifest() {
    std::ifstream in(kTestManifest);
    std::stringstream text;
    text << in.rdbuf();
    disc::Manifest m;
    std::string error;
    if (!disc::parseManifest(text.str(), &m, &error)) ADD_FAILURE() << "manifest: " << error;
    return m;
}

inline const disc::DiscImage& demoDisc() {
    static const disc::DiscImage image = [] {
        disc::DiscImage img;
        std::string error;
        if (!disc::buildDisc(demoManifest(), &img, &error)) ADD_FAILURE() << "manifest: " << error;
        return img;
    }();
    return image;
}

// The files of the archive the build wrote from the same manifest: reading
// it is far quicker than building the disc again in every test process
// (a test checks the two agree).
inline const std::vector<std::vector<u8>>& demoDiscFiles() {
    static const std::vector<std::vector<u8>> files = [] {
        std::vector<std::vector<u8>> out;
        const std::string path = std::string(kTestDisc) + "/KOVAL/TUMVEL.AFS";
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        std::vector<u8> bytes(in ? static_cast<size_t>(in.tellg()) : 0);
        in.seekg(0);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        auto rd32 = [&](size_t at) {
            return static_cast<u32>(bytes[at]) | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                   static_cast<u32>(bytes[at + 3]) << 24;
        };
        if (bytes.size() < 8 || std::memcmp(bytes.data(), "AFS", 4) != 0) {
            ADD_FAILURE() << path << ": not an archive";
            return out;
        }
        const u64 count = rd32(4);
        if (8 + 8 * count > bytes.size()) {
            ADD_FAILURE() << path << ": directory past the end";
            return out;
        }
        out.resize(count);
        for (u64 i = 0; i < count; ++i) {
            const u64 at = rd32(8 + 8 * i), size = rd32(12 + 8 * i);
            if (at + size > bytes.size()) {
                ADD_FAILURE() << path << ": file " << i << " past the end";
                out.clear();
                return out;
            }
            out[i].assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                          bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
        }
        return out;
    }();
    return files;
}
