// The middleware's music player over streams of ours: statuses that move
// only at the read and the mix, pause, stop, the seamless queue, memory
// starts, streams that are not ours, the volume's ramp and mono.
#include <algorithm>
#include <functional>
#include <utility>

#include "Host/audio/audio.h"
#include "Host/kernel/host_test_options.h"
#include "tests/console_fixture.h"
#include "tools/sound/stream_writer.h"

namespace {

using Block = std::vector<s32>;

// A stream holding one level, so a test can tell from an output value which file is sounding. The
// default `loop_end` of 0 makes it play once; a `loop_end` equal to `frames` loops it whole.
std::vector<u8> constant(u32 frames, s16 value, u32 rate = kAudioRate, u16 channels = 1, u32 loop_end = 0) {
    kstr::Stream s;
    s.channels = channels;
    s.rate = rate;
    s.loop_end = loop_end;
    s.samples.assign(size_t(frames) * channels, value);
    return kstr::write(s);
}

// Tests drive the player by hand through two clocks: ADXM_ExecMain() performs the reads, block()
// mixes and moves the playing. The log read through events() shows what happened between them.
class MusicPlayerTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        // Without this option the player's log lines, which events() depends on, would not be
        // collected.
        hostSetTestOptions({{"sound-log", ""}});
    }
    void TearDown() override {
        hostSetTestOptions({});
        // Drops lines a test left unread, so they cannot turn up in the next test's events().
        hostTakeTestOutput();
        ConsoleTest::TearDown();
    }
    // Writes `files` as partition 0, where a file's number is its index in the vector. The load
    // does not wait, so it takes an ADXM_ExecMain() before the partition counts as loaded. Calling
    // it again replaces the partition. An ASSERT that fails here leaves this helper, not the test.
    void mount(const std::vector<std::vector<u8>>& files) {
        std::string error;
        ASSERT_TRUE(afs::writeArchive(disc() / "KOVAL" / "TUMVEL.AFS", files, &error)) << error;
        ADXPS2_SPRM_DVD prm{"\\KOVAL\\", 0, 0, 0, 0};
        ADXPS2_SetupDvdFs(&prm);
        ASSERT_EQ(ADXF_LoadPartitionNw(0, "TUMVEL.AFS", nullptr, nullptr), 0);
        ADXM_ExecMain();
        ASSERT_EQ(ADXF_GetPtStat(0), ADXF_PT_STAT_LOADED);
    }
    // Returns null where ADXT_Create refuses. Players of one test are all handed the same work
    // area.
    ADXT create(s32 channels = 2) { return ADXT_Create(channels, work_.data(), kAdxtWorkBytes); }
    // One VSync's music, as the mixer asks for it.
    static Block block() {
        // Frames are interleaved: frame i has its left sample at 2 * i and its right at 2 * i + 1.
        // A block is 800 frames at 48,000 Hz.
        Block lr(2 * kAudioBlockFrames, 0);
        hostAdxMix(lr.data(), kAudioBlockFrames);
        return lr;
    }
    // Takes the lines logged since the last call, so a test can check one stretch at a time.
    // "sound-log " is 10 characters long, so the search from 10 finds the space after the next
    // word, and what follows it is kept: "sound-log 12 music stop" gives "music stop".
    static std::vector<std::string> events() {
        std::vector<std::string> out;
        for (const std::string& line : hostTakeTestOutput())
            if (line.rfind("sound-log ", 0) == 0) out.push_back(line.substr(line.find(' ', 10) + 1));
        return out;
    }
    // Started and read: the next mix plays it.
    ADXT playing(s32 flid) {
        // Leaves the player at ADXT_STAT_PREP, read but not yet sounding, so the caller's first
        // block() begins at the stream's frame 0.
        ADXT p = create();
        ADXT_StartAfs(p, 0, flid);
        ADXM_ExecMain();
        return p;
    }

    // Exactly the smallest size ADXT_Create accepts; one byte less is refused.
    std::vector<u8> work_ = std::vector<u8>(kAdxtWorkBytes);
};

