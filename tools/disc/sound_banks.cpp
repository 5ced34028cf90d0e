#include "tools/disc/sound_banks.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "tools/disc/text_format.h"

namespace disc {

namespace {

// Waves are made in integers alone, so every machine writes the same bytes.

// xorshift32, seeded by (bank, index).
class Rng {
public:
    Rng(u32 bank, u32 index) : s_(0x9E3779B9u ^ (bank + 1) * 0x85EBCA6Bu ^ (index + 1) * 0xC2B2AE35u) {
        if (s_ == 0) s_ = 1;
        next();
    }
    u32 next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    u32 between(u32 lo, u32 hi) { return lo + next() % (hi - lo + 1); }
    s32 sample() { return static_cast<s32>(next() >> 16) - 32768; }

private:
    u32 s_;
};

enum class Shape : u8 { Sine, Triangle, Square, Saw };

// sin over the phase's 32 bits, -32767..32767: a quarter wave from the
// odd powers to the ninth of sin(pi t / 2), in 2.30.
s32 sine(u32 phase) {
    static constexpr s64 kPowers[5] = {172272, -5026995, 85569306, -693598668, 1686629713};
    const u32 quarter = phase >> 30;
    s64 t = phase & 0x3FFFFFFF;
    if (quarter & 1) t = (s64{1} << 30) - t;
    const s64 t2 = (t * t) >> 30;
    s64 p = kPowers[0];
    for (int i = 1; i < 5; ++i) p = kPowers[i] + ((p * t2) >> 30);
    const s32 v = static_cast<s32>((((p * t) >> 30) * 32767) >> 30);
    return quarter & 2 ? -v : v;
}

// Partial k of a shape, in 1/4096 of the first's sine.
s64 partial(Shape s, u32 k) {
    switch (s) {
    case Shape::Sine:
        return k == 1 ? 4096 : 0;
    case Shape::Saw:
        return 4096 / k;
    case Shape::Square:
        return k % 2 ? 4096 / k : 0;
    case Shape::Triangle:
        return k % 2 == 0 ? 0 : (k / 2) % 2 ? -s64{4096} / (k * k) : s64{4096} / (k * k);
    }
    return 0;
}

// A vowel's two formants (Hz); none: every partial as its shape gives it.
struct Vowel {
    u32 f1 = 0, f2 = 0;
};
constexpr Vowel kVowels[5] = {{730, 1090}, {530, 1840}, {270, 2290}, {570, 840}, {300, 870}};  // a e i o u

// How much a vowel lets through at `hz`, / 256: a floor and a peak at each
// formant.
s64 formantGain(const Vowel& v, s64 hz) {
    if (v.f1 == 0) return 256;
    auto peak = [hz](s64 at, s64 width, s64 height) {
        const s64 d = hz > at ? hz - at : at - hz;
        return d >= width ? 0 : height * (width - d) / width;
    };
    return 40 + peak(v.f1, 220, 300) + peak(v.f2, 320, 220);
}

// A tone of the shape with its second and third partials over again at
// h2 and h3 (/ 256), shaped by the vowel, summed from its partials below
// `top` alone, so nothing folds back past half the rate. `hz16` is the
// pitch in Hz x 16.
s64 toneAt(Shape s, u32 phase, s32 h1, s32 h2, s32 h3, u32 top, const Vowel& v, s64 hz16) {
    s64 sum = 0;
    for (u32 k = 1; k <= top; ++k) {
        s64 a = h1 * partial(s, k);
        if (k % 2 == 0) a += h2 * partial(s, k / 2);
        if (k % 3 == 0) a += h3 * partial(s, k / 3);
        if (a != 0) sum += a * formantGain(v, hz16 * k / 16) / 256 * sine(phase * k);
    }
    return sum >> 20;
}

// Hz x 16 times 2^(semitones / 12), from a table of the twelve steps.
u32 transpose(u32 hz16, s32 semitones) {
    static constexpr u32 kStep[12] = {10000, 10595, 11225, 11892, 12599, 13348,
                                      14142, 14983, 15874, 16818, 17818, 18877};
    s32 octave = semitones >= 0 ? semitones / 12 : -((-semitones + 11) / 12);
    const u32 rest = static_cast<u32>(semitones - octave * 12);
    u64 f = static_cast<u64>(hz16) * kStep[rest] / 10000;
    return static_cast<u32>(octave >= 0 ? f << octave : f >> -octave);
}

// A part of a sound: a tone gliding from one pitch to another, its second
// and third partials, filtered noise, an attack, a fall by half-lives and
// a short fade at its end.
struct Seg {
    u32 at_ms = 0, ms = 100;
    u32 from = 440 * 16, to = 440 * 16;  // Hz x 16
    Shape shape = Shape::Sine;
    s32 h1 = 256, h2 = 0, h3 = 0;  // partial levels / 256
    s32 noise = 0;                 // / 256
    u32 dark = 0;                  // the noise's low-pass: each step halves its reach
    u32 attack_ms = 2, half_ms = 0;  // half_ms 0: no fall
    u32 vibrato_hz = 0;
    s32 vibrato = 0;  // depth in 1/4096 of the pitch
    s32 level = 256;
    Vowel vowel = {};
};

u32 frames(u32 rate, u32 ms) { return static_cast<u32>(static_cast<u64>(rate) * ms / 1000); }

void renderSeg(std::vector<s32>& out, u32 rate, const Seg& g, Rng& rng) {
    const u32 start = frames(rate, g.at_ms), n = frames(rate, g.ms);
    const u32 attack = std::max<u32>(1, frames(rate, g.attack_ms));
    const u32 fade = std::min<u32>(n / 4 + 1, frames(rate, 6) + 1);
    // The fall per frame in 1/65,536, ln 2 / half-life.
    const u32 fall = g.half_ms == 0 ? 0 : static_cast<u32>(45426ull * 1000 / (static_cast<u64>(g.half_ms) * rate));
    u32 phase = 0, vphase = 0;
    s32 lp = 0;
    u32 level = 65536;
    for (u32 i = 0; i < n && start + i < out.size(); ++i) {
        s64 f = g.from + (static_cast<s64>(g.to) - g.from) * i / n;
        if (g.vibrato != 0) {
            f = f * (4096 + g.vibrato * sine(vphase) / 32768) / 4096;
            vphase += static_cast<u32>((static_cast<u64>(g.vibrato_hz) << 32) / rate);
        }
        phase += static_cast<u32>((static_cast<u64>(f) << 28) / rate);
        // The partials below 0.45 of the rate.
        const u32 top = std::min<u32>(64, static_cast<u32>(static_cast<u64>(rate) * 16 * 45 / 100 / std::max<s64>(f, 1)));
        s64 x = g.h1 == 0 && g.h2 == 0 && g.h3 == 0 ? 0 : toneAt(g.shape, phase, g.h1, g.h2, g.h3, top, g.vowel, f);
        if (g.noise != 0) {
            lp += (rng.sample() - lp) >> g.dark;
            x += (static_cast<s64>(g.noise) * lp) >> 8;
        }
        u64 env = i < attack ? static_cast<u64>(i) * 65536 / attack : level;
        if (i >= attack) level -= static_cast<u32>((static_cast<u64>(level) * fall) >> 16);
        if (n - i < fade) env = env * (n - i) / fade;
        out[start + i] += static_cast<s32>((((x * static_cast<s64>(env)) >> 16) * g.level) >> 8);
    }
}

// Every wave's loudest frame: the knockout's three layered calls, the
// announcer and the echo start together over the music and still stay
// below full scale (docs/decisions.md, "Headroom").
constexpr s32 kWavePeak = 11000;

// The frames scaled so the loudest reaches kWavePeak.
kwav::Sample scaled(const std::vector<s32>& mix) {
    s64 top = 1;
    for (s32 v : mix) top = std::max<s64>(top, v < 0 ? -static_cast<s64>(v) : v);
    kwav::Sample s;
    s.frames.reserve(mix.size());
    for (s32 v : mix) s.frames.push_back(static_cast<s16>(static_cast<s64>(v) * kWavePeak / top));
    return s;
}

// The parts mixed and scaled.
kwav::Sample render(u32 rate, u32 ms, const std::vector<Seg>& segs, Rng& rng) {
    std::vector<s32> mix(frames(rate, ms), 0);
    for (const Seg& g : segs) renderSeg(mix, rate, g, rng);
    return scaled(mix);
}

// --- The system bank -------------------------------------------------------

constexpr u32 kSystemRate = 16000, kBrightRate = 22050;

struct Sound {
    kwav::Sample wave;
    u32 rate = kSystemRate;
    u16 adsr1 = 0, adsr2 = 0x7F04;
};

Sound thud(Rng& r) {
    Seg body{.ms = 300, .from = 210 * 16, .to = 55 * 16, .shape = Shape::Triangle, .h2 = 90, .attack_ms = 1,
             .half_ms = 80};
    Seg hit{.ms = 60, .h1 = 0, .noise = 256, .dark = 3, .attack_ms = 1, .half_ms = 14, .level = 160};
    return {render(kSystemRate, 300, {body, hit}, r)};
}
Sound slap(Rng& r) {
    Seg crack{.ms = 90, .h1 = 0, .noise = 256, .dark = 1, .attack_ms = 1, .half_ms = 18};
    Seg tone{.ms = 90, .from = 420 * 16, .to = 240 * 16, .shape = Shape::Triangle, .attack_ms = 1, .half_ms = 30,
             .level = 140};
    return {render(kBrightRate, 90, {crack, tone}, r), kBrightRate};
}
Sound click(Rng& r) {
    Seg tick{.ms = 60, .h1 = 0, .noise = 256, .attack_ms = 0, .half_ms = 5};
    Seg bar{.ms = 30, .from = 2300 * 16, .to = 2100 * 16, .shape = Shape::Square, .attack_ms = 0, .half_ms = 8,
            .level = 120};
    return {render(kBrightRate, 60, {tick, bar}, r), kBrightRate};
}
// A struck tone that then rings on a loop of whole periods (14 frames,
// 1,575 Hz); the envelope's decay to silence ends it.
Sound ping(Rng& r) {
    constexpr u32 kPeriod = 14, kLoops = 40;
    Sound s;
    s.rate = kBrightRate;
    const u32 n = frames(kBrightRate, 80);
    std::vector<s32> mix(n);
    const u32 strike = frames(kBrightRate, 12);
    for (u32 i = 0; i < n; ++i) {
        const u32 p = i % kPeriod;
        s64 v = sine(static_cast<u32>((static_cast<u64>(p) << 32) / kPeriod)) * 11 / 16 +
                sine(static_cast<u32>((static_cast<u64>(p * 3 % kPeriod) << 32) / kPeriod)) * 3 / 16;
        if (i < strike) v += static_cast<s64>(r.sample()) * (strike - i) / strike / 2;
        mix[i] = static_cast<s32>(v);
    }
    s.wave = scaled(mix);
    s.wave.loop_start = n - kPeriod * kLoops;
    s.adsr1 = 0x0018;  // a decay of 24 VSyncs to the sustain's 0
    s.adsr2 = 0x0004;
    return s;
}
Sound whoosh(Rng& r) {
    Seg air{.ms = 230, .h1 = 0, .noise = 256, .dark = 2, .attack_ms = 90, .half_ms = 40};
    Seg hum{.ms = 230, .from = 260 * 16, .to = 700 * 16, .attack_ms = 90, .half_ms = 50, .level = 50};
    return {render(kSystemRate, 230, {air, hum}, r)};
}
Sound crash(Rng& r) {
    Seg burst{.ms = 420, .h1 = 0, .noise = 256, .dark = 1, .attack_ms = 1, .half_ms = 110};
    Seg boom{.ms = 420, .from = 95 * 16, .to = 38 * 16, .h2 = 80, .attack_ms = 1, .half_ms = 120, .level = 220};
    return {render(kSystemRate, 420, {burst, boom}, r)};
}

// An announcer's beep word: one to three syllables, each a buzzing tone
// with a breath at its start, the last falling.
Sound word(Rng& r) {
    std::vector<Seg> segs;
    const u32 syllables = r.between(1, 3);
    const u32 voice = r.between(150, 240) * 16;
    u32 at = 0;
    for (u32 k = 0; k < syllables; ++k) {
        const u32 ms = r.between(70, 130);
        const u32 from = voice * r.between(90, 125) / 100;
        const u32 to = k + 1 == syllables ? from * 72 / 100 : from * r.between(95, 115) / 100;
        segs.push_back(Seg{.at_ms = at, .ms = ms, .from = from, .to = to, .shape = Shape::Saw, .h1 = 200,
                           .h2 = static_cast<s32>(r.between(20, 90)), .h3 = static_cast<s32>(r.between(10, 70)),
                           .attack_ms = 8, .half_ms = 160, .vowel = kVowels[r.between(0, 4)]});
        segs.push_back(Seg{.at_ms = at, .ms = 25, .h1 = 0, .noise = 200, .dark = r.between(0, 3), .attack_ms = 1,
                           .half_ms = 8, .level = 120});
        at += ms + r.between(25, 45);
    }
    return {render(kSystemRate, at, segs, r)};
}
// An echoed call: one short rising shout, under the echo's 15 VSyncs.
Sound call(Rng& r) {
    const u32 ms = r.between(140, 190);
    const u32 from = r.between(220, 420) * 16;
    Seg shout{.ms = ms, .from = from, .to = from * r.between(115, 135) / 100, .shape = Shape::Saw, .h1 = 220,
              .h2 = 70, .h3 = 30, .attack_ms = 4, .half_ms = 90, .vibrato_hz = 7, .vibrato = 60,
              .vowel = kVowels[r.between(0, 1)]};
    return {render(kSystemRate, ms, {shout}, r)};
}

// The menu cursor: a chirp rising through two octaves.
Sound chirp(Rng& r) {
    Seg up{.ms = 240, .from = 650 * 16, .to = 2600 * 16, .attack_ms = 3, .half_ms = 400};
    return {render(kBrightRate, 240, {up}, r), kBrightRate};
}
Sound notes(Rng& r, std::vector<u32> hz, u32 each_ms, Shape shape = Shape::Triangle) {
    std::vector<Seg> segs;
    for (size_t k = 0; k < hz.size(); ++k)
        segs.push_back(Seg{.at_ms = static_cast<u32>(k) * each_ms, .ms = each_ms - 5, .from = hz[k] * 16,
                           .to = hz[k] * 16, .shape = shape, .h2 = 40, .attack_ms = 2, .half_ms = each_ms});
    return {render(kBrightRate, static_cast<u32>(hz.size()) * each_ms, segs, r), kBrightRate};
}
Sound buzz(Rng& r) {
    Seg low{.ms = 250, .from = 110 * 16, .to = 104 * 16, .shape = Shape::Square, .h2 = 90, .attack_ms = 3};
    return {render(kSystemRate, 250, {low}, r)};
}
Sound blip(Rng& r) {
    const u32 hz = r.between(900, 1900) * 16;
    Seg b{.ms = 60, .from = hz, .to = hz * r.between(100, 130) / 100, .h2 = 50, .attack_ms = 1, .half_ms = 30};
    return {render(kBrightRate, 60, {b}, r), kBrightRate};
}
Sound swish(Rng& r) {
    Seg air{.ms = 110, .h1 = 0, .noise = 256, .dark = r.between(0, 2), .attack_ms = 35, .half_ms = 30};
    const u32 hz = r.between(500, 1200) * 16;
    Seg tone{.ms = 110, .from = hz, .to = hz * 2, .attack_ms = 35, .half_ms = 40, .level = 70};
    return {render(kBrightRate, 110, {air, tone}, r), kBrightRate};
}
// A jingle: three or four notes up the major scale from a root of its own.
Sound jingle(Rng& r) {
    static constexpr s32 kScale[8] = {0, 2, 4, 5, 7, 9, 11, 12};
    const u32 root = r.between(440, 700) * 16;
    const u32 count = r.between(3, 4);
    std::vector<Seg> segs;
    u32 step = r.between(0, 2);
    for (u32 k = 0; k < count; ++k) {
        const u32 hz = transpose(root, kScale[std::min<u32>(step, 7)]);
        segs.push_back(Seg{.at_ms = k * 110, .ms = k + 1 == count ? 200u : 105u, .from = hz, .to = hz,
                           .shape = Shape::Triangle, .h2 = 60, .h3 = 20, .attack_ms = 2, .half_ms = 120});
        step += r.between(1, 3);
    }
    return {render(kBrightRate, 110 * (count - 1) + 200, segs, r), kBrightRate};
}
// The chords' bell, at 523 Hz.
Sound bell(Rng& r) {
    Seg b{.ms = 500, .from = 523 * 16, .to = 523 * 16, .h1 = 200, .h2 = 90, .h3 = 40, .attack_ms = 3, .half_ms = 220};
    return {render(kBrightRate, 500, {b}, r), kBrightRate};
}

// The bank being described: programs of splits over samples, and records.
struct Builder {
    SoundBank out;
    explicit Builder(u32 programs, u32 records) {
        out.bank.programs.assign(programs, bankw::Program{});
        out.table.assign(records, bankw::Record{});
    }
    // A sample for notes low..high of `prog`, at its own pitch on `base`.
    void sample(u8 prog, u8 low, u8 high, u8 base, const Sound& s) {
        bankw::WaveSample w;
        w.param.adsr1 = s.adsr1;
        w.param.adsr2 = s.adsr2;
        w.param.base = base;
        w.wave = s.wave;
        w.rate = s.rate;
        bankw::Split split;
        split.prio = 0x40;
        split.low = low, split.high = high;
        split.sample = static_cast<u16>(out.bank.samples.size());
        out.bank.samples.push_back(w);
        out.bank.programs[prog]->splits.push_back(split);
    }
    bankw::Record& keyOn(u16 index, u8 prog, u8 note, u8 vol, u8 prio, u8 id1 = 0) {
        bankw::Record& r = out.table[index];
        r = bankw::Record{};
        r.cmd = 1, r.flags = 0x23, r.prog = prog, r.note = note, r.vol = vol, r.pan = 64, r.prio = prio, r.id1 = id1;
        return r;
    }
};

// The blows' samples and their key ranges.
constexpr u8 kThud = 60, kSlap = 64, kClick = 76, kPing = 86, kWhoosh = 98, kCrash = 110;
// The voices: words on notes from 24, the echoed calls from 100.
constexpr u8 kFirstWord = 24, kFirstCall = 100;
// The chords' bell, notes 84..110 on its base 96.
constexpr u8 kBell = 96;

SoundBank systemBank() {
    Builder b(3, kSystemRecords);
    auto rng = [](u32 index) { return Rng(0, index); };
    // Blows: one sample per kind, each over a range of notes, lower notes
    // deeper and longer; a shared sample is seeded by its first index.
    const struct {
        u8 low, high, base;
        u16 first;
        Sound (*make)(Rng&);
    } kinds[] = {{36, 60, kThud, 0, thud},     {61, 70, kSlap, 40, slap},     {71, 80, kClick, 8, click},
                 {81, 92, kPing, 12, ping},    {93, 104, kWhoosh, 32, whoosh}, {105, 115, kCrash, 6, crash}};
    for (const auto& k : kinds) {
        Rng r = rng(k.first);
        b.sample(kProgBlows, k.low, k.high, k.base, k.make(r));
    }
    const u8 blows[][2] = {
        {0, 60},   {1, 56},   {2, 52},   {3, 48},   {4, 44},   {5, 40},   {6, 110},  {7, 106},  // thuds by strength, crashes
        {8, 80},   {9, 77},   {10, 74},  {11, 71},  {12, 86},  {13, 89},  {14, 83},  {15, 92},  // guards, parries
        {48, 58},  {49, 54},  {50, 50},  {51, 46},  {52, 81},  {53, 84},  {54, 87},  {55, 90},
        {56, 105}, {57, 108}, {58, 112}, {59, 115},
    };
    for (const auto& [index, note] : blows) b.keyOn(index, kProgBlows, note, 110, 0x40);
    for (u8 k = 0; k < 8; ++k) b.keyOn(32 + k, kProgBlows, static_cast<u8>(104 - k), 100, 0x40);  // swings
    for (u8 k = 0; k < 8; ++k) b.keyOn(40 + k, kProgBlows, static_cast<u8>(61 + k), 110, 0x40);   // body hits

    // Voices: every announcer index a word of its own; the echo's key-offs
    // (records 30, 31) end its two groups.
    u8 note = kFirstWord;
    auto words = [&](u16 from, u16 to, u8 id1) {
        for (u16 i = from; i <= to; ++i, ++note) {
            Rng r = rng(i);
            b.sample(kProgVoices, note, note, note, word(r));
            b.keyOn(i, kProgVoices, note, 115, 0x60, id1);
        }
    };
    words(60, 84, 3);
    words(86, 93, 3);
    words(144, 180, 4);
    for (u16 i = 16; i <= 25; ++i) {
        const u8 n = static_cast<u8>(kFirstCall + i - 16);
        Rng r = rng(i);
        b.sample(kProgVoices, n, n, n, call(r));
        bankw::Record& e = b.keyOn(i, kProgVoices, n, 127, 0x60, 103);
        e.cmd = 6, e.flags = 0x22, e.limit = 3, e.link = 30;
        e.param[0] = 15, e.param[1] = 60, e.param[2] = 12, e.param[3] = 6;
    }
    bankw::Record& stop = b.out.table[29];
    stop.cmd = 7, stop.id1 = 103;
    for (u16 i : {30, 31}) {
        bankw::Record& off = b.out.table[i];
        off.cmd = 2, off.flags = 0x22, off.prio = 255, off.id1 = static_cast<u8>(i == 30 ? 3 : 4);
    }
    b.out.table[30].link = 31;

    // Menus: one note each.
    u8 menu = 60;
    auto own = [&](u16 index, const Sound& s, u8 vol = 110) {
        b.sample(kProgMenus, menu, menu, menu, s);
        b.keyOn(index, kProgMenus, menu, vol, 0x50);
        ++menu;
    };
    {
        Rng r = rng(96);
        own(96, chirp(r));
    }
    {
        Rng r = rng(97);
        own(97, notes(r, {988, 1319}, 85));  // decide
    }
    {
        Rng r = rng(98);
        own(98, notes(r, {880, 587}, 90));  // cancel
    }
    {
        Rng r = rng(99);
        own(99, buzz(r));
    }
    for (u16 i : {102, 103, 104, 105, 113, 115}) {
        Rng r = rng(i);
        own(i, blip(r));
    }
    for (u16 i : {108, 109, 110, 111}) {
        Rng r = rng(i);
        own(i, swish(r));
    }
    for (u16 i : {128, 129, 130, 136, 138, 139, 183, 185}) {
        Rng r = rng(i);
        own(i, jingle(r));
    }
    // Forwarders: they only pass the request on.
    for (const auto& [from, to] : std::initializer_list<std::pair<u16, u16>>{{112, 113}, {114, 115}, {182, 183}, {184, 185}})
        b.out.table[from].link = to;
    // Chords: 131..134 key on their root and link to a pair of records
    // (190..197, which nothing else names) that key on the third and fifth.
    {
        Rng r = rng(131);
        b.sample(kProgMenus, 84, 110, kBell, bell(r));
    }
    const u8 chords[4][3] = {{96, 100, 103}, {98, 102, 105}, {93, 96, 100}, {91, 95, 98}};
    for (u16 c = 0; c < 4; ++c) {
        const u16 root = 131 + c, pair = 190 + 2 * c;
        const u8 id2 = c < 3 ? 1 : 4;
        b.keyOn(root, kProgMenus, chords[c][0], 64, 0x50, 6).link = pair;
        bankw::Record& third = b.keyOn(pair, kProgMenus, chords[c][1], 64, 0x50, 6);
        third.id2 = id2, third.link = pair + 1;
        b.keyOn(pair + 1, kProgMenus, chords[c][2], 64, 0x50, 6).id2 = static_cast<u8>(id2 + 1);
    }
    return b.out;
}

// --- The characters' banks -------------------------------------------------

// Each character's voice: its wave shape, partials, breath, vibrato, base
// pitch, its two vowels and the vowel of its cries.
struct Timbre {
    Shape shape;
    s32 h2, h3, noise;
    u32 vibrato_hz;
    s32 vibrato;
    u32 base16;
    u32 rate;
    Vowel vowels[2], cry;
};
Timbre timbre(u32 c) {
    return Timbre{static_cast<Shape>(1 + c % 3),
                  static_cast<s32>(30 + c * 37 % 120),
                  static_cast<s32>(c * 53 % 90),
                  static_cast<s32>(20 + c * 29 % 60),
                  4 + c % 5,
                  static_cast<s32>(40 + c * 13 % 90),
                  (110 + c * 47 % 200) * 16,
                  16000 + 100 * c,
                  {kVowels[c % 5], kVowels[(c * 3 + 1) % 5]},
                  kVowels[c % 2 ? 3 : 0]};
}

Seg voiced(const Timbre& t, u32 at, u32 ms, u32 from, u32 to, const Vowel& v) {
    return Seg{.at_ms = at, .ms = ms, .from = from, .to = to, .shape = t.shape, .h1 = 210, .h2 = t.h2, .h3 = t.h3,
               .attack_ms = 6, .half_ms = 0, .vibrato_hz = t.vibrato_hz, .vibrato = t.vibrato, .vowel = v};
}
Seg breath(const Timbre& t, u32 at, u32 ms, u32 dark) {
    return Seg{.at_ms = at, .ms = ms, .h1 = 0, .noise = t.noise + 80, .dark = dark, .attack_ms = 1, .half_ms = ms / 3,
               .level = 150};
}

// Sound k of character c: 0 and 1 the knockout's falling cries, the others
// shouts, grunts, two-syllable calls and hurt sounds by k % 4.
kwav::Sample characterSound(u32 c, u32 k) {
    const Timbre t = timbre(c);
    Rng r(1 + c, k);
    std::vector<Seg> segs;
    u32 ms = 0;
    const u32 p = t.base16 * (100 + k * 13 % 50) / 100;
    const Vowel& v = t.vowels[r.between(0, 1)];
    if (k == 0) {
        ms = 540;
        Seg cry = voiced(t, 0, ms, t.base16 * 170 / 100, t.base16 * 55 / 100, t.cry);
        cry.attack_ms = 25, cry.vibrato = t.vibrato + 120, cry.half_ms = 500;
        segs = {cry, breath(t, 0, 60, 2)};
    } else if (k == 1) {
        ms = 460;
        Seg lift = voiced(t, 0, 110, t.base16 * 150 / 100, t.base16 * 195 / 100, t.cry);
        Seg fall = voiced(t, 100, 360, t.base16 * 195 / 100, t.base16 * 70 / 100, t.cry);
        fall.vibrato = t.vibrato + 160, fall.half_ms = 300;
        segs = {lift, fall, breath(t, 0, 40, 1)};
    } else if (k % 4 == 0) {
        ms = r.between(120, 220);
        segs = {voiced(t, 0, ms, p * r.between(105, 130) / 100, p * r.between(80, 100) / 100, v), breath(t, 0, 40, 1)};
        segs[0].half_ms = ms;
    } else if (k % 4 == 1) {
        ms = r.between(80, 150);
        segs = {voiced(t, 0, ms, p * 70 / 100, p * 60 / 100, kVowels[4]), breath(t, 0, ms, 3)};
        segs[0].half_ms = ms / 2;
    } else if (k % 4 == 2) {
        const u32 one = r.between(70, 100), gap = r.between(20, 40), two = r.between(90, 130);
        ms = one + gap + two;
        segs = {voiced(t, 0, one, p, p * 110 / 100, v), voiced(t, one + gap, two, p * 125 / 100, p * 90 / 100, t.vowels[1]),
                breath(t, 0, 25, 0), breath(t, one + gap, 25, 0)};
    } else {
        ms = r.between(150, 250);
        segs = {voiced(t, 0, ms, p * 140 / 100, p * 75 / 100, v), breath(t, 0, 50, 2)};
        segs[0].half_ms = ms / 2;
    }
    return render(t.rate, ms, segs, r);
}

SoundBank characterBank(u32 c) {
    Builder b(1, kPlayerRecords);
    for (u8 k = 0; k < 32; ++k) {
        Sound s{characterSound(c, k), timbre(c).rate};
        b.sample(0, k, k, k, s);
        // A few sounds keep voice groups of their own.
        const u8 id1 = k >= 30 ? 2 : k >= 28 ? 1 : 0;
        b.keyOn(k, 0, k, 110, 0x50, id1);
        b.keyOn(32 + k, 0, k, 110, 0x50, id1).link = 64;
    }
    bankw::Record& lfo = b.out.table[64];
    lfo.cmd = 5, lfo.flags = 0x22;
    lfo.param[0] = 16384, lfo.param[1] = 300;
    return b.out;
}

std::string byteArray(const std::string& name, const std::vector<u8>& bytes) {
    std::string s = "alignas(16) const u8 " + name + "[] = {";
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 24 == 0) s += "\n   ";
        s += text(" %u,", bytes[i]);
    }
    return s + "\n};\n";
}

}  // namespace

