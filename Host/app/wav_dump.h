#pragma once
// The run's sound as a 48 kHz, 16-bit stereo WAV file: the blocks go out as
// they are made and the sizes are written at the close, so the file is
// whole however the run ended.
#include <fstream>
#include <string>

#include "UlmSDK/common/types.h"

class HostWavDump {
public:
    // False when the file cannot be written.
    bool open(const std::string& path);
    void write(const s16* lr, u32 frames);
    // Writes the sizes; false when any write failed.
    bool close();

private:
    std::ofstream out_;
    u64 frames_ = 0;
};
