/*
 * Feeds SDL's default sound output from the host's ring through a callback that SDL runs on its
 * own thread. The device opens paused, and the function handed to the ring in open starts it. The
 * destructor closes the device before it switches the ring off, so no callback runs after that.
 */
#include "Host/app/audio_device.h"

#include <SDL.h>

#include <cstdio>

#include "Host/audio/audio.h"

namespace {

void drain(void*, Uint8* stream, int len) {
    // SDL counts bytes and a stereo s16 frame has 4, so 2048 bytes ask for 512 frames.
    hostAudioDrain(reinterpret_cast<s16*>(stream), static_cast<u32>(len) / 4);
}

}  // namespace

std::unique_ptr<HostAudioDevice> HostAudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "koval: no sound: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(kAudioRate);
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = drain;
    // With no changes allowed, SDL converts for the hardware and the callback keeps the wanted
    // format.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (id == 0) {
        std::fprintf(stderr, "koval: no sound: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<HostAudioDevice> d(new HostAudioDevice);
    d->device_ = id;
    // Paused until the ring holds its first blocks.
    hostAudioSetRing(true, [id] { SDL_PauseAudioDevice(id, 0); });
    return d;
}

HostAudioDevice::~HostAudioDevice() {
    SDL_CloseAudioDevice(device_);
    if (const u64 n = hostAudioUnderruns())
        std::fprintf(stderr, "koval: the sound ran dry %llu times\n", static_cast<unsigned long long>(n));
    hostAudioSetRing(false);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
