// The sound driver's byte commands and the KWAV waves they play, sent
// through the remote calls as the game's client sends them, in the input's
// layout (fuzz/sound_driver_input.h): a bank sent to the image by the
// transfer call, then records of calls and VSync mixes, then a few more
// mixes. Promises: a command that is short, unknown or names no wave of
// ours leaves one line and changes nothing; a start names a KWAV header
// whose frames lie in the image, and is dropped for want of a voice only
// with all 48 taken; the image changes only by the transfers, clipped to
// it, and console memory and the client's buffers not at all (but the
// reply); every live voice keeps its wave, loop, position, envelope, gain
// and pan in range; a block's samples stay within the loudest a resampled
// frame can be for each voice mixed, and a mix starts none.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Host/audio/audio.h"
#include "Host/audio/resample.h"
#include "Host/kernel/ee_memory.h"
#include "Host/kernel/eekernel.h"
#include "Host/sound_driver/sound_driver.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/sound_driver_input.h"
#include "tools/sound/sound_commands.h"

namespace {

using namespace soundfuzz;

constexpr u32 kMaxBank = kEeReservedLow - kSoundBankSource;
// An input's calls and mixes at the most: each start clears the whole
// image, so a long input of them would be slow and find no more.
constexpr int kMaxRecords = 64;
constexpr int kMaxBlocks = 8;
constexpr int kTailBlocks = 3;
// The loudest a voice's frame can be: full-scale frames signed as a row
// of the resampler's weights.
constexpr s64 kVoiceFullScale = (s64{kResamplePositiveSum} + kResampleNegativeSum) * 32768 / (1 << kResampleShift) + 1;

sceSifClientData g_comm{}, g_stat{};
// The image as the transfers made it, zero outside what they wrote.
std::vector<u8> g_shadow(kSpuImageSize);
u32 g_written_from = kSpuImageSize, g_written_to = 0;

void clearShadow() {
    if (g_written_from < g_written_to) std::memset(g_shadow.data() + g_written_from, 0, g_written_to - g_written_from);
    g_written_from = kSpuImageSize;
    g_written_to = 0;
}

u32 le32(const u8* p) { return u32(p[0]) | u32(p[1]) << 8 | u32(p[2]) << 16 | u32(p[3]) << 24; }
// A command's first word, 0 when it is shorter.
u32 wordOf(const std::vector<u8>& sent) { return sent.size() >= 4 ? le32(sent.data()) : 0; }

using Lines = std::vector<std::string>;

// What a call that is refused may not change.
struct State {
    std::array<SndVoiceView, kSndVoices> voices;
    u8 master = 0;
    std::array<u8, 16> banks{};
    bool mono = false;
    bool operator==(const State&) const = default;

