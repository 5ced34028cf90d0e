// The remote calls and the sound driver behind them: byte commands in, the
// voices, volumes, image and the driver's log lines out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Host/audio/audio.h"
#include "Host/kernel/ee_memory.h"
#include "Host/kernel/ee_time.h"
#include "Host/kernel/eekernel.h"
#include "Host/kernel/host_fatal.h"
#include "Host/sound_driver/sound_driver.h"
#include "Source/Game/flow/boot_sound.h"
#include "console_fixture.h"
#include "tools/sound/kwav_writer.h"
#include "tools/sound/sound_commands.h"

namespace {

const char kDriverModule[] = "cdrom0:\\KOVAL\\IOP\\MOD_MW\\VSELIB00.IRX;1";
constexpr u32 kWaveAddr = 0x5020;

// The requests of bank 1 and the voices of the wave at kWaveAddr.
struct Reqp : sndcmd::Reqp {
    Reqp() { bank = 1; }
};
struct Phdp : sndcmd::Phdp {
    Phdp() { s_addr = kWaveAddr; }
};

std::vector<u8> command(u32 word, size_t size) {
    std::vector<u8> c(size, 0);
    sndcmd::put32(c, 0, word);
    return c;
}
std::vector<u8> startCmd(const Reqp& r, const Phdp& p) { return sndcmd::startVoice(r, p); }
std::vector<u8> reqpCmd(u32 word, const Reqp& r) { return sndcmd::request(word, r); }
std::vector<u8> byteCmd(u32 word, u8 a, u8 b = 0) {
    std::vector<u8> c = command(word, 12);
    c[8] = a;
    c[9] = b;
    return c;
}

class SoundDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetStandIns();
        hostSetFatalMode(HostFatalMode::Throw);
        ASSERT_GT(sceSifLoadModule(kDriverModule, 0, nullptr), 0);
        ASSERT_EQ(sceSifBindRpc(&comm_, kSndServerComm, 0), 0);
        ASSERT_EQ(sceSifBindRpc(&stat_, kSndServerStat, 0), 0);
        ASSERT_EQ(call(kSndFuncStart, {}), 0);
    }

    // As the client sends: whole 0xFF-filled buffers with the command in front.
    s32 call(u32 fno, const std::vector<u8>& cmd, int size = 64) {
        u8 send[64], recv[64];
        std::memset(send, 0xFF, sizeof send);
        std::memset(recv, 0xFF, sizeof recv);
        if (!cmd.empty()) std::memcpy(send, cmd.data(), std::min<size_t>(cmd.size(), sizeof send));
        EXPECT_EQ(sceSifCallRpc(&comm_, fno, 0, send, size, recv, 64, nullptr, nullptr), 0);
        s32 word;
        std::memcpy(&word, recv, 4);
        return word;
    }
    s32 send(const std::vector<u8>& cmd) { return call(kSndFuncCommand, cmd); }
    // The status reply's three flags: vtrans_move, sifdma_move, dma_remain.
    std::vector<u8> status() {
        u8 send[32], recv[32];
        std::memset(send, 0xFF, sizeof send);
        std::memset(recv, 0xFF, sizeof recv);
        std::vector<u8> c = command(kSndCmdStatus, 8);
        std::memcpy(send, c.data(), c.size());
        EXPECT_EQ(sceSifCallRpc(&stat_, kSndFuncStatus, 0, send, 32, recv, 32, nullptr, nullptr), 0);
        return {recv[8], recv[9], recv[10]};
    }
    s32 transfer(u32 e_addr, u32 s_addr, u32 size) {
        return call(kSndFuncTransfer, sndcmd::transfer(e_addr, s_addr, size));
    }
    // Copies `bytes` into console memory and sends them to `s_addr`.
    void load(const std::vector<u8>& bytes, u32 s_addr = kWaveAddr) {
        void* block = eeMalloc(bytes.size());
        ASSERT_NE(block, nullptr);
        std::memcpy(block, bytes.data(), bytes.size());
        ASSERT_EQ(transfer(eePhys(block), s_addr, static_cast<u32>(bytes.size())), 0);
        eeFree(block);
    }
    void loadTone(u32 rate = 48000) { load(kwav::encode(kwav::loopingTone(rate, 480, 1, 16000))); }

    std::vector<s32> block() {
        std::vector<s32> lr(2 * kAudioBlockFrames, 0);
        hostSoundDriverMix(lr.data(), kAudioBlockFrames);
        return lr;
    }
    static s32 peak(const std::vector<s32>& lr, int side) {
        s32 p = 0;
        for (size_t i = static_cast<size_t>(side); i < lr.size(); i += 2) p = std::max(p, std::abs(lr[i]));
        return p;
    }
    // The driver's log lines since the last call.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        for (const SndDriverEvent& e : hostSoundDriverEvents()) out.push_back(e.text);
        hostSoundDriverClearRecords();
        return out;
    }
    static int liveVoices() {
        int n = 0;
        for (int v = 0; v < kSndVoices; ++v) n += hostSoundDriverVoice(v).live;
        return n;
    }

    sceSifClientData comm_{}, stat_{};
};