TEST_F(MusicPlayerTest, StartReadsAtExecMainPlaysAtTheMixAndEndsOnTheBlocksOfItsLength) {
    // Half a second at each rate lasts 24,000 output frames: 30 blocks.
    for (u32 rate : {48000u, 32000u, 22050u}) {
        SCOPED_TRACE(rate);
        hostAdxReset();
        // Half a second is rate / 2 frames, 11,025 at 22,050 Hz, and comes to 24,000 output frames
        // whatever the rate.
        mount({constant(rate / 2, 1000, rate)});
        ADXT p = create();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_STOP);
        ADXT_StartAfs(p, 0, 0);
        EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_DECINFO);
        block();  // a mix before the read moves nothing
        EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_DECINFO);
        ADXM_ExecMain();
        EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_PREP);
        // The read is the player's own: no handle taken, no read recorded.
        EXPECT_TRUE(hostAdxReads().empty());
        // Opening the full number of handles succeeds only if the player's read holds none of
        // them.
        for (int i = 0; i < kHostAdxHandles; ++i) EXPECT_NE(ADXF_OpenAfs(0, 0), nullptr);
        // A further ADXM_ExecMain() must not start the playing: leaving ADXT_STAT_PREP is the
        // mix's work.
        ADXM_ExecMain();
        EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_PREP);
        for (int b = 1; b <= 29; ++b) {
            Block lr = block();
            ASSERT_EQ(ADXT_GetStat(p), ADXT_STAT_PLAYING) << b;
            ASSERT_EQ(lr.back(), 1000) << b;
        }
        // Block 30 uses up the data, which gives DECEND while its sound is still going out.
        // PLAYEND needs one more mix, the silent one below; ADXM_ExecMain() does not bring it on.
        Block last = block();
        EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_DECEND);
        // The block's last frame is the stream's last (the silence after
        // it ringing in at the rates resampled).
        EXPECT_EQ(last.back() == 1000, rate == 48000);
        EXPECT_GT(last.back(), 400);
        ADXM_ExecMain();
        EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_DECEND);
        EXPECT_EQ(block(), Block(2 * kAudioBlockFrames, 0));
        EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_PLAYEND);
        EXPECT_EQ(events(), (std::vector<std::string>{"music start file 0", "music end"}));
    }
}

TEST_F(MusicPlayerTest, AStreamEndingMidBlockIsSilentAfterItsLastFrame) {
    mount({constant(1000, 500)});
    ADXT p = playing(0);
    block();
    Block lr = block();
    EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_DECEND);
    // 1,000 frames are one block of 800 and 200 frames of the next, so index 199 is the last to
    // sound.
    EXPECT_EQ(lr[2 * 199], 500);
    EXPECT_EQ(lr[2 * 200], 0);
}

TEST_F(MusicPlayerTest, ResamplesInIntegersExactOnItsFramesAndAlongALine) {
    kstr::Stream s;
    s.channels = 1;
    s.rate = 24000;
    // The steepness is kept within s16: the last sample is 3,999 * 7 = 27,993.
    for (int i = 0; i < 4000; ++i) s.samples.push_back(static_cast<s16>(i * 7));
    mount({kstr::write(s)});
    playing(0);
    Block lr = block();
    // On a frame, the frame; half-way along the line, its midpoint rounded
    // up; next to the start, the silence before it weighs in.
    for (int i : {0, 2, 500, 501, 798, 799}) EXPECT_EQ(lr[2 * i], i / 2 * 7 + (i % 2 ? 4 : 0)) << i;
    // Output frame 3 lies half-way between stream frames 1 and 2, whose values are 7 and 14, so
    // 10.5 is rounded up to 11.
    EXPECT_EQ(lr[2 * 3], 11);
    for (u32 i = 0; i < kAudioBlockFrames; ++i) ASSERT_EQ(lr[2 * i + 1], lr[2 * i]) << i;  // mono on both sides
}

