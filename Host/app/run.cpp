#include "Host/app/run.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "Host/app/picture.h"
#include "Host/app/window.h"
#include "Host/gs/gs.h"
#include "Host/kernel/ee_file.h"
#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_test_options.h"
#include "Source/PS2/ps2main.h"

namespace {

bool isDirectory(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string dumpName(const std::string& dir, u64 frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06llu.png", static_cast<unsigned long long>(frame));
    return dir + "/" + name;
}

}  // namespace

int hostRun(const HostOptions& o, std::string* error) {
    if (!isDirectory(o.disc)) {
        *error = "disc folder not found: " + o.disc;
        return 2;
    }
    hostSetDiscRoot(o.disc);
    auto game_dir = hostMapConsolePath("cdrom0:\\KOVAL");
    if (!game_dir || !isDirectory(game_dir->path)) {
        *error = "the disc folder " + o.disc + " has no KOVAL directory";
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(o.save_dir, ec);
    if (!isDirectory(o.save_dir)) {
        *error = "cannot create the save directory " + o.save_dir;
        return 2;
    }
    hostSetSaveDir(o.save_dir);
    if (!o.dump_frames.empty()) {
        std::filesystem::create_directories(o.dump_dir, ec);
        if (!isDirectory(o.dump_dir)) {
            *error = "cannot create the dump directory " + o.dump_dir;
            return 2;
        }
    }
    hostSetTestOptions(o.tests);

    std::unique_ptr<HostWindow> window;
    if (!o.headless) {
        window = HostWindow::open(o.scale, o.fullscreen, error);
        if (!window) return 2;
    }
    hostSetFatalMode(o.headless ? HostFatalMode::Headless : HostFatalMode::Window);
    std::vector<u32> picture;
    std::string dump_error;
    eeSetFrameHook([&](u64 count) {
        u64 frame = count - 1;  // frames count from 0
        bool dump = std::find(o.dump_frames.begin(), o.dump_frames.end(), frame) != o.dump_frames.end();
        if (window || dump) hostGsShownPicture(&picture);
        if (dump && !hostWritePng(dumpName(o.dump_dir, frame), picture, kGsShownWidth, kGsShownHeight, &dump_error))
            throw HostExit{2};
        if (window && !window->present(picture)) throw HostExit{hostFatalMessage().empty() ? 0 : kExitFatal};
        if (o.frames > 0 && count >= static_cast<u64>(o.frames)) throw HostExit{0};
    });

    int status = 0;
    try {
        game::main();
    } catch (const HostExit& e) {
        status = e.status;
    }
    eeSetFrameHook(nullptr);
    if (!dump_error.empty()) *error = dump_error;
    for (const std::string& line : hostTakeTestOutput()) std::printf("%s\n", line.c_str());
    if (o.hash && status == 0) {
        hostGsShownPicture(&picture);
        std::printf("%s\n", hostPictureHash(picture).c_str());
    }
    std::fflush(stdout);
    return status;
}
