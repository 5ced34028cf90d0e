#pragma once
// The demo disc's archive files, made by the disc builder from the
// manifest, for tests that load them or write altered copies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tools/afs/afs_writer.h"
#include "tools/disc/manifest.h"

inline disc::Manifest demoManifest() {
    std::ifstream in(KOVAL_MANIFEST);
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

inline void writeDemoArchive(const std::filesystem::path& disc_root, const std::vector<std::vector<u8>>& files) {
    std::string error;
    ASSERT_TRUE(afs::writeArchive(disc_root / "KOVAL" / "TUMVEL.AFS", files, &error)) << error;
}