TEST_F(MusicPlayerTest, ALoopingStreamNeverEnds) {
    kstr::Stream s;
    s.channels = 1;
    s.loop_start = 100;
    s.loop_end = 700;
    // Each sample's value is its own frame number, so the output tells which frame was played. The
    // 200 frames after the loop end must never be heard.
    for (int i = 0; i < 900; ++i) s.samples.push_back(static_cast<s16>(i));
    mount({kstr::write(s)});
    ADXT p = playing(0);
    Block first = block();
    EXPECT_EQ(first[2 * 699], 699);
    EXPECT_EQ(first[2 * 700], 100);  // back to the loop start, never past the loop end
    for (int b = 0; b < 200; ++b) {
        block();
        ASSERT_EQ(ADXT_GetStat(p), ADXT_STAT_PLAYING) << b;
    }
}

TEST_F(MusicPlayerTest, PausedNothingIsConsumedAndNoStatusMoves) {
    kstr::Stream s;
    s.channels = 1;
    for (int i = 0; i < 4000; ++i) s.samples.push_back(static_cast<s16>(i));
    mount({kstr::write(s)});
    ADXT p = playing(0);
    ADXT_Pause(p, 1);
    EXPECT_EQ(ADXT_GetStatPause(p), 1);
    // Paused before its first mix, the player gives silence and stays at PREP rather than going on
    // to PLAYING.
    EXPECT_EQ(block(), Block(2 * kAudioBlockFrames, 0));
    EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_PREP);
    ADXT_Pause(p, 0);
    // The value is the frame number, so 0 proves that the paused block consumed nothing. One block
    // later the position is 800, which the second pause must hold.
    EXPECT_EQ(block()[0], 0);
    ADXT_Pause(p, 1);
    block();
    ADXT_Pause(p, 0);
    EXPECT_EQ(block()[0], 800);  // on from where the pause held it
    // A start keeps the pause.
    ADXT_Pause(p, 1);
    ADXT_StartAfs(p, 0, 0);
    EXPECT_EQ(ADXT_GetStatPause(p), 1);
    EXPECT_EQ(events(), (std::vector<std::string>{"music start file 0", "music pause 1", "music pause 0",
                                                  "music pause 1", "music pause 0", "music pause 1",
                                                  "music start file 0"}));
}

TEST_F(MusicPlayerTest, StopGivesStatusZeroSilenceAndKeepsTheQueue) {
    mount({constant(48000, 900), constant(100, 1)});
    ADXT p = playing(0);
    ADXT_EntryAfs(p, 0, 1);
    block();
    ADXT_Stop(p);
    // The log below has a single "music stop", so stopping twice must change nothing and log
    // nothing.
    ADXT_Stop(p);  // already stopped: no second line
    EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_STOP);
    // A stop ends the sound but leaves the waiting file entered; it takes ADXT_ResetEntry to empty
    // the queue. The read and mix that follow must not start the waiting file by themselves.
    EXPECT_EQ(ADXT_GetNumFiles(p), 1);
    ADXM_ExecMain();
    EXPECT_EQ(block(), Block(2 * kAudioBlockFrames, 0));
    EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_STOP);
    ADXT_ResetEntry(p);
    EXPECT_EQ(ADXT_GetNumFiles(p), 0);
    EXPECT_EQ(events(), (std::vector<std::string>{"music start file 0", "music entry 1", "music stop"}));
}

TEST_F(MusicPlayerTest, FinishStopsAndForgetsEveryPlayer) {
    mount({constant(48000, 900)});
    ADXT a = playing(0);
    // This second player is never started, so ADXT_Finish forgets it without logging a stop: the
    // log has one "music stop", for `a`.
    ADXT b = create();
    ASSERT_NE(b, nullptr);
    block();
    ADXT_Finish();
    EXPECT_EQ(block(), Block(2 * kAudioBlockFrames, 0));
    EXPECT_EQ(fatalMessage([&] { ADXT_GetStat(a); }), "host: ADXT_GetStat on a player that does not exist");
    // The full number of players can be made again only if both old ones gave up their places.
    for (int i = 0; i < kHostAdxPlayers; ++i) EXPECT_NE(create(), nullptr) << i;
    EXPECT_EQ(events(), (std::vector<std::string>{"music start file 0", "music stop"}));
}

