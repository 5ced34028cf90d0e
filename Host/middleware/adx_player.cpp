// The middleware's music player over streams of ours ("KSTR"): a few
// players, each with one stream and a queue of files for seamless play,
// resampled to the host's 48 kHz band-limited, in integers
// (Host/audio/resample.h).
#include <array>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "Host/audio/audio.h"
#include "Host/audio/resample.h"
#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_trace.h"
#include "Host/middleware/adx.h"
#include "Host/middleware/adx_internal.h"

namespace {

constexpr u32 kHeader = 32;
constexpr s32 kVolMin = -999;
constexpr u32 kUnity = 1u << 16;  // gain of 0 dB
// The resampler's taps: those up to the frame playing have been heard,
// those after it are read ahead.
constexpr u32 kHeard = kResampleBefore + 1;
constexpr u32 kAhead = kResampleTaps - kHeard;

// Gain for each 0.1 dB from -999 to 0, 16.16: 10^(v / 200), built at
// compile time by steps of one tenth of a decibel; -999 is silence.
constexpr std::array<u32, 1000> kGain = [] {
    std::array<u32, 1000> g{};
    double x = kUnity;
    for (int v = 0; v > kVolMin; --v) {
        g[static_cast<size_t>(v - kVolMin)] = static_cast<u32>(x + 0.5);
        x *= 0.9885530946569389;  // 10^(-1/200)
    }
    g[0] = 0;
    return g;
}();

struct Stream {
    u16 channels = 0;
    u32 rate = 0, frames = 0, loop_start = 0, loop_end = 0;
    std::vector<s16> samples;
};

// An entered file, read ahead at the first ExecMain after its entry so the
// switch in the mix has it in hand.
struct Entry {
    Entry() = default;
    Entry(s32 pt, s32 fl) : ptid(pt), flid(fl) {}
    s32 ptid = 0, flid = 0;
    bool read = false, ok = false;
    Stream stream;
};

u32 le16(const u8* p) { return u32(p[0]) | u32(p[1]) << 8; }
u32 le32(const u8* p) { return le16(p) | le16(p + 2) << 16; }

// The stream in `b`, every field checked; false with what is wrong.
bool parse(const std::vector<u8>& b, s32 max_channels, Stream* s, std::string* what) {
    if (b.size() < kHeader || std::memcmp(b.data(), "KSTR", 4) != 0) return *what = "bad-tag", false;
    if (le16(&b[4]) != 1) return *what = "bad-version", false;
    s->channels = static_cast<u16>(le16(&b[6]));
    s->rate = le32(&b[8]);
    s->frames = le32(&b[12]);
    s->loop_start = le32(&b[16]);
    s->loop_end = le32(&b[20]);
    if (s->channels < 1 || s->channels > 2 || s->channels > max_channels) return *what = "bad-channels", false;
    if (s->rate == 0 || s->rate > 4 * kAudioRate) return *what = "bad-rate", false;
    const u64 need = kHeader + u64(s->frames) * s->channels * 2;
    if (s->frames == 0 || need > b.size()) return *what = "bad-length", false;
    if (s->loop_end != 0 && (s->loop_end > s->frames || s->loop_start >= s->loop_end))
        return *what = "bad-loop", false;
    s->samples.resize(size_t(s->frames) * s->channels);
    for (size_t i = 0; i < s->samples.size(); ++i) s->samples[i] = static_cast<s16>(le16(&b[kHeader + 2 * i]));
    return true;
}

}  // namespace

struct HostAdxPlayer {
    bool live = false;
    s32 max_channels = 2;
    s32 stat = ADXT_STAT_STOP;
    bool paused = false;
    bool seamless = false;
    std::deque<Entry> queue;
    // What the next ExecMain reads (status 1).
    bool from_memory = false;
    Entry file;
    const u8* mem = nullptr;
    s32 mem_bytes = 0;
    // The stream playing and where: frame `pos` and `frac` 48,000ths of the next.
    Stream cur;
    u32 pos = 0, frac = 0;
    // The frames last heard, the one at `pos` newest in slot `heard_at`:
    // across a switch or a loop those that sounded, silence before the
    // first frame of a stream started.
    s16 heard[kHeard][2] = {};
    u32 heard_at = 0;
    s32 vol = 0;
    // A change ramps over the next block while the stream plays; one made
    // before anything has sounded since the create or the start, or while
    // paused, holds at once.
    u32 gain_now = kUnity, gain_to = kUnity;
    bool sounded = false;
};

