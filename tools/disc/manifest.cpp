/*
 * Turns a text manifest into the files of a demo disc and into the C++ tables that must agree with
 * them. parseManifest reads the lines into a Manifest and checks rows and cross references;
 * buildDisc then makes the bytes of each listed file and records offsets and character-set shapes
 * in a DiscImage. The source generators read both, so they need a manifest that parsed and an
 * image built from that same manifest. Inside the parser and the builder an error travels as a
 * thrown LineError and leaves as false with a message, and the caller's output is assigned only on
 * success.
 */
#include "tools/disc/manifest.h"

#include "tools/disc/ball_set.h"
#include "tools/disc/bonus_display_set.h"
#include "tools/disc/bonus_car_set.h"
#include "tools/disc/charset_builder.h"
#include "tools/disc/opening_pictures.h"
#include "tools/disc/finish_anims.h"
#include "tools/disc/round_call_set.h"
#include "tools/disc/tally_set.h"
#include "tools/disc/judge_set.h"
#include "tools/disc/challenger_set.h"
#include "tools/disc/entrance_set.h"
#include "tools/disc/pose_object_set.h"
#include "tools/disc/charset_demo.h"
#include "tools/disc/fighter_moves.h"
#include "tools/disc/parts_pictures.h"
#include "tools/disc/projectile_set.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "tools/disc/body_mark_set.h"
#include "tools/disc/special_object_set.h"
#include "tools/disc/wind_pictures.h"
#include "tools/disc/timed_set.h"
#include "tools/disc/builtin_tables.h"
#include "tools/disc/canvas.h"
#include "tools/disc/sign_pictures.h"
#include "tools/disc/sheet.h"
#include "tools/disc/sound_banks.h"
#include "tools/disc/stage_pictures.h"
#include "tools/disc/texgroup_file.h"
#include "tools/disc/thrown_set.h"
#include "tools/imagewriters/debug_font.h"
#include "tools/ppg/ppg_writer.h"