TEST_F(MusicPlayerTest, CreateRefusesOtherChannelCountsAndSmallWorkAreas) {
    EXPECT_EQ(ADXT_Create(0, work_.data(), kAdxtWorkBytes), nullptr);
    EXPECT_EQ(ADXT_Create(3, work_.data(), kAdxtWorkBytes), nullptr);
    // Refusals come back as null and are not fatal, so the caller has to test the result.
    EXPECT_EQ(ADXT_Create(2, work_.data(), kAdxtWorkBytes - 1), nullptr);
    EXPECT_EQ(ADXT_Create(2, nullptr, kAdxtWorkBytes), nullptr);
    ADXT one = create(1);
    ASSERT_NE(one, nullptr);
    ADXT_Destroy(one);
    EXPECT_EQ(fatalMessage([&] { ADXT_Stop(one); }), "host: ADXT_Stop on a player that does not exist");
    // A null player reads as stopped, whereas a destroyed one is fatal, as the line before shows.
    EXPECT_EQ(ADXT_GetStat(nullptr), ADXT_STAT_STOP);
}

TEST_F(MusicPlayerTest, TheSeamlessQueueSwitchesOnTheExactFrame) {
    mount({constant(1000, 100), constant(1500, 200), constant(2000, 300)});
    ADXT p = create();
    for (s32 f : {0, 1, 2}) ADXT_EntryAfs(p, 0, f);
    EXPECT_EQ(ADXT_GetNumFiles(p), 3);
    // The first file leaves the queue at the start itself, before anything is read: the count
    // falls from 3 to 2.
    ADXT_StartSeamless(p);
    EXPECT_EQ(ADXT_GetNumFiles(p), 2);
    ADXM_ExecMain();
    // Frames 0-999 the first file, 1,000-2,499 the second, 2,500-4,499 the third.
    std::vector<s32> left;
    std::vector<s32> files;
    // Six blocks make 4,800 frames against 4,500 of sound, so the data runs out within the last
    // one and DECEND shows there.
    for (int b = 0; b < 6; ++b) {
        Block lr = block();
        for (u32 i = 0; i < kAudioBlockFrames; ++i) left.push_back(lr[2 * i]);
        files.push_back(ADXT_GetNumFiles(p));
        ASSERT_EQ(ADXT_GetStat(p), b < 5 ? ADXT_STAT_PLAYING : ADXT_STAT_DECEND) << b;
    }
    // The count falls in the block that holds the switch: frame 1,000 is in block 1 (800-1,599),
    // frame 2,500 in block 3 (2,400-3,199).
    EXPECT_EQ(files, (std::vector<s32>{2, 1, 1, 0, 0, 0}));
    for (auto [frame, value] : std::vector<std::pair<int, s32>>{
             {999, 100}, {1000, 200}, {2499, 200}, {2500, 300}, {4499, 300}, {4500, 0}})
        EXPECT_EQ(left[frame], value) << frame;
    block();
    EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_PLAYEND);
    EXPECT_EQ(events(), (std::vector<std::string>{"music entry 0", "music entry 1", "music entry 2", "music seamless",
                                                  "music switch 1", "music switch 2", "music end"}));
}