using Lines = std::vector<std::string>;

TEST(SifRpcTest, ABindBeforeTheDriversModuleLoadIsRefusedAndTheClientStops) {
    resetStandIns();
    hostSetFatalMode(HostFatalMode::Throw);
    sceSifClientData cd{};
    EXPECT_LT(sceSifBindRpc(&cd, kSndServerComm, 0), 0);
    EXPECT_EQ(cd.serve, nullptr);
    EXPECT_EQ(fatalMessage([&] { sceSifCallRpc(&cd, 1, 0, nullptr, 0, nullptr, 0, nullptr, nullptr); }),
              "sceSifCallRpc: the client is not bound");
    // The sound probe's client stops on the refusal rather than waiting.
    _TASK probe{};
    EXPECT_EQ(fatalMessage([&] { Sound_Test_Task(&probe); }), "sound probe: no driver");

    // Another module serves nothing; the driver's serves all three at once.
    sceSifLoadModule("cdrom0:\\KOVAL\\IOP\\MODULES\\LIBSD.IRX;1", 0, nullptr);
    EXPECT_FALSE(hostSifServerRegistered(kSndServerComm));
    sceSifLoadModule(kDriverModule, 0, nullptr);
    for (u32 id : {kSndServerComm, kSndServerStat, kSndServerThMon}) {
        sceSifClientData c{};
        EXPECT_EQ(sceSifBindRpc(&c, id, 0), 0);
        EXPECT_NE(c.serve, nullptr) << std::hex << id;
        EXPECT_EQ(sceSifCheckStatRpc(&c.rpcd), 0);
    }
    // The kernel's reset forgets the servers with the modules.
    hostKernelReset();
    EXPECT_LT(sceSifBindRpc(&cd, kSndServerStat, 0), 0);
}

TEST(SifRpcTest, DelayThreadMovesNoVirtualTime) {
    resetStandIns();
    eeVSyncWait();
    u64 before = eeVSyncCount();
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(DelayThread(1000), 0);
    EXPECT_EQ(eeVSyncCount(), before);
}

TEST_F(SoundDriverTest, StartResetsVoicesImageVolumesAndMono) {
    loadTone();
    send(startCmd({}, {}));
    send(byteCmd(kSndCmdVolume, 255, 20));
    send(byteCmd(kSndCmdVolume, 3, 30));
    send(byteCmd(kSndCmdMono, 1));
    ASSERT_EQ(liveVoices(), 1);
    take();
    EXPECT_EQ(call(kSndFuncStart, {}), 0);
    EXPECT_EQ(take(), Lines{"reset"});
    EXPECT_EQ(liveVoices(), 0);
    EXPECT_EQ(hostSoundDriverMasterVolume(), 127);
    EXPECT_EQ(hostSoundDriverBankVolume(3), 127);
    EXPECT_FALSE(hostSoundDriverMono());
    const u8* image = hostSoundDriverImage();
    EXPECT_EQ(std::count(image, image + kSpuImageSize, 0), static_cast<long>(kSpuImageSize));
}

