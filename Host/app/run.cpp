#include "Host/app/run.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "Host/app/window.h"
#include "Host/kernel/ee_file.h"
#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_fatal.h"
#include "Source/PS2/ps2main.h"

namespace {

bool isDirectory(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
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

    std::unique_ptr<HostWindow> window;
    if (!o.headless) {
        window = HostWindow::open(o.scale, o.fullscreen, error);
        if (!window) return 2;
    }
    hostSetFatalMode(o.headless ? HostFatalMode::Headless : HostFatalMode::Window);
    eeSetFrameHook([&](u64 count) {
        if (window && !window->present()) throw HostExit{hostFatalMessage().empty() ? 0 : kExitFatal};
        if (o.frames > 0 && count >= static_cast<u64>(o.frames)) throw HostExit{0};
    });

    int status = 0;
    try {
        game::main();
    } catch (const HostExit& e) {
        status = e.status;
    }
    eeSetFrameHook(nullptr);
    std::fflush(stdout);
    return status;
}