// Resampled, a steady level holds across a loop and a seamless switch:
// the taps behind are the frames heard, those ahead the frames to come.
TEST_F(MusicPlayerTest, AResampledLevelHoldsAcrossTheLoopAndTheSwitch) {
    auto stream = [](u32 lead_in, u32 frames, bool loops) {
        kstr::Stream s;
        s.channels = 1;
        s.rate = 8000;  // six output frames a frame
        s.samples.assign(lead_in, 0);
        // resize() fills just the added elements, so `frames` is the whole length with the silent
        // lead-in counted. The loop begins after the lead-in: a resampler that took its neighbours
        // from before the loop start would let that silence in and the level would dip.
        s.samples.resize(frames, 3000);
        if (loops) {
            s.loop_start = lead_in;
            s.loop_end = frames;
        }
        return kstr::write(s);
    };
    mount({stream(50, 100, true), stream(0, 100, false), stream(0, 1000, false)});
    auto left = [&](int blocks) {
        std::vector<s32> out;
        for (int b = 0; b < blocks; ++b) {
            Block lr = block();
            for (u32 i = 0; i < kAudioBlockFrames; ++i) out.push_back(lr[2 * i]);
        }
        return out;
    };
    // Round the loop from frame 600 on, each 300 frames.
    ADXT p = playing(0);
    std::vector<s32> looped = left(3);
    // The lead-in lasts 50 * 6 = 300 output frames. Seven more stream frames let the filter move
    // clear of it, so checking starts at 342, well before the first loop end at 600.
    for (size_t f = 6 * (50 + 7); f < looped.size(); ++f) ASSERT_EQ(looped[f], 3000) << f;
    // Left alive, the looping player would go on adding its 3,000 to the blocks mixed next.
    ADXT_Destroy(p);
    // File 1 hands over to file 2 at frame 600.
    p = create();
    ADXT_EntryAfs(p, 0, 1);
    ADXT_EntryAfs(p, 0, 2);
    ADXT_StartSeamless(p);
    ADXM_ExecMain();
    std::vector<s32> switched = left(9);
    const std::vector<std::string> heard = events();
    // The log still holds lines of the looping part, so the switch is looked for instead of
    // comparing the whole list.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "music switch 2"), heard.end());
    // The two files have 1,100 stream frames, 6,600 of output. Checking stops 8 stream frames
    // earlier, at 6,552, because the silence after the end weighs in there.
    for (size_t f = 6 * 7; f < 6 * (1100 - 8); ++f) ASSERT_EQ(switched[f], 3000) << f;
}

TEST_F(MusicPlayerTest, AFileEnteredWhileTheLastPlaysJoinsAtItsEnd) {
    mount({constant(1000, 100, kAudioRate, 1, 1000), constant(1000, 200)});
    ADXT p = create();
    ADXT_EntryAfs(p, 0, 0);
    ADXT_StartSeamless(p);
    ADXM_ExecMain();
    block();
    block();  // the looping file goes round while nothing waits
    EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_PLAYING);
    ADXT_EntryAfs(p, 0, 1);
    // A waiting file does not cut the loop short: it takes over when the round under way reaches
    // its end, 400 frames into this block.
    Block lr = block();  // frames 1,600-2,399: the loop's end at 2,000 hands over
    EXPECT_EQ(lr[2 * 399], 100);
    EXPECT_EQ(lr[2 * 400], 200);
    EXPECT_EQ(ADXT_GetNumFiles(p), 0);
}

TEST_F(MusicPlayerTest, AnEnteredFileIsReadAtTheNextExecMainAndPlaysThoughThePartitionIsReloaded) {
    std::vector<u8> bad = constant(100, 1);
    bad[0] = 'X';
    mount({constant(1000, 100), constant(1000, 200), bad});
    ADXT p = create();
    ADXT_EntryAfs(p, 0, 0);
    ADXT_StartSeamless(p);
    ADXM_ExecMain();
    ADXT_EntryAfs(p, 0, 1);
    ADXT_EntryAfs(p, 0, 2);
    // Entering a file logs the entry alone. The bad tag of file 2 is found at the ADXM_ExecMain()
    // that follows, while file 0 is still due to play.
    EXPECT_EQ(events(), (std::vector<std::string>{"music entry 0", "music seamless", "music entry 1", "music entry 2"}));
    ADXM_ExecMain();
    EXPECT_EQ(events(), (std::vector<std::string>{"music error 2 bad-tag"}));
    // Reloaded with an archive that has neither: the switch plays the file read, then the bad one ends the play.
    mount({constant(10, 7)});
    std::vector<s32> left;
    for (int b = 0; b < 3; ++b) {
        Block lr = block();
        for (u32 i = 0; i < kAudioBlockFrames; ++i) left.push_back(lr[2 * i]);
    }
    // Files 0 and 1 give 2,000 frames, so the third block runs dry. The bad file gets no "music
    // switch" line; the play simply ends.
    EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_DECEND);
    for (auto [frame, value] : std::vector<std::pair<int, s32>>{{999, 100}, {1000, 200}, {1999, 200}, {2000, 0}})
        EXPECT_EQ(left[frame], value) << frame;
    block();
    EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_PLAYEND);
    EXPECT_EQ(events(), (std::vector<std::string>{"music switch 1", "music end"}));
    EXPECT_TRUE(hostAdxReads().empty());
}

