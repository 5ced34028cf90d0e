/*
 * Runs the game once and turns the outcome into an exit status. hostRun first checks the folders
 * and opens the output files, then opens window and sound, installs the pad source and the frame
 * hook, and calls game::main. The frame hook shows or dumps pictures and ends the run by throwing
 * a HostExit, which hostRun catches. The hooks refer to hostRun's locals, so they are taken out
 * before the outputs are closed and the results printed.
 */
#include "Host/app/run.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "Host/app/audio_device.h"
#include "Host/app/picture.h"
#include "Host/app/sdl_pads.h"
#include "Host/app/wav_dump.h"
#include "Host/app/window.h"
#include "Host/audio/audio.h"
#include "Host/gs/gs.h"
#include "Host/kernel/ee_file.h"
#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_test_options.h"
#include "Host/pad/pad_script.h"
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

bool readInputScript(const std::string& path, HostPadScript* script, std::string* error) {
    std::error_code ec;
    std::ifstream in;
    // A folder or a device is never opened, so the stream stays closed and the check below reports
    // it as unreadable.
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        *error = "cannot read the input file " + path;
        return false;
    }
    std::string what;
    if (!hostPadParseScript(text.str(), script, &what)) {
        *error = "input file " + path + ": " + what;
        return false;
    }
    return true;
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
    // The result of create_directories is not looked at; what counts is that the folder exists
    // now, whether new or old.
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

    // Pads: a script, else the window's keyboard and controllers, else
    // (headless) two idle pads.
    std::unique_ptr<HostPadSource> script;
    if (!o.input.empty()) {
        HostPadScript parsed;
        if (!readInputScript(o.input, &parsed, error)) return 2;
        script = std::make_unique<HostPadScriptSource>(std::move(parsed));
    }
    std::ofstream record;
    // Declared after the stream it writes to, so it is destroyed first and its pointer to the
    // stream stays good for its whole life.
    std::unique_ptr<HostPadRecorder> recorder;
    if (!o.record_input.empty()) {
        record.open(o.record_input, std::ios::binary | std::ios::trunc);
        if (!record) {
            *error = "cannot write the input recording " + o.record_input;
            return 2;
        }
        recorder = std::make_unique<HostPadRecorder>(nullptr, &record);  // a valid file from here on
    }

    HostWavDump wav;
    if (!o.dump_audio.empty() && !wav.open(o.dump_audio)) {
        *error = "cannot write the audio dump " + o.dump_audio;
        return 2;
    }

    std::unique_ptr<HostWindow> window;
    std::unique_ptr<HostAudioDevice> audio;
    if (!o.headless) {
        window = HostWindow::open(o.scale, o.fullscreen, error);
        if (!window) return 2;
        // A null device is no error here, unlike a missing window: the game runs on without sound.
        audio = HostAudioDevice::open();
    }
    if (!o.dump_audio.empty()) hostAudioSetBlockSink([&](const s16* lr, u32 frames) { wav.write(lr, frames); });
    std::unique_ptr<HostSdlPads> sdl_pads;
    if (window && !script) sdl_pads = HostSdlPads::open();
    // A script wins over real pads. Headless without a script leaves this null, and the idle
    // inputs set below are what the ports hold.
    HostPadSource* source = script ? script.get() : sdl_pads.get();
    if (recorder) {
        // The recorder sits in front of the real source, so it can write down what passes through,
        // from a script as well as from live pads.
        recorder->setInner(source);
        source = recorder.get();
    }
    hostPadSetInput(0, HostPadInput{});
    hostPadSetInput(1, HostPadInput{});
    hostPadSetSource(source);
    hostSetFatalMode(o.headless ? HostFatalMode::Headless : HostFatalMode::Window);
    // A run that shows, dumps and hashes no picture draws none: nothing
    // the game sees depends on the pixels.
    hostGsSetPixelWork(window || o.hash || !o.dump_frames.empty());
    std::vector<u32> picture;
    std::string dump_error;
    // The count is 1 at the first frame, which is frame 0 in file names and lists. Dumping and
    // showing come before the end checks, so "--frames 1" still writes frame 0 before the throw. A
    // window that no longer presents ends the run with 0, or with kExitFatal when a fatal message
    // is set.
    eeSetFrameHook([&](u64 count) {
        u64 frame = count - 1;  // frames count from 0
        bool dump = std::find(o.dump_frames.begin(), o.dump_frames.end(), frame) != o.dump_frames.end();
        if (window || dump) hostGsShownPicture(&picture);
        if (dump && !hostWritePng(dumpName(o.dump_dir, frame), picture, kGsShownWidth, kGsShownHeight, &dump_error))
            throw HostExit{2};
        if (window && !window->present(picture)) throw HostExit{hostFatalMessage().empty() ? 0 : kExitFatal};
        if (o.frames > 0 && count >= static_cast<u64>(o.frames)) throw HostExit{0};
        if (hostEndRequested()) throw HostExit{0};
    });

    int status = 0;
    try {
        game::main();
    } catch (const HostExit& e) {
        status = e.status;
    }
    // The frame hook and the block sink hold references to picture, dump_error and wav, and the
    // pad source is a raw pointer to an object owned here. All must be gone before this function
    // closes the files and returns.
    eeSetFrameHook(nullptr);
    hostAudioSetBlockSink(nullptr);
    audio.reset();
    hostPadSetSource(nullptr);
    hostGsSetPixelWork(true);
    if (!dump_error.empty()) *error = dump_error;
    if (!o.dump_audio.empty() && !wav.close()) {
        // A failed output turns only a good run into status 2; another status is kept, and an
        // earlier reason is not overwritten.
        if (status == 0) status = 2;
        if (status == 2 && error->empty()) *error = "writing the audio dump " + o.dump_audio + " failed";
    }
    if (record.is_open()) {
        record.close();
        // Stream errors stick, so this also catches a write that failed in the middle of the run.
        if (record.fail()) {
            // The run itself went well; the lost recording is still an error.
            if (status == 0) status = 2;
            if (status == 2 && error->empty()) *error = "writing the input recording " + o.record_input + " failed";
        }
    }
    for (const std::string& line : hostTakeTestOutput()) std::printf("%s\n", line.c_str());
    // Printed after the test output so the hash stays the last line, and left out when the run did
    // not end well.
    if (o.hash && status == 0) {
        hostGsShownPicture(&picture);
        std::printf("%s\n", hostPictureHash(picture).c_str());
    }
    std::fflush(stdout);
    return status;
}