namespace {

HostAdxPlayer g_players[kHostAdxPlayers];
bool g_mono = false;

HostAdxPlayer* player(ADXT h, const char* call) {
    for (HostAdxPlayer& p : g_players)
        if (&p == h && p.live) return &p;
    char msg[96];
    std::snprintf(msg, sizeof msg, "host: %s on a player that does not exist", call);
    hostFatal(msg);
    return nullptr;
}

void logError(const std::string& file, const std::string& what) { hostSoundLog("music error " + file + " " + what); }

// Reads the entry once; logs the failure.
void readEntry(Entry& e, s32 max_channels) {
    if (e.read) return;
    e.read = true;
    std::vector<u8> bytes;
    std::string what;
    e.ok = hostAdxReadWhole(e.ptid, e.flid, &bytes, &what) && parse(bytes, max_channels, &e.stream, &what);
    if (!e.ok) logError(std::to_string(e.flid), what);
}

s32 sampleAt(const Stream& s, u32 frame, int channel) {
    return s.samples[size_t(frame) * s.channels + (s.channels == 2 ? channel : 0)];
}

// The frame at `pos` joins those heard.
void hear(HostAdxPlayer& p) {
    p.heard_at = (p.heard_at + 1) % kHeard;
    for (int c = 0; c < 2; ++c) p.heard[p.heard_at][c] = static_cast<s16>(sampleAt(p.cur, p.pos, c));
}

void readPending(HostAdxPlayer& p) {
    bool ok;
    if (p.from_memory) {
        std::vector<u8> bytes(p.mem, p.mem + p.mem_bytes);
        std::string what;
        ok = parse(bytes, p.max_channels, &p.cur, &what);
        if (!ok) logError("memory", what);
    } else {
        readEntry(p.file, p.max_channels);
        ok = p.file.ok;
        if (ok) p.cur = std::move(p.file.stream);
    }
    p.pos = p.frac = 0;
    p.stat = ok ? ADXT_STAT_PREP : ADXT_STAT_PLAYEND;
    std::memset(p.heard, 0, sizeof p.heard);
    if (ok) hear(p);
}

void start(HostAdxPlayer& p) {
    p.stat = ADXT_STAT_DECINFO;
    p.sounded = false;
    p.gain_now = p.gain_to;
    p.cur = Stream{};
    p.mem = nullptr;
    p.mem_bytes = 0;
}

// Where the stream leaves its frames: the file's end when the next file
// waits, else its loop end, else its end.
u32 endPoint(const HostAdxPlayer& p) {
    if (p.seamless && !p.queue.empty()) return p.cur.frames;
    return p.cur.loop_end ? p.cur.loop_end : p.cur.frames;
}

// At the end point: on with the next file or the loop; false at the end.
bool wrap(HostAdxPlayer& p) {
    if (p.seamless && !p.queue.empty()) {
        Entry e = std::move(p.queue.front());
        p.queue.pop_front();
        // Read here only when entered since the last ExecMain.
        readEntry(e, p.max_channels);
        if (!e.ok) return false;
        p.cur = std::move(e.stream);
        p.pos = 0;
        hostSoundLog("music switch " + std::to_string(e.flid));
        return true;
    }
    if (!p.cur.loop_end) return false;
    p.pos = p.cur.loop_start;
    return true;
}

// The frame `k` frames after `pos` as the play will come to it: on in the
// stream to its end point, then the file waiting (if read), the loop, or
// silence.
s32 ahead(const HostAdxPlayer& p, u32 end, u32 k, int channel) {
    u64 at = u64(p.pos) + k;
    if (at < end) return sampleAt(p.cur, static_cast<u32>(at), channel);
    at -= end;
    if (p.seamless && !p.queue.empty()) {
        const Entry& e = p.queue.front();
        return e.read && e.ok && at < e.stream.frames ? sampleAt(e.stream, static_cast<u32>(at), channel) : 0;
    }
    if (!p.cur.loop_end) return 0;
    return sampleAt(p.cur, p.cur.loop_start + static_cast<u32>(at % (p.cur.loop_end - p.cur.loop_start)), channel);
}

// The stream at `pos` and `frac`.
s32 sound(const HostAdxPlayer& p, u32 end, int channel) {
    if (p.frac == 0) return sampleAt(p.cur, p.pos, channel);  // on a frame: the frame itself
    s16 taps[kResampleTaps];
    for (u32 j = 0; j < kHeard; ++j) taps[j] = p.heard[(p.heard_at + 1 + j) % kHeard][channel];
    for (u32 j = 1; j <= kAhead; ++j) taps[kResampleBefore + j] = static_cast<s16>(ahead(p, end, j, channel));
    const u32 phase = static_cast<u32>((u64(p.frac) * kResamplePhases + kAudioRate / 2) / kAudioRate);
    return resampleAt(taps, phase);
}

// Plays on into `lr`; true when the stream ended in this block.
bool render(HostAdxPlayer& p, s32* lr, u32 frames) {
    const s64 g0 = p.gain_now, dg = s64(p.gain_to) - s64(p.gain_now);
    for (u32 i = 0; i < frames; ++i) {
        const u32 end = endPoint(p);
        const s64 g = g0 + dg * (i + 1) / frames;
        for (int c = 0; c < 2; ++c) lr[2 * i + c] += static_cast<s32>(s64(sound(p, end, c)) * g >> 16);
        p.frac += p.cur.rate;
        while (p.frac >= kAudioRate) {
            p.frac -= kAudioRate;
            if (++p.pos >= endPoint(p) && !wrap(p)) return true;
            hear(p);
        }
    }
    return false;
}

void forget(HostAdxPlayer& p) {
    if (p.stat != ADXT_STAT_STOP) hostSoundLog("music stop");
    p = HostAdxPlayer{};
}

}  // namespace