TEST_F(MusicPlayerTest, AMemoryStartPlaysItsBytesInStereo) {
    kstr::Stream s;
    s.channels = 2;
    // Left falls while right rises twice as fast, so swapped or merged channels would show. 2 *
    // 4,799 still fits s16.
    for (int i = 0; i < 4800; ++i) s.samples.insert(s.samples.end(), {static_cast<s16>(-i), static_cast<s16>(2 * i)});
    const std::vector<u8> bytes = kstr::write(s);
    ADXT p = create();
    ADXT_StartMem(p, bytes.data(), static_cast<s32>(bytes.size()));
    EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_DECINFO);
    ADXM_ExecMain();
    EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_PREP);
    Block lr = block();
    EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_PLAYING);
    EXPECT_EQ(lr[2 * 10], -10);
    EXPECT_EQ(lr[2 * 10 + 1], 20);
    EXPECT_EQ(events(), (std::vector<std::string>{"music start memory " + std::to_string(bytes.size())}));
}

TEST_F(MusicPlayerTest, AStreamNotOursLogsOneLineAndEndsAtTheRead) {
    // The copies are taken from `tag` before its first byte is spoiled below, so each stream ends
    // up with one defect. Byte 4 is the version, 6 the channel count and 20 the loop end.
    std::vector<u8> tag = constant(100, 1), version = tag, channels = tag, length = tag, loop = constant(100, 1);
    tag[0] = 'X';
    version[4] = 2;
    channels[6] = 3;
    length.pop_back();
    loop[20] = 101;  // a loop end past the last frame
    mount({tag, version, channels, length, loop, kstr::write({2, 48000, 0, 0, {1, 2}})});
    const std::vector<std::string> what = {"bad-tag", "bad-version", "bad-channels", "bad-length", "bad-loop",
                                           "bad-channels", "not-found"};
    for (s32 f = 0; f < 7; ++f) {
        // The last two: a stereo stream to a mono player, a file the archive lacks.
        ADXT p = f == 5 ? create(1) : create();
        ADXT_StartAfs(p, 0, f == 6 ? 99 : f);
        ADXM_ExecMain();
        // A stream refused at the read goes straight to PLAYEND, with no mix needed, so a caller
        // waiting for the end is not left hanging.
        EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_PLAYEND) << f;
        EXPECT_EQ(block(), Block(2 * kAudioBlockFrames, 0));
        const std::string file = f == 6 ? "99" : std::to_string(f);
        EXPECT_EQ(events(), (std::vector<std::string>{"music start file " + file, "music error " + file + " " + what[f]}));
        ADXT_Destroy(p);
        // Empties the log, so the exact comparison in the next round sees that round's lines
        // alone.
        events();
    }
    ADXT p = create();
    ADXT_StartMem(p, length.data(), static_cast<s32>(length.size()));
    ADXM_ExecMain();
    EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_PLAYEND);
    // A memory start has no file number, so the error line says "memory" in its place.
    EXPECT_EQ(events().back(), "music error memory bad-length");
}

TEST_F(MusicPlayerTest, AVolumeChangeRampsOverOneBlock) {
    mount({constant(48000, 10000)});
    ADXT p = playing(0);
    block();
    // Volumes are in tenths of a decibel. -200 is a gain of 0.1, in 16-bit fixed point 6554 /
    // 65536, and 10000 * 6554 >> 16 is 1000.
    ADXT_SetOutVol(p, -200);  // -20 dB: a tenth
    Block ramp = block();
    EXPECT_GT(ramp[0], 9900);
    // The ramp may hold a value from one frame to the next but must not rise; its last frame is
    // already at the new gain.
    for (u32 i = 1; i < kAudioBlockFrames; ++i) ASSERT_LE(ramp[2 * i], ramp[2 * i - 2]) << i;
    EXPECT_EQ(ramp.back(), 10000 * 6554 >> 16);
    EXPECT_EQ(block(), Block(2 * kAudioBlockFrames, 10000 * 6554 >> 16));
    ADXT_SetOutVol(p, -5000);  // clamped to -999: silence
    // The fall to silence is a ramp as well, from 1,000, so its block still opens with sound. The
    // log shows the clamped -999, not the -5000 asked for.
    EXPECT_GT(block()[0], 0);
    EXPECT_EQ(block(), Block(2 * kAudioBlockFrames, 0));
    EXPECT_EQ(events(), (std::vector<std::string>{"music start file 0", "music volume -200", "music volume -999"}));
}

