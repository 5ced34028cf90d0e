/*
 * Turns the manifest's music lines into synthesised streams and into the source of the tables that
 * name them. parseMusicLine fills one MusicManifest a line at a time and refuses what is wrong
 * within that line; checkMusic then judges the whole, across tunes and sets. buildMusic and
 * musicTablesSource make no checks of their own, so they need both to have returned an empty
 * string first. The notes depend only on the set, the tune number and the tune's flags, so the
 * same manifest gives the same samples.
 */
#include "tools/disc/music_set.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "tools/disc/manifest.h"
#include "tools/ppg/ppg_writer.h"
#include "tools/sound/stream_writer.h"

namespace disc {

namespace {

// buildMusic packs one file for each of these tunes, so checkMusic refuses a chain or an absence
// here. A tune's place in the array is its chunk's number.
constexpr u32 kMemoryTunes[2] = {51, 57};  // chunk 0, chunk 1
constexpr u32 kNoteFrames = kMusicRate / 4;
constexpr u32 kAttack = 40, kRelease = 240;  // frames, against clicks
// The triangle's and the square's peaks, at the effects' balance with the
// waves' (docs/decisions.md, "Headroom").
constexpr s32 kTrianglePeak = 6600, kSquarePeak = 3300;

// Takes a whole word as a decimal of at most 24 bits. The empty test is needed because strtoul
// would read "" as a valid 0. On failure `*out` keeps its old value.
bool number(const std::string& s, u32* out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const unsigned long v = std::strtoul(s.c_str(), &end, 10);
    if (*end != '\0' || v > 0xFFFFFFul) return false;
    *out = static_cast<u32>(v);
    return true;
}

// Middle C's octave in milli-hertz.
constexpr u32 kOctave[12] = {261626, 277183, 293665, 311127, 329628, 349228,
                             369994, 391995, 415305, 440000, 466164, 493883};

// Folds any semitone into the octave table, then shifts by whole octaves. Negative values are
// raised first, since `%` would give a negative index: -1 becomes 11 in octave -1, so 493883 >> 1
// = 246941.
u32 milliHz(int semitones) {
    int octave = 0;
    while (semitones < 0) semitones += 12, --octave;
    octave += semitones / 12;
    const u32 base = kOctave[semitones % 12];
    return octave >= 0 ? base << octave : base >> -octave;
}

// One note of `frames` frames: a triangle (set 0) or a square (set 1),
// from a 32-bit phase, under a short attack and release.
void note(std::vector<s16>& out, u32 set, int semitones, u32 frames, u32 release = kRelease) {
    // One cycle is 2^32 phase units, so the u32 phase wraps by itself at the end of each. The
    // product needs 64 bits: 440000 mHz gives a step of 236223201.
    const u64 step = (static_cast<u64>(milliHz(semitones)) << 32) / (1000ull * kMusicRate);
    u32 phase = 0;
    for (u32 i = 0; i < frames; ++i) {
        const s32 p = static_cast<s32>(phase >> 16);  // 0..65535
        s32 v;
        // Rises from -32768 at p 0 to 32767 at p 32768, then falls back. The product stays near
        // 216 million at most, which fits s32; the top comes out as 6599.
        if (set == 0) v = (p < 32768 ? 2 * p - 32768 : 98303 - 2 * p) * kTrianglePeak / 32768;
        else v = p < 32768 ? kSquarePeak : -kSquarePeak;
        // Counts down to 1 on the last frame, so the fade ends just above zero. The attack starts
        // from exactly 0 at frame 0.
        const u32 left = frames - i;
        if (i < kAttack) v = v * static_cast<s32>(i) / static_cast<s32>(kAttack);
        if (left < release) v = v * static_cast<s32>(left) / static_cast<s32>(release);
        out.push_back(static_cast<s16>(v));
        phase += static_cast<u32>(step);
    }
}

std::vector<u8> stream(std::vector<s16> samples, bool loops) {
    kstr::Stream s;
    s.channels = 1;
    s.rate = kMusicRate;
    // Must read the size before the move below empties `samples`. The loop spans the whole stream;
    // a stream played once keeps 0.
    s.loop_end = loops ? static_cast<u32>(samples.size()) : 0;
    s.samples = std::move(samples);
    return kstr::write(s);
}

std::vector<s16> figure(u32 set, u32 t, int octave) {
    int notes[4];
    musicFigure(t, notes);
    std::vector<s16> out;
    for (int n : notes) note(out, set, n + 12 * octave, kNoteFrames);
    return out;
}

// The tune's own file: the figure, the single's two figures, or the
// figure and a held note played once.
std::vector<u8> tuneFile(u32 set, u32 t, const MusicTune& tune) {
    std::vector<s16> s = figure(set, t, 0);
    if (tune.once) {
        int notes[4];
        musicFigure(t, notes);
        // The held note is the figure's first note an octave up, for 16,000 frames, fading over
        // the last 4,000 instead of the usual 240.
        note(s, set, notes[0] + 12, 2 * kMusicRate, kMusicRate / 2);
    } else if (!tune.chain_first) {
        const std::vector<s16> up = figure(set, t, 1);
        s.insert(s.end(), up.begin(), up.end());
    }
    return stream(std::move(s), !tune.once);
}

}  // namespace

void musicFigure(u32 t, int notes[4]) {
    // Twelve roots by six shapes: every tune 0..71 its own figure.
    static const int kShapes[6][4] = {{0, 4, 7, 12}, {0, 3, 7, 10}, {12, 7, 4, 0},
                                      {0, 5, 9, 5},  {0, 7, 3, 12}, {0, 2, 4, 7}};
    // Roots run from -5 to 6. Tune 51 has root 3 - 5 = -2 and shape 4, so its notes are -2, 5, 1,
    // 10.
    const int root = static_cast<int>(t % 12) - 5;
    for (int i = 0; i < 4; ++i) notes[i] = root + kShapes[(t / 12) % 6][i];
}

// `in` must stand just after the word "music". An error can leave the manifest partly filled, so
// it is not fit for use after one.
std::string parseMusicLine(std::istringstream& in, int line, MusicManifest* m) {
    std::string set_word, tune_word, word;
    u32 set, t;
    if (!(in >> set_word >> tune_word) || !number(set_word, &set) || set >= kMusicSets)
        return "music needs a set (0 or 1) and a tune";
    m->any = true;
    if (tune_word == "memory") {
        if (m->memory_file[set]) return "music set " + set_word + " has two memory lines";
        u32 f;
        // File 0 is refused because 0 in memory_file means that no memory line was given.
        if (!(in >> word) || word.rfind("file=", 0) != 0 || !number(word.substr(5), &f) || f == 0)
            return "music memory needs file=N";
        if (f >= kArchiveFiles) return "music file " + std::to_string(f) + " out of range";
        m->memory_file[set] = f;
        m->memory_line[set] = line;
        return in >> word ? "unknown music word '" + word + "'" : "";
    }
    if (!number(tune_word, &t) || t == 0 || t >= kMusicTunes) return "music tune must be 1 to 67";
    // A kind other than Missing means an earlier line took this slot, which is how duplicates are
    // found.
    MusicTune& tune = m->tunes[set][t];
    if (tune.kind != MusicTune::Missing) return "music set " + set_word + " tune " + tune_word + " listed twice";
    tune.line = line;
    tune.kind = MusicTune::Present;
    // The fields default to 0, and vol=0 is a legal value, so these flags tell a given value from
    // a left-out one.
    bool has_file = false, has_vol = false, has_loop = false;
    while (in >> word) {
        const size_t eq = word.find('=');
        // A word without "=" becomes the key with an empty value, so a bare "file" fails in
        // number() as a bad value.
        const std::string key = word.substr(0, eq), value = eq == std::string::npos ? "" : word.substr(eq + 1);
        bool ok = true;
        if (word == "absent") tune.kind = MusicTune::Absent;
        else if (word == "once") tune.once = true;
        else if (word == "shared") tune.shared = true;
        else if (key == "file") ok = has_file = number(value, &tune.file);
        else if (key == "vol") ok = has_vol = number(value, &tune.vol);
        else if (key == "loop") ok = has_loop = number(value, &tune.loop);
        else if (key == "chain") {
            const size_t dash = value.find('-');
            // chain_first must be above 0, since 0 stands for no chain everywhere else.
            // chain=100-107 sets first 100 and last 107; a reversed range is refused.
            ok = dash != std::string::npos && number(value.substr(0, dash), &tune.chain_first) &&
                 number(value.substr(dash + 1), &tune.chain_last) && tune.chain_first > 0 &&
                 tune.chain_first <= tune.chain_last;
        } else return "unknown music word '" + word + "'";
        if (!ok) return "bad music value '" + word + "'";
    }
    if (tune.kind == MusicTune::Absent)
        return has_file || has_vol || tune.chain_first || tune.once || tune.shared ? "an absent tune takes nothing else"
                                                                                     : "";
    if (!has_file || !has_vol) return "music needs file= and vol=";
    if (tune.vol > 127) return "music vol= must be at most 127";
    if (tune.chain_first && (!has_loop || tune.loop < tune.chain_first || tune.loop > tune.chain_last))
        return "a chain needs loop= within it";
    if (!tune.chain_first && has_loop) return "loop= needs chain=";
    if (tune.once && tune.chain_first) return "a chained tune cannot play once";
    if (tune.shared && (tune.chain_first || tune.once)) return "a shared tune is a looping single file";
    // Testing the chain's last file covers the whole chain, as first never exceeds last. Without a
    // chain it is 0 and passes.
    for (u32 f : {tune.file, tune.chain_last})
        if (f >= kArchiveFiles) return "music file " + std::to_string(f) + " out of range";
    return "";
}

std::string checkMusic(const MusicManifest& m, const std::map<u32, FileEntry>& files, int* line) {
    std::map<u32, int> named;  // file -> the line that writes it
    // Sets `*line` before testing, so an error is already placed. A failed emplace keeps the first
    // owner, whose line goes into the message.
    auto claim = [&](u32 f, int at) -> std::string {
        *line = at;
        if (files.count(f)) return "music file " + std::to_string(f) + " is also a file line";
        if (!named.emplace(f, at).second)
            return "music file " + std::to_string(f) + " named twice (line " + std::to_string(named[f]) + ")";
        return "";
    };
    for (u32 s = 0; s < kMusicSets; ++s) {
        for (u32 t = 1; t < kMusicTunes; ++t) {
            const MusicTune& tune = m.tunes[s][t];
            if (tune.kind == MusicTune::Missing) {
                *line = 0;
                return "music set " + std::to_string(s) + " lacks tune " + std::to_string(t);
            }
            // These write no file of their own. Claiming a shared tune's file would clash with the
            // other set's claim on it.
            if (tune.kind == MusicTune::Absent || tune.shared) continue;
            // Goes from the tune's own file to the chain's first, then up by one: file=200
            // chain=100-102 claims 200, 100, 101, 102. Without a chain it stops after the first
            // claim.
            for (u32 f = tune.file;; f = f == tune.file ? tune.chain_first : f + 1) {
                if (std::string e = claim(f, tune.line); !e.empty()) return e;
                if (!tune.chain_first || f == tune.chain_last) break;
            }
        }
        if (m.memory_file[s])
            if (std::string e = claim(m.memory_file[s], m.memory_line[s]); !e.empty()) return e;
    }
    // A second pass, because a shared tune in set 0 looks at set 1, whose tunes the first pass has
    // by now shown to be listed. Two tunes sharing each other are refused.
    for (u32 s = 0; s < kMusicSets; ++s)
        for (u32 t = 1; t < kMusicTunes; ++t) {
            const MusicTune& tune = m.tunes[s][t];
            const MusicTune& other = m.tunes[1 - s][t];
            *line = tune.line;
            if (tune.shared && (other.kind != MusicTune::Present || other.shared || other.file != tune.file ||
                                other.chain_first || other.once))
                return "a shared tune names the other set's single file of the tune";
        }
    for (u32 s = 0; s < kMusicSets; ++s) {
        *line = 0;
        if (!m.memory_file[s]) return "music set " + std::to_string(s) + " has no memory line";
        for (u32 t : kMemoryTunes) {
            const MusicTune& tune = m.tunes[s][t];
            if (tune.kind != MusicTune::Present || tune.chain_first)
                return "music set " + std::to_string(s) + " plays tune " + std::to_string(t) +
                       " from memory: it must be a single file";
        }
    }
    return "";
}

// `files` must already have an entry for every number named, since indexing a vector neither grows
// nor checks it. A memory_file left at 0 would overwrite file 0.
void buildMusic(const MusicManifest& m, std::vector<std::vector<u8>>* files) {
    for (u32 s = 0; s < kMusicSets; ++s) {
        std::vector<std::vector<u8>> chunks;
        for (u32 t = 1; t < kMusicTunes; ++t) {
            const MusicTune& tune = m.tunes[s][t];
            // The other set's pass writes a shared file; writing it here too would put this set's
            // waveform under the same number.
            if (tune.kind != MusicTune::Present || tune.shared) continue;
            (*files)[tune.file] = tuneFile(s, t, tune);
            if (tune.chain_first) {
                int notes[4];
                musicFigure(t, notes);
                // The notes repeat every four files: with chain=100-107, files 100 and 104 both
                // hold the figure's first note. Each loops on its own.
                for (u32 f = tune.chain_first; f <= tune.chain_last; ++f) {
                    std::vector<s16> one;
                    note(one, s, notes[(f - tune.chain_first) % 4], kNoteFrames);
                    (*files)[f] = stream(std::move(one), true);
                }
            }
        }
        for (u32 k = 0; k < 2; ++k)
            chunks.push_back(ppgw::blobChunk({static_cast<u16>(k), ppgw::kZlib, (*files)[m.tunes[s][kMemoryTunes[k]].file]}));
        chunks.push_back(ppgw::endChunk());
        (*files)[m.memory_file[s]] = ppgw::stream(chunks);
    }
}

BeatTimeline beatTimeline() {
    // Entry, time: the given ones, the broken grid at entries 180-184 ours.
    static const std::pair<u32, s16> kPinned[] = {
        {0, 4},       {1, 11},      {2, 19},      {3, 26},      {4, 34},      {5, 41},      {6, 49},
        {7, 56},      {8, 64},      {16, 124},    {180, 1355},  {181, 1362},  {182, 1366},  {183, 1370},
        {184, 1385},  {240, 1804},  {255, 1917},
    };
    // Pins must rise strictly by entry, as two with the same entry would divide by zero below.
    // Neighbouring spans share an end, and both give it the pinned time.
    BeatTimeline t{};
    for (size_t i = 0; i + 1 < std::size(kPinned); ++i) {
        const auto [k0, t0] = kPinned[i];
        const auto [k1, t1] = kPinned[i + 1];
        // Doubling both sides and adding the span rounds to the nearest frame in integers. Entry
        // 9, between 64 and 124 over 8 entries, gets 64 + (60 * 2 + 8) / 16 = 72.
        for (u32 k = k0; k <= k1; ++k)
            t.time[k] = static_cast<s16>(t0 + ((t1 - t0) * static_cast<s32>(k - k0) * 2 + static_cast<s32>(k1 - k0)) /
                                                  (2 * static_cast<s32>(k1 - k0)));
    }
    // Entry 0 gets 101, entry 1 gets 2, entry 15 gets 16 and entry 16 gets 102. The last entry is
    // left for the terminator.
    for (u32 k = 0; k + 1 < kBeatEntries; ++k) t.cue[k] = static_cast<s16>(k % 16 == 0 ? 101 + k / 16 : k % 16 + 1);
    t.time[kBeatEntries - 1] = t.cue[kBeatEntries - 1] = -1;
    return t;
}

std::string musicTablesSource(const MusicManifest& m) {
    static const char* const kSuffix[kMusicSets] = {"DC", "AC"};
    std::string s =
        "// Generated by koval_mkdisc from tools/disc/manifest.txt: the soundtrack\n"
        "// sets' tables, naming the demo disc's music files.\n"
        "#include \"Source/Game/sound/bgm_tables.h\"\n";
    char buf[160];
    for (u32 set = 0; set < kMusicSets; ++set) {
        std::string table, rows;
        // Counts this set's chained tunes and restarts for the next set, because each set has its
        // own bgm_exdata.
        u32 row = 0;
        table += "    {0, 0, 0},  // 0\n";
        for (u32 t = 1; t < kMusicTunes; ++t) {
            const MusicTune& tune = m.tunes[set][t];
            u32 data = 0;
            if (tune.kind == MusicTune::Absent) {
                data = 0x8000;
            } else if (tune.chain_first) {
                // The low bits index the bgm_exdata line written just below, so `row` may only
                // advance after both uses.
                data = 0x4000 | row;
                std::snprintf(buf, sizeof buf, "    {%u, %u, %u, 0},  // %u: tune %u\n", tune.chain_first,
                              tune.chain_last, tune.loop, row, t);
                rows += buf;
                ++row;
            }
            // Single, shared and once tunes all keep data 0. Playing once is not recorded here; it
            // shows only in the stream's loop_end.
            std::snprintf(buf, sizeof buf, "    {0x%X, %u, %u},  // %u\n", data, tune.vol, tune.file, t);
            table += buf;
        }
        s += std::string("\nconst BGM_TABLE_ENTRY bgm_table") + kSuffix[set] + "[] = {\n" + table + "};\n";
        s += std::string("const BGM_EXDATA_ENTRY bgm_exdata") + kSuffix[set] + "[] = {\n" + rows + "};\n";
    }
    s += "\nconst BGM_TABLE_ENTRY* const bgm_table[2] = {bgm_tableDC, bgm_tableAC};\n"
         "const BGM_EXDATA_ENTRY* const bgm_exdata[2] = {bgm_exdataDC, bgm_exdataAC};\n";
    const BeatTimeline beats = beatTimeline();
    std::string times, cues;
    // Sixteen entries go on a line, so each line is one bar and the terminator stands alone on the
    // last, without a comma.
    for (u32 k = 0; k < kBeatEntries; ++k) {
        const char* sep = k + 1 == kBeatEntries ? "" : k % 16 == 15 ? ",\n   " : ",";
        times += " " + std::to_string(beats.time[k]) + sep;
        cues += " " + std::to_string(beats.cue[k]) + sep;
    }
    s += "\n// The opening tune's beat timeline.\n#include \"Source/Game/frontend/opening.h\"\n"
         "const s16 sound_time_tbl[kTimelineEntries] = {\n   " + times + "};\n"
         "const s16 sound_trg_tbl[kTimelineEntries] = {\n   " + cues + "};\n";
    return s;
}

}  // namespace disc