void hostAdxPlayersExecMain() {
    for (HostAdxPlayer& p : g_players) {
        if (!p.live) continue;
        if (p.stat == ADXT_STAT_DECINFO) readPending(p);
        for (Entry& e : p.queue) readEntry(e, p.max_channels);
    }
}

void hostAdxPlayersReset() {
    for (HostAdxPlayer& p : g_players) p = HostAdxPlayer{};
    g_mono = false;
}

void hostAdxMix(s32* lr, u32 frames) {
    for (HostAdxPlayer& p : g_players) {
        if (!p.live || p.paused) continue;
        if (p.stat == ADXT_STAT_DECEND) {
            p.stat = ADXT_STAT_PLAYEND;
        } else if (p.stat == ADXT_STAT_PREP || p.stat == ADXT_STAT_PLAYING) {
            p.stat = ADXT_STAT_PLAYING;
            p.sounded = true;
            if (render(p, lr, frames)) {
                p.stat = ADXT_STAT_DECEND;
                hostSoundLog("music end");
            }
        }
        p.gain_now = p.gain_to;
    }
}

bool hostAdxMono() { return g_mono; }

void ADXT_Init() { hostTrace("ADXT_Init"); }

void ADXT_Finish() {
    hostTrace("ADXT_Finish");
    for (HostAdxPlayer& p : g_players)
        if (p.live) forget(p);
}

ADXT ADXT_Create(s32 maxnch, void* work, s32 worksize) {
    if ((maxnch != 1 && maxnch != 2) || !work || worksize < kAdxtWorkBytes) return nullptr;
    for (HostAdxPlayer& p : g_players) {
        if (p.live) continue;
        p = HostAdxPlayer{};
        p.live = true;
        p.max_channels = maxnch;
        return &p;
    }
    return nullptr;
}

void ADXT_Destroy(ADXT adxt) {
    if (!adxt) return;
    if (HostAdxPlayer* p = player(adxt, "ADXT_Destroy")) forget(*p);
}

