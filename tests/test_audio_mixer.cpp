// The host's mixer: one block a VSync from the effects and the music, each
// with its mono switch, summed and saturated once; the hash, the counts,
// the sound log, silence after a fatal stop, and the device's ring.
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>

#include "Host/audio/audio.h"
#include "Host/audio/resample.h"
#include "Host/kernel/host_test_options.h"
#include "Host/sound_driver/sound_driver.h"
#include "tests/console_fixture.h"
#include "tools/sound/kwav_writer.h"
#include "tools/sound/sound_commands.h"
#include "tools/sound/stream_writer.h"

namespace {

class AudioMixerTest : public ConsoleTest {
protected:
    void TearDown() override {
        hostSetTestOptions({});
        hostTakeTestOutput();
        hostAudioReset();
        ConsoleTest::TearDown();
    }
    // A player started from memory on `stream` and read.
    ADXT play(const std::vector<u8>& stream) {
        streams_.push_back(stream);
        ADXT p = ADXT_Create(2, work_.data(), kAdxtWorkBytes);
        ADXT_StartMem(p, streams_.back().data(), static_cast<s32>(streams_.back().size()));
        ADXM_ExecMain();
        return p;
    }
    static std::vector<u8> stereo(u32 frames, s16 left, s16 right) {
        kstr::Stream s;
        for (u32 i = 0; i < frames; ++i) s.samples.insert(s.samples.end(), {left, right});
        return kstr::write(s);
    }
    // The blocks of the next `n` VSyncs, as the WAV dump gets them.
    static std::vector<std::vector<s16>> vsyncs(int n) {
        std::vector<std::vector<s16>> out;
        hostAudioSetBlockSink([&](const s16* lr, u32 frames) { out.emplace_back(lr, lr + 2 * frames); });
        for (int i = 0; i < n; ++i) eeVSyncWait();
        hostAudioSetBlockSink(nullptr);
        return out;
    }

    // The sound driver loaded, bound and started.
    void driverUp() {
        ASSERT_GT(sceSifLoadModule("cdrom0:\\KOVAL\\IOP\\MOD_MW\\VSELIB00.IRX;1", 0, nullptr), 0);
        comm_ = sceSifClientData{};
        ASSERT_EQ(sceSifBindRpc(&comm_, kSndServerComm, 0), 0);
        sndcmd::send(&comm_, kSndFuncStart, {});
    }
    // A looping tone on one voice, left of centre unless told.
    void driverTone(u32 rate = 48000, u32 hz = 480, u32 cycles = 1, s16 pan = 32) {
        const std::vector<u8> wave = kwav::encode(kwav::loopingTone(rate, hz, cycles, 12000));
        u8* buf = static_cast<u8*>(eeMalloc(wave.size()));
        std::memcpy(buf, wave.data(), wave.size());
        sndcmd::send(&comm_, kSndFuncTransfer, sndcmd::transfer(eePhys(buf), kWaveAddr, static_cast<u32>(wave.size())));
        eeFree(buf);
        sndcmd::Reqp r;
        r.pan = pan;
        sndcmd::Phdp p;
        p.s_addr = kWaveAddr;
        p.freq = rate;
        sndcmd::send(&comm_, kSndFuncCommand, sndcmd::startVoice(r, p));
    }