// A start's gain and pan as logged, from the request, the wave's values
// and the volumes in force; the pan law heard in the mix.
TEST_F(SoundDriverTest, StartGainAndPanClamp) {
    loadTone();
    const struct {
        s16 req_vol;
        u8 wave_vol, bank_vol, master;
        s16 req_pan;
        u8 wave_pan;
        int gain, pan;
    } cases[] = {
        {127, 127, 127, 127, 64, 64, 127, 64}, {200, 64, 127, 127, 0, 0, 64, 0},   {-5, 127, 127, 127, 127, 127, 0, 127},
        {100, 100, 64, 127, 32, 64, 39, 32},   {127, 127, 127, 64, 96, 80, 64, 112},
    };
    for (const auto& c : cases) {
        send(byteCmd(kSndCmdVolume, 1, c.bank_vol));
        send(byteCmd(kSndCmdVolume, 255, c.master));
        Reqp r;
        r.vol = c.req_vol;
        r.pan = c.req_pan;
        Phdp p;
        p.vol = c.wave_vol;
        p.pan = c.wave_pan;
        take();
        send(startCmd(r, p));
        char line[160];
        std::snprintf(line, sizeof line,
                      "start 0 bank 1 note 60 addr 0x5020 rate 48000 gain %d pan %d cents 0 id1 0 id2 0", c.gain,
                      c.pan);
        EXPECT_EQ(take(), Lines{line});
        EXPECT_EQ(hostSoundDriverVoice(0).gain, c.gain);
        EXPECT_EQ(hostSoundDriverVoice(0).pan, c.pan);
        send(reqpCmd(kSndCmdStop, Reqp{}));
    }
    // Pan 32: the left side whole, the right at half.
    send(byteCmd(kSndCmdVolume, 1, 127));
    send(byteCmd(kSndCmdVolume, 255, 127));
    Reqp r;
    r.pan = 32;
    send(startCmd(r, {}));
    std::vector<s32> lr = block();
    EXPECT_NEAR(peak(lr, 0), 16000, 40);
    EXPECT_NEAR(peak(lr, 1), 8000, 40);
}

// Between frames the 16 taps around the position: full-scale frames signed
// as the weights half-way between two frames sum to about twice full
// scale, which the mix carries in 32 bits to the one clamp; on a frame,
// the frame itself.
TEST_F(SoundDriverTest, TheTapsSumFullScaleFramesWithoutWrapping) {
    kwav::Sample wave;
    wave.frames.assign(64, 0);
    for (int k = 0; k < 8; ++k) {
        const s16 v = k % 2 ? -32768 : 32767;
        wave.frames[static_cast<size_t>(20 - k)] = v;
        wave.frames[static_cast<size_t>(21 + k)] = v;
    }
    load(kwav::encode(wave));
    Phdp p;
    p.freq = 24000;  // half a frame a step
    send(startCmd({}, p));
    std::vector<s32> lr = block();
    EXPECT_EQ(lr[2 * 38], -32768);
    EXPECT_EQ(lr[2 * 40], 32767);
    EXPECT_GT(lr[2 * 41], 65535);  // frames 20.5: every tap adds
    EXPECT_EQ(lr[2 * 41 + 1], lr[2 * 41]);
}

// Resampled, a wave's level holds across its loop: once it has come round,
// the taps before the loop start are the loop's end, not the frames before
// it. A steady loop after a silent lead-in sounds steady from when the
// taps have left the lead-in.
TEST_F(SoundDriverTest, AResampledLoopComesRoundWithoutAGap) {
    kwav::Sample wave;
    wave.frames.assign(50, 0);
    wave.frames.resize(100, 6000);
    wave.loop_start = 50;
    load(kwav::encode(wave));
    Phdp p;
    p.freq = 16000;  // a third of a frame a step: round the loop each 150 frames
    send(startCmd({}, p));
    std::vector<s32> left;
    for (int b = 0; b < 3; ++b) {
        std::vector<s32> lr = block();
        for (size_t i = 0; i < lr.size(); i += 2) left.push_back(lr[i]);
    }
    EXPECT_EQ(left[3 * 20], 0);  // the lead-in
    for (size_t f = 3 * (50 + 7); f < left.size(); ++f) ASSERT_EQ(left[f], 6000) << f;
}