namespace disc {

namespace {

// Base 0 lets strtoul pick the base from the prefix, so 0x10 is 16, 010 is 8 and 10 is ten. The
// empty string needs its own test, because strtoul would give 0 for it with the end pointer
// already on the terminator.
bool parseNumber(const std::string& s, u32* out) {
    if (s.empty()) return false;
    char* end = nullptr;
    unsigned long v = std::strtoul(s.c_str(), &end, 0);
    // Anything left after the digits, as in 12k, fails the whole number. The range is tested on
    // the unsigned long, before the cast could cut a larger value down to 32 bits.
    if (*end != '\0' || v > 0xFFFFFFFFul) return false;
    *out = static_cast<u32>(v);
    return true;
}

// Splits the rest of a line into words and each word at its first '=', so size=2048 gives the key
// size and the value 2048. A word without '=' becomes a key with an empty value, which number()
// refuses when asked for it. A repeated key keeps its last value, and a value cannot hold spaces.
// Unknown keys are kept without complaint.
std::map<std::string, std::string> keyValues(std::istringstream& in) {
    std::map<std::string, std::string> kv;
    std::string word;
    while (in >> word) {
        size_t eq = word.find('=');
        kv[word.substr(0, eq)] = eq == std::string::npos ? "" : word.substr(eq + 1);
    }
    return kv;
}

// Caught in parseManifest and buildDisc, which put the line number in front of the text. Code
// outside their try blocks must not call the helpers that throw it.
struct LineError {
    std::string what;
};

// The required flag only decides what a missing key does: throw, or give the fallback. A key that
// is present must parse even when it is optional, so size= with nothing after it is an error and
// does not become the fallback.
u32 number(const std::map<std::string, std::string>& kv, const std::string& key, bool required = true,
           u32 fallback = 0) {
    auto it = kv.find(key);
    if (it == kv.end()) {
        if (required) throw LineError{"missing " + key + "="};
        return fallback;
    }
    u32 v;
    if (!parseNumber(it->second, &v)) throw LineError{"bad number for " + key + ": '" + it->second + "'"};
    return v;
}

// Filler that depends on the file number and the position. The i * 7 part repeats after 256 bytes,
// and i >> 11 adds one for each further 2048 bytes, so neighbouring 2048-byte blocks differ. File
// 2 starts with 262 cut to 6, then 13 and 20, and its byte 2048 is 7.
std::vector<u8> blob(u32 number, u32 size) {
    std::vector<u8> b(size);
    for (u32 i = 0; i < size; ++i) b[i] = static_cast<u8>(number * 131 + i * 7 + (i >> 11));
    return b;
}

// Runs of 16 colours, each a ramp of its own that starts clear: what a
// type 7 colour row copies 16 at a time.
std::vector<u8> shortRamps(u32 number, u32 palettes) {
    // 64 colours of two bytes make the 128 bytes of a palette, so each palette holds four runs of
    // 16.
    std::vector<u8> b(palettes * 128);
    for (u32 i = 0; i < palettes * 64; ++i) {
        // Adding 7 before dividing by 15 rounds to the nearest level: entry 1 is level 2, entry 8
        // is 17 and entry 15 reaches 31, the most a five-bit channel holds.
        const u32 k = i % 16, run = i / 16, level = (k * 31 + 7) / 15;
        // Since 7 leaves 1 when divided by 3, the strong channel moves on with each run. In file
        // 4, run 0 is green (4 % 3 = 1), run 1 blue (11 % 3 = 2) and run 2 red (18 % 3 = 0).
        const u32 main = (run * 7 + number) % 3;
        const u32 r = main == 0 ? level : level / 3, g = main == 1 ? level : level / 3, bl = main == 2 ? level : level / 3;
        // Entry 0 of a run is stored as plain 0, with the top bit clear; the other fifteen have
        // that bit set. The two bytes go out low byte first, as in colours().
        const u16 col = static_cast<u16>(k == 0 ? 0 : 0x8000 | r << 10 | g << 5 | bl);
        b[i * 2] = static_cast<u8>(col);
        b[i * 2 + 1] = static_cast<u8>(col >> 8);
    }
    return b;
}

// Palettes of 64 colours in the file layout (red bits 10-14, green 5-9,
// blue 0-4): each palette a ramp of its own hue, one of three; the
// palettes `distinct` lists each take a hue of their own, spread round the
// colour wheel in their order, so objects drawn in them tell apart; those
// `white` lists are grey ramps up to white; those `backdrop` lists hold
// the colours of a background's first screen, for the non-fight screens'
// backgrounds.
std::vector<u8> colours(u32 number, u32 palettes, const std::vector<u32>& distinct, const std::vector<u32>& white,
                        const std::vector<u32>& backdrop) {
    std::vector<u8> b(palettes * 128);
    const std::vector<u16> screen = screenPalette(0);
    for (u32 p = 0; p < palettes; ++p) {
        // Backdrop is tested first and ends the palette's turn, so its 64 colours are copied as
        // they are, top bit included, without the ramp's rule for colour 0.
        if (std::find(backdrop.begin(), backdrop.end(), p) != backdrop.end()) {
            for (u32 c = 0; c < 64; ++c) {
                b[(p * 64 + c) * 2] = static_cast<u8>(screen[c]);
                b[(p * 64 + c) * 2 + 1] = static_cast<u8>(screen[c] >> 8);
            }
            continue;
        }
        // A negative hr means that neither of the next two lists names this palette, and the loop
        // below keeps the default ramp. A listed palette gets factors from 0 to 1 instead, which
        // scale the level for each channel.
        double hr = -1, hg = 0, hb = 0;
        if (std::find(white.begin(), white.end(), p) != white.end()) hr = hg = hb = 1;
        if (auto at = std::find(distinct.begin(), distinct.end(), p); at != distinct.end()) {
            // A hue at k / n of the wheel, at full saturation.
            const auto k = at - distinct.begin();
            // h runs from 0 up to but not including 6: its whole part chooses the sixth of the
            // wheel and f is the place within it. With four palettes listed, the second has h =
            // 1.5, so row 1 gives {0.5, 1, 0}, a yellowish green.
            const double h = 6.0 * static_cast<double>(k) / static_cast<double>(distinct.size());
            const double f = h - static_cast<int>(h);
            const double up[6][3] = {{1, f, 0}, {1 - f, 1, 0}, {0, 1, f}, {0, 1 - f, 1}, {f, 0, 1}, {1, 0, 1 - f}};
            const double* c = up[static_cast<int>(h) % 6];
            hr = c[0], hg = c[1], hb = c[2];
        }
        for (u32 c = 0; c < 64; ++c) {
            // The 64 colours share 32 levels, two colours to a level: colours 2 and 3 are both
            // level 1, and colour 63 is level 31.
            u32 level = c / 2;
            // The main channel takes the full level, while the other two get a half (red), a third
            // (green) or a quarter (blue) of it. In file 0, palette 1 has green as its main
            // channel (7 % 3 = 1), so colour 63 is red 15, green 31, blue 7.
            u32 r = (p * 7 + number) % 3 == 0 ? level : level / 2;
            u32 g = (p * 7 + number) % 3 == 1 ? level : level / 3;
            u32 bl = (p * 7 + number) % 3 == 2 ? level : level / 4;
            if (hr >= 0) {
                // Adding 0.5 before the cast rounds to the nearest level, so a factor of 0.5 makes
                // level 31 into 16. With factors no larger than 1 the result stays within 31, and
                // a channel cannot spill into its neighbour's bits when they are joined below.
                r = static_cast<u32>(level * hr + 0.5);
                g = static_cast<u32>(level * hg + 0.5);
                bl = static_cast<u32>(level * hb + 0.5);
            }
            u16 col = static_cast<u16>((c == 0 ? 0 : 0x8000) | r << 10 | g << 5 | bl);
            b[(p * 64 + c) * 2] = static_cast<u8>(col);
            b[(p * 64 + c) * 2 + 1] = static_cast<u8>(col >> 8);
        }
    }
    return b;
}

// A list of numbers and ranges: "2,24,33-41".
std::vector<u32> numberList(const std::map<std::string, std::string>& kv, const std::string& key) {
    std::vector<u32> out;
    auto it = kv.find(key);
    if (it == kv.end()) return out;
    size_t at = 0;
    const std::string& s = it->second;
    // The test is <= so that an empty value, or the empty item after a last comma, is still
    // visited; parseNumber refuses the empty text and the list becomes an error. After the last
    // item, at is one past the size and the loop ends.
    while (at <= s.size()) {
        // A failed find gives npos, which min turns into the end of the string, so the last item
        // needs no case of its own.
        const size_t comma = std::min(s.find(',', at), s.size());
        const std::string item = s.substr(at, comma - at);
        const size_t dash = item.find('-');
        u32 lo, hi;
        // A single number is read twice, as lo and as hi, so 24 is the range from 24 to 24, while
        // 33-41 gives nine values. A range that runs backwards is refused.
        if (!parseNumber(item.substr(0, dash), &lo) ||
            !parseNumber(dash == std::string::npos ? item : item.substr(dash + 1), &hi) || hi < lo)
            throw LineError{"bad list for " + key + ": '" + s + "'"};
        for (u32 v = lo; v <= hi; ++v) {
            // colours() spreads its hues by position in the list, so a palette listed twice would
            // take up two places on the wheel and show only the first.
            if (std::find(out.begin(), out.end(), v) != out.end())
                throw LineError{key + " lists " + std::to_string(v) + " twice"};
            out.push_back(v);
        }
        at = comma + 1;
    }
    return out;
}

// A colour test card: eight colour bars, a grey ramp, a white frame, a
// coloured marker in each corner (red top-left, green top-right, blue
// bottom-left, yellow bottom-right) and the file and picture named.
Canvas testCard(u32 w, u32 h, u32 number, u32 index) {
    Canvas c{w, h, std::vector<u32>(w * h, 0xFF404040u)};
    const u32 bars[8] = {0xFFFFFFFFu, 0xFFFFFF00u, 0xFF00FFFFu, 0xFF00FF00u,
                         0xFFFF00FFu, 0xFFFF0000u, 0xFF0000FFu, 0xFF000000u};
    // A bar ends at the same product from which the next one starts, so the bars leave no gap or
    // overlap even at a width that 8 does not divide.
    for (u32 i = 0; i < 8; ++i) c.fill(w * i / 8, 0, w * (i + 1) / 8, h / 2, bars[i]);
    for (u32 x = 0; x < w; ++x) {
        // The grey runs from 0 in the first column to 255 in the last, so at a width of 256 it
        // equals x. The test on w keeps the divisor from being 0 at a width of 1.
        const u32 v = x * 255 / (w > 1 ? w - 1 : 1);
        c.fill(x, h / 2, x + 1, h / 2 + h / 8, 0xFF000000u | v << 16 | v << 8 | v);
    }
    // The frame has to go on before the corner markers. At a width of 64 both are 4 pixels thick,
    // so a frame drawn afterwards would cover the markers whole.
    c.frame(w >= 64 ? 4 : 1, 0xFFFFFFFFu);
    const u32 m = w / 16 > 4 ? w / 16 : 4;
    c.fill(0, 0, m, m, 0xFFFF0000u);
    c.fill(w - m, 0, w, m, 0xFF00FF00u);
    c.fill(0, h - m, m, h, 0xFF0000FFu);
    c.fill(w - m, h - m, w, h, 0xFFFFFF00u);
    const u32 y = h / 2 + h / 8 + 8;
    c.text("KOVAL", y, h >= 256 ? 4 : 1, 0xFFFFFFFFu);
    c.text("FILE " + std::to_string(number) + " PICTURE " + std::to_string(index), y + (h >= 256 ? 40 : 10),
           h >= 256 ? 2 : 1, 0xFFFFFFFFu);
    return c;
}

// A checkerboard of 32-pixel squares in a red frame, named like the card.
Canvas checkerboard(u32 w, u32 h, u32 number, u32 index) {
    Canvas c{w, h, std::vector<u32>(w * h)};
    // Joining the two square numbers by XOR changes the colour at each border in both directions:
    // pixel (40, 10) lies in squares 1 and 0 and is blue, (40, 40) lies in 1 and 1 and is light
    // grey.
    for (u32 y = 0; y < h; ++y)
        for (u32 x = 0; x < w; ++x) c.px[y * w + x] = ((x / 32) ^ (y / 32)) & 1 ? 0xFF2060C0u : 0xFFE0E0E0u;
    c.frame(w >= 64 ? 6 : 1, 0xFFFF2020u);
    c.text("FILE " + std::to_string(number) + " PICTURE " + std::to_string(index), h / 2 - 8, h >= 128 ? 2 : 1,
           0xFF000000u, 0xFFFFFFFFu);
    return c;
}

// A texture file: one texture per picture.
// pictures=KIND:WxH[,KIND:WxH...] (KIND card, checker, or title: a card
// with the title logo's corner framed), depth=8|16|32,
// palettes=N (depth 8 only, 1 to 3), method=stored|lz77|zlib.
// Depth 16 and 32 store direct colours and no palette. Depth 8 stores
// indices into one 256-colour palette shared by all pictures (their
// distinct colours in order of first use), followed by palettes-1 variants
// with the channels turned (red to green to blue to red) once more each,
// so a picture drawn in a later palette shows at a glance (a fourth turn
// would give palette 0 again). Each palette is a "pPAL" chunk of its own,
// so palette n of the file is chunk n.
std::vector<u8> ppgFile(u32 file, const std::map<std::string, std::string>& args) {
    auto it = args.find("pictures");
    if (it == args.end() || it->second.empty()) throw LineError{"missing pictures="};
    const u32 depth = number(args, "depth", false, 16);
    if (depth != 8 && depth != 16 && depth != 32) throw LineError{"depth= must be 8, 16 or 32"};
    // The default is one palette at depth 8 and none otherwise, which keeps the palette loop at
    // the end from running for direct colours.
    const u32 palettes = number(args, "palettes", false, depth == 8 ? 1 : 0);
    // The key itself is refused here, whatever its value, so even palettes=0 is an error at depth
    // 16 or 32.
    if (depth != 8 && args.count("palettes")) throw LineError{"palettes= needs depth=8"};
    if (depth == 8 && (palettes < 1 || palettes > 3)) throw LineError{"palettes= must be from 1 to 3"};
    std::string method = args.count("method") ? args.at("method") : "zlib";
    u8 m;
    if (method == "stored") m = ppgw::kStored;
    else if (method == "lz77") m = ppgw::kLZ77;
    else if (method == "zlib") m = ppgw::kZlib;
    else throw LineError{"unknown method '" + method + "'"};
    std::vector<std::vector<u8>> chunks;
    std::vector<u32> shared;     // depth 8: the palette, 0xAARRGGBB
    std::map<u32, u8> index_of;  // colour -> its index in `shared`
    std::istringstream list(it->second);
    std::string pic;
    u32 index = 0;
    while (std::getline(list, pic, ',')) {
        // The search for x starts at the colon, so an x within a kind's name is not taken for the
        // one between the sides. In card:256x128 the colon is at 4 and the x at 8, leaving 256 and
        // 128. Sides cannot be written in hex, since 0x100 would be split at its own x.
        const size_t colon = pic.find(':'), x = pic.find('x', colon == std::string::npos ? 0 : colon);
        u32 w = 0, h = 0;
        if (colon == std::string::npos || x == std::string::npos ||
            !parseNumber(pic.substr(colon + 1, x - colon - 1), &w) || !parseNumber(pic.substr(x + 1), &h))
            throw LineError{"bad picture '" + pic + "' (KIND:WxH)"};
        // The game takes textures of 32 to 1024 pixels a side, powers of two.
        auto side = [](u32 v) { return v >= 32 && v <= 1024 && (v & (v - 1)) == 0; };
        // A power of two has a single bit set, which v & (v - 1) clears: 64 & 63 is 0, but 96 & 95
        // is 64. A side of 0 would pass that part alone, and the lower bound stops it.
        if (!side(w) || !side(h)) throw LineError{"picture sides must be powers of two from 32 to 1024"};
        const std::string kind = pic.substr(0, colon);
        Canvas c;
        if (kind == "card") c = testCard(w, h, file, index);
        else if (kind == "title") {
            c = testCard(w, h, file, index);
            titleCorner(c);
        }
        else if (kind == "checker") c = checkerboard(w, h, file, index);
        else throw LineError{"unknown picture kind '" + kind + "'"};
        ppgw::Texture t;
        // Sides are stored in units of 16 pixels. The check above makes the division exact and
        // keeps the result in a byte, as the largest side, 1024, becomes 64.
        t.width = static_cast<u8>(w / 16);
        t.height = static_cast<u8>(h / 16);
        t.method = m;
        if (depth == 8) {
            t.pixelCode = 1;
            t.pixels.resize(c.px.size());
            for (size_t i = 0; i < c.px.size(); ++i) {
                // try_emplace adds a colour only when it is new, giving it the next free index.
                // For a 257th colour the cast cuts the index to 0, but the size test below throws
                // before that index is used.
                auto [at, fresh] = index_of.try_emplace(c.px[i], static_cast<u8>(shared.size()));
                if (fresh) {
                    if (shared.size() == 256)
                        throw LineError{"the pictures hold more than the 256 colours of an 8-bit palette"};
                    shared.push_back(c.px[i]);
                }
                t.pixels[i] = at->second;
            }
            // The chunk can be made while later pictures may still add colours: new ones go on the
            // end of the shared palette, so the indices already written stay right. The continue
            // then skips the direct-colour path.
            chunks.push_back(ppgw::textureChunk(t));
            ++index;
            continue;
        }
        t.pixelCode = depth == 16 ? 2 : 3;
        t.formARGB = depth == 16 ? 0x1555 : 0x8888;
        std::vector<u32> values(c.px.size());
        for (size_t i = 0; i < values.size(); ++i) {
            const u32 p = c.px[i];
            values[i] = ppgw::packColour(t.formARGB, static_cast<u8>(p >> 16), static_cast<u8>(p >> 8),
                                         static_cast<u8>(p), static_cast<u8>(p >> 24));
        }
        t.pixels = depth == 16 ? ppgw::le16(values) : ppgw::le32(values);
        chunks.push_back(ppgw::textureChunk(t));
        ++index;
    }
    // Fills the rest of the palette with 0, as each palette chunk below is written with a full 256
    // colours. This has to wait until the last picture is done, because the palette's size is also
    // the next free index.
    shared.resize(256, 0);
    for (u32 n = 0; n < palettes; ++n) {
        ppgw::Palettes p;
        p.colourMode = 2;
        p.formARGB = 0x8888;
        p.method = m;
        p.count = 1;
        std::vector<u32> colours(256);
        for (u32 i = 0; i < 256; ++i) {
            u8 r = static_cast<u8>(shared[i] >> 16), g = static_cast<u8>(shared[i] >> 8),
               b = static_cast<u8>(shared[i]);
            // Palette n is turned n times. Pure red becomes pure green after one turn and pure
            // blue after two, and palette 0 keeps the pictures' own colours. Alpha takes no part
            // in the turn.
            for (u32 k = 0; k < n; ++k) {
                const u8 t = b;
                b = g;
                g = r;
                r = t;
            }
            colours[i] = ppgw::packColour(0x8888, r, g, b, static_cast<u8>(shared[i] >> 24));
        }
        p.colours = ppgw::le32(colours);
        chunks.push_back(ppgw::paletteChunk(p));
    }
    chunks.push_back(ppgw::endChunk());
    return ppgw::stream(chunks);
}

}  // namespace

// Counts from the group's first pattern up to the nearest higher start of another owner, or up to
// kSpritePatterns for the highest group. With owners starting at 0, 100 and 250, the second has
// 150 patterns. Pass only an owner's row, since a copy is given no first pattern of its own.
// Moving one owner's start also resizes the group below it.
u32 groupPatterns(const Manifest& m, u32 group) {
    const GroupRow& g = m.groups[group];
    u32 end = kSpritePatterns;
    for (const GroupRow& o : m.groups)
        if (o.kind == GroupRow::Owner && o.first > g.first && o.first < end) end = o.first;
    return end - g.first;
}

bool parseManifest(const std::string& text, Manifest* out, std::string* error) {
    Manifest m;
    std::istringstream lines(text);
    std::string line;
    int n = 0;
    bool header = false;
    try {
        while (std::getline(lines, line)) {
            ++n;
            // Cuts the line at its first '#', wherever that stands, so no value can contain one.
            // Lines left blank are skipped below, before the header as well as after it.
            size_t hash = line.find('#');
            if (hash != std::string::npos) line.resize(hash);
            std::istringstream in(line);
            std::string word;
            if (!(in >> word)) continue;
            if (!header) {
                std::string version;
                in >> version;
                if (word != "koval-disc" || version != "1") throw LineError{"the first line must be 'koval-disc 1'"};
                header = true;
                continue;
            }
            if (word == "loose") {
                Loose l;
                if (!(in >> l.path >> l.kind)) throw LineError{"loose needs a path and a kind"};
                if (l.kind != "debug-font") throw LineError{"unknown loose kind '" + l.kind + "'"};
                m.loose.push_back(l);
            } else if (word == "file") {
                std::string num;
                FileEntry f;
                u32 v;
                if (!(in >> num >> f.kind) || !parseNumber(num, &v)) throw LineError{"file needs a number and a kind"};
                if (v >= kArchiveFiles) throw LineError{"file number " + num + " out of range"};
                if (m.files.count(v)) throw LineError{"file " + num + " listed twice"};
                // This list and the chain of kinds in buildDisc must change together. The last
                // branch there takes whatever is left to be a texgroup, so a kind added only here
                // would be built as one.
                if (f.kind != "blob" && f.kind != "colours" && f.kind != "texgroup" && f.kind != "ppg" &&
                    f.kind != "sheet" && f.kind != "stage" && f.kind != "stage-colours" && f.kind != "etc-backgrounds" &&
                    f.kind != "special-layer" && f.kind != "ending" && f.kind != "soundbank" &&
                    f.kind != "maker-logo" && f.kind != "opening-pictures" && f.kind != "opening-colours")
                    throw LineError{"unknown file kind '" + f.kind + "'"};
                // The game loads the sheet as file 10 and its tables name no file.
                if (f.kind == "sheet" && v != 10) throw LineError{"the sheet must be file 10"};
                // Apart from a sound bank's number, the values are not judged here. buildDisc
                // reads them later and uses the stored line number to place its errors.
                f.args = keyValues(in);
                f.line = n;
                if (f.kind == "soundbank") {
                    // The game reads the system bank from file 7 (colour row 109).
                    const u32 bank = number(f.args, "bank");
                    if (bank >= kSoundBanks) throw LineError{"bank= must be below " + std::to_string(kSoundBanks)};
                    if (bank == 0 && v != 7) throw LineError{"the system sound bank must be file 7"};
                    // The new file is not in m.files yet, so it cannot be found as its own double.
                    // The sound banks already there went through the bank check above, so reading
                    // their bank= again does not throw.
                    for (const auto& [other, o] : m.files)
                        if (o.kind == "soundbank" && number(o.args, "bank") == bank)
                            throw LineError{"sound bank " + std::to_string(bank) + " is already file " +
                                            std::to_string(other)};
                }
                m.files[v] = f;
            } else if (word == "group" || word == "copy" || word == "empty") {
                std::string num;
                u32 row;
                if (!(in >> num) || !parseNumber(num, &row) || row >= kTexGroupRows)
                    throw LineError{"bad texture-group row"};
                GroupRow& g = m.groups[row];
                // A row starts out as Missing, so any other kind means that an earlier line has
                // already set it. Group, copy and empty lines share the same rows, and two of
                // different kinds for one row are refused as well.
                if (g.kind != GroupRow::Missing) throw LineError{"texture-group row " + num + " listed twice"};
                auto kv = keyValues(in);
                if (word == "empty") {
                    g.kind = GroupRow::Empty;
                } else {
                    // Both kinds name a file and an ix1st. An owner also gives its first pattern,
                    // while a copy gives the row it copies. That row and the file may come further
                    // down in the manifest, so they are checked only after the last line.
                    g.kind = word == "group" ? GroupRow::Owner : GroupRow::Copy;
                    g.file = number(kv, "file");
                    g.ix1st = static_cast<s32>(number(kv, "ix1st"));
                    if (word == "group") g.first = number(kv, "first");
                    else g.of = number(kv, "of");
                }
            } else if (word == "color") {
                std::string num;
                u32 row;
                if (!(in >> num) || !parseNumber(num, &row) || row >= kColorFileRows)
                    throw LineError{"bad colour-file row"};
                ColorRow& c = m.colors[row];
                if (c.present) throw LineError{"colour-file row " + num + " listed twice"};
                auto kv = keyValues(in);
                c.present = true;
                c.type = static_cast<u16>(number(kv, "type"));
                c.data = static_cast<u16>(number(kv, "data"));
                // With file=none the row stays without a file, which tablesSource writes as
                // 0xFFFF. A numbered file may be listed further down, so whether it exists is
                // checked after the loop.
                if (kv["file"] != "none") c.file = number(kv, "file");
            } else if (word == "builtin") {
                BuiltinTableRow t;
                if (!(in >> t.name)) throw LineError{"builtin needs a table name"};
                for (const BuiltinTableRow& o : m.builtins)
                    if (o.name == t.name) throw LineError{"builtin table " + t.name + " listed twice"};
                const auto kv = keyValues(in);
                t.animations = number(kv, "animations");
                if (t.animations == 0) throw LineError{"builtin table " + t.name + " needs animations"};
                if (kv.count("group")) {
                    const u32 g = number(kv, "group");
                    if (g >= kTexGroupRows) throw LineError{"builtin table " + t.name + ": bad texture-group row"};
                    t.group = static_cast<s32>(g);
                }
                if (auto b = kv.find("backgrounds"); b != kv.end()) {
                    if (t.group < 0) throw LineError{"builtin table " + t.name + ": backgrounds= needs group="};
                    std::istringstream list(b->second);
                    std::string item;
                    while (std::getline(list, item, ',')) {
                        u32 bg;
                        if (!parseNumber(item, &bg) || bg >= kStageBackgrounds)
                            throw LineError{"builtin table " + t.name + ": bad background '" + item + "'"};
                        // The row being read is not in m.builtins yet, so it is tested on its own
                        // beside the earlier ones. That also catches a background named twice in
                        // one list.
                        auto takes = [bg](const BuiltinTableRow& o) {
                            return std::count(o.backgrounds.begin(), o.backgrounds.end(), bg) > 0;
                        };
                        if (takes(t) || std::any_of(m.builtins.begin(), m.builtins.end(), takes))
                            throw LineError{"background " + item + " has two prop sets"};
                        t.backgrounds.push_back(bg);
                    }
                }
                t.line = n;
                m.builtins.push_back(t);
            } else if (word == "music") {
                // parseMusicLine reports a problem through the text it returns, and an empty text
                // means the line was good. Throwing the text here gives it the line number like
                // other errors.
                if (std::string e = parseMusicLine(in, n, &m.music); !e.empty()) throw LineError{e};
            } else {
                throw LineError{"unknown entry '" + word + "'"};
            }
        }
        // Still without a header here means that the text was empty or held only blank lines and
        // comments, since any other first word has already thrown.
        if (!header) throw LineError{"the first line must be 'koval-disc 1'"};
        // Every row present, every named file listed, copies of owners.
        n = 0;
        // With n back at 0, the errors from here on carry no line number, as they concern the
        // manifest as a whole. checkMusic gets a pointer to n and so can give its own errors a
        // line.
        for (u32 r = 0; r < kTexGroupRows; ++r) {
            const GroupRow& g = m.groups[r];
            if (g.kind == GroupRow::Missing) throw LineError{"texture-group row " + std::to_string(r) + " missing"};
            if (g.kind == GroupRow::Empty) continue;
            // count() has to come first, because operator[] would add an empty entry to the map
            // for an unlisted number.
            if (!m.files.count(g.file) || m.files[g.file].kind != "texgroup")
                throw LineError{"texture-group row " + std::to_string(r) + " names no texgroup file"};
            // A copy must point straight at an owner. buildDisc and tablesSource go from a copy to
            // its owner in one step, so a copy of a copy would lead them to a row that was given
            // no first pattern.
            if (g.kind == GroupRow::Copy && (g.of >= kTexGroupRows || m.groups[g.of].kind != GroupRow::Owner))
                throw LineError{"texture-group row " + std::to_string(r) + " copies no owning group"};
        }
        for (u32 r = 0; r < kColorFileRows; ++r) {
            const ColorRow& c = m.colors[r];
            if (!c.present) throw LineError{"colour-file row " + std::to_string(r) + " missing"};
            if (c.file && !m.files.count(*c.file))
                throw LineError{"colour-file row " + std::to_string(r) + " names an unlisted file"};
            // A character's sound row (type 10) loads bank data + 1, whose
            // header and table the program holds: its file must hold that bank.
            if (c.type == 10 && c.file) {
                // A row with data=4 needs a file with bank=5. The kind is tested first, because
                // asking another kind of file for bank= would throw about a missing key and hide
                // which row is wrong.
                const FileEntry& f = m.files[*c.file];
                if (f.kind != "soundbank" || number(f.args, "bank") != c.data + 1u)
                    throw LineError{"colour-file row " + std::to_string(r) + " names no file of sound bank " +
                                    std::to_string(c.data + 1)};
            }
        }
        if (m.music.any)
            if (std::string e = checkMusic(m.music, m.files, &n); !e.empty()) throw LineError{e};
    } catch (const LineError& e) {
        *error = n ? "line " + std::to_string(n) + ": " + e.what : e.what;
        return false;
    }
    *out = std::move(m);
    return true;
}

bool buildDisc(const Manifest& m, DiscImage* out, std::string* error) {
    DiscImage img;
    // The index is the archive file number. A number that no later step fills keeps an empty
    // entry, and tablesSource gives it the size 0.
    img.files.resize(kArchiveFiles);
    // The group row that names each texgroup file (the owner for a copy).
    std::map<u32, u32> row_of_file;
    // When several rows name the same file the last one wins, and empty rows name none. The map is
    // used only for texgroup files, which need a row to know their pattern range.
    for (u32 r = 0; r < kTexGroupRows; ++r)
        if (m.groups[r].kind == GroupRow::Owner || m.groups[r].kind == GroupRow::Copy) row_of_file[m.groups[r].file] = r;
    for (const auto& [num, f] : m.files) {
        // The try sits inside the loop so that the catch still knows which file failed and can
        // name its number and manifest line. The first failure ends the build.
        try {
            if (f.kind == "blob") {
                img.files[num] = blob(num, number(f.args, "size"));
            } else if (f.kind == "colours") {
                const u32 palettes = number(f.args, "palettes");
                const std::vector<u32> distinct = numberList(f.args, "distinct");
                const std::vector<u32> white = numberList(f.args, "white");
                const std::vector<u32> backdrop = numberList(f.args, "backdrop");
                auto within = [palettes](const std::vector<u32>& list, const char* key) {
                    // colours() only looks a palette up while counting through the file's own, so
                    // a number past the end would have no effect there. It is refused here, where
                    // the message can name the key.
                    for (u32 d : list)
                        if (d >= palettes)
                            throw LineError{std::string(key) + "= names palette " + std::to_string(d) + " of " +
                                            std::to_string(palettes)};
                };
                within(distinct, "distinct");
                within(white, "white");
                within(backdrop, "backdrop");
                auto apart = [](const std::vector<u32>& a, const std::vector<u32>& b, const char* an, const char* bn) {
                    // An overlap would otherwise be settled silently by the order of the tests in
                    // colours(): backdrop before the other two, then distinct over white.
                    for (u32 d : a)
                        if (std::find(b.begin(), b.end(), d) != b.end())
                            throw LineError{"palette " + std::to_string(d) + " is both " + an + " and " + bn};
                };
                apart(distinct, white, "distinct", "white");
                apart(distinct, backdrop, "distinct", "backdrop");
                apart(white, backdrop, "white", "backdrop");
                // Leaving ramp= out, or giving 0, keeps the ramps of 64 colours, and 16 chooses
                // the short ones. shortRamps() takes none of the three lists, so a list given
                // beside it is an error and is not dropped unseen.
                const u32 ramp = number(f.args, "ramp", false);
                if (ramp != 0 && ramp != 16) throw LineError{"ramp= must be 16"};
                if (ramp && (!distinct.empty() || !white.empty() || !backdrop.empty()))
                    throw LineError{"ramp= takes no distinct=, white= or backdrop="};
                img.files[num] = ramp ? shortRamps(num, palettes) : colours(num, palettes, distinct, white, backdrop);
            } else if (f.kind == "ppg") {
                img.files[num] = ppgFile(num, f.args);
            } else if (f.kind == "sheet") {
                img.files[num] = sheetFile();
            } else if (f.kind == "stage") {
                const u32 st = number(f.args, "stage");
                if (st >= kBgStages) throw LineError{"stage= must be below " + std::to_string(kBgStages)};
                img.files[num] = stageFile(demoBackgrounds(), st);
            } else if (f.kind == "soundbank") {
                std::string why;
                if (!soundBankFile(number(f.args, "bank"), &img.files[num], &why)) throw LineError{why};
            } else if (f.kind == "maker-logo") {
                img.files[num] = makerLogoFile();
            } else if (f.kind == "opening-pictures") {
                img.files[num] = openingPicturesFile();
            } else if (f.kind == "opening-colours") {
                img.files[num] = openingColourFile();
            } else if (f.kind == "stage-colours") {
                img.files[num] = stageColourFile();
            } else if (f.kind == "etc-backgrounds") {
                img.files[num] = etcBackgroundFile(demoBackgrounds());
            } else if (f.kind == "special-layer") {
                img.files[num] = specialLayerFile();
            } else if (f.kind == "ending") {
                const u32 e = number(f.args, "ending");
                if (e >= kBgEndings) throw LineError{"ending= must be below " + std::to_string(kBgEndings)};
                img.files[num] = endingFile(demoBackgrounds(), e);
            } else {
                auto row = row_of_file.find(num);
                if (row == row_of_file.end()) throw LineError{"no texture-group row names this file"};
                const GroupRow& g = m.groups[row->second];
                // A copy's file is laid out with its owner's pattern range. If row 5 owns patterns
                // from 300 and row 9 is a copy of it, the file of row 9 counts its patterns from
                // 300 too.
                u32 owner = g.kind == GroupRow::Copy ? g.of : row->second;
                TexGroupPlan plan;
                plan.size = number(f.args, "size", false);
                plan.patterns = groupPatterns(m, owner);
                plan.first = m.groups[owner].first;
                plan.to_tex = number(f.args, "to_tex", false);
                plan.to_chd = number(f.args, "to_chd", false);
                // Indexes here count from the group's first pattern, not from pattern 0 of the
                // game. The name in who tells which source wanted the index when addPicture
                // refuses it.
                auto claim = [&plan](u32 index, std::vector<TrsChip> chips, const std::string& who) {
                    std::string clash;
                    if (!addPicture(&plan, index, std::move(chips), who, &clash)) throw LineError{clash};
                };
                if (auto cs = f.args.find("charset"); cs != f.args.end()) {
                    const char* text = demoCharset(cs->second);
                    if (!text) throw LineError{"no character set named " + cs->second};
                    // Sprites count from the group's first pattern, but pattern
                    // 0 draws nothing: a group that starts there starts its
                    // sprites at 1.
                    const u32 sprite_base = plan.first == 0 ? 1 : plan.first;
                    CharsetBuild set;
                    std::string why;
                    // For a fighter this first build serves to learn the set's size in bytes,
                    // which the budget below needs; the set is then built again with that budget.
                    // Other sets keep this build.
                    if (!buildCharset(text, sprite_base, &set, &why)) throw LineError{"charset " + cs->second + ": " + why};
                    // A fighter's frames past a sprite's first take patterns of
                    // their own while the group's patterns and room last.
                    const s32 character =
                        cs->second.rfind("fighter-", 0) == 0 ? std::atoi(cs->second.c_str() + 8) : -1;
                    if (character >= 0) {
                        PictureBudget budget;
                        // Where a group begins at 0 and its sprites at 1, pattern 0 is taken off
                        // the count: 300 patterns leave 299. In other groups the two starts are
                        // equal and the whole range is free.
                        budget.patterns = plan.patterns - (sprite_base - plan.first);
                        // The list166 picture is claimed at index 166 further down, so the number
                        // is set aside before the second build can hand it to a fighter's frame.
                        if (f.args.count("list166")) budget.reserved.insert(166);
                        // The held pose's pattern, which the damage tables name.
                        budget.keep_first.insert({6, 8});
                        budget.bytes = pictureRoom(plan, set.bytes.size());
                        // The count comes from the same fighterPicture call that draws the picture
                        // for claim below, so the two agree. A picture of 10 chips costs 2 + 80 =
                        // 82. If that drawing changes, the cost follows by itself.
                        budget.cost = [character](const CharsetPicture& pic) {
                            return 2 + 8 * static_cast<u64>(fighterPicture(pic, character).size());
                        };
                        if (!buildCharset(text, sprite_base, &set, &why, &budget))
                            throw LineError{"charset " + cs->second + ": " + why};
                    }
                    plan.charset = std::move(set.bytes);
                    img.charset_report[num] = charsetReport(set);
                    // attackTablesSource and damageTablesSource work from this shape: the number
                    // of animations in each table, the motion rows and the first pattern of each
                    // animation. They never read the built file itself.
                    CharsetShape& shape = img.charset_shape[num];
                    shape.name = cs->second;
                    std::copy(std::begin(set.entries), std::end(set.entries), shape.entries);
                    shape.motion_rows = set.motion_rows;
                    std::copy(std::begin(set.first_pattern), std::end(set.first_pattern), shape.first_pattern);
                    for (const CharsetPicture& pic : set.pictures) {
                        const std::string name = "charset " + cs->second + " line " + std::to_string(pic.line);
                        // The lower bound is tested before the unsigned subtraction, which would
                        // wrap for a sprite below the group. In a group of 200 patterns from 300,
                        // sprite 499 is the last one accepted, at index 199.
                        if (pic.sprite < plan.first || pic.sprite - plan.first >= plan.patterns)
                            throw LineError{name + ": pattern " + std::to_string(pic.sprite) + " is not the group's"};
                        claim(pic.sprite - plan.first,
                              fighterPicture(pic, character), name);
                    }
                }
                // Every picture set's pictures, in the group that holds their patterns.
                auto claimSet = [&](const auto& pictures, const std::string& who) {
                    // Each set is offered to each texgroup file, and its pattern numbers alone
                    // decide where a picture lands. In a group of 1000 patterns from 30000,
                    // pattern 30265 becomes index 265, and a pattern outside the range is passed
                    // over without an error.
                    for (const auto& [p, chips] : pictures)
                        if (p >= plan.first && p - plan.first < plan.patterns) claim(p - plan.first, chips, who);
                };
                claimSet(projectilePictures(), "projectile set");
                claimSet(partsPictures(), "fighter parts");
                claimSet(hitMarkPictures(), "hit mark burst");
                claimSet(bodyMarkPictures(), "body mark");
                claimSet(specialObjectPictures(), "special object");
                claimSet(windPictures(), "suction wind");
                claimSet(ballPictures(), "ball");
                claimSet(carPictures(), "bonus car");
                claimSet(thrownPictures(), "thrown prop");
                claimSet(timedPictures(), "fighter-timed");
                claimSet(signPictures(), "sign");
                claimSet(finishPictures(), "finish");
                // The round's presentation's, a set each.
                claimSet(roundCallPictures(), "round call");
                claimSet(tallyPictures(), "tally");
                claimSet(bonusDisplayPictures(), "bonus displays");
                claimSet(judgePictures(), "judges");
                claimSet(challengerPictures(), "challenger");
                claimSet(entrancePictures(), "entrance");
                claimSet(poseObjectPictures(), "pose object");
                u32 list166 = number(f.args, "list166", false);
                if (list166) {
                    std::vector<TrsChip> chips;
                    // Chip 0 lies at (8, -4), chip 1 at (16, -8) and so on, each with its own
                    // index in the last two fields. A count of 0 is the same as leaving list166=
                    // out, and no picture is claimed.
                    for (u32 i = 0; i < list166; ++i)
                        chips.push_back({static_cast<s16>(8 * (i + 1)), static_cast<s16>(-4 * (i + 1)),
                                         static_cast<u16>(i), static_cast<u16>(i)});
                    claim(166, std::move(chips), "list166");
                }
                // Giving patterns= does not set the size, it only checks it. The size follows from
                // the other owners' rows, so the check reports when a change elsewhere in the
                // manifest has resized this group.
                if (f.args.count("patterns") && number(f.args, "patterns") != plan.patterns)
                    throw LineError{"patterns= disagrees with the group's " + std::to_string(plan.patterns)};
                TexGroupFile tg;
                std::string why;
                if (!texGroupFile(plan, &tg, &why)) throw LineError{why};
                img.files[num] = std::move(tg.bytes);
                // These are the offsets texGroupFile returns, not the ones asked for in the plan.
                // tablesSource prints them beside the file's size, so the table describes the file
                // as it was built.
                img.to_tex[num] = tg.to_tex;
                img.to_chd[num] = tg.to_chd;
            }
        } catch (const LineError& e) {
            *error = "line " + std::to_string(f.line) + ": file " + std::to_string(num) + ": " + e.what;
            return false;
        }
    }
    // Runs once the listed files are in place and gets the whole list to write into, so sizes must
    // not be taken from the image before this point.
    if (m.music.any) buildMusic(m.music, &img.files);
    for (const Loose& l : m.loose) img.loose.emplace_back(l.path, debugFontTim2());
    *out = std::move(img);
    return true;
}

std::string tablesSource(const Manifest& m, const DiscImage& img) {
    std::string s =
        "// Generated by koval_mkdisc from tools/disc/manifest.txt: the built-in tables\n"
        "// that name archive files, so they always agree with the demo disc.\n"
        "#include \"Source/Game/resources/FileLoad.h\"\n"
        "#include \"Source/Game/resources/color3rd.h\"\n"
        "#include \"Source/Game/flow/score_disp.h\"\n"
        "#include \"Source/Game/resources/sc_sub.h\"\n"
        "#include \"Source/Game/resources/texgroup.h\"\n\n";
    char buf[160];
    s += "const s32 appFileSizes[kArchiveFiles] = {\n";
    // Writes one size for each archive number, in order, so the position in the table is the file
    // number and gaps still need their 0.
    for (u32 i = 0; i < kArchiveFiles; ++i) {
        std::snprintf(buf, sizeof buf, "%s%u,%s", i % 8 == 0 ? "    " : " ", static_cast<unsigned>(img.files[i].size()),
                      i % 8 == 7 ? "\n" : "");
        s += buf;
    }
    s += "\n};\n\nconst TEXGRP_DATA texgrpdat[kTexGroups] = {\n";
    for (u32 r = 0; r < kTexGroupRows; ++r) {
        const GroupRow& g = m.groups[r];
        if (g.kind == GroupRow::Empty) {
            // An empty row has 0xFFFF in place of a file number and 0 in the other fields. It
            // still takes its place, as the table is indexed by row.
            std::snprintf(buf, sizeof buf, "    {0, 0xFFFF, 0, 0, 0, 0, 0},  // %u\n", r);
        } else {
            // A copy prints its owner's first pattern beside its own file and size. The at() calls
            // below need recorded offsets for the file; buildDisc records them for each texgroup
            // file, and parseManifest lets a row name no other kind. The second offset is written
            // only where ix1st is 1, and is 0 otherwise.
            u32 first = g.kind == GroupRow::Copy ? m.groups[g.of].first : g.first;
            std::snprintf(buf, sizeof buf, "    {%u, %u, 0, %d, %u, 0x%X, 0x%X},  // %u\n", first, g.file, g.ix1st,
                          static_cast<unsigned>(img.files[g.file].size()), img.to_tex.at(g.file),
                          g.ix1st == 1 ? img.to_chd.at(g.file) : 0u, r);
        }
        s += buf;
    }
    s += "};\n\nconst u8 obj_group_table[kSpritePatterns] = {\n";
    // Turns the owners' ranges round into one byte for each pattern, holding the row of the group
    // that has it. With owners in row 3 from 100 and row 4 from 250, pattern 249 gets 3 and
    // pattern 250 gets 4. Copies are skipped, and patterns below the lowest start keep 0.
    std::vector<u8> owner(kSpritePatterns, 0);
    for (u32 r = 0; r < kTexGroupRows; ++r) {
        if (m.groups[r].kind != GroupRow::Owner) continue;
        u32 first = m.groups[r].first, n = groupPatterns(m, r);
        for (u32 p = first; p < first + n; ++p) owner[p] = static_cast<u8>(r);
    }
    owner[0] = 0;  // pattern 0 is no pattern
    for (u32 i = 0; i < kSpritePatterns; ++i) {
        std::snprintf(buf, sizeof buf, "%s%u,%s", i % 20 == 0 ? "    " : " ", owner[i], i % 20 == 19 ? "\n" : "");
        s += buf;
    }
    s += "\n};\n\nconst COLOR_FILE color_file[kColorFiles] = {\n";
    for (u32 r = 0; r < kColorFileRows; ++r) {
        const ColorRow& c = m.colors[r];
        // The row number is written only as a comment at the end of the line; the order of the
        // entries is what ties an entry to its row. A row without a file gets 0xFFFF.
        std::snprintf(buf, sizeof buf, "    {%u, %u, 0x%X, 0},  // %u\n", c.data, c.type, c.file ? *c.file : 0xFFFFu, r);
        s += buf;
    }
    s += "};\n";
    // The two built-in character sets, as stored bytes.
    s += "\n#include \"Source/Game/anim/charset.h\"\n";
    for (const char* name : {"builtin_a", "builtin_b"}) {
        // These two sets go into the generated source and not into an archive file. No group holds
        // them, so their sprite base is 0 where buildDisc passes one that follows from the group's
        // first pattern.
        CharsetBuild set;
        std::string why;
        buildCharset(demoCharset(name), 0, &set, &why);
        std::snprintf(buf, sizeof buf, "\nconst u32 %s_size = %u;\nconst u8 %s[] = {\n", name,
                      static_cast<unsigned>(set.bytes.size()), name);
        s += buf;
        for (size_t i = 0; i < set.bytes.size(); ++i) {
            std::snprintf(buf, sizeof buf, "%s%u,%s", i % 16 == 0 ? "    " : " ", set.bytes[i], i % 16 == 15 ? "\n" : "");
            s += buf;
        }
        s += "\n};\n";
    }
    s += sheetTablesSource();
    return s;
}

namespace {

// The animation table the attack state plays a row's animation from.
u32 tableOfState(s16 r_no) {
    // States 0 to 4, 8, 14 and 15 lead to table 4 and the rest to table 5, so the 16 used for
    // command moves and the 10 used for the leap both give 5.
    return (r_no >= 0 && r_no <= 4) || r_no == 8 || r_no == 14 || r_no == 15 ? 4 : 5;
}

// The set character c's main group holds, with the fighter it was drawn
// for; null with `error` when that is no fighter's set.
const CharsetShape* fighterShape(const Manifest& m, const DiscImage& img, int c, int* of, std::string* error) {
    // Character c's main group is row c + 1. Only an owner row is followed, so a character whose
    // row is a copy or empty ends in the error below.
    const GroupRow& g = m.groups[c + 1];
    auto shape = g.kind == GroupRow::Owner ? img.charset_shape.find(g.file) : img.charset_shape.end();
    *of = -1;
    // The number starts after the eight characters of "fighter-", so fighter-12 gives 12. It may
    // differ from c: a character can hold a set drawn for another fighter, and attackTablesSource
    // then takes that fighter's moves.
    if (shape != img.charset_shape.end() && shape->second.name.rfind("fighter-", 0) == 0)
        *of = std::atoi(shape->second.name.c_str() + 8);
    // The range is checked here, so callers can index by the fighter without a test of their own.
    // The pointer leads into img and lasts only as long as img keeps that entry.
    if (*of >= 0 && *of < kFighters) return &shape->second;
    *error = "character " + std::to_string(c) + ": its main group holds no fighter set";
    return nullptr;
}

std::string rowText(const MoveRow& r) {
    return "{" + std::to_string(r.r_no) + ", " + std::to_string(r.char_ix) + ", " + std::to_string(r.data_ix) + "}";
}

}  // namespace

bool attackTablesSource(const Manifest& m, const DiscImage& img, std::string* source, std::string* error) {
    std::string s =
        "// Generated by koval_mkdisc from tools/disc/manifest.txt: the attack rows that\n"
        "// name animations and motion rows of each fighter's set on the demo disc.\n"
        "#include \"Source/Game/fighters/attack_tables.h\"\n";
    const char* const kNormalTables[kPostures] = {"_asstbl_lv_0010", "_asstbl_lv_1010", "_asstbl_lv_2010",
                                                  "_asstbl_lv_3010", "_asstbl_lv_4010"};
    // The generated tables of normal moves go by posture first, but the loop below goes by
    // character, so each posture collects its own text and the parts are joined at the end.
    std::string normals[kPostures], commands, links, counts;
    for (int c = 0; c < kFighters; ++c) {
        int of = -1;
        const CharsetShape* shape = fighterShape(m, img, c, &of, error);
        if (!shape) return false;
        const CharsetShape& set = *shape;
        const FighterMoves& moves = fighterMoves(of);
        // Every row names an animation of its state's table and a motion row
        // the set has.
        auto check = [&](const MoveRow& r, s16 r_no, const std::string& what) {
            // The state is passed apart from the row, because command rows and the leap are
            // checked under a fixed state and not under the r_no in the row.
            const u32 t = tableOfState(r_no);
            std::string lacks;
            // Negative indexes are refused before the cast to u32 could turn them into large ones.
            // With 12 animations in table 5, char_ix 11 passes and 12 is reported as animation
            // 5.12.
            if (r.char_ix < 0 || static_cast<u32>(r.char_ix) >= set.entries[t])
                lacks = "animation " + std::to_string(t) + "." + std::to_string(r.char_ix);
            else if (r.data_ix < 0 || static_cast<u32>(r.data_ix) >= set.motion_rows)
                lacks = "motion row " + std::to_string(r.data_ix);
            if (lacks.empty()) return true;
            *error = "character " + std::to_string(c) + ": " + what + " names " + lacks + " that its set " + set.name +
                     " lacks";
            return false;
        };
        for (int p = 0; p < kPostures; ++p) {
            normals[p] += "    {  // " + std::to_string(c) + "\n";
            for (int b = 0; b < kButtons; ++b) {
                normals[p] += "        {";
                for (int v = 0; v < kVariants; ++v) {
                    const MoveRow& r = moves.normal[p][b][v];
                    if (!check(r, r.r_no, std::string(kNormalTables[p]) + " button " + std::to_string(b) + " variant " +
                                              std::to_string(v)))
                        return false;
                    normals[p] += (v ? ", " : "") + rowText(r);
                }
                normals[p] += "},\n";
            }
            normals[p] += "    },\n";
        }
        // Command moves take their state from the command table: table 5.
        links += "    {";
        counts += "    {";
        for (int gr = 0; gr < kGroups; ++gr) {
            const std::vector<MoveRow>& rows = moves.command[gr];
            const std::string name = "kRows" + std::to_string(c) + "_" + std::to_string(gr);
            // A group without rows gets nullptr and a count of 0 and no array, since C++ has no
            // arrays of size zero.
            links += (gr ? ", " : "") + (rows.empty() ? std::string("nullptr") : name);
            counts += (gr ? ", " : "") + std::to_string(rows.size());
            if (rows.empty()) continue;
            commands += "const PLW_ATTACK_SELECT " + name + "[" + std::to_string(rows.size()) + "] = {\n";
            for (size_t i = 0; i < rows.size(); ++i) {
                // Four rows, one for each strength, make a slot. In a group whose base is slot 8,
                // row 6 is strength 2 of slot 9.
                const int slot = kGroupBase[gr] + static_cast<int>(i / 4);
                if (i % 4 == 0) commands += "    ";
                // Rows of a slot the character does not use are written without a check. They
                // cannot be left out, because a row's position in the array is what gives its slot
                // and strength.
                if (usesSlot(c, slot) &&
                    !check(rows[i], 16, "slot " + std::to_string(slot) + " strength " + std::to_string(i % 4)))
                    return false;
                commands += rowText(rows[i]) + (i % 4 == 3 ? ",  // " + std::to_string(slot) + "\n" : ", ");
            }
            commands += "};\n";
        }
        links += "},\n";
        counts += "},\n";
        // The rows the game fixes name this set's animations too.
        if (!check(moves.taunt, moves.taunt.r_no, "the taunt") || !check(moves.leap, 10, "the leap")) return false;
        // Like the taunt and the leap, the throws are only checked, and no text is written for
        // them here. The air throw is checked just for fighters that have one.
        for (const MoveRow& r : moves.ground_throw)
            if (!check(r, r.r_no, "the ground throw")) return false;
        if (moves.throws_in_air)
            for (const MoveRow& r : moves.air_throw)
                if (!check(r, r.r_no, "the air throw")) return false;
    }
    for (int p = 0; p < kPostures; ++p)
        s += "\nconst PLW_ATTACK_SELECT " + std::string(kNormalTables[p]) + "[20][6][3] = {\n" + normals[p] + "};\n";
    // The row arrays come before the link table, which names them. The unnamed namespace keeps
    // names such as kRows3_1 inside the generated file.
    s += "\nnamespace {\n\n" + commands + "\n}  // namespace\n";
    s += "\nconst PLW_ATTACK_SELECT* const _assadr_lv_9900[20][4] = {\n" + links + "};\n";
    s += "\nconst u16 _assadr_lv_9900_rows[20][4] = {\n" + counts + "};\n";
    *source = s;
    return true;
}

bool damageTablesSource(const Manifest& m, const DiscImage& img, std::string* source, std::string* error) {
    // Both rows alike; the offset -40 is stored as a u16.
    std::string row;
    for (int c = 0; c < kFighters; ++c) {
        int of = -1;
        const CharsetShape* set = fighterShape(m, img, c, &of, error);
        if (!set) return false;
        // buildDisc stored the first pattern of each animation under its number. find() tells a
        // missing animation from a pattern, so a set without it stops the run and no made-up
        // number is written.
        auto first = set->first_pattern[6].find(8);
        if (first == set->first_pattern[6].end()) {
            *error = "character " + std::to_string(c) + ": its set " + set->name + " has no frame at animation 6.8";
            return false;
        }
        // 0xFFD8 is 65496, which is 65536 - 40. Only the last number differs from one character to
        // the next. Five entries fill a line, so the indent comes before characters 0, 5, 10 and
        // 15.
        row += std::string(c % 5 == 0 ? "     " : "") + " {0xFFD8, 0, 1, 0, " + std::to_string(first->second) + "}," +
               (c % 5 == 4 ? "\n" : "");
    }
    *source =
        "// Generated by koval_mkdisc from tools/disc/manifest.txt: the damage tables\n"
        "// that name patterns of each fighter's set on the demo disc.\n"
        "#include \"Source/Game/fighters/dm_tables.h\"\n\n"
        "// {x offset, y offset, facing flip, overlap row, pattern} of the held pose:\n"
        "// 40 pixels in front of the attacker, facing it, on the first pattern of\n"
        "// the fighter's table 6 animation 8.\n"
        "const u16 exdm_ix_data[2][20][5] = {\n"
        "    {\n" + row + "    },\n"
        "    {\n" + row + "    },\n"
        "};\n";
    return true;
}

}  // namespace disc