TEST_F(MusicPlayerTest, AVolumeSetBeforeAnythingSoundsHoldsFromTheFirstFrame) {
    mount({constant(48000, 10000)});
    // Made anew, started again after playing, or set before the start: the
    // first block is at the volume set, not a ramp down from 0 dB.
    const std::vector<std::pair<const char*, std::function<ADXT()>>> cases = {
        {"created", [&] {
             ADXT p = create();
             ADXT_SetOutVol(p, -999);
             ADXT_StartAfs(p, 0, 0);
             return p;
         }},
        {"started again", [&] {
             ADXT p = playing(0);
             block();
             ADXT_StartAfs(p, 0, 0);
             ADXT_SetOutVol(p, -999);
             return p;
         }},
        {"set, then started", [&] {
             ADXT p = playing(0);
             block();
             ADXT_SetOutVol(p, -999);
             ADXT_StartAfs(p, 0, 0);
             return p;
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        ADXT p = make();
        ADXM_ExecMain();
        // At -999 a held volume gives pure zeros, so even one frame of a ramp from the old level
        // would fail this.
        EXPECT_EQ(block(), Block(2 * kAudioBlockFrames, 0));
        EXPECT_EQ(ADXT_GetStat(p), ADXT_STAT_PLAYING);
        ADXT_Destroy(p);
    }
}

TEST_F(MusicPlayerTest, AVolumeSetWhilePausedHoldsFromTheFirstFrameAfter) {
    mount({constant(48000, 10000)});
    ADXT p = playing(0);
    block();
    ADXT_Pause(p, 1);
    block();
    ADXT_SetOutVol(p, -200);
    block();
    ADXT_Pause(p, 0);
    // -200 and not silence is used here, so that a block still paused and a ramp from 10,000 both
    // differ from the steady 1,000 expected.
    EXPECT_EQ(block(), Block(2 * kAudioBlockFrames, 10000 * 6554 >> 16));
}

TEST_F(MusicPlayerTest, MonoIsOneSwitchForEveryPlayer) {
    // No player is made in this test: the switch works without one.
    EXPECT_FALSE(hostAdxMono());
    ADXT_SetOutputMono(1);
    EXPECT_TRUE(hostAdxMono());
    ADXT_SetOutputMono(0);
    EXPECT_FALSE(hostAdxMono());
    ADXT_SetOutputMono(1);
    hostAdxReset();
    // The reset turns mono off without a log line; the list below ends with the "music mono 1"
    // before it.
    EXPECT_FALSE(hostAdxMono());
    EXPECT_EQ(events(), (std::vector<std::string>{"music mono 1", "music mono 0", "music mono 1"}));
}

}  // namespace

namespace {

TEST(StreamWriterTest, WritesTheHeaderAndInterleavedFramesLittleEndian) {
    // The fields are channels, rate, loop start, loop end and samples. The frame count is not
    // given: the writer derives it, 4 samples over 2 channels making the 2 at byte 12. The rate
    // 32000 is 0x7D00, written 00 7D, and -2 becomes FE FF.
    const std::vector<u8> b = kstr::write({2, 32000, 1, 2, {0x0102, -2, 3, 4}});
    const std::vector<u8> want = {'K', 'S', 'T', 'R', 1, 0, 2, 0, 0x00, 0x7D, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0,
                                  0,   0,   0,   0,   0, 0, 0, 0, 0x02, 0x01, 0xFE, 0xFF, 3, 0, 4, 0};
    EXPECT_EQ(b, want);
    // The tone is the same on every channel and reaches its amplitude.
    const std::vector<s16> t = kstr::tone(1000, 8000, 8, 2, 1000);
    EXPECT_EQ(t, (std::vector<s16>{0, 0, 707, 707, 1000, 1000, 707, 707, 0, 0, -707, -707, -1000, -1000, -707, -707}));
}

}  // namespace