// A one-shot's taps past its end and before its start are silence: a
// silent wave between its header and a loud wave right after it stays
// silent.
TEST_F(SoundDriverTest, AResampledOneShotReadsNothingOutsideItsFrames) {
    kwav::Sample quiet, loud;
    quiet.frames.assign(32, 0);
    loud.frames.assign(64, 32767);
    std::vector<u32> at;
    load(kwav::bank({quiet, loud}, &at));
    ASSERT_EQ(at[1], kKwavHeaderSize + 64);  // the loud frames start where the quiet ones end
    Phdp p;
    p.freq = 16000;
    send(startCmd({}, p));
    for (int b = 0; b < 2; ++b) EXPECT_EQ(block(), std::vector<s32>(2 * kAudioBlockFrames, 0)) << b;
    EXPECT_FALSE(hostSoundDriverVoice(0).live);
}

TEST_F(SoundDriverTest, CentsTurnIntoTheStepThroughTheSample) {
    for (u32 rate : {22050u, 32000u}) {
        const u64 base = (static_cast<u64>(rate) << 32) / 48000;
        EXPECT_EQ(hostSoundStep(rate, 0), base);
        EXPECT_EQ(hostSoundStep(rate, 1200), (static_cast<u64>(rate) << 33) / 48000);
        EXPECT_EQ(hostSoundStep(rate, -1200), (static_cast<u64>(rate) << 31) / 48000);
        EXPECT_NEAR(static_cast<double>(hostSoundStep(rate, 600)), base * 1.4142135623730951, base * 1e-8);
        EXPECT_NEAR(static_cast<double>(hostSoundStep(rate, -100)), base / 1.0594630943592953, base * 1e-8);
    }
    // The start adds the wave's cents to the request's.
    loadTone(22050);
    Reqp r;
    r.pitch = -500;
    Phdp p;
    p.freq = 22050;
    p.pitch = -700;
    send(startCmd(r, p));
    EXPECT_EQ(hostSoundDriverVoice(0).cents, -1200);
    EXPECT_EQ(hostSoundDriverVoice(0).step, hostSoundStep(22050, -1200));
    // The 45-frame period at 22,050 Hz (490 Hz) an octave down: about four
    // periods in a block of 1/60 s.
    std::vector<s32> lr = block();
    int crossings = 0;
    for (size_t i = 2; i < lr.size(); i += 2) crossings += (lr[i - 2] < 0) != (lr[i] < 0);
    EXPECT_NEAR(crossings, 8, 1);
}

// Attack, decay and release last their frames of 800 output frames; a
// release of no frames cuts; a sustain of 0 ends after the decay.
TEST_F(SoundDriverTest, EnvelopePhasesLastTheirFrames) {
    loadTone();
    Phdp p;
    p.adsr1 = 0x0302;  // attack 3, decay 2
    p.adsr2 = 0x4004;  // sustain 64, release 4
    send(startCmd({}, p));
    SndVoiceView v = hostSoundDriverVoice(0);
    EXPECT_EQ(v.phase, SndEnvPhase::Attack);
    EXPECT_EQ(v.phase_left, 2400u);
    block(), block();
    EXPECT_EQ(hostSoundDriverVoice(0).phase, SndEnvPhase::Attack);
    block();
    EXPECT_EQ(hostSoundDriverVoice(0).phase, SndEnvPhase::Decay);
    EXPECT_EQ(hostSoundDriverVoice(0).envelope, kSndEnvelopeFull);
    block(), block();
    EXPECT_EQ(hostSoundDriverVoice(0).phase, SndEnvPhase::Sustain);
    EXPECT_EQ(hostSoundDriverVoice(0).envelope, 64ull * kSndEnvelopeFull / 127);
    take();
    send(reqpCmd(kSndCmdKeyOff, Reqp{}));
    EXPECT_EQ(take(), Lines{"release 0"});
    block(), block(), block();
    EXPECT_EQ(hostSoundDriverVoice(0).phase, SndEnvPhase::Release);
    EXPECT_TRUE(take().empty());
    block();
    EXPECT_EQ(take(), Lines{"end 0"});
    EXPECT_FALSE(hostSoundDriverVoice(0).live);

    // No attack, no decay: the sustain at once; release 0 cuts.
    p.adsr1 = 0;
    p.adsr2 = 0x7F00;
    send(startCmd({}, p));
    EXPECT_EQ(hostSoundDriverVoice(0).phase, SndEnvPhase::Sustain);
    take();
    send(reqpCmd(kSndCmdKeyOff, Reqp{}));
    EXPECT_EQ(take(), Lines{"cut 0"});

    // Sustain 0 ends with its decay.
    p.adsr1 = 0x0001;
    p.adsr2 = 0x0010;
    send(startCmd({}, p));
    take();
    block();
    EXPECT_EQ(take(), Lines{"end 0"});
}

