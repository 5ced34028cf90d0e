#pragma once
// The host program's own command line.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"

struct HostOptions {
    std::string disc;
    std::string save_dir;
    bool headless = false;
    long long frames = -1;  // -1: run until the window is closed
    int scale = 1;
    bool fullscreen = false;
    bool help = false;
    std::string input;         // --input: an input script plays both pads
    std::string record_input;  // --record-input: where what the pads played goes
    // Headless only.
    std::vector<u64> dump_frames;
    std::string dump_dir = ".";
    bool hash = false;
    std::string dump_audio;  // --dump-audio: the run's sound as a WAV file
    std::map<std::string, std::string> tests;
};

struct HostOptionsResult {
    HostOptions options;
    std::string error;  // empty when the command line is good
};

// `env_data_home` and `env_home` stand for $XDG_DATA_HOME and $HOME.
HostOptionsResult hostParseOptions(const std::vector<std::string>& args, const char* env_data_home,
                                   const char* env_home);
std::string hostUsage();
