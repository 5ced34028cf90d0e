#pragma once
// The run's sound as a 48 kHz, 16-bit stereo WAV file: each block goes out
// as it is made and the sizes in the header are patched after it, so the
// file is whole however the run ends, even killed mid-run.
#include <fstream>
#include <string>

#include "UlmSDK/common/types.h"

class HostWavDump {
public:
    // False when the file cannot be written.
    bool open(const std::string& path);
    // Appends the block, rewrites the two sizes and flushes.
    void write(const s16* lr, u32 frames);
    // False when any write failed.
    bool close();

private:
    std::ofstream out_;
    u64 frames_ = 0;
};