TEST_F(SoundDriverTest, OneShotEndsWithItsLastFrameAndKofftimeReleases) {
    load(kwav::encode(kwav::oneShot(48000, 1000, 4800, 8000)));  // 0.1 s
    send(startCmd({}, {}));
    for (int b = 0; b < 5; ++b) block();
    take();
    EXPECT_TRUE(hostSoundDriverVoice(0).live);
    block();
    EXPECT_EQ(take(), Lines{"end 0"});

    loadTone();
    Reqp r;
    r.kofftime = 2;
    send(startCmd(r, {}));
    take();
    block();
    EXPECT_TRUE(take().empty());
    block();
    EXPECT_EQ(take(), Lines{"release 0"});
    EXPECT_EQ(hostSoundDriverVoice(0).phase, SndEnvPhase::Release);
}

// Voices 0..3: (bank, id1, id2, note) below; each key-off and stop reaches
// the voices its bits narrow to, and all voices with none of them.
TEST_F(SoundDriverTest, KeyOffAndStopNarrowByTheirBits) {
    loadTone();
    const u8 voices[4][4] = {{1, 1, 1, 60}, {1, 1, 2, 61}, {1, 2, 1, 60}, {2, 1, 1, 60}};
    const struct {
        u16 flags;
        u8 bank, id1, id2, note;
        const char* hit;
    } cases[] = {
        {0x03, 1, 1, 0, 0, "1100"},  {0x05, 1, 0, 1, 0, "1010"}, {0x09, 1, 0, 0, 60, "1010"},
        {0x0F, 1, 1, 2, 61, "0100"}, {0x03, 2, 1, 0, 0, "0001"}, {0x01, 1, 0, 0, 0, "1111"},
        {0x01, 0, 0, 0, 0, "1111"},
    };
    for (bool stop : {false, true})
        for (const auto& c : cases) {
            ASSERT_EQ(call(kSndFuncStart, {}), 0);
            loadTone();
            for (const auto& v : voices) {
                Reqp r;
                r.bank = v[0];
                r.id1 = v[1];
                r.id2 = v[2];
                r.note = v[3];
                send(startCmd(r, {}));
            }
            take();
            Reqp r;
            r.flags = c.flags;
            r.bank = c.bank;
            r.id1 = c.id1;
            r.id2 = c.id2;
            r.note = c.note;
            r.prio = 0x7F;
            send(reqpCmd(stop ? kSndCmdStop : kSndCmdKeyOff, r));
            Lines expected;
            std::string hit;
            for (int v = 0; v < 4; ++v) {
                SndVoiceView view = hostSoundDriverVoice(v);
                bool reached = stop ? !view.live : view.phase == SndEnvPhase::Release;
                hit += reached ? '1' : '0';
                if (c.hit[v] == '1') expected.push_back((stop ? "cut " : "release ") + std::to_string(v));
            }
            EXPECT_EQ(hit, c.hit) << (stop ? "stop " : "key-off ") << std::hex << c.flags;
            EXPECT_EQ(take(), expected);
        }
}

