#pragma once
// A fresh console for every test: memory, time, stand-in records and the
// disc and save folders (in a temporary folder of the test's own).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <vector>
#include <string>

#include "Host/dma/libdma.h"
#include "Host/gs/libgraph.h"
#include "Host/kernel/ee_file.h"
#include "Host/kernel/ee_memory.h"
#include "Host/kernel/ee_time.h"
#include "Host/kernel/eekernel.h"
#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_trace.h"
#include "Host/middleware/adx.h"
#include "Host/pad/libpad2.h"
#include "Source/Game/resources/FileLoad.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2disp.h"
#include "UlmSDK/ps2/flps2dma.h"
#include "UlmSDK/ps2/flps2file.h"
#include "tools/afs/afs_writer.h"
#include "tools/ppg/ppg_writer.h"
#include "tools/sound/stream_writer.h"
#include "fresh_boot.h"
#include "temp_folder.h"
#include "tools/imagewriters/debug_font.h"

// The message of the fatal stop `f` ends in, empty when it returns.
inline std::string fatalMessage(const std::function<void()>& f) {
    try {
        f();
    } catch (const HostFatalError& e) {
        return e.what();
    }
    return "";
}

// The in-memory tunes' file of a test archive: both chunks a stream of one
// silent frame.
inline std::vector<u8> silentTuneFile() {
    kstr::Stream s;
    s.channels = 1;
    s.rate = 8000;
    s.samples = {0};
    const std::vector<u8> tune = kstr::write(s);
    return ppgw::stream({ppgw::blobChunk({0, ppgw::kStored, tune}), ppgw::blobChunk({1, ppgw::kStored, tune}),
                         ppgw::endChunk()});
}

// The archive of a test that boots: start-up reads the resident system
// sound bank (file 7), so a test archive without it gets a silent one; the
// screens and the soft reset load the set's in-memory tunes (files 89 and
// 90), silent ones likewise.
inline void writeBootArchive(const std::filesystem::path& disc_root, std::vector<std::vector<u8>> files) {
    constexpr size_t kSystemBank = 7, kTuneFiles[2] = {89, 90};
    if (files.size() <= kTuneFiles[1]) files.resize(kTuneFiles[1] + 1);
    if (files[kSystemBank].empty()) files[kSystemBank].assign(static_cast<size_t>(appFileSizes[kSystemBank]), 0);
    for (size_t f : kTuneFiles)
        if (files[f].empty()) files[f] = silentTuneFile();
    std::string error;
    ASSERT_TRUE(afs::writeArchive(disc_root / "KOVAL" / "TUMVEL.AFS", files, &error)) << error;
}

// The log file a run has written so far in save folder `save`.
inline std::string logOf(const std::filesystem::path& save) {
    std::ifstream in(save / "ulmout.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ConsoleTest : public ::testing::Test {
protected:
    // The log file the run has written so far.
    std::string log() const { return logOf(save()); }
    // How often `what` stands in `text`.
    static size_t count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
    void SetUp() override {
        // The game's records as the boot leaves them too: the tests of a
        // suite share one process, in any order.
        resetStandIns();
        // Most tests read logs and records only: no pixels for them.
        hostGsSetPixelWork(reads_pixels_);
        resetGameRecords();
        hostSetFatalMode(HostFatalMode::Throw);
        std::filesystem::create_directories(disc() / "KOVAL" / "IOP");
        std::filesystem::create_directories(save());
        // Start-up reads the debug font from the disc.
        std::vector<u8> font = debugFontTim2();
        std::ofstream(disc() / "KOVAL" / "IOP" / "FONT8_8.TM2", std::ios::binary)
            .write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
        // Start-up mounts the archive; one with only the system bank unless
        // a test writes its own.
        writeBootArchive(disc(), {});
        hostSetDiscRoot(disc().string());
        hostSetSaveDir(save().string());
    }
    void TearDown() override {
        hostFilesReset();
        eeSetFrameHook(nullptr);
    }
    std::filesystem::path disc() const { return root_.path() / "disc"; }
    // A fixture whose tests read pixels sets this in its constructor; the
    // others run on a chip that draws none, which no log or record tells.
    bool reads_pixels_ = false;
    std::filesystem::path save() const { return root_.path() / "save"; }

private:
    TempFolder root_;
};
