#pragma once
// The window's sound: an SDL device (48 kHz, S16, stereo, 512-frame
// buffer) draining the host's audio ring, started once the ring holds its
// first blocks; silence when it runs dry. Closed, it prints how often it
// ran dry, when it did, as one line on standard error.
#include <memory>

class HostAudioDevice {
public:
    // Null, after one line on standard error, when no device opens: the run
    // goes on silent.
    static std::unique_ptr<HostAudioDevice> open();
    ~HostAudioDevice();

private:
    HostAudioDevice() = default;
    unsigned device_ = 0;
};