TEST_F(SoundDriverTest, StealsTheLowestPriorityOldestFirstElseDrops) {
    loadTone();
    for (int v = 0; v < kSndVoices; ++v) {
        Reqp r;
        r.prio = v == 10 || v == 20 ? 4 : 5;
        send(startCmd(r, {}));
    }
    take();
    Reqp r;
    r.prio = 5;
    r.note = 70;
    send(startCmd(r, {}));  // voice 10: the lowest priority, older than 20
    Lines lines = take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "steal 10");
    EXPECT_EQ(lines[1].rfind("start 10 bank 1 note 70 ", 0), 0u) << lines[1];
    send(startCmd(r, {}));  // then 20
    EXPECT_EQ(take().front(), "steal 20");
    send(startCmd(r, {}));  // all at 5 now: the oldest, voice 0
    EXPECT_EQ(take().front(), "steal 0");
    r.prio = 4;
    send(startCmd(r, {}));
    EXPECT_EQ(take(), Lines{"drop bank 1 note 70 no-voice"});
    EXPECT_EQ(liveVoices(), kSndVoices);
}

TEST_F(SoundDriverTest, LimitReleasesTheOldestOfItsBankAndId1) {
    loadTone();
    take();
    Reqp other;
    other.id1 = 4;
    other.limit = 2;
    send(startCmd(other, {}));  // voice 0: another id1
    Reqp r;
    r.id1 = 3;
    r.limit = 2;
    for (int i = 0; i < 3; ++i) send(startCmd(r, {}));
    Lines lines = take();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "release 1");
    EXPECT_EQ(lines[4].rfind("start 3 ", 0), 0u);
    EXPECT_EQ(hostSoundDriverVoice(0).phase, SndEnvPhase::Sustain);
    EXPECT_EQ(hostSoundDriverVoice(1).phase, SndEnvPhase::Release);
    EXPECT_EQ(hostSoundDriverVoice(2).phase, SndEnvPhase::Sustain);
    EXPECT_EQ(hostSoundDriverVoice(3).phase, SndEnvPhase::Sustain);
}

// The newest match takes the modulation; the character tables' record
// (16384, 300) swings the pitch 300 cents each way, 3.75 times a second.
TEST_F(SoundDriverTest, LfoWarblesTheNewestMatch) {
    loadTone();
    send(startCmd({}, {}));
    send(startCmd({}, {}));
    Reqp miss;
    miss.flags = 0x03;
    miss.id1 = 9;
    std::vector<u8> lfo = sndcmd::lfo(miss, 16384, 300, 0, 0);
    take();
    send(lfo);
    EXPECT_TRUE(take().empty());
    lfo[8] = 0x01;
    send(lfo);
    EXPECT_EQ(take(), Lines{"lfo 1"});
    const u64 base = hostSoundStep(48000, 0);
    for (int b = 1; b <= 16; ++b) {
        block();
        u64 expected = b == 4 ? hostSoundStep(48000, 300) : b == 12 ? hostSoundStep(48000, -300) : 0;
        if (expected != 0) {
            EXPECT_EQ(hostSoundDriverVoice(1).step, expected) << b;
        }
        EXPECT_EQ(hostSoundDriverVoice(0).step, base);
    }
    EXPECT_EQ(hostSoundDriverVoice(1).step, base);

    // Amplitude: at the half turn of a full depth the voice is silent.
    sndcmd::put16(lfo, 36, 0);
    sndcmd::put16(lfo, 38, 0);
    sndcmd::put16(lfo, 40, 16384);
    sndcmd::put16(lfo, 42, 65535);
    send(reqpCmd(kSndCmdStop, Reqp{}));
    send(startCmd({}, {}));
    send(lfo);
    EXPECT_GT(peak(block(), 0), 15000);
    for (int b = 1; b < 8; ++b) block();
    EXPECT_LT(peak(block(), 0), 16);
}

