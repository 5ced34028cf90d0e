#include "Source/Game/flow/boot_sound.h"

#include <cstring>
#include <string>
#include <vector>

#include "Host/audio/audio.h"
#include "Host/kernel/host_test_options.h"
#include "Host/kernel/ee_memory.h"
#include "Host/kernel/eekernel.h"
#include "Host/middleware/adx.h"
#include "Host/sound_driver/sound_driver.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "tools/sound/kwav_writer.h"
#include "tools/sound/sound_commands.h"
#include "tools/sound/stream_writer.h"

namespace {

// The probe's schedule, in its own frames.
constexpr u32 kStartFrame = 10;
constexpr u32 kKeyOffFrame = 70;
constexpr u32 kMusicFrame = 100;

constexpr u32 kWaveSpuAddr = 0x5020;
constexpr u32 kWaveRate = 32000;
constexpr u8 kReleaseFrames = 30;

u32 g_frame;
sceSifClientData g_comm;
void* g_work;
std::vector<u8> g_stream;

// The start's and the key-off's request: bank 0, note 60, id1 5 at pan 32,
// so the tone sits left of centre; the key-off is narrowed to its id1.
sndcmd::Reqp request() {
    sndcmd::Reqp r;
    r.flags = 0x03;
    r.id1 = 5;
    r.pan = 32;
    return r;
}

// The looping tone copied into the sound processor's memory from console
// memory, freed once the call is back (the copy is done by then), then
// played at full sustain with a release.
void startTone() {
    const std::vector<u8> wave = kwav::encode(kwav::loopingTone(kWaveRate, 440, 11, 12000));
    u8* buf = static_cast<u8*>(eeMalloc(wave.size()));
    std::memcpy(buf, wave.data(), wave.size());
    sndcmd::send(&g_comm, kSndFuncTransfer, sndcmd::transfer(eePhys(buf), kWaveSpuAddr, static_cast<u32>(wave.size())));
    eeFree(buf);
    sndcmd::Phdp p;
    p.adsr2 = 0x7F00u | kReleaseFrames;
    p.freq = kWaveRate;
    p.s_addr = kWaveSpuAddr;
    sndcmd::send(&g_comm, kSndFuncCommand, sndcmd::startVoice(request(), p));
}

void startMusic() {
    kstr::Stream s;
    s.samples = kstr::tone(660, kAudioRate, kAudioRate, 2, 8000);
    g_stream = kstr::write(s);
    ADXT player = ADXT_Create(2, g_work, kAdxtWorkBytes);
    ADXT_StartMem(player, g_stream.data(), static_cast<s32>(g_stream.size()));
}

}  // namespace

// The driver's 'Comm' server bound (the boot has loaded its module; a
// refused bind is the probe's fatal stop) and the driver started, then the
// schedule above.
void Sound_Test_Task(_TASK* task_ptr) {
    if (task_ptr->r_no[0] == 0) {
        task_ptr->r_no[0] = 1;
        g_frame = 0;
        g_comm = sceSifClientData{};
        while (g_comm.serve == nullptr) {
            if (sceSifBindRpc(&g_comm, kSndServerComm, 0) < 0) flPS2SystemError(0, "sound probe: no driver");
            DelayThread(1000);
        }
        sndcmd::send(&g_comm, kSndFuncStart, {});
        ADXT_Init();
        if (g_work == nullptr) g_work = eeMalloc(kAdxtWorkBytes);
    }
    if (g_frame == kStartFrame) startTone();
    if (g_frame == kKeyOffFrame) sndcmd::send(&g_comm, kSndFuncCommand, sndcmd::request(kSndCmdKeyOff, request()));
    if (g_frame == kMusicFrame) startMusic();
    ++g_frame;
}

namespace {
constexpr u32 kFirstRequestFrame = 30;
constexpr u32 kRequestEvery = 90;
std::vector<int> g_requests;
u32 g_request_frame;
}  // namespace

// The requests go out with the frame's flush, like the game's own.
void Tsb_Test_Task(_TASK* task_ptr) {
    if (task_ptr->r_no[0] == 0) {
        task_ptr->r_no[0] = 1;
        g_request_frame = 0;
        std::string error;
        if (!hostParseTsbRequests(hostTestOption("tsb-request").value_or(""), &g_requests, &error))
            flPS2SystemError(0, "%s", error.c_str());
    }
    if (g_request_frame >= kFirstRequestFrame && (g_request_frame - kFirstRequestFrame) % kRequestEvery == 0) {
        const u32 k = (g_request_frame - kFirstRequestFrame) / kRequestEvery;
        if (k < g_requests.size()) vseTsbRequest(0, static_cast<u16>(g_requests[k]), 0);
    }
    ++g_request_frame;
}