const SoundBank& soundBank(u32 b) {
    static const std::vector<SoundBank> banks = [] {
        std::vector<SoundBank> v;
        v.push_back(systemBank());
        for (u32 c = 0; c < kSoundBanks - 1; ++c) v.push_back(characterBank(c));
        return v;
    }();
    return banks.at(b);
}

const BuiltSoundBank& builtSoundBank(u32 b) {
    static const std::vector<BuiltSoundBank> built = [] {
        std::vector<BuiltSoundBank> v;
        for (u32 i = 0; i < kSoundBanks; ++i) {
            const SoundBank& s = soundBank(i);
            bankw::BuiltBank w = bankw::build(s.bank);
            v.push_back({w.header, w.waves, bankw::table(s.table)});
        }
        return v;
    }();
    return built.at(b);
}

const std::vector<u16>& systemSoundIndices() {
    static const std::vector<u16> indices = [] {
        std::vector<u16> v;
        auto range = [&v](u16 from, u16 to) {
            for (u16 i = from; i <= to; ++i) v.push_back(i);
        };
        range(0, 25);
        range(32, 84);
        range(86, 93);
        range(96, 99);
        range(102, 105);
        range(108, 111);
        range(128, 133);
        range(136, 136);
        range(138, 139);
        range(144, 180);
        range(182, 182);
        return v;
    }();
    return indices;
}