TEST_F(SoundDriverTest, VolumesBankAndMasterReachLiveVoices) {
    loadTone();
    send(startCmd({}, {}));
    s32 whole = peak(block(), 0);
    take();
    send(byteCmd(kSndCmdVolume, 255, 64));
    send(byteCmd(kSndCmdVolume, 17, 200));  // bank 1, 200 & 0x7F
    EXPECT_EQ(take(), (Lines{"volume master 64", "volume 1 72"}));
    EXPECT_EQ(hostSoundDriverMasterVolume(), 64);
    EXPECT_EQ(hostSoundDriverBankVolume(1), 72);
    EXPECT_EQ(hostSoundDriverBankVolume(0), 127);
    EXPECT_EQ(hostSoundDriverVoice(0).gain, 127 * 72 * 64 / (127 * 127));
    EXPECT_NEAR(peak(block(), 0), whole * 72 * 64 / (127 * 127), 4);
}

TEST_F(SoundDriverTest, MonoIsBitZeroOfItsByte) {
    take();
    send(byteCmd(kSndCmdMono, 3));
    EXPECT_TRUE(hostSoundDriverMono());
    send(byteCmd(kSndCmdMono, 2));
    EXPECT_FALSE(hostSoundDriverMono());
    EXPECT_EQ(take(), (Lines{"mono 1", "mono 0"}));
}

TEST_F(SoundDriverTest, TransfersClipAtTheImageEnd) {
    std::vector<u8> bytes(32);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<u8>(i + 1);
    take();
    load(bytes, kSpuImageSize - 16);
    load(bytes, kSpuImageSize);
    load(bytes, 0x100);
    EXPECT_EQ(take(), (Lines{"transfer 0x1ffff0 16", "transfer 0x200000 0", "transfer 0x100 32"}));
    const u8* image = hostSoundDriverImage();
    EXPECT_EQ(std::memcmp(image + kSpuImageSize - 16, bytes.data(), 16), 0);
    EXPECT_EQ(std::memcmp(image + 0x100, bytes.data(), 32), 0);
    // A source past console memory copies nothing.
    EXPECT_EQ(transfer(kEeMainMemorySize - 8, 0x200, 16), 0);
    EXPECT_EQ(transfer(0xFFFFFFF0u, 0x200, 0x20), 0);
    EXPECT_EQ(take(), (Lines{"bad-command 0x30000000", "bad-command 0x30000000"}));
    EXPECT_EQ(image[0x200], 0);
}

TEST_F(SoundDriverTest, HooksRefuseCallsHoldStatusFlagsAndRecordCalls) {
    hostSoundDriverRefuseNext(2);
    take();
    EXPECT_EQ(send(byteCmd(kSndCmdVolume, 255, 9)), -1);
    EXPECT_EQ(transfer(0x100000, 0x100, 16), -1);
    EXPECT_EQ(send(byteCmd(kSndCmdVolume, 255, 9)), 0);
    EXPECT_EQ(hostSoundDriverMasterVolume(), 9);
    const std::vector<SndDriverCall>& calls = hostSoundDriverCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(calls[0].refused);
    EXPECT_EQ(calls[1].fno, kSndFuncTransfer);
    EXPECT_FALSE(calls[2].refused);
    ASSERT_EQ(calls[2].bytes.size(), 64u);
    EXPECT_EQ(calls[2].bytes[9], 9);
    EXPECT_EQ(calls[2].bytes[12], 0xFF);
    EXPECT_EQ(take(), (Lines{"refused 0x10000009", "refused 0x30000000", "volume master 9"}));

    EXPECT_EQ(status(), (std::vector<u8>{0, 0, 0}));
    hostSoundDriverHoldStatus(SndStatusFlag::VTransMove, 2);
    hostSoundDriverHoldStatus(SndStatusFlag::DmaRemain, 1);
    EXPECT_EQ(status(), (std::vector<u8>{1, 0, 1}));
    hostSoundDriverHoldStatus(SndStatusFlag::SifDmaMove, 1);
    EXPECT_EQ(status(), (std::vector<u8>{1, 1, 0}));
    EXPECT_EQ(status(), (std::vector<u8>{0, 0, 0}));
}

