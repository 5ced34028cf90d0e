// The sound driver: reads each command's own bytes (little-endian, at the
// protocol's offsets) from the client's whole buffers, keeps 48 voices on a
// 2 MiB image and mixes them in integers. Every command is outside input:
// one that is short, unknown or points at no wave of ours starts nothing,
// changes nothing outside the image and leaves one line in the log.
#include "Host/sound_driver/sound_driver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Host/audio/audio.h"
#include "Host/audio/resample.h"
#include "Host/kernel/ee_memory.h"
#include "Host/kernel/ee_time.h"
#include "Host/kernel/eekernel.h"

namespace {

// 2^(c / 1200) for c = 0..1199 in 2.30, worked out by the compiler.
constexpr double constExp(double x) {
    double sum = 1, term = 1;
    // The Taylor series of e^x, usable in a constant expression. The arguments stay below ln 2,
    // about 0.693, so the terms shrink fast and 39 of them exhaust a double's precision.
    for (int n = 1; n < 40; ++n) {
        term = term * x / n;
        sum += term;
    }
    return sum;
}
// Each entry is e^(c / 1200 x ln 2) scaled by 2^30 and rounded to nearest; c = 0 gives exactly
// 2^30.
constexpr std::array<u32, 1200> makeCentsTable() {
    std::array<u32, 1200> t{};
    for (int c = 0; c < 1200; ++c)
        t[static_cast<size_t>(c)] = static_cast<u32>(constExp(c / 1200.0 * 0.69314718055994530942) * 1073741824.0 + 0.5);
    return t;
}
constexpr std::array<u32, 1200> kCentsTable = makeCentsTable();
// One octave stays below 2^31, a bound that hostSoundStep's shifts depend on.
static_assert(kCentsTable[0] == (1u << 30) && kCentsTable[1199] < (2u << 30));

constexpr int kCentsLimit = 9600;      // eight octaves either way
constexpr u32 kRateLimit = 1u << 18;   // Hz
constexpr u32 kFramesPerVSync = kAudioBlockFrames;
constexpr u32 kFull = kSndEnvelopeFull;
// The largest product of request, wave, bank and master volume, each 0..127.
constexpr s64 kVolumeScale = 127LL * 127 * 127 * 127;
constexpr size_t kRecordsKept = 256;
// The least number of bytes each command needs, up to the end of the last field read. A start
// reads a word at offset 36 + 16, hence 56.
constexpr int kStartBytes = 56, kReqpBytes = 36, kLfoBytes = 44, kSwitchBytes = 12, kTransferBytes = 20;

// One slot of the mixer. The view is what outside callers get a copy of; the other fields are the
// mixer's own. A default Voice is a free slot.
struct Voice {
    SndVoiceView v;
    u32 vol = 0;  // request volume x wave volume, 0..127^2
    int pan = 0;  // -64..63
    // Counted in blocks of kFramesPerVSync output frames, not in single frames; enter() multiplies
    // them out.
    u8 decay_frames = 0, release_frames = 0;
    u32 sustain = 0;
    u32 env_step = 0;  // per output frame in the phase running
    // Full 32-bit phases that wrap by themselves; the triangles read their top 16 bits.
    u32 pmd_phase = 0, amd_phase = 0;
    bool looped = false;  // come round its loop at least once
};

// All state of the driver except the image, so that assigning a fresh Driver resets everything
// else at once.
struct Driver {
    std::array<Voice, kSndVoices> voices;
    std::array<u8, 16> bank_volume;
    u8 master = 127;
    bool mono = false;
    // Given to each voice as it starts, so a smaller age means an older voice.
    u64 next_age = 1;
    int refuse = 0;
    int hold[3] = {0, 0, 0};
    std::vector<SndDriverCall> calls;
    std::vector<SndDriverEvent> events;
    Driver() { bank_volume.fill(127); }
};

Driver drv;
std::array<u8, kSpuImageSize> image;

u16 rd16(const u8* p) { return static_cast<u16>(p[0] | p[1] << 8); }
u32 rd32(const u8* p) { return static_cast<u32>(p[0] | p[1] << 8 | p[2] << 16) | static_cast<u32>(p[3]) << 24; }
void wr32(u8* p, u32 v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<u8>(v >> (8 * i));
}

// Drops the oldest record once 256 are held, so the lists stay bounded however long the run.
template <typename R>
void keep(std::vector<R>& list, R&& r) {
    if (list.size() >= kRecordsKept) list.erase(list.begin());
    list.push_back(std::move(r));
}

// Puts one line both in the kept events, with the present VSync count, and in the sound log. Text
// beyond 159 characters is cut off.
void logEvent(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logEvent(const char* fmt, ...) {
    char text[160];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    keep(drv.events, SndDriverEvent{eeVSyncCount(), text});
    hostSoundLog(text);
}

void badCommand(u32 word) { logEvent("bad-command 0x%08x", word); }

// The reference must be to an element of drv.voices itself; a copy of a voice would give a
// meaningless index.
int index(const Voice& v) { return static_cast<int>(&v - drv.voices.data()); }

// Back on a 0..127 scale: all four volumes at 127 give 127, and a bank volume of 64 with the rest
// at 127 gives 64. This is for the log and the view; mixVoice works out its own finer gain.
int gainOf(const Voice& v) {
    return static_cast<int>(static_cast<s64>(v.vol) * drv.bank_volume[v.v.bank] * drv.master / (127 * 127 * 127));
}

void silence(Voice& v) { v = Voice{}; }

// For a voice that has played out; cut() is for one stopped by a command or by a release of no
// length.
void endVoice(Voice& v) {
    logEvent("end %d", index(v));
    silence(v);
}

void cut(Voice& v) {
    logEvent("cut %d", index(v));
    silence(v);
}

// Enters `phase` from the envelope's present level; a phase of no frames
// passes at once. Returns false when the voice has ended.
bool enter(Voice& v, SndEnvPhase phase) {
    for (;;) {
        u32 frames = 0, target = 0;
        if (phase == SndEnvPhase::Decay) {
            frames = v.decay_frames * kFramesPerVSync;
            target = v.sustain;
        } else if (phase == SndEnvPhase::Release) {
            frames = v.release_frames * kFramesPerVSync;
        } else if (phase == SndEnvPhase::Sustain) {
            // A voice held at silence has nothing more to play.
            if (v.sustain == 0) return false;
            // Sustain has no length. The mixer tests for this phase and ignores phase_left until a
            // release or the end of the wave.
            v.v.phase = phase;
            v.v.envelope = v.sustain;
            v.v.phase_left = 0;
            return true;
        } else {
            frames = static_cast<u32>(v.v.phase_left);  // the attack's, set by the start
            target = kFull;
        }
        if (frames > 0) {
            u32 from = v.v.envelope;
            v.v.phase = phase;
            v.v.phase_left = frames;
            // The division drops the remainder, so the steps may fall short: 100 over 30 frames
            // moves 3 a frame and reaches 90. mixVoice sets the exact target when the phase runs
            // out.
            v.env_step = (from > target ? from - target : target - from) / frames;
            return true;
        }
        // A phase without frames jumps to its target and the loop tries the next one, so an attack
        // and decay of 0 begin directly at the sustain level.
        v.v.envelope = target;
        if (phase == SndEnvPhase::Attack)
            phase = SndEnvPhase::Decay;
        else if (phase == SndEnvPhase::Decay)
            phase = SndEnvPhase::Sustain;
        else
            return false;
    }
}

// Key-off: the release from the level reached; a release of no frames cuts.
void release(Voice& v) {
    if (v.release_frames == 0) {
        cut(v);
        return;
    }
    logEvent("release %d", index(v));
    // Stops the key-off timer, which would otherwise go on counting through the release.
    v.v.kofftime = 0;
    enter(v, SndEnvPhase::Release);
}

// The narrowing of a key-off, stop or modulation: with none of the bits,
// every voice of every bank.
bool matches(const Voice& v, const u8* reqp) {
    u16 flags = rd16(reqp);
    if ((flags & 0x0E) == 0) return true;
    // As soon as one narrowing bit is set the bank must agree as well. Flags 0x02 with bank 3 and
    // id1 7 select the voices of bank 3 with id1 7, whatever their note.
    if (v.v.bank != (reqp[4] & 15)) return false;
    if ((flags & 0x02) && v.v.id1 != reqp[6]) return false;
    if ((flags & 0x04) && v.v.id2 != reqp[7]) return false;
    if ((flags & 0x08) && v.v.note != reqp[5]) return false;
    return true;
}

// Works out the playback step from the base pitch plus the present pitch modulation. The base in
// the view is left alone, so modulation does not add up from block to block.
void updateStep(Voice& v) {
    int cents = v.v.cents;
    if (v.v.pmd_speed != 0 && v.v.pmd_depth != 0) {
        // Triangle over the phase's top 16 bits, -32768..32768.
        s32 q = static_cast<s32>(v.pmd_phase >> 16);
        s32 tri = q < 16384 ? q * 2 : q < 49152 ? 32768 - (q - 16384) * 2 : (q - 49152) * 2 - 32768;
        int depth = v.v.pmd_depth > 1200 ? 1200 : v.v.pmd_depth;
        // A depth of 100 at an eighth of the cycle (q = 8192, tri = 16384) adds 50 cents.
        cents += depth * tri / 32768;
    }
    v.v.step = hostSoundStep(v.v.rate, cents);
}

// Checks the wave header at `addr`: ours, its frames inside the image.
bool readWave(u32 addr, u32& frames, u32& loop) {
    // The sum is taken in 64 bits, since an address near the top of the 32-bit range would wrap
    // and pass.
    if (static_cast<u64>(addr) + kKwavHeaderSize > kSpuImageSize) return false;
    const u8* h = image.data() + addr;
    if (std::memcmp(h, "KWAV", 4) != 0 || rd32(h + 12) != 0) return false;
    frames = rd32(h + 4);
    loop = rd32(h + 8);
    // A frame is two bytes. The voice keeps these checked numbers, so its reads stay inside the
    // image even if a later transfer overwrites the header.
    if (frames == 0 || static_cast<u64>(addr) + kKwavHeaderSize + 2ull * frames > kSpuImageSize) return false;
    // A loop start below the frame count makes the loop at least one frame long, which keeps the
    // mixer's remainders from dividing by zero.
    return loop == kKwavNoLoop || loop < frames;
}

// Takes the first free slot, or else the voice of lowest priority, the oldest among equals. Voices
// in release are candidates like the others.
Voice* allocate(u8 prio) {
    for (Voice& v : drv.voices)
        if (!v.v.live) return &v;
    Voice* victim = nullptr;
    for (Voice& v : drv.voices)
        if (victim == nullptr || v.v.prio < victim->v.prio || (v.v.prio == victim->v.prio && v.v.age < victim->v.age))
            victim = &v;
    // An equal priority may be stolen, a higher one may not: if the lowest is 3, a request of 3
    // takes its oldest voice and one of 2 gets nothing.
    if (victim->v.prio > prio) return nullptr;
    logEvent("steal %d", index(*victim));
    silence(*victim);
    return victim;
}

// Takes a command whose size runCommand has checked. The request begins at byte 8 and the wave's
// parameters at byte 36.
void startVoice(const u8* c) {
    const u8* reqp = c + 8;
    const u8* phdp = c + 36;
    u8 bank = reqp[4] & 15, note = reqp[5], id1 = reqp[6], prio = reqp[3], limit = reqp[16];
    u32 rate = rd32(phdp + 12), addr = rd32(phdp + 16);
    u32 frames = 0, loop = 0;
    // Tested before the limit and the allocation, so a bad wave neither releases nor steals a
    // voice.
    if (rate == 0 || !readWave(addr, frames, loop)) {
        logEvent("drop bank %u note %u bad-wave", bank, note);
        return;
    }
    // A limit of 0 means none. Otherwise voices of the same bank and id1 that are not yet in
    // release are counted, and the oldest is released until there is room: with a limit of 2 and
    // two sounding, one goes. Each release removes one voice from the count, so the loop ends.
    if (limit != 0) {
        for (;;) {
            int live = 0;
            Voice* oldest = nullptr;
            for (Voice& v : drv.voices)
                if (v.v.live && v.v.phase != SndEnvPhase::Release && v.v.bank == bank && v.v.id1 == id1) {
                    ++live;
                    if (oldest == nullptr || v.v.age < oldest->v.age) oldest = &v;
                }
            if (live < limit) break;
            release(*oldest);
        }
    }
    Voice* slot = allocate(prio);
    if (slot == nullptr) {
        logEvent("drop bank %u note %u no-voice", bank, note);
        return;
    }
    // The slot is a default Voice here, either free or just silenced, so the position, the loop
    // mark and the modulation need no setting.
    Voice& v = *slot;
    s32 req_vol = static_cast<s16>(rd16(reqp + 8));
    req_vol = req_vol < 0 ? 0 : req_vol > 127 ? 127 : req_vol;
    u32 wave_vol = phdp[0] > 127 ? 127 : phdp[0];
    // Both pans have their centre at 64 and their offsets add up: 96 in the request and 48 in the
    // wave give 32 - 16 = 16, to the right of centre.
    int pan = static_cast<s16>(rd16(reqp + 10)) - 64 + (phdp[1] - 64);
    pan = pan < -64 ? -64 : pan > 63 ? 63 : pan;
    int cents = static_cast<s16>(rd16(phdp + 2)) + static_cast<s16>(rd16(reqp + 12));
    cents = cents < -kCentsLimit ? -kCentsLimit : cents > kCentsLimit ? kCentsLimit : cents;
    // Four bytes in two words: attack and decay in the first, sustain level and release in the
    // second, high byte first. 0x0205 is an attack of 2 blocks and a decay of 5.
    u16 adsr1 = rd16(phdp + 8), adsr2 = rd16(phdp + 10);
    u32 sustain = adsr2 >> 8;

    v.v.live = true;
    v.v.bank = bank;
    v.v.note = note;
    v.v.id1 = id1;
    v.v.id2 = reqp[7];
    v.v.prio = prio;
    v.v.addr = addr;
    v.v.rate = rate > kRateLimit ? kRateLimit : rate;
    v.v.frames = frames;
    v.v.loop_start = loop;
    v.v.cents = cents;
    v.v.kofftime = rd32(reqp + 20);
    v.v.age = drv.next_age++;
    v.vol = static_cast<u32>(req_vol) * wave_vol;
    v.pan = pan;
    v.decay_frames = static_cast<u8>(adsr1 & 0xFF);
    v.release_frames = static_cast<u8>(adsr2 & 0xFF);
    v.sustain = static_cast<u32>((static_cast<u64>(sustain > 127 ? 127 : sustain) * kFull) / 127);
    v.v.envelope = 0;
    // enter() takes the attack's length from this field, so it must be set before that call.
    v.v.phase_left = (adsr1 >> 8) * kFramesPerVSync;
    // Needs the rate and cents set above.
    updateStep(v);
    v.v.gain = gainOf(v);
    v.v.pan = pan + 64;
    logEvent("start %d bank %u note %u addr 0x%x rate %u gain %d pan %d cents %d id1 %u id2 %u", index(v), bank, note,
             addr, rate, v.v.gain, v.v.pan, cents, id1, v.v.id2);
    // Fails when attack, decay and sustain are all 0; the log then shows a start followed at once
    // by an end.
    if (!enter(v, SndEnvPhase::Attack)) endVoice(v);
}

void runCommand(const u8* c, u32 size) {
    u32 word = size >= 4 ? rd32(c) : 0;
    // The least size for the command word. An unknown word gives 0 and is refused just like a
    // command that is too short.
    u32 need = word == kSndCmdStartVoice                           ? kStartBytes
               : word == kSndCmdKeyOff || word == kSndCmdStop      ? kReqpBytes
               : word == kSndCmdLfo                                ? kLfoBytes
               : word == kSndCmdMono || word == kSndCmdVolume      ? kSwitchBytes
                                                                   : 0;
    if (need == 0 || size < need) {
        badCommand(word);
        return;
    }
    const u8* reqp = c + 8;
    switch (word) {
    case kSndCmdStartVoice:
        startVoice(c);
        break;
    case kSndCmdKeyOff:
        // Voices already in release are passed over, as a second key-off would restart their
        // release at full length from the lower level.
        for (Voice& v : drv.voices)
            if (v.v.live && v.v.phase != SndEnvPhase::Release && matches(v, reqp)) release(v);
        break;
    case kSndCmdStop:
        // Unlike a key-off this also takes voices in release, and it stops them without a fade.
        for (Voice& v : drv.voices)
            if (v.v.live && matches(v, reqp)) cut(v);
        break;
    case kSndCmdLfo: {
        // The modulation goes to a single voice, the one started last among those that match.
        Voice* newest = nullptr;
        for (Voice& v : drv.voices)
            if (v.v.live && matches(v, reqp) && (newest == nullptr || v.v.age > newest->v.age)) newest = &v;
        if (newest == nullptr) break;
        newest->v.pmd_speed = rd16(c + 36);
        newest->v.pmd_depth = rd16(c + 38);
        newest->v.amd_speed = rd16(c + 40);
        newest->v.amd_depth = rd16(c + 42);
        // Both cycles start again from 0, where the pitch is unchanged and the amplitude is not
        // reduced.
        newest->pmd_phase = newest->amd_phase = 0;
        updateStep(*newest);
        logEvent("lfo %d", index(*newest));
        break;
    }
    case kSndCmdMono:
        drv.mono = (c[8] & 1) != 0;
        logEvent("mono %d", drv.mono ? 1 : 0);
        break;
    case kSndCmdVolume:
        // 255 selects the master volume; any other value names a bank by its low four bits. The
        // level keeps seven bits, so 200 is stored as 72.
        if (c[8] == 255) {
            drv.master = c[9] & 0x7F;
            logEvent("volume master %u", drv.master);
        } else {
            drv.bank_volume[c[8] & 15] = c[9] & 0x7F;
            logEvent("volume %u %u", c[8] & 15, c[9] & 0x7F);
        }
        break;
    }
}

// The range must lie wholly in main memory, which starts at address 0, or wholly in the scratch
// pad. The 64-bit end keeps a large size from wrapping round.
bool inConsoleMemory(u32 addr, u32 size) {
    u64 end = static_cast<u64>(addr) + size;
    if (end <= kEeMainMemorySize) return true;
    return addr >= kEeScratchPadBase && end <= static_cast<u64>(kEeScratchPadBase) + kEeScratchPadSize;
}

// A copy clipped to the image; its line gives the bytes copied.
void transfer(const u8* c, u32 size) {
    u32 word = size >= 4 ? rd32(c) : 0;
    if (word != kSndCmdTransfer || size < kTransferBytes) {
        badCommand(word);
        return;
    }
    u32 from = rd32(c + 8), to = rd32(c + 12), bytes = rd32(c + 16);
    if (!inConsoleMemory(from, bytes)) {
        badCommand(word);
        return;
    }
    // The start is tested first because the subtraction would wrap for a target past the end. A
    // copy of 64 bytes to 16 before the end copies 16.
    u32 n = to >= kSpuImageSize ? 0 : bytes < kSpuImageSize - to ? bytes : kSpuImageSize - to;
    const u8* src = from >= kEeScratchPadBase ? eeScratchPad() + (from - kEeScratchPadBase) : eeMainMemory() + from;
    if (n > 0) std::memmove(image.data() + to, src, n);
    logEvent("transfer 0x%x %u", to, n);
}

// What the start function resets. The records, the age counter and the test hooks stay;
// hostSoundDriverReset clears those as well.
void startDriver() {
    for (Voice& v : drv.voices) silence(v);
    image.fill(0);
    drv.bank_volume.fill(127);
    drv.master = 127;
    drv.mono = false;
}

void record(u32 fno, const u8* send, u32 ssize, bool refused) {
    SndDriverCall call;
    call.fno = fno;
    if (send != nullptr) call.bytes.assign(send, send + ssize);
    call.refused = refused;
    keep(drv.calls, std::move(call));
}

// The whole buffer is zeroed, then the result goes into its first word if there is room for one.
void reply(u8* recv, u32 rsize, s32 result) {
    if (recv == nullptr) return;
    std::memset(recv, 0, rsize);
    if (rsize >= 4) wr32(recv, static_cast<u32>(result));
}

void commServer(u32 fno, const u8* send, u32 ssize, u8* recv, u32 rsize) {
    // Only commands and transfers can be refused, and only they use up the count; a start or an
    // unknown function passes by it.
    bool refused = (fno == kSndFuncCommand || fno == kSndFuncTransfer) && drv.refuse > 0;
    record(fno, send, ssize, refused);
    if (refused) {
        --drv.refuse;
        logEvent("refused 0x%08x", ssize >= 4 ? rd32(send) : 0);
        reply(recv, rsize, -1);
        return;
    }
    if (fno == kSndFuncStart) {
        startDriver();
        logEvent("reset");
    } else if (fno == kSndFuncCommand) {
        runCommand(send, ssize);
    } else if (fno == kSndFuncTransfer) {
        transfer(send, ssize);
    } else {
        badCommand(ssize >= 4 ? rd32(send) : 0);
    }
    // A malformed command is answered with 0 too; it shows in the log, not in the reply.
    reply(recv, rsize, 0);
}

// Every copy is done when its call returns; only the test hooks show one
// still moving.
void statServer(u32 fno, const u8* send, u32 ssize, u8* recv, u32 rsize) {
    record(fno, send, ssize, false);
    reply(recv, rsize, 0);
    if (fno != kSndFuncStatus || recv == nullptr || rsize < 12) return;
    // Must follow reply(), which clears the buffer. Bytes 4 to 7 of the request are handed back
    // unchanged.
    if (ssize >= 8) std::memcpy(recv + 4, send + 4, 4);
    for (int f = 0; f < 3; ++f)
        if (drv.hold[f] > 0) {
            // Each status call uses up one: a hold of 2 sets the flag in two replies and leaves it
            // 0 in the third.
            --drv.hold[f];
            recv[8 + f] = 1;
        }
}

void thMonServer(u32 fno, const u8* send, u32 ssize, u8* recv, u32 rsize) {
    record(fno, send, ssize, false);
    reply(recv, rsize, 0);
}

// The image is little-endian, as the host.
static_assert(std::endian::native == std::endian::little);
s32 frameAt(const u8* data, u32 i) {
    s16 v;
    // Copied rather than read through a pointer, because a wave may begin at an odd address.
    std::memcpy(&v, data + 2 * static_cast<size_t>(i), sizeof v);
    return v;
}

s32 triangle01(u32 phase) {
    s32 q = static_cast<s32>(phase >> 16);
    return q < 32768 ? q : 65536 - q;  // 0..32768
}

// The 16 frames around frame `i` as the voice hears them: a looping wave
// comes round from its loop start past its end (and, once it has looped,
// before its loop start too); a one-shot is silent past its end and before
// its start.
void gatherTaps(const Voice& v, const u8* data, s64 i, s16* taps) {
    const s64 n = v.v.frames;
    const bool loops = v.v.loop_start != kKwavNoLoop;
    const s64 from = loops ? v.v.loop_start : 0, length = n - from;
    for (int j = 0; j < kResampleTaps; ++j) {
        s64 k = i + j - kResampleBefore;
        // Remainder, addition, remainder again, because k can lie before the loop start. With a
        // loop over frames 10 to 13, k = 15 becomes 11 and k = 9 becomes 13. Until the voice has
        // looped, frames before the loop start are the wave's own.
        if (loops && (k >= n || (v.looped && k < from))) k = from + ((k - from) % length + length) % length;
        taps[j] = static_cast<s16>(k >= 0 && k < n ? frameAt(data, static_cast<u32>(k)) : 0);
    }
}

// One voice into the block; false once it has ended. The frames go in runs
// over which the envelope moves by one step a frame.
bool mixVoice(Voice& v, s32* lr, u32 frames) {
    // The volumes and the amplitude modulation are read once, so the gain is constant within a
    // block.
    s64 amp = static_cast<s64>(v.vol) * drv.bank_volume[v.v.bank] * drv.master;
    // Modulation only lowers the level: a depth of 32768 halves it at the triangle's peak.
    if (v.v.amd_speed != 0 && v.v.amd_depth != 0)
        amp = amp * (65536 - v.v.amd_depth * triangle01(v.amd_phase) / 32768) / 65536;
    // Panning turns down the far side and leaves the near one whole: 32 gives left 32 and right
    // 64, and -64 silences the right.
    const s64 left = v.pan <= 0 ? 64 : 64 - v.pan, right = v.pan >= 0 ? 64 : 64 + v.pan;
    // Gains with 15 fraction bits: 32768 is full volume, and the shift by 15 in the mix takes it
    // out again.
    const s64 gl = (amp * left << 15) / (kVolumeScale * 64), gr = (amp * right << 15) / (kVolumeScale * 64);
    const u8* data = image.data() + v.v.addr + kKwavHeaderSize;
    const u32 n = v.v.frames;
    const bool loops = v.v.loop_start != kKwavNoLoop;
    const u64 end = static_cast<u64>(n) << 32;
    const u64 loop_at = loops ? static_cast<u64>(v.v.loop_start) << 32 : 0;
    const u64 step = v.v.step;
    // Up to here every tap lies in the wave and the next step stays short
    // of its end: the frames read straight from the image.
    constexpr u32 kAfter = kResampleTaps - kResampleBefore - 1;
    // Either bound becomes 0 for a wave that is too short or a step that is too long; then no
    // frame takes the quick path.
    const u64 direct_to = std::min(n > kAfter ? static_cast<u64>(n - kAfter) << 32 : 0, end > step ? end - step : 0);
    u64 position = v.v.position;
    u32 envelope = v.v.envelope;
    // Uses the present position and envelope by reference, so it must run before they are
    // advanced.
    auto mix = [&](u32 f, const void* taps) {
        const s64 s = resampleAt(taps, resamplePhase32(static_cast<u32>(position)));
        const s64 out = (s * (envelope >> 8)) >> 16;
        lr[2 * f] += static_cast<s32>((out * gl) >> 15);
        lr[2 * f + 1] += static_cast<s32>((out * gr) >> 15);
    };
    for (u32 f = 0; f < frames;) {
        const bool held = v.v.phase == SndEnvPhase::Sustain;
        u32 run = frames - f;
        if (!held && v.v.phase_left < run) run = v.v.phase_left;
        // A falling envelope adds the step's two's complement, which in unsigned arithmetic is a
        // subtraction.
        const u32 delta = held ? 0 : v.v.phase == SndEnvPhase::Attack ? v.env_step : 0u - v.env_step;
        for (u32 last = f + run; f < last;) {
            // Worked out anew in each round because the first loop changes it: from then on, taps
            // before the loop start have to come from the loop's end.
            const u64 direct_from = static_cast<u64>((v.looped ? v.v.loop_start : 0) + kResampleBefore) << 32;
            u32 quick = 0;
            if (position >= direct_from && position < direct_to) {
                quick = last - f;
                // The number of frames that begin before the limit: with 10 left and a step of 4
                // they begin at 0, 4 and 8, and 9 / 4 + 1 is 3. A step of 0 would divide by zero
                // and needs no bound.
                if (step != 0 && (direct_to - position - 1) / step + 1 < quick)
                    quick = static_cast<u32>((direct_to - position - 1) / step + 1);
            }
            for (u32 stop = f + quick; f < stop; ++f) {
                mix(f, data + 2 * ((position >> 32) - kResampleBefore));
                envelope += delta;
                position += step;
            }
            if (f == last) break;
            // Near an edge of the wave one frame is mixed from gathered taps, then the quick path
            // is tried again.
            s16 taps[kResampleTaps];
            gatherTaps(v, data, static_cast<s64>(position >> 32), taps);
            mix(f, taps);
            envelope += delta;
            position += step;
            ++f;
            if (position >= end) {
                if (!loops) return false;
                // The remainder also covers a step longer than the loop, and it keeps the
                // fraction: in a loop over frames 10 to 13, position 23.5 becomes 11.5.
                position = loop_at + (position - loop_at) % (end - loop_at);
                v.looped = true;
            }
        }
        if (held) continue;
        v.v.phase_left -= run;
        if (v.v.phase_left != 0) continue;
        const SndEnvPhase phase = v.v.phase;
        // Sets the exact level the phase was heading for, making up for the remainder lost in the
        // step.
        v.v.envelope = phase == SndEnvPhase::Attack ? kFull : phase == SndEnvPhase::Decay ? v.sustain : 0;
        SndEnvPhase next = phase == SndEnvPhase::Attack  ? SndEnvPhase::Decay
                           : phase == SndEnvPhase::Decay ? SndEnvPhase::Sustain
                                                         : SndEnvPhase::Off;
        if (next == SndEnvPhase::Off || !enter(v, next)) return false;
        // enter() may have moved the level through phases without frames, so the local copy is
        // read again.
        envelope = v.v.envelope;
    }
    // Stored only for a voice that goes on; after a false result the caller clears the slot.
    v.v.position = position;
    v.v.envelope = envelope;
    return true;
}

}  // namespace

u64 hostSoundStep(u32 rate, int cents) {
    cents = cents < -kCentsLimit ? -kCentsLimit : cents > kCentsLimit ? kCentsLimit : cents;
    rate = rate > kRateLimit ? kRateLimit : rate;
    // Rounds down for negative cents too, so that the rest stays within 0..1199: -1 cent becomes
    // octave -1 and rest 1199.
    int octave = cents >= 0 ? cents / 1200 : -((-cents + 1199) / 1200);
    int rest = cents - octave * 1200;
    // The rate is at most 2^18 and the table stays below 2^31, so even eight octaves up the
    // product remains under 2^59. A rate of 48,000 at 0 cents ends as 2^32, one wave frame per
    // output frame.
    u64 n = static_cast<u64>(rate) * kCentsTable[static_cast<size_t>(rest)] << 2;  // 32.32 x 48,000
    n = octave >= 0 ? n << octave : n >> -octave;
    return n / kAudioRate;
}

// Adds the live voices to the left/right pairs already in the buffer. Modulation and the key-off
// timer advance once per call, not per frame.
void hostSoundDriverMix(s32* lr, u32 frames) {
    for (Voice& v : drv.voices) {
        if (!v.v.live) continue;
        if (!mixVoice(v, lr, frames)) {
            endVoice(v);
            continue;
        }
        if (v.v.pmd_speed != 0 && v.v.pmd_depth != 0) {
            // A full cycle takes 2^18 / speed calls: a speed of 4096 comes round in 64.
            v.pmd_phase += static_cast<u32>(v.v.pmd_speed) << 14;
            updateStep(v);
        }
        if (v.v.amd_speed != 0) v.amd_phase += static_cast<u32>(v.v.amd_speed) << 14;
        // A time of 0 means no timer. A time of 3 starts the release after the third block has
        // been mixed.
        if (v.v.kofftime != 0 && --v.v.kofftime == 0 && v.v.phase != SndEnvPhase::Release) release(v);
    }
}

bool hostSoundDriverMono() { return drv.mono; }

void hostSoundDriverModuleLoad() {
    hostSifRegisterServer(kSndServerComm, commServer);
    hostSifRegisterServer(kSndServerStat, statServer);
    hostSifRegisterServer(kSndServerThMon, thMonServer);
}

// The fresh Driver also drops the records, the pending refusals and the holds; startDriver is
// still needed to clear the image, which lies outside it.
void hostSoundDriverReset() {
    drv = Driver{};
    startDriver();
}

void hostSoundDriverRefuseNext(int n) { drv.refuse = n; }
void hostSoundDriverHoldStatus(SndStatusFlag flag, int n) { drv.hold[static_cast<int>(flag)] = n; }

SndVoiceView hostSoundDriverVoice(int v) {
    if (v < 0 || v >= kSndVoices) return SndVoiceView{};
    Voice& voice = drv.voices[static_cast<size_t>(v)];
    SndVoiceView view = voice.v;
    // Worked out at the time of asking, as bank and master volume may have changed since the gain
    // was stored at the start.
    if (view.live) view.gain = gainOf(voice);
    return view;
}
u8 hostSoundDriverMasterVolume() { return drv.master; }
u8 hostSoundDriverBankVolume(int bank) { return drv.bank_volume[static_cast<size_t>(bank & 15)]; }
const u8* hostSoundDriverImage() { return image.data(); }
// A reference to the live list: later calls add to it and may move or drop its entries, so copy
// what has to last.
const std::vector<SndDriverCall>& hostSoundDriverCalls() { return drv.calls; }
const std::vector<SndDriverEvent>& hostSoundDriverEvents() { return drv.events; }
void hostSoundDriverClearRecords() {
    drv.calls.clear();
    drv.events.clear();
}