void ADXT_Stop(ADXT adxt) {
    if (!adxt) return;
    HostAdxPlayer* p = player(adxt, "ADXT_Stop");
    if (!p) return;
    // A stopped player stopped again (the seamless clear stops once more
    // before it makes the player anew) has nothing to report.
    if (p->stat != ADXT_STAT_STOP) hostSoundLog("music stop");
    start(*p);
    p->stat = ADXT_STAT_STOP;
    p->seamless = false;
}

void ADXT_StartAfs(ADXT adxt, s32 ptid, s32 flid) {
    if (!adxt) return;
    HostAdxPlayer* p = player(adxt, "ADXT_StartAfs");
    if (!p) return;
    hostSoundLog("music start file " + std::to_string(flid));
    start(*p);
    p->seamless = false;
    p->from_memory = false;
    p->file = Entry{ptid, flid};
}

void ADXT_EntryAfs(ADXT adxt, s32 ptid, s32 flid) {
    if (!adxt) return;
    HostAdxPlayer* p = player(adxt, "ADXT_EntryAfs");
    if (!p) return;
    hostSoundLog("music entry " + std::to_string(flid));
    p->queue.push_back(Entry{ptid, flid});
}

void ADXT_StartSeamless(ADXT adxt) {
    if (!adxt) return;
    HostAdxPlayer* p = player(adxt, "ADXT_StartSeamless");
    if (!p) return;
    hostSoundLog("music seamless");
    start(*p);
    p->seamless = true;
    p->from_memory = false;
    // Nothing entered: the read finds no file (-1) and the play ends.
    p->file = Entry{-1, -1};
    if (!p->queue.empty()) {
        p->file = std::move(p->queue.front());
        p->queue.pop_front();
    }
}

void ADXT_ResetEntry(ADXT adxt) {
    if (!adxt) return;
    if (HostAdxPlayer* p = player(adxt, "ADXT_ResetEntry")) p->queue.clear();
}

s32 ADXT_GetNumFiles(ADXT adxt) {
    if (!adxt) return 0;
    HostAdxPlayer* p = player(adxt, "ADXT_GetNumFiles");
    return p ? static_cast<s32>(p->queue.size()) : 0;
}

void ADXT_StartMem(ADXT adxt, const void* data, s32 bytes) {
    if (!adxt) return;
    HostAdxPlayer* p = player(adxt, "ADXT_StartMem");
    if (!p) return;
    hostSoundLog("music start memory " + std::to_string(bytes));
    start(*p);
    p->seamless = false;
    p->from_memory = true;
    p->mem = static_cast<const u8*>(data);
    p->mem_bytes = data && bytes > 0 ? bytes : 0;
}

void ADXT_Pause(ADXT adxt, s32 sw) {
    if (!adxt) return;
    HostAdxPlayer* p = player(adxt, "ADXT_Pause");
    if (!p || p->paused == (sw != 0)) return;
    p->paused = sw != 0;
    hostSoundLog(std::string("music pause ") + (p->paused ? "1" : "0"));
}

s32 ADXT_GetStatPause(ADXT adxt) {
    if (!adxt) return 0;
    HostAdxPlayer* p = player(adxt, "ADXT_GetStatPause");
    return p && p->paused ? 1 : 0;
}

s32 ADXT_GetStat(ADXT adxt) {
    if (!adxt) return ADXT_STAT_STOP;
    HostAdxPlayer* p = player(adxt, "ADXT_GetStat");
    return p ? p->stat : ADXT_STAT_STOP;
}

void ADXT_SetOutVol(ADXT adxt, s32 vol) {
    if (!adxt) return;
    HostAdxPlayer* p = player(adxt, "ADXT_SetOutVol");
    if (!p) return;
    vol = vol < kVolMin ? kVolMin : vol > 0 ? 0 : vol;
    if (vol == p->vol) return;
    p->vol = vol;
    p->gain_to = kGain[static_cast<size_t>(vol - kVolMin)];
    if (!p->sounded || p->paused) p->gain_now = p->gain_to;
    hostSoundLog("music volume " + std::to_string(vol));
}

void ADXT_SetOutputMono(s32 flag) {
    if (g_mono == (flag != 0)) return;
    g_mono = flag != 0;
    hostSoundLog(std::string("music mono ") + (g_mono ? "1" : "0"));
}