// Malformed commands and waves: one line each, reply 0, nothing started
// and nothing changed.
TEST_F(SoundDriverTest, MalformedCommandsAndWavesStartNothing) {
    loadTone();
    std::vector<u8> bad_tag = kwav::encode(kwav::oneShot(48000, 100, 16, 100));
    bad_tag[3] = 'X';
    load(bad_tag, 0x10000);
    std::vector<u8> bad_loop = kwav::encode(kwav::oneShot(48000, 100, 16, 100));
    sndcmd::put32(bad_loop, 8, 16);
    load(bad_loop, 0x11000);
    std::vector<u8> long_wave = kwav::encode(kwav::oneShot(48000, 100, 16, 100));
    sndcmd::put32(long_wave, 4, 0x100000);
    load(long_wave, 0x12000);
    std::vector<u8> image_before(hostSoundDriverImage(), hostSoundDriverImage() + kSpuImageSize);
    take();
    EXPECT_EQ(call(kSndFuncCommand, startCmd({}, {}), 40), 0);             // short
    EXPECT_EQ(call(kSndFuncCommand, byteCmd(kSndCmdMono, 1), 8), 0);       // short
    EXPECT_EQ(send(command(0x10000003, 36)), 0);                           // unknown
    EXPECT_EQ(call(kSndFuncCommand, {}, 2), 0);                            // no word
    for (u32 addr : {0x10000u, 0x11000u, 0x12000u, 0x4000u, kSpuImageSize - 8}) {
        Phdp p;
        p.s_addr = addr;
        EXPECT_EQ(send(startCmd({}, p)), 0);
    }
    Phdp no_rate;
    no_rate.freq = 0;
    EXPECT_EQ(send(startCmd({}, no_rate)), 0);
    EXPECT_EQ(call(kSndFuncTransfer, command(kSndCmdTransfer, 20), 16), 0);  // short
    EXPECT_EQ(take(), (Lines{"bad-command 0x10000000", "bad-command 0x10000007", "bad-command 0x10000003",
                             "bad-command 0x00000000", "drop bank 1 note 60 bad-wave", "drop bank 1 note 60 bad-wave",
                             "drop bank 1 note 60 bad-wave", "drop bank 1 note 60 bad-wave",
                             "drop bank 1 note 60 bad-wave", "drop bank 1 note 60 bad-wave",
                             "bad-command 0x30000000"}));
    EXPECT_EQ(liveVoices(), 0);
    EXPECT_FALSE(hostSoundDriverMono());
    EXPECT_EQ(std::memcmp(image_before.data(), hostSoundDriverImage(), kSpuImageSize), 0);
}

TEST(KwavWriterTest, BankPutsEachSampleAtASixteenByteBoundary) {
    kwav::Sample a = kwav::oneShot(22050, 440, 2205, 1000);  // 0.1 s
    kwav::Sample b = kwav::loopingTone(22050, 441, 2, 1000);
    std::vector<u32> offsets;
    std::vector<u8> bank = kwav::bank({a, b}, &offsets);
    ASSERT_EQ(offsets, (std::vector<u32>{0, 16 + 4416}));
    EXPECT_EQ(bank.size(), 16 + 4416 + 16 + 200u);
    EXPECT_EQ(std::memcmp(bank.data(), "KWAV", 4), 0);
    EXPECT_EQ(bank[4] | bank[5] << 8, 2205);
    EXPECT_EQ(bank[8] & bank[9] & bank[10] & bank[11], 0xFF);
    const u8* h = bank.data() + offsets[1];
    EXPECT_EQ(std::memcmp(h, "KWAV", 4), 0);
    EXPECT_EQ(h[4] | h[5] << 8, 100);
    EXPECT_EQ(h[8] | h[9] | h[10] | h[11], 0);  // loops from frame 0
    EXPECT_EQ(h[12] | h[13] | h[14] | h[15], 0);
}

}  // namespace
