// The demo disc's music: the soundtrack tables' kept values, every file
// they name a stream of the player's, the tunes' figures as they sound, and
// the manifest's music lines refused with their line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Source/Game/sound/bgm_tables.h"
#include "demo_disc.h"
#include "test_paths.h"
#include "tools/disc/music_set.h"

namespace {

// A stream taken apart by decode(). `frames` counts frames, not samples, so `samples` holds frames
// * channels values, interleaved. `loop_end` is exclusive, and 0 in a stream that plays once.
struct Kstr {
    u32 channels = 0, rate = 0, frames = 0, loop_start = 0, loop_end = 0;
    std::vector<s16> samples;
};

// Little-endian read of `n` bytes, at most 4 for the u32 result. It starts at the highest byte and
// shifts: 00 7D gives 0x7D, then 0x7D00, which is 32000. It checks no bounds; the caller must.
u32 le(const std::vector<u8>& b, size_t at, int n) {
    u32 v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | b[at + i];
    return v;
}

// The stream in `b`, or false when it is none.
bool decode(const std::vector<u8>& b, Kstr* s) {
    // The size test has to stand first: it is what lets the tag and the header fields below be
    // read within the buffer.
    if (b.size() < 32 || std::string(b.begin(), b.begin() + 4) != "KSTR" || le(b, 4, 2) != 1) return false;
    s->channels = le(b, 6, 2);
    s->rate = le(b, 8, 4);
    s->frames = le(b, 12, 4);
    s->loop_start = le(b, 16, 4);
    s->loop_end = le(b, 20, 4);
    // The length must match to the byte, so a cut or padded stream is refused, and the loop below
    // always finds both bytes of a sample. The 2ull widens the product to 64 bits, so a huge frame
    // count cannot wrap round to a matching size.
    if (b.size() != 32 + 2ull * s->frames * s->channels) return false;
    // Samples are appended, so the caller passes a fresh Kstr. The cast brings the sign back:
    // 0xFFFE becomes -2.
    for (size_t i = 32; i < b.size(); i += 2) s->samples.push_back(static_cast<s16>(le(b, i, 2)));
    return true;
}

// Pins single entries of both sets. A chained tune's `data` carries its bgm_exdata row in the low
// byte: set 0 tune 13 has 0x400C, so row 12, whose files 644 to 647 follow directly on the tune's
// own file 643.
TEST(MusicTablesTest, KeptValuesAndOurChains) {
    struct Row {
        int set, tune;
        u16 data;
        s16 vol;
        s32 fnum;
    } rows[] = {
        {0, 0, 0, 0, 0},           {0, 1, 0x4000, 96, 572},   {0, 13, 0x400C, 96, 643},  {0, 48, 0x402F, 96, 818},
        {0, 49, 0, 112, 1344},     {0, 51, 0, 112, 1346},     {0, 64, 0, 72, 1359},      {0, 65, 0, 48, 1360},
        {0, 67, 0, 112, 1362},     {1, 0, 0, 0, 0},           {1, 1, 0x4000, 104, 91},   {1, 2, 0x4001, 104, 107},
        {1, 3, 0x8000, 0, 0},      {1, 48, 0x8000, 0, 0},     {1, 47, 0x401F, 104, 257}, {1, 49, 0, 104, 555},
        {1, 63, 0, 104, 569},      {1, 64, 0, 72, 1359},      {1, 65, 0, 48, 1360},      {1, 66, 0, 104, 570},
        {1, 67, 0, 104, 571},
    };
    for (const Row& r : rows) {
        const BGM_TABLE_ENTRY& e = bgm_table[r.set][r.tune];
        EXPECT_EQ(e.data, r.data) << r.set << " " << r.tune;
        EXPECT_EQ(e.vol, r.vol) << r.set << " " << r.tune;
        EXPECT_EQ(e.fnum, r.fnum) << r.set << " " << r.tune;
    }
    struct Chain {
        int set, row;
        u16 start, end, loop;
    } chains[] = {{0, 0, 573, 587, 574}, {0, 12, 644, 647, 645}, {0, 13, 649, 652, 650}, {0, 47, 819, 822, 820},
                  {1, 0, 92, 106, 93},   {1, 1, 108, 111, 109},  {1, 31, 258, 261, 259}};
    for (const Chain& c : chains) {
        const BGM_EXDATA_ENTRY& e = bgm_exdata[c.set][c.row];
        EXPECT_EQ(e.numStart, c.start) << c.set << " " << c.row;
        EXPECT_EQ(e.numEnd, c.end) << c.set << " " << c.row;
        EXPECT_EQ(e.numLoop, c.loop) << c.set << " " << c.row;
    }
    // Set 1's volumes: 104 but for tunes 64 and 65; 0 for its absent tunes.
    for (int t = 1; t < kBgmTunes; ++t) {
        const BGM_TABLE_ENTRY& e = bgm_tableAC[t];
        // Multiples of three up to 48 are absent; 51 and 63 are multiples too, but lie above the
        // limit and must be present.
        const bool absent = t <= 48 && t % 3 == 0;
        EXPECT_EQ(e.data == 0x8000, absent) << t;
        EXPECT_EQ(e.vol, absent ? 0 : t == 64 ? 72 : t == 65 ? 48 : 104) << t;
    }
}

// Every file of both sets: a mono 8,000 Hz stream looping whole, but for
// tune 51, which plays once.
TEST(MusicTablesTest, EveryFileTheTablesNameIsAStream) {
    const std::vector<std::vector<u8>>& files = demoDiscFiles();
    size_t bytes = 0;
    // An ASSERT returns from the lambda alone, so a file that does not decode is reported, adds
    // nothing to `bytes`, and the walk goes on with the next one.
    auto check = [&](s32 f, u32 frames, bool loops, const std::string& what) {
        Kstr s;
        ASSERT_TRUE(decode(files[static_cast<size_t>(f)], &s)) << what << " file " << f;
        EXPECT_EQ(s.channels, 1u) << what;
        EXPECT_EQ(s.rate, 8000u) << what;
        EXPECT_EQ(s.frames, frames) << what;
        EXPECT_EQ(s.loop_start, 0u) << what;
        EXPECT_EQ(s.loop_end, loops ? frames : 0u) << what;
        bytes += files[static_cast<size_t>(f)].size();
    };
    for (int set = 0; set < 2; ++set)
        for (int t = 1; t < kBgmTunes; ++t) {
            const BGM_TABLE_ENTRY& e = bgm_table[set][t];
            const std::string what = "set " + std::to_string(set) + " tune " + std::to_string(t);
            // This has to come before the file checks: an absent entry's `fnum` is 0, which would
            // otherwise be checked as if the tune named file 0.
            if (e.data & kBgmAbsent) continue;
            if (!(e.data & kBgmChained)) {
                // A single tune is one file of 16,000 frames, two seconds at 8,000 Hz; tune 51 has
                // three seconds and a loop end of 0.
                check(e.fnum, t == 51 ? 24000 : 16000, t != 51, what);
                continue;
            }
            // A chained tune opens with one second in its own file and goes on in quarter-second
            // files of 2,000 frames.
            check(e.fnum, 8000, true, what);
            const BGM_EXDATA_ENTRY& row = bgm_exdata[set][e.data & 0xFF];
            EXPECT_LE(row.numStart, row.numLoop) << what;
            EXPECT_LE(row.numLoop, row.numEnd) << what;
            // `numEnd` is inclusive: a row of 644 to 647 is four files.
            for (u32 f = row.numStart; f <= row.numEnd; ++f) check(static_cast<s32>(f), 2000, true, what + " chain");
        }
    // About 4 MB of music (the shared files counted twice).
    EXPECT_GT(bytes, 3'500'000u);
    // For scale, a single tune of 16,000 frames takes 32 + 2 * 16,000 = 32,032 bytes.
    EXPECT_LT(bytes, 4'500'000u);
}

// Rising zero crossings of `s` in samples [from, from + n).
int crossings(const std::vector<s16>& s, size_t from, size_t n) {
    // Counts steps from below zero to zero or above, so -1, 0, 1 counts once. The sample at `from`
    // serves only as a predecessor, which can leave the count one short of the pitch; callers
    // allow for that. `s` must hold at least from + n samples.
    int c = 0;
    for (size_t i = from + 1; i < from + n; ++i) c += s[i - 1] < 0 && s[i] >= 0;
    return c;
}

// Equal temperament counted from middle C: twelve steps of the twelfth root of two double the
// pitch, so hz(12) is about 523.25 and hz(-12) about 130.81. The sign of `semitones` decides which
// of the loops runs.
double hz(int semitones) {
    double f = 261.6256;
    for (int i = 0; i < semitones; ++i) f *= 1.0594630943592953;
    for (int i = 0; i > semitones; --i) f /= 1.0594630943592953;
    return f;
}

// Each quarter second the figure's note: its crossings match the note's
// pitch within one; the single's second half an octave up; set 1 square.
TEST(MusicTablesTest, TheTunesSoundTheirFigures) {
    const std::vector<std::vector<u8>>& files = demoDiscFiles();
    struct Case {
        int set, tune;
        s32 file;
        // Quarter seconds to check: 4 span the 8,000 frames of a chained tune's first file, 8 the
        // 16,000 of a single tune. Tune 51 is longer, and its first second is checked.
        int quarters;
    } cases[] = {{0, 13, 643, 4}, {0, 50, 1345, 8}, {1, 13, bgm_tableAC[13].fnum, 4}, {0, 51, 1346, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.set << " tune " << c.tune);
        Kstr s;
        ASSERT_TRUE(decode(files[static_cast<size_t>(c.file)], &s));
        int notes[4];
        disc::musicFigure(static_cast<u32>(c.tune), notes);
        for (int q = 0; q < c.quarters; ++q) {
            // A quarter second holds a quarter of the pitch's cycles: 261.6 Hz gives about 65.4
            // crossings. Quarter 5 is note 1 with 12 semitones added.
            const double want = hz(notes[q % 4] + 12 * (q / 4)) / 4;
            EXPECT_NEAR(crossings(s.samples, 2000u * q, 2000), want, 1.0) << "quarter " << q;
        }
        int peak = 0, at_peak = 0;
        // The peak must be known before the samples at it can be counted, hence two passes.
        // std::abs works on int here, so even -32768 has a magnitude.
        for (s16 v : s.samples) peak = std::max(peak, std::abs(v));
        for (s16 v : s.samples) at_peak += std::abs(v) == peak;
        // A square stays at its peak; a triangle passes it.
        if (c.set == 1) EXPECT_GT(at_peak, static_cast<int>(s.samples.size() * 8 / 10));
        else EXPECT_LT(at_peak, static_cast<int>(s.samples.size() / 10));
    }
    // Chain file k plays note k mod 4.
    int notes[4];
    // Files 573 to 587 are the chain of set 0's tune 1, so tune 1's figure is the one to compare
    // with: file 578, k = 5, plays note 1.
    disc::musicFigure(1, notes);
    for (u32 k = 0; k < 15; ++k) {
        Kstr s;
        ASSERT_TRUE(decode(files[573 + k], &s));
        EXPECT_NEAR(crossings(s.samples, 0, 2000), hz(notes[k % 4]) / 4, 1.0) << "chain file " << k;
    }
    // Every tune a figure of its own.
    std::set<std::vector<int>> seen;
    for (u32 t = 1; t < 68; ++t) {
        disc::musicFigure(t, notes);
        // insert() reports false for a figure already in the set, which names the later of two
        // equal tunes.
        EXPECT_TRUE(seen.insert(std::vector<int>(notes, notes + 4)).second) << t;
    }
}

std::string demoText() {
    std::ifstream in(kTestManifest);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The 1-based line that starts with `prefix`.
int lineOf(const std::string& text, const std::string& prefix) {
    // rfind() at position 0 is a starts-with test. Prefixes end in a space so that "music 1 2 "
    // does not match the line of tune 20. 0 means no such line.
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
        if (line.rfind(prefix, 0) == 0) return n;
    return 0;
}

// Swaps the whole text of a line but keeps its newline, so the numbers of the lines after it still
// hold; an empty `with` leaves a blank line. The search begins with a newline, so the prefix must
// open a line after the first, and `with` must repeat the prefix.
std::string replaced(std::string text, const std::string& prefix, const std::string& with) {
    const size_t at = text.find("\n" + prefix);
    const size_t end = text.find('\n', at + 1);
    return text.replace(at + 1, end - at - 1, with);
}

TEST(MusicManifestTest, BadMusicLinesAreRefusedWithTheirLine) {
    const std::string demo = demoText();
    // Newlines equal lines because the manifest ends in one, so an appended line is number lines +
    // 1.
    const int lines = static_cast<int>(std::count(demo.begin(), demo.end(), '\n'));
    const std::string l2 = std::to_string(lineOf(demo, "music 1 2 "));
    // Tune 4 of set 1 starts at file 112. When tune 2's chain is stretched to 112, the clash is
    // reported at tune 4's line, the second to name the file, and points back to tune 2's.
    const std::string l4 = std::to_string(lineOf(demo, "music 1 4 "));
    // File 600 lies in the chain of set 0's tune 4, so the error carries that music line's number,
    // not that of the file line appended at the end.
    const std::string s0t4 = std::to_string(lineOf(demo, "music 0 4 "));
    struct Case {
        std::string text, error;
    } cases[] = {
        {demo + "music 0 5 file=1400 vol=1\n", "line " + std::to_string(lines + 1) + ": music set 0 tune 5 listed twice"},
        {replaced(demo, "music 1 2 ", "music 1 2 file=1535 vol=104"), "line " + l2 + ": music file 1535 out of range"},
        {replaced(demo, "music 1 2 ", "music 1 2 file=107 chain=108-112 loop=109 vol=104"),
         "line " + l4 + ": music file 112 named twice (line " + l2 + ")"},
        {demo + "file 600 blob size=4\n", "line " + s0t4 + ": music file 600 is also a file line"},
        {replaced(demo, "music 1 2 ", ""), "music set 1 lacks tune 2"},
        {replaced(demo, "music 1 3 ", "music 1 3 absent vol=3"), "line " + std::to_string(lineOf(demo, "music 1 3 ")) +
                                                                    ": an absent tune takes nothing else"},
        {replaced(demo, "music 1 2 ", "music 1 2 file=107 chain=108-111 loop=112 vol=104"),
         "line " + l2 + ": a chain needs loop= within it"},
        {replaced(demo, "music 1 2 ", "music 1 2 file=107 vol=128"), "line " + l2 + ": music vol= must be at most 127"},
        {replaced(demo, "music 1 64 ", "music 1 64 file=1358 vol=72 shared"),
         "line " + std::to_string(lineOf(demo, "music 1 64 ")) +
             ": a shared tune names the other set's single file of the tune"},
    };
    for (const Case& c : cases) {
        disc::Manifest m;
        std::string error;
        // Each case must fail with exactly its own message, so a change has to trip the rule meant
        // and no earlier one.
        EXPECT_FALSE(disc::parseManifest(c.text, &m, &error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace

// The music test offers tunes 1..67 of the chosen set and passes the ones
// it lacks: each set holds some, and the original set lacks every third
// tune up to 48, so the skip is seen.
TEST(MusicTablesTest, EachSetHoldsTracksAndTheOriginalSetLacksSome) {
    for (int set = 0; set < 2; ++set) {
        std::vector<int> missing;
        for (int t = 1; t <= 67; ++t)
            if (bgm_table[set][t].data & kBgmAbsent) missing.push_back(t);
        EXPECT_LT(missing.size(), 67u) << "set " << set;
        // Stays empty for set 0, which must hold all 67 tunes. For set 1 it gets the 16 tunes 3,
        // 6, ... 48, in the ascending order in which `missing` was filled.
        std::vector<int> expected;
        if (set == 1)
            for (int t = 3; t <= 48; t += 3) expected.push_back(t);
        EXPECT_EQ(missing, expected) << "set " << set;
    }
}