bool soundBankFile(u32 b, std::vector<u8>* out, std::string* error) {
    if (b >= kSoundBanks) {
        *error = text("no sound bank %u (banks 0-%u)", b, kSoundBanks - 1);
        return false;
    }
    const std::vector<u8>& waves = builtSoundBank(b).waves;
    const u32 room = b == 0 ? kSystemBankFileSize : kPlayerBankRoom;
    if (waves.size() > room) {
        *error = text("sound bank %u's waves take %zu bytes, past its room of %u", b, waves.size(), room);
        return false;
    }
    *out = waves;
    if (b == 0) out->resize(kSystemBankFileSize, 0);
    return true;
}

std::string soundTablesSource() {
    std::string s =
        "// Generated by koval_mkdisc from tools/disc/sound_banks.cpp: the sound\n"
        "// banks' headers and request tables, as the disc's bank files were\n"
        "// written with them.\n"
        "#include \"Source/PS2/vseDataFiles/vseDataTable.h\"\n\n"
        "namespace {\n\n";
    for (u32 b = 0; b < kSoundBanks; ++b) {
        s += byteArray(text("kPhd%u", b), builtSoundBank(b).header);
        s += byteArray(text("kTsb%u", b), builtSoundBank(b).table);
    }
    s += "\n}  // namespace\n\nconst VSE_DATA_IMAGE vsePHDDataImage[21] = {\n";
    for (u32 b = 0; b < kSoundBanks; ++b) s += text("    {kPhd%u, sizeof kPhd%u, 0},\n", b, b);
    s += "};\n\nconst VSE_DATA_IMAGE vseTSBDataImage[21] = {\n";
    for (u32 b = 0; b < kSoundBanks; ++b)
        s += text("    {kTsb%u, sizeof kTsb%u, %u},\n", b, b, static_cast<u32>(soundBank(b).table.size()));
    return s + "};\n";
}

}  // namespace disc