    static constexpr u32 kWaveAddr = 0x5020;
    std::vector<u8> work_ = std::vector<u8>(kAdxtWorkBytes);
    std::deque<std::vector<u8>> streams_;
    sceSifClientData comm_{};
};

TEST_F(AudioMixerTest, TheSameInputGivesTheSameHash) {
    std::vector<HostAudioStats> runs;
    for (int run = 0; run < 2; ++run) {
        resetStandIns();
        kstr::Stream s;
        s.rate = 22050;
        s.samples = kstr::tone(440, 22050, 11025, 2, 8000);
        play(kstr::write(s));
        for (int i = 0; i < 40; ++i) eeVSyncWait();
        runs.push_back(hostAudioStats());
    }
    EXPECT_EQ(runs[0].hash, runs[1].hash);
    EXPECT_EQ(runs[0].blocks, 40u);
    EXPECT_EQ(runs[0].loud, 30u);  // the half-second tone, then silence
    // The tone's own peak, between its frames too.
    EXPECT_GE(runs[0].peak, 7990u);
    EXPECT_LE(runs[0].peak, 8005u);
    // Silence hashes otherwise.
    resetStandIns();
    for (int i = 0; i < 40; ++i) eeVSyncWait();
    EXPECT_NE(hostAudioStats().hash, runs[0].hash);
    EXPECT_EQ(hostAudioStats().loud, 0u);
}

// A 1 kHz tone stepped up to 48 kHz leaves images of itself about each
// multiple of its source's rate; band-limited, each lies 40 dB or more
// below the tone. Measured over three blocks (whole periods of every
// frequency asked) by a Goertzel filter.
TEST_F(AudioMixerTest, ResamplingLeavesNoImageWithin40DecibelsOfTheTone) {
    struct Case {
        const char* what;
        u32 rate;
        std::function<void()> start;
    };
    const std::vector<Case> cases = {
        {"a 16 kHz voice at its base pitch", 16000, [&] { driverTone(16000, 1000, 40, 64); }},
        {"an 8 kHz stream", 8000, [&] {
             kstr::Stream s;
             s.channels = 1;
             s.rate = 8000;
             s.samples = kstr::tone(1000, 8000, 8000, 1, 12000);
             s.loop_end = 8000;
             play(kstr::write(s));
         }},
    };
    auto level = [](const std::vector<double>& x, double hz) {
        const double c = 2 * std::cos(2 * M_PI * hz / kAudioRate);
        double s1 = 0, s2 = 0;
        for (double v : x) {
            const double s0 = v + c * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        return std::sqrt(s1 * s1 + s2 * s2 - c * s1 * s2);
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        resetStandIns();
        driverUp();
        k.start();
        vsyncs(4);  // past the start
        std::vector<double> left;
        for (const std::vector<s16>& b : vsyncs(3))
            for (u32 i = 0; i < b.size(); i += 2) left.push_back(b[i]);
        const double tone = level(left, 1000);
        EXPECT_GT(tone, 1000.0 * left.size());  // the tone itself sounds
        for (u32 m = k.rate; m < kAudioRate / 2 + 1000; m += k.rate)
            for (u32 image : {m - 1000, m + 1000}) {
                if (image >= kAudioRate / 2) continue;
                const double db = 20 * std::log10(level(left, image) / tone + 1e-12);
                EXPECT_LT(db, -40) << image << " Hz";
            }
    }
}

// Every row of weights passes a steady level unchanged and mirrors the
// row as far from the next frame; the mix's sum and the plain one agree,
// on the largest sums the taps can make too.
TEST(ResampleTable, RowsPassASteadyLevelMirrorAndBothSumsAgree) {
    u32 seed = 1;
    for (u32 p = 0; p <= kResamplePhases; ++p) {
        s32 sum = 0;
        s16 loudest[kResampleTaps], quietest[kResampleTaps], noise[kResampleTaps], steady[kResampleTaps];
        for (int j = 0; j < kResampleTaps; ++j) {
            const s16 w = kResampleTable[p][static_cast<size_t>(j)];
            sum += w;
            ASSERT_EQ(w, kResampleTable[kResamplePhases - p][static_cast<size_t>(kResampleTaps - 1 - j)]) << p << " " << j;
            loudest[j] = w < 0 ? -32768 : 32767;
            quietest[j] = w < 0 ? 32767 : -32768;
            seed = seed * 1664525u + 1013904223u;
            noise[j] = static_cast<s16>(seed >> 16);
            steady[j] = -1234;
        }
        ASSERT_EQ(sum, 1 << kResampleShift) << p;
        EXPECT_EQ(resampleAt(steady, p), -1234) << p;
        for (const s16* taps : {loudest, quietest, noise}) ASSERT_EQ(resampleAt(taps, p), resampleAtPlain(taps, p)) << p;
        EXPECT_GT(resampleAt(loudest, p), 32766) << p;
    }
}

TEST_F(AudioMixerTest, TheHashStepsOverEachSamplesTwoBytesLeftThenRight) {
    play(stereo(4800, 0x0102, -2));
    std::vector<std::vector<s16>> blocks = vsyncs(2);
    u64 h = hostFnvStart;
    for (const auto& b : blocks)
        for (s16 v : b) hostFnvStep(h, static_cast<u16>(v), 2);
    EXPECT_EQ(blocks[0][0], 0x0102);
    EXPECT_EQ(blocks[0][1], -2);
    EXPECT_EQ(hostAudioStats().hash, h);
}

TEST_F(AudioMixerTest, SourcesAreSummedAndSaturatedOnce) {
    play(stereo(4800, 30000, -30000));
    play(stereo(4800, 30000, -30000));
    play(stereo(4800, -20000, 20000));
    std::vector<s16> b = vsyncs(1)[0];
    // 40,000 and -40,000 clamp once; clamping each sum on the way would give 12,767.
    EXPECT_EQ(b[0], 32767);
    EXPECT_EQ(b[1], -32768);
    EXPECT_EQ(hostAudioStats().peak, 32768u);
}

TEST_F(AudioMixerTest, EachSourcesMonoSwitchFoldsItsOwnSides) {
    // Each source alone and off centre; its block with neither switch on,
    // with its own and with the other source's.
    struct Source {
        const char* name;
        std::function<void()> start;
        std::function<void(bool)> own, other;
    };
    const std::vector<Source> sources = {
        {"effects", [&] { driverTone(); }, [&](bool on) { sndcmd::send(&comm_, kSndFuncCommand, sndcmd::mono(on)); },
         [](bool on) { ADXT_SetOutputMono(on); }},
        {"music", [&] { play(stereo(4800, 1000, 3001)); }, [](bool on) { ADXT_SetOutputMono(on); },
         [&](bool on) { sndcmd::send(&comm_, kSndFuncCommand, sndcmd::mono(on)); }},
    };
    for (const Source& s : sources) {
        SCOPED_TRACE(s.name);
        std::vector<std::vector<s16>> b;
        for (int run = 0; run < 3; ++run) {
            resetStandIns();
            driverUp();
            s.start();
            if (run == 1) s.own(true);
            if (run == 2) s.other(true);
            b.push_back(vsyncs(1)[0]);
        }
        EXPECT_NE(b[1], b[0]);
        EXPECT_EQ(b[2], b[0]);
        for (u32 i = 0; i < 2 * kAudioBlockFrames; i += 2) {
            ASSERT_EQ(b[1][i], (b[0][i] + b[0][i + 1]) / 2) << i;
            ASSERT_EQ(b[1][i + 1], b[1][i]) << i;
        }
    }
}

TEST_F(AudioMixerTest, AfterAFatalStopTheBlocksAreSilentAndTheMusicStandsStill) {
    ADXT p = play(stereo(48000, 5000, 5000));
    vsyncs(1);
    // As a run stops: the error screen's VSyncs before the end.
    hostSetFatalMode(HostFatalMode::Headless);
    testing::internal::CaptureStderr();
    hostFatal("stop");
    std::vector<std::vector<s16>> after = vsyncs(kHeadlessFatalFrames - 2);
    testing::internal::GetCapturedStderr();
    hostSetFatalMode(HostFatalMode::Throw);
    hostFatalReset();
    for (const auto& b : after) EXPECT_EQ(b, std::vector<s16>(2 * kAudioBlockFrames, 0));
    EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_PLAYING);
    EXPECT_EQ(hostAudioStats().blocks, 1u + kHeadlessFatalFrames - 2);
    EXPECT_EQ(hostAudioStats().loud, 1u);
}

TEST_F(AudioMixerTest, TheRingKeepsTheNewestSixBlocksAndPlaysSilenceWhenDry) {
    kstr::Stream s;
    s.channels = 1;
    for (u32 i = 0; i < 20 * kAudioBlockFrames; ++i) s.samples.push_back(static_cast<s16>(i / kAudioBlockFrames + 1));
    play(kstr::write(s));
    eeVSyncWait();
    EXPECT_EQ(hostAudioRingFrames(), 0u);  // off until a device opens
    hostAudioSetRing(true);
    for (int i = 0; i < 10; ++i) eeVSyncWait();
    EXPECT_EQ(hostAudioRingFrames(), kAudioRingKeep * kAudioBlockFrames);
    std::vector<s16> out(2 * 7 * kAudioBlockFrames, 99);
    EXPECT_EQ(hostAudioDrain(out.data(), 7 * kAudioBlockFrames), kAudioRingKeep * kAudioBlockFrames);
    EXPECT_EQ(out[0], 6);  // blocks 6 to 11 of the stream's 1 to 11
    EXPECT_EQ(out[2 * 6 * kAudioBlockFrames - 1], 11);
    EXPECT_EQ(std::vector<s16>(out.begin() + 2 * 6 * kAudioBlockFrames, out.end()),
              std::vector<s16>(2 * kAudioBlockFrames, 0));
    EXPECT_EQ(hostAudioRingFrames(), 0u);
    // Part of a block drains, the rest waits.
    eeVSyncWait();
    EXPECT_EQ(hostAudioDrain(out.data(), 300), 300u);
    EXPECT_EQ(hostAudioRingFrames(), kAudioBlockFrames - 300);
    hostAudioReset();
    EXPECT_EQ(hostAudioRingFrames(), 0u);
}

// A device as SDL runs one: started by the ring, then pulling 512-frame
// buffers at the output's pace while the game makes an 800-frame block
// each VSync.
TEST_F(AudioMixerTest, TheDeviceStartsOnQueuedBlocksAndCountsWhereItRanDry) {
    play(stereo(48000, 100, 100));
    int starts = 0;
    hostAudioSetRing(true, [&] { ++starts; });
    constexpr u32 kPull = 512;
    std::vector<s16> out(2 * kPull);
    u64 pulled = 0;  // frames of output time since the start
    for (int vsync = 0; vsync < 60; ++vsync) {
        if (starts == 1) {
            // The pulls due before this VSync's block, the time counted
            // from the start (the block that started the device).
            for (; pulled < u64(vsync + 1 - kAudioStartBlocks) * kAudioBlockFrames; pulled += kPull)
                hostAudioDrain(out.data(), kPull);
        }
        eeVSyncWait();
        EXPECT_EQ(starts, vsync + 1 >= static_cast<int>(kAudioStartBlocks) ? 1 : 0) << vsync;
    }
    EXPECT_EQ(hostAudioUnderruns(), 0u);
    EXPECT_EQ(out[0], 100);
    // The game stalls: the ring runs dry, each short pull counted.
    for (int i = 0; i < 8; ++i) hostAudioDrain(out.data(), kPull);
    EXPECT_GE(hostAudioUnderruns(), 4u);
    EXPECT_EQ(out[0], 0);
    // Turned on again (a new device), the count starts over.
    hostAudioSetRing(true);
    EXPECT_EQ(hostAudioUnderruns(), 0u);
    eeVSyncWait();
    EXPECT_EQ(starts, 1);
}

TEST_F(AudioMixerTest, TheLogNumbersEventsByVSyncAndTheHashLineKeepsTheTotal) {
    hostSetTestOptions({{"sound-log", ""}, {"audio-hash", ""}});
    eeVSyncWait();
    ADXT p = ADXT_Create(2, work_.data(), kAdxtWorkBytes);
    ADXT_StartMem(p, nullptr, 0);
    eeVSyncWait();
    ADXM_ExecMain();
    eeVSyncWait();
    char hash[96];
    std::snprintf(hash, sizeof hash, "audio-hash %016llx blocks 3 loud 0 peak 0",
                  static_cast<unsigned long long>(hostAudioStats().hash));
    EXPECT_EQ(hostTakeTestOutput(),
              (std::vector<std::string>{"sound-log 1 music start memory 0", "sound-log 2 music error memory bad-tag",
                                        hash}));
    hostSetTestOptions({});
    ADXT_Stop(p);
    EXPECT_TRUE(hostTakeTestOutput().empty());
}

}  // namespace
