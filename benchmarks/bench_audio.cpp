// The host's audio: one minute of VSync blocks with every voice of the
// sound driver busy and a stereo stream playing, as the mix of a crowded
// fight scene. The counter "per_vsync" is the time of one block (printed
// with its unit, "us" for microseconds).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "Host/audio/audio.h"
#include "Host/kernel/ee_memory.h"
#include "Host/kernel/eekernel.h"
#include "Host/middleware/adx.h"
#include "Host/sound_driver/sound_driver.h"
#include "tools/sound/kwav_writer.h"
#include "tools/sound/sound_commands.h"
#include "tools/sound/stream_writer.h"

namespace {

constexpr int kVSyncs = 3600;
constexpr u32 kWaveAddr = 0x5020;

// 48 voices on one looping 22,050 Hz tone, each at its own pitch and pan
// with an attack, a decay and a slow pitch warble on every fourth; and a
// looping stereo stream.
void startScene(sceSifClientData* comm, std::vector<u8>* stream, void* work) {
    eeMemoryReset();
    hostAudioReset();
    hostAdxReset();
    hostSoundDriverReset();
    sceSifLoadModule("cdrom0:\\KOVAL\\IOP\\MOD_MW\\VSELIB00.IRX;1", 0, nullptr);
    *comm = sceSifClientData{};
    sceSifBindRpc(comm, kSndServerComm, 0);
    sndcmd::send(comm, kSndFuncStart, {});

    const std::vector<u8> wave = kwav::encode(kwav::loopingTone(22050, 441, 20, 6000));
    u8* buf = static_cast<u8*>(eeMalloc(wave.size()));
    std::memcpy(buf, wave.data(), wave.size());
    sndcmd::send(comm, kSndFuncTransfer, sndcmd::transfer(eePhys(buf), kWaveAddr, static_cast<u32>(wave.size())));
    eeFree(buf);

    for (int v = 0; v < kSndVoices; ++v) {
        sndcmd::Reqp r;
        r.note = static_cast<u8>(v);
        r.id1 = static_cast<u8>(v);
        r.vol = 100;
        r.pan = static_cast<s16>(v * 127 / (kSndVoices - 1));
        r.pitch = static_cast<s16>((v - 24) * 50);
        sndcmd::Phdp p;
        p.adsr1 = 0x0410;  // 4 frames of attack, 16 of decay
        p.adsr2 = 0x600C;
        p.freq = 22050;
        p.s_addr = kWaveAddr;
        sndcmd::send(comm, kSndFuncCommand, sndcmd::startVoice(r, p));
        if (v % 4 == 0) {
            r.flags = 0x03;
            sndcmd::send(comm, kSndFuncCommand, sndcmd::lfo(r, 16384, 300, 0, 0));
        }
    }

    kstr::Stream s;
    s.samples = kstr::tone(330, 48000, 48000, 2, 8000);
    s.loop_end = 48000;
    *stream = kstr::write(s);
    ADXT_Init();
    ADXT adxt = ADXT_Create(2, work, kAdxtWorkBytes);
    ADXT_StartMem(adxt, stream->data(), static_cast<s32>(stream->size()));
    ADXM_ExecMain();
}

void BM_AudioMix(benchmark::State& state) {
    sceSifClientData comm{};
    std::vector<u8> stream;
    std::vector<u8> work(kAdxtWorkBytes);
    u64 vsyncs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        startScene(&comm, &stream, work.data());
        state.ResumeTiming();
        for (int i = 0; i < kVSyncs; ++i) hostAudioVSync();
        vsyncs += kVSyncs;
    }
    benchmark::DoNotOptimize(hostAudioStats().hash);
    state.counters["per_vsync"] =
        benchmark::Counter(static_cast<double>(vsyncs), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AudioMix)->Unit(benchmark::kMillisecond);

}  // namespace