    static State now() {
        State s;
        for (int v = 0; v < kSndVoices; ++v) s.voices[static_cast<size_t>(v)] = hostSoundDriverVoice(v);
        s.master = hostSoundDriverMasterVolume();
        for (int b = 0; b < 16; ++b) s.banks[static_cast<size_t>(b)] = hostSoundDriverBankVolume(b);
        s.mono = hostSoundDriverMono();
        return s;
    }
    // As after a driver start.
    static State started() {
        State s;
        s.master = 127;
        s.banks.fill(127);
        return s;
    }
    int live() const {
        return static_cast<int>(std::count_if(voices.begin(), voices.end(), [](const SndVoiceView& v) { return v.live; }));
    }
};

Lines take() {
    Lines out;
    for (const SndDriverEvent& e : hostSoundDriverEvents()) out.push_back(e.text);
    hostSoundDriverClearRecords();
    return out;
}

std::string badCommand(u32 word) {
    char s[24];
    std::snprintf(s, sizeof s, "bad-command 0x%08x", word);
    return s;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The voice a line names after `prefix` ("start 3 ..." gives 3).
int voiceOf(const std::string& line, const char* prefix) {
    int v = -1;
    if (std::sscanf(line.c_str() + std::strlen(prefix), "%d", &v) != 1 || v < 0 || v >= kSndVoices) fuzz::finding();
    return v;
}

void checkVoices() {
    for (int i = 0; i < kSndVoices; ++i) {
        const SndVoiceView v = hostSoundDriverVoice(i);
        if (!v.live) {
            fuzz::require(v.phase == SndEnvPhase::Off);
            continue;
        }
        fuzz::require(v.frames > 0 && u64{v.addr} + kKwavHeaderSize + 2 * u64{v.frames} <= kSpuImageSize);
        fuzz::require(v.loop_start == kKwavNoLoop || v.loop_start < v.frames);
        fuzz::require(v.position < u64{v.frames} << 32 && v.envelope <= kSndEnvelopeFull);
        fuzz::require(v.gain >= 0 && v.gain <= 127 && v.pan >= 0 && v.pan <= 127 && v.rate >= 1);
        fuzz::require(v.phase != SndEnvPhase::Off && (v.phase == SndEnvPhase::Sustain) == (v.phase_left == 0));
    }
}

// A start's lines: one drop for a wave not ours and nothing changed; a drop
// for want of a voice with all 48 taken; or a start (after the releases or
// cuts of its limit, or a steal), of a voice whose header lies in the image as it
// names it, which may end at once.
void checkStart(const Lines& lines, const State& before) {
    const State after = State::now();
    fuzz::require(!lines.empty());
    const std::string& last = lines.back();
    if (startsWith(last, "drop ")) {
        const bool wave = last.size() > 9 && last.compare(last.size() - 9, 9, " bad-wave") == 0;
        if (wave) fuzz::require(lines.size() == 1 && after == before);
        else fuzz::require(after.live() == kSndVoices);
        return;
    }
    size_t at = lines.size() - 1;
    if (startsWith(last, "end ")) {
        fuzz::require(at > 0);
        --at;
    }
    const int v = voiceOf(lines[at], "start ");
    if (at + 1 < lines.size()) fuzz::require(voiceOf(last, "end ") == v && !after.voices[static_cast<size_t>(v)].live);
    for (size_t i = 0; i < at; ++i)
        fuzz::require(startsWith(lines[i], "release ") || startsWith(lines[i], "cut ") || startsWith(lines[i], "steal "));
    fuzz::require(after.live() <= before.live() + 1);
    const SndVoiceView& view = after.voices[static_cast<size_t>(v)];
    if (!view.live) return;
    fuzz::require(u64{view.addr} + kKwavHeaderSize <= kSpuImageSize);
    const u8* h = hostSoundDriverImage() + view.addr;
    fuzz::require(std::memcmp(h, "KWAV", 4) == 0 && le32(h + 4) == view.frames && le32(h + 8) == view.loop_start &&
                  le32(h + 12) == 0);
}

// Bytes of each command the driver knows (0 for none).
u32 commandBytes(u32 word) {
    switch (word) {
    case kSndCmdStartVoice: return 56;
    case kSndCmdKeyOff:
    case kSndCmdStop: return 36;
    case kSndCmdLfo: return 44;
    case kSndCmdMono:
    case kSndCmdVolume: return 12;
    default: return 0;
    }
}

bool inConsoleMemory(u32 addr, u32 bytes) {
    const u64 end = u64{addr} + bytes;
    return end <= kEeMainMemorySize || (addr >= kEeScratchPadBase && end <= u64{kEeScratchPadBase} + kEeScratchPadSize);
}

// A transfer as it should be: the copy clipped to the image made in the
// shadow, and its line.
std::string expectTransfer(const std::vector<u8>& sent) {
    const u32 word = wordOf(sent);
    if (word != kSndCmdTransfer || sent.size() < 20) return badCommand(word);
    const u8* c = sent.data();
    const u32 from = le32(c + 8), to = le32(c + 12), bytes = le32(c + 16);
    if (!inConsoleMemory(from, bytes)) return badCommand(word);
    const u32 n = to >= kSpuImageSize ? 0 : std::min(bytes, kSpuImageSize - to);
    const u8* src = from >= kEeScratchPadBase ? eeScratchPad() + (from - kEeScratchPadBase) : eeMainMemory() + from;
    if (n > 0) {
        std::memmove(g_shadow.data() + to, src, n);
        g_written_from = std::min(g_written_from, to);
        g_written_to = std::max(g_written_to, to + n);
    }
    char line[48];
    std::snprintf(line, sizeof line, "transfer 0x%x %u", to, n);
    return line;
}

// The bytes a call sends: the client's whole 0xFF-filled buffer with the
// record in front, or (exact) the record's bytes alone, in a block of
// their own length.
std::vector<u8> asSent(const u8* bytes, u32 len, bool exact) {
    std::vector<u8> b(exact ? len : kClientBuffer, 0xFF);
    std::copy(bytes, bytes + len, b.begin());
    return b;
}

// The call leaves the bytes sent as they were; its reply is the word 0 and
// zeros but for the status's echo of the second word.
void call(sceSifClientData* cd, u32 fno, std::vector<u8> sent) {
    const std::vector<u8> kept = sent;
    std::array<u8, kClientBuffer> recv;
    recv.fill(0xFF);
    fuzz::require(sceSifCallRpc(cd, fno, 0, sent.data(), static_cast<int>(sent.size()), recv.data(), kClientBuffer,
                                nullptr, nullptr) == 0);
    fuzz::require(sent == kept);
    std::array<u8, kClientBuffer> want{};
    if (cd == &g_stat && sent.size() >= 8) std::copy(sent.begin() + 4, sent.begin() + 8, want.begin() + 4);
    fuzz::require(recv == want);
}

void command(const std::vector<u8>& sent) {
    const State before = State::now();
    call(&g_comm, kSndFuncCommand, sent);
    const Lines lines = take();
    const u32 word = wordOf(sent), need = commandBytes(word);
    if (need == 0 || sent.size() < need) {
        fuzz::require(lines == Lines{badCommand(word)} && State::now() == before);
    } else if (word == kSndCmdStartVoice) {
        checkStart(lines, before);
    } else {
        fuzz::require(State::now().live() <= before.live());
        for (const std::string& l : lines) fuzz::require(!startsWith(l, "start ") && !startsWith(l, "bad-command "));
        if (word == kSndCmdMono || word == kSndCmdVolume) fuzz::require(lines.size() == 1);
    }
}

// The harness's own scan is not the driver's coverage.
__attribute__((no_sanitize("coverage"))) bool within(const s32* lr, s64 bound) {
    for (u32 i = 0; i < 2 * kAudioBlockFrames; ++i)
        if (lr[i] < -bound || lr[i] > bound) return false;
    return true;
}

void block() {
    const int live = State::now().live();
    s32 lr[2 * kAudioBlockFrames] = {};
    hostSoundDriverMix(lr, kAudioBlockFrames);
    fuzz::require(within(lr, kVoiceFullScale * live));
    fuzz::require(State::now().live() <= live);
    // The ends, and the automatic key-offs: releases, or cuts of no release.
    for (const std::string& l : take())
        fuzz::require(startsWith(l, "end ") || startsWith(l, "release ") || startsWith(l, "cut "));
}

// A call that changes nothing, but the image for a transfer: its lines.
void unchanging(sceSifClientData* cd, u32 fno, const std::vector<u8>& sent, const Lines& want) {
    const State before = State::now();
    call(cd, fno, sent);
    fuzz::require(take() == want && State::now() == before);
}

void record(u8 kind, const u8* bytes, u32 len, int* blocks) {
    const std::vector<u8> sent = asSent(bytes, len, kind & kSoundRecordExact);
    switch ((kind & ~kSoundRecordExact) % kRecordKinds) {
    case kRecordCommand:
        command(sent);
        break;
    case kRecordTransfer:
        unchanging(&g_comm, kSndFuncTransfer, sent, Lines{expectTransfer(sent)});
        break;
    case kRecordStart:
        call(&g_comm, kSndFuncStart, sent);
        fuzz::require(take() == Lines{"reset"} && State::now() == State::started());
        clearShadow();
        break;
    case kRecordOtherFunction:
        unchanging(&g_comm, kSndFuncStatus, sent, Lines{badCommand(wordOf(sent))});
        break;
    case kRecordStatus:
        unchanging(&g_stat, kSndFuncStatus, sent, Lines{});
        break;
    default:
        if (++*blocks <= kMaxBlocks) block();
        break;
    }
    checkVoices();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    // Loaded as the boot loads it, bound as the game's client binds.
    if (sceSifLoadModule("cdrom0:\\KOVAL\\IOP\\MOD_MW\\VSELIB00.IRX;1", 0, nullptr) < 0) std::abort();
    if (sceSifBindRpc(&g_comm, kSndServerComm, 0) != 0 || sceSifBindRpc(&g_stat, kSndServerStat, 0) != 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kBankHead) return 0;
    const u32 bank = le32(data), spu = le32(data + 4);
    if (bank > kMaxBank || bank > size - kBankHead) return 0;
    hostSoundDriverReset();
    clearShadow();
    u8* source = eeMainMemory() + kSoundBankSource;
    std::copy(data + kBankHead, data + kBankHead + bank, source);

    const std::vector<u8> transfer = sndcmd::transfer(kSoundBankSource, spu, bank);
    record(kRecordTransfer, transfer.data(), static_cast<u32>(transfer.size()), nullptr);
    int blocks = 0;
    size_t at = kBankHead + bank;
    for (int records = 0; records < kMaxRecords && at + 2 <= size; ++records) {
        const u8 kind = data[at];
        const u32 len = std::min<u32>({data[at + 1], kClientBuffer, static_cast<u32>(size - at - 2)});
        record(kind, data + at + 2, len, &blocks);
        at += 2 + len;
    }
    for (int b = 0; b < kTailBlocks; ++b) {
        block();
        checkVoices();
    }

    fuzz::require(std::memcmp(hostSoundDriverImage(), g_shadow.data(), kSpuImageSize) == 0);
    fuzz::require(std::equal(data + kBankHead, data + kBankHead + bank, source));
    std::memset(source, 0, bank);
    return 0;
}
