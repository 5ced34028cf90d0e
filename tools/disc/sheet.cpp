#include "tools/disc/sheet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/imagewriters/debug_font.h"
#include "tools/ppg/ppg_writer.h"

namespace disc {

namespace {

// ---------------------------------------------------------------------------
// Layout: where the tables point. Values marked "fixed" are the game's own.

// The super-art gauge's end cap: 14 cells of screen rows 25-27 (fixed), cut
// from texture 0 at (0, 14) + (x, row - 25).
constexpr u8 kEndCapPos[14][2] = {{0, 25}, {0, 26}, {0, 27}, {1, 25}, {2, 25}, {4, 25}, {2, 26},
                                  {4, 26}, {5, 26}, {1, 27}, {2, 27}, {3, 27}, {4, 27}, {5, 27}};
constexpr u8 kEndCapCell[2] = {0, 14};
// The two 11 x 5 bonus-tally words at screen cell (11, 10) (fixed start),
// texture 4 rows 26-30: list 6 from column 0, list 7 from column 11.
constexpr u8 kTallyPos[2] = {11, 10};
constexpr u8 kTallyW = 11, kTallyH = 5;
constexpr u8 kTallyCell[2][2] = {{0, 26}, {11, 26}};

// Name blocks: sheet cx, cy, width (cells, 4 tall), screen x of the name,
// texture, screen x of the fixed word. The name is centred with the word:
// x = (36 - width) / 2, word x = x + width + 1.
constexpr u8 kNames[21][6] = {
    {16, 28, 10, 13, 2, 24},  // fixed
    {0, 8, 13, 11, 3, 25},    // fixed
    {13, 8, 9, 13, 3, 23}, {22, 8, 9, 13, 3, 23}, {0, 12, 9, 13, 3, 23},  {9, 12, 9, 13, 3, 23},
    {18, 12, 9, 13, 3, 23}, {0, 16, 9, 13, 3, 23}, {9, 16, 9, 13, 3, 23},  {18, 16, 9, 13, 3, 23},
    {0, 20, 9, 13, 3, 23},  {9, 20, 9, 13, 3, 23}, {18, 20, 9, 13, 3, 23}, {0, 24, 9, 13, 3, 23},
    {9, 24, 9, 13, 3, 23},  {18, 24, 9, 13, 3, 23}, {0, 28, 9, 13, 3, 23},
    {0, 8, 4, 16, 4, 21},  // fixed
    {9, 28, 9, 13, 3, 23}, {18, 28, 9, 13, 3, 23},
    {4, 8, 10, 13, 4, 24},  // the alias name of character 14
};

// fixed: the columns of side 0's and side 1's last score digit.
constexpr u8 kCoinMessage[8] = {0, 0, 0, 0, 0, 0, 17, 37};

// The banner's left half, texture 1 texels (0..184, 72..96), in 26 slices
// slanted by 16 texels over the height: a triangle at each end and 24
// parallelograms of 7 texels. Corners top-left, top-right, bottom-left,
// bottom-right.
struct Slice {
    s16 c[8];
};
std::vector<Slice> bannerSlices() {
    std::vector<Slice> s;
    s.push_back({{0, 72, 0, 72, 0, 96, 16, 96}});
    for (s16 j = 1; j <= 24; ++j) {
        const s16 a = static_cast<s16>(7 * (j - 1)), b = static_cast<s16>(7 * j);
        s.push_back({{a, 72, b, 72, static_cast<s16>(a + 16), 96, static_cast<s16>(b + 16), 96}});
    }
    s.push_back({{168, 72, 184, 72, 184, 96, 184, 96}});
    return s;
}

void appendBytes(std::string& s, const char* name, const std::vector<u8>& v, const char* why) {
    char buf[32];
    s += "// ";
    s += why;
    s += "\nconst u8 ";
    s += name;
    s += "[] = {";
    for (size_t i = 0; i < v.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%s%u,", i % 16 == 0 ? "\n    " : " ", v[i]);
        s += buf;
    }
    s += "\n};\n";
}

}  // namespace

std::string sheetTablesSource() {
    std::string s = "\n// The score-screen sheet's tables (tools/disc/sheet.cpp).\nnamespace {\n\n";
    std::vector<u8> pos, mirrored, cells{14};
    for (const auto& p : kEndCapPos) {
        pos.insert(pos.end(), {p[0], p[1]});
        mirrored.insert(mirrored.end(), {static_cast<u8>(47 - p[0]), p[1]});
        cells.insert(cells.end(),
                     {static_cast<u8>(kEndCapCell[0] + p[0]), static_cast<u8>(kEndCapCell[1] + p[1] - 25)});
    }
    appendBytes(s, "kScEndCapPos", pos, "The super-art gauge's end cap, side 0.");
    appendBytes(s, "kScEndCapPosMirrored", mirrored, "Side 1: the mirror image.");
    appendBytes(s, "kScEndCapCells", cells, "Its cells on texture 0.");
    std::vector<u8> tally;
    std::vector<u8> tallyCells[2] = {{kTallyW * kTallyH}, {kTallyW * kTallyH}};
    for (u8 y = 0; y < kTallyH; ++y) {
        for (u8 x = 0; x < kTallyW; ++x) {
            tally.insert(tally.end(), {static_cast<u8>(kTallyPos[0] + x), static_cast<u8>(kTallyPos[1] + y)});
            for (int k = 0; k < 2; ++k)
                tallyCells[k].insert(tallyCells[k].end(), {static_cast<u8>(kTallyCell[k][0] + x),
                                                           static_cast<u8>(kTallyCell[k][1] + y)});
        }
    }
    appendBytes(s, "kScTallyPos", tally, "The two bonus-tally words, 11 x 5 cells.");
    appendBytes(s, "kScTotalCells", tallyCells[0], "\"TOTAL\" on texture 4.");
    appendBytes(s, "kScBonusCells", tallyCells[1], "\"BONUS\" on texture 4.");
    s += "\n}  // namespace\n\nconst SC_CELL_LIST sc_ram_vram_tbl[8] = {\n"
         "    {kScEndCapPos, kScEndCapCells}, {kScEndCapPosMirrored, kScEndCapCells},\n"
         "    {kScEndCapPos, kScEndCapCells}, {kScEndCapPosMirrored, kScEndCapCells},\n"
         "    {kScEndCapPos, kScEndCapCells}, {kScEndCapPosMirrored, kScEndCapCells},\n"
         "    {kScTallyPos, kScTotalCells},   {kScTallyPos, kScBonusCells},\n};\n\n";
    char buf[96];
    s += "const s16 hnc_wipe_tbl1[26][8] = {\n";
    for (const Slice& sl : bannerSlices()) {
        std::snprintf(buf, sizeof buf, "    {%d, %d, %d, %d, %d, %d, %d, %d},\n", sl.c[0], sl.c[1], sl.c[2], sl.c[3],
                      sl.c[4], sl.c[5], sl.c[6], sl.c[7]);
        s += buf;
    }
    s += "};\n\nconst u8 nwdata_tbl[21][6] = {\n";
    for (const auto& n : kNames) {
        std::snprintf(buf, sizeof buf, "    {%u, %u, %u, %u, %u, %u},\n", n[0], n[1], n[2], n[3], n[4], n[5]);
        s += buf;
    }
    s += "};\n\nconst u8 Coin_Message_Data[8] = {";
    for (int i = 0; i < 8; ++i) {
        std::snprintf(buf, sizeof buf, "%s%u", i ? ", " : "", kCoinMessage[i]);
        s += buf;
    }
    s += "};\n";
    return s;
}

namespace {

// ---------------------------------------------------------------------------
// Pictures. Every texel is a palette index with one role, and each palette
// gives the roles its colours, so one picture shows in many colour sets.

enum Role : u8 {
    kClear = 0,
    kInk,         // text, marks and bars: the palette's own colour
    kShade,       // their shadow
    kFrameLight,  // frames and plates
    kFrameDark,
    kPanel,       // dark backing; a face's tile
    kSkin,
    kRed,         // lost vitality
    kHair,
    kEye,
    kLight,       // the palette's colour, lighter
    kWhite,
    kBlack,
    kPlainRed,
    kPlainGreen,
    kPlainBlue,
};

// Extra 5 x 7 glyphs (rows, the top five bits from the left) beside the
// debug font's printable ones.
constexpr u8 kGlyphCursor[7] = {0x00, 0x40, 0x60, 0x70, 0x60, 0x40, 0x00};  // code 127
constexpr u8 kGlyphEnd[7] = {0x08, 0x08, 0x28, 0x48, 0xF8, 0x40, 0x20};     // name entry's end mark

struct Glyph {
    u8 rows[7];
};

// Codes 0-9 are the digits, 32-126 the printable characters, 127 a cursor.
Glyph glyphOf(u8 code) {
    static const std::vector<u8> font = debugFontPixels();
    Glyph g{};
    if (code == 127) {
        std::copy(kGlyphCursor, kGlyphCursor + 7, g.rows);
        return g;
    }
    if (code <= 9) code = static_cast<u8>('0' + code);
    if (code < 0x20 || code > 0x7E) return g;
    for (u32 r = 0; r < 7; ++r)
        for (u32 c = 0; c < 5; ++c)
            if (font[(((code / 16u) * 8 + r) * 128 + (code % 16u) * 8 + c + 1) * 4 + 3])
                g.rows[r] = static_cast<u8>(g.rows[r] | 0x80 >> c);
    return g;
}

struct Pic {
    s32 w, h;
    std::vector<u8> px;
    Pic(s32 w_, s32 h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * static_cast<size_t>(h_), 0) {}

    void dot(s32 x, s32 y, u8 c) {
        if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<size_t>(y) * static_cast<size_t>(w) + x] = c;
    }
    u8 at(s32 x, s32 y) const { return px[static_cast<size_t>(y) * static_cast<size_t>(w) + x]; }
    // Half-open rectangles.
    void fill(s32 x0, s32 y0, s32 x1, s32 y1, u8 c) {
        for (s32 y = y0; y < y1; ++y)
            for (s32 x = x0; x < x1; ++x) dot(x, y, c);
    }
    void frame(s32 x0, s32 y0, s32 x1, s32 y1, u8 c) {
        fill(x0, y0, x1, y0 + 1, c);
        fill(x0, y1 - 1, x1, y1, c);
        fill(x0, y0, x0 + 1, y1, c);
        fill(x1 - 1, y0, x1, y1, c);
    }
    void plate(s32 x0, s32 y0, s32 x1, s32 y1, u8 back, u8 line) {
        fill(x0, y0, x1, y1, back);
        frame(x0, y0, x1, y1, line);
    }
    // Texels whose centres lie from r0 to r1 from (cx, cy).
    void ring(double cx, double cy, double r0, double r1, u8 c) {
        for (s32 y = static_cast<s32>(cy - r1) - 1; y <= static_cast<s32>(cy + r1) + 1; ++y)
            for (s32 x = static_cast<s32>(cx - r1) - 1; x <= static_cast<s32>(cx + r1) + 1; ++x) {
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = dx * dx + dy * dy;
                if (d >= r0 * r0 && d <= r1 * r1) dot(x, y, c);
            }
    }
    void disc(double cx, double cy, double r, u8 c) { ring(cx, cy, 0, r, c); }
    // A line of square dots t wide.
    void line(s32 x0, s32 y0, s32 x1, s32 y1, s32 t, u8 c) {
        const s32 n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (s32 i = 0; i <= n; ++i) {
            const s32 x = n ? x0 + (x1 - x0) * i / n : x0, y = n ? y0 + (y1 - y0) * i / n : y0;
            fill(x - t / 2, y - t / 2, x - t / 2 + t, y - t / 2 + t, c);
        }
    }
    void blit(const Pic& src, s32 x0, s32 y0) {
        for (s32 y = 0; y < src.h; ++y)
            for (s32 x = 0; x < src.w; ++x) dot(x0 + x, y0 + y, src.at(x, y));
    }

    // One glyph in its 8 x 8 cell scaled by (sx, sy), one column in from
    // the left, with a one-texel shadow right and below.
    void glyph(u8 code, s32 x, s32 y, s32 sx, s32 sy, u8 ink, u8 shade) {
        const Glyph g = glyphOf(code);
        for (int pass = 0; pass < 2; ++pass)
            for (s32 r = 0; r < 7; ++r)
                for (s32 c = 0; c < 5; ++c)
                    if (g.rows[r] & (0x80 >> c)) {
                        const s32 gx = x + (c + 1) * sx, gy = y + r * sy;
                        if (pass == 0 && shade) fill(gx + 1, gy + 1, gx + 1 + sx, gy + 1 + sy, shade);
                        if (pass == 1) fill(gx, gy, gx + sx, gy + sy, ink);
                    }
    }
    // A numeral of n upright strokes (1 to 3) joined by a bar at the top
    // and the foot, centred in the 16 x 16 block at (x, y) with its shadow
    // below, so that its mirror image is itself.
    void strokes(s32 n, s32 x, s32 y) {
        const s32 left = x + 9 - 2 * n, right = x + 7 + 2 * n;
        for (int pass = 0; pass < 2; ++pass) {
            const s32 dy = pass == 0 ? 1 : 0;
            const u8 c = pass == 0 ? kShade : kInk;
            fill(left - 1, y + 3 + dy, right + 1, y + 4 + dy, c);
            fill(left - 1, y + 12 + dy, right + 1, y + 13 + dy, c);
            for (s32 k = 0; k < n; ++k) fill(left + 4 * k, y + 3 + dy, left + 4 * k + 2, y + 13 + dy, c);
        }
    }
    void text(const std::string& s, s32 x, s32 y, s32 sx, s32 sy, u8 ink, u8 shade) {
        for (size_t i = 0; i < s.size(); ++i)
            glyph(static_cast<u8>(s[i]), x + static_cast<s32>(i) * 8 * sx, y, sx, sy, ink, shade);
    }
    // Text centred in a box at the largest scales that fit (each at most its
    // cap, the width at most the height); false when it cannot fit.
    bool label(const std::string& s, s32 x0, s32 y0, s32 bw, s32 bh, u8 ink = kInk, u8 shade = kShade,
               s32 maxsx = 8, s32 maxsy = 8) {
        const s32 n = static_cast<s32>(s.size());
        s32 sy = std::min(maxsy, (bh - 1) / 7);
        s32 sx = std::min({maxsx, sy, (bw - 1) / (8 * n - 3)});
        if (sx < 1 || sy < 1) return false;
        const s32 vw = sx * (8 * n - 3) + 1, vh = 7 * sy + 1;
        text(s, x0 + (bw - vw) / 2 - sx, y0 + (bh - vh) / 2, sx, sy, ink, shade);
        return true;
    }
};

std::string twoDigits(u32 n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02u", n);
    return b;
}

// A face: a tile in the character's colour with a head turned right (to
// the screen's centre from the left side). It bears no number: side 1
// draws the faces mirrored, and the name plate beside it names the
// character.
void face(Pic& p, s32 x0, s32 y0) {
    Pic f(40, 24);
    f.plate(0, 0, 40, 24, kPanel, kFrameDark);
    f.disc(13, 13, 9, kSkin);
    f.fill(5, 3, 22, 8, kHair);
    f.disc(13, 7, 6, kHair);
    f.fill(16, 10, 19, 13, kEye);
    f.fill(15, 17, 20, 18, kRed);
    f.fill(21, 12, 23, 15, kSkin);  // the nose points the way the face looks
    p.blit(f, x0, y0);
}

// An 8 x 8 cell's texel origin.
constexpr s32 C(s32 cells) { return 8 * cells; }

// Name-entry letters by code: 0-25 A-Z, 26-35 0-9, then . ! ? - & * / +,
// 44 the filler of unentered places, 45 the erase mark, 46 the end mark;
// 47 is blank.
u8 nameLetter(u32 code) {
    static const char kRest[] = ".!?-&*/+_<";
    if (code < 26) return static_cast<u8>('A' + code);
    if (code < 36) return static_cast<u8>('0' + code - 26);
    if (code < 46) return static_cast<u8>(kRest[code - 36]);
    return 0;
}

void texture0(Pic& p) {
    // Stun level marks (1, 2) 4 cells and (5, 2) 5 cells; the "MAX" marks
    // (10, 2) 6 cells and (0, 3) 5 cells.
    p.label("STUN", C(1), C(2), C(4), 8);
    p.label("STUN", C(5), C(2), C(5), 8);
    p.label("<MAX>", C(10), C(2), C(6), 8);
    p.label("MAX", C(0), C(3), C(5), 8);
    // 8 x 16 digits (d, 6..7).
    for (u8 d = 0; d < 10; ++d) p.label(std::string(1, static_cast<char>(d)), C(d), C(6), 8, 16);
    // The clock's frame: its side (12, 6..9), drawn mirrored on the right,
    // and its bottom (3..6, 18).
    p.fill(C(12) + 5, C(6), C(12) + 8, C(6) + 3, kFrameLight);
    p.fill(C(12) + 5, C(6), C(12) + 8 - 1, C(10), kFrameLight);
    p.fill(C(12) + 5, C(6) + 25, C(12) + 8, C(6) + 28, kFrameLight);
    p.fill(C(3), C(18) + 1, C(7), C(18) + 4, kFrameLight);
    // Vitality strips: (0, 8) the red of lost vitality, (0, 9) the
    // palette's colour; the stun strip (0, 12).
    p.fill(0, C(8), 8, C(8) + 8, kRed);
    p.fill(0, C(9), 8, C(9) + 1, kLight);
    p.fill(0, C(9) + 1, 8, C(9) + 7, kInk);
    p.fill(0, C(9) + 7, 8, C(9) + 8, kShade);
    p.fill(0, C(12) + 1, 8, C(12) + 7, kInk);
    // Stun frames for gauges of 7 to 9 cells (the only lengths stun limits
    // give): side 0 in row L + 1, the frame from column 12 - L to 11 and
    // the filler of the unused slot from 2; side 1 in row L + 12, the frame
    // from 2 to L + 1 and the filler after it.
    for (s32 L = 7; L <= 9; ++L) {
        s32 y = C(L + 1);
        p.plate(C(2), y + 1, C(12 - L), y + 7, kFrameDark, kFrameLight);
        p.frame(C(12 - L), y, C(12), y + 8, kFrameLight);
        y = C(L + 12);
        p.frame(C(2), y, C(L + 2), y + 8, kFrameLight);
        p.plate(C(L + 2), y + 1, C(12), y + 7, kFrameDark, kFrameLight);
    }
    // Super-art bar cells (k, 11) with k of 8 dots filled, from the right:
    // side 0's cells fill from the screen's centre, side 1's are mirrored.
    for (s32 k = 1; k <= 8; ++k) p.fill(C(k) + 8 - k, C(11) + 1, C(k) + 8, C(11) + 7, kInk);
    // The bar's bottom edge (15, 12) and the timed-art mark's feet (13, 12)
    // and (14, 8), 2 x 1.
    p.fill(C(15), C(12), C(16), C(12) + 2, kFrameLight);
    p.fill(C(15), C(12) + 2, C(16), C(12) + 3, kFrameDark);
    p.plate(C(13), C(12), C(15), C(12) + 6, kPanel, kInk);
    p.plate(C(14), C(8), C(16), C(8) + 6, kPanel, kInk);
    // The combo points' label (6..7, 13).
    p.label("PT", C(6), C(13), C(2), 8);
    // The super-art gauge's end cap (0..5, 14..16): the gauge's left end,
    // with room for the stock digit (3, 0..1) and the maximum (1, 1).
    p.plate(C(0), C(14), C(6), C(17), kPanel, kFrameLight);
    p.fill(C(0), C(14), C(6), C(14) + 2, kInk);
    p.fill(C(0), C(17) - 2, C(6), C(17), kInk);
    p.fill(C(0), C(14), C(0) + 2, C(17), kInk);
    p.fill(C(3), C(14) + 2, C(4), C(16), kClear);
    p.fill(C(1), C(15), C(2), C(16), kClear);
    p.fill(C(5), C(14), C(6), C(15), kClear);
    // The face's frame (0, 19) and (0, 20), right of the face.
    p.fill(C(0), C(19), C(0) + 2, C(21), kFrameLight);
    p.fill(C(0) + 2, C(19), C(0) + 3, C(21), kFrameDark);
    // Ranking-name letters (n mod 16, 22 + n / 16).
    for (u32 n = 0; n < 47; ++n)
        if (u8 g = nameLetter(n)) p.glyph(g, C(n % 16), C(22 + n / 16), 1, 1, kInk, kShade);
    {
        Glyph end{};
        std::copy(kGlyphEnd, kGlyphEnd + 7, end.rows);
        for (s32 r = 0; r < 7; ++r)
            for (s32 c = 0; c < 5; ++c)
                if (end.rows[r] & (0x80 >> c)) p.dot(C(46 % 16) + c + 1, C(22 + 46 / 16) + r, kInk);
    }
    // Ordinal suffixes (2 k, 25), two cells each.
    const char* ordinals[4] = {"ST", "ND", "RD", "TH"};
    for (s32 k = 0; k < 4; ++k) p.label(ordinals[k], C(2 * k), C(25), C(2), 8);
    // Win marks (2 t, 26), 2 x 1, by the kind of win: 0 none yet, 1
    // ordinary, 3 perfect, 4 super art, 5 draw, 6 judges, 7 chip damage.
    const char* marks = " VWPSDJC";
    for (s32 t = 0; t < 8; ++t) {
        p.plate(C(2 * t) + 1, C(26), C(2 * t + 2) - 1, C(27), t ? kInk : kPanel, kFrameLight);
        if (t) p.label(std::string(1, marks[t]), C(2 * t) + 1, C(26), C(2) - 2, 8, kBlack, kClear);
    }
    // Silver plates of hidden gauges: the life bar's (28, 22), the stun
    // gauge's (30, 22).
    for (s32 cx : {28, 30}) {
        p.fill(C(cx), C(22), C(cx) + 8, C(22) + 8, kFrameLight);
        p.fill(C(cx), C(22), C(cx) + 8, C(22) + 1, kWhite);
        p.fill(C(cx), C(22) + 7, C(cx) + 8, C(22) + 8, kFrameDark);
    }
    // The logo's sheen, texels (128, 192) to (256, 240).
    p.label("KOVAL", 128, 192, 128, 48, kInk, kLight, 4, 6);
    // Life-bar frames, 21 x 1: side 0 (0..20, 30) with its cap outside,
    // side 1 (1..21, 31) the mirror image.
    p.plate(C(0), C(30), C(1), C(31), kPanel, kFrameLight);
    p.fill(C(1), C(30), C(21), C(30) + 1, kFrameLight);
    p.fill(C(1), C(31) - 1, C(21), C(31), kFrameLight);
    p.fill(C(21) - 1, C(30), C(21), C(31), kFrameLight);
    p.fill(C(1), C(31), C(21), C(31) + 1, kFrameLight);
    p.fill(C(1), C(32) - 1, C(21), C(32), kFrameLight);
    p.fill(C(1), C(31), C(1) + 1, C(32), kFrameLight);
    p.plate(C(21), C(31), C(22), C(32), kPanel, kFrameLight);
    // Faces, 5 x 3 cells, drawn with the face palettes: characters 0-14 at
    // (16 + 5 (n mod 3), 3 (n / 3)), 15-19 and character 0's right-side
    // face below.
    const s32 below[6][2] = {{21, 15}, {26, 15}, {16, 18}, {21, 18}, {26, 18}, {16, 21}};
    for (s32 n = 0; n < 15; ++n) face(p, C(16 + 5 * (n % 3)), C(3 * (n / 3)));
    for (const auto& b : below) face(p, C(b[0]), C(b[1]));
}

// The name plates of the head-up display (5 x 1 cells), by entry.
constexpr u8 kPlates[21][2] = {{8, 0},  {0, 1},  {5, 1},  {10, 1}, {0, 2}, {5, 2}, {10, 2},
                               {0, 3},  {5, 3},  {10, 3}, {0, 4},  {5, 4}, {10, 4}, {0, 5},
                               {5, 5},  {0, 6},  {5, 6},  {10, 6}, {0, 7}, {5, 7}, {10, 7}};

std::string plateName(u32 entry) { return entry == 20 ? "CH14B" : "CH " + twoDigits(entry); }
std::string bigName(u32 entry) { return entry == 20 ? "CHAR 14B" : "CHAR " + twoDigits(entry); }

void texture1(Pic& p) {
    for (u32 e = 0; e < 21; ++e) p.label(plateName(e), C(kPlates[e][0]), C(kPlates[e][1]), C(5), 8);
    // The 8 x 8 font: code n at (16 + (n & 15), n >> 4).
    for (u32 n = 0; n < 128; ++n) p.glyph(static_cast<u8>(n), 128 + C(n & 15), C(n >> 4), 1, 1, kInk, kShade);
    // The new-challenger banner, 368 x 24: its left half at (0, 72), its
    // right half at (0, 96).
    Pic b(368, 24);
    b.fill(0, 2, 368, 22, kPanel);
    b.fill(0, 0, 368, 2, kInk);
    b.fill(0, 22, 368, 24, kInk);
    b.label("A NEW CHALLENGER", 0, 3, 368, 18, kWhite, kShade, 2, 2);
    for (s32 y = 0; y < 24; ++y)
        for (s32 x = 0; x < 184; ++x) {
            p.dot(x, 72 + y, b.at(x, y));
            p.dot(x, 96 + y, b.at(184 + x, y));
        }
    // Centre messages 1, 4, 5, 6.
    p.label("DOUBLE K.O.", C(0), C(19), C(24), C(4));
    p.label("FINISH", C(0), C(15), C(24), C(4));
    p.label("YOU WIN", C(5), C(23), C(22), C(4));
    p.label("YOU LOSE", C(4), C(27), C(24), C(4));
}

void texture2(Pic& p) {
    // Timed-art marks, 4 x 2 each: side 0's frames from column 0, side 1's
    // from 16; a bar grows frame by frame from the centre's side.
    for (s32 f = 0; f < 8; ++f) {
        const s32 x = C(4 * f), len = 8 * (f % 4 + 1);
        p.plate(x, 0, x + 32, 16, kPanel, kFrameLight);
        p.label("TIME", x, 1, 32, 9, kInk, kShade, 1, 1);
        if (f < 4) p.fill(x + 32 - len, 11, x + 32, 14, kLight);
        else p.fill(x, 11, x + len, 14, kLight);
    }
    // Clock digits (2 d, 2), 2 x 4.
    for (u8 d = 0; d < 10; ++d) p.label(std::string(1, static_cast<char>(d)), C(2 * d), C(2), 16, 32);
    // Art numbers (21 + 2 a, 2), 2 x 2, in strokes that read the same both
    // ways round: side 1 draws them mirrored. Character 0's (27, 2), whose
    // left half is the rule mark.
    for (s32 a = 0; a < 3; ++a) {
        p.plate(C(21 + 2 * a), C(2), C(23 + 2 * a), C(4), kPanel, kInk);
        p.strokes(a + 1, C(21 + 2 * a), C(2));
    }
    p.plate(C(27), C(2), C(28), C(4), kPanel, kInk);
    p.plate(C(28), C(2), C(29), C(4), kPanel, kInk);
    p.label("!", C(27), C(2), 8, 16);
    p.label("!", C(28), C(2), 8, 16);
    // Blank cells over a hidden clock (31, 2), 1 x 3.
    p.fill(C(31), C(2), C(32), C(5), kPanel);
    p.fill(C(31) + 1, C(3) + 3, C(32) - 1, C(3) + 5, kFrameDark);
    // Stock digits: (21 + s, 4..5) 8 x 16, the maximum (21 + s, 6) for
    // side 0 and (21 + s, 7) for side 1.
    for (u8 d = 0; d < 10; ++d) {
        const std::string s(1, static_cast<char>(d));
        p.label(s, C(21 + d), C(4), 8, 16);
        p.label(s, C(21 + d), C(6), 8, 8);
        p.label(s, C(21 + d), C(7), 8, 8);
    }
    // The bonus clock's corner (20, 6).
    p.fill(C(20), C(6) + 5, C(21), C(6) + 7, kFrameLight);
    p.fill(C(20) + 5, C(6), C(20) + 7, C(6) + 7, kFrameLight);
    // 16 x 24 digits (2 d, 6), 2 x 3.
    for (u8 d = 0; d < 10; ++d) p.label(std::string(1, static_cast<char>(d)), C(2 * d), C(6), 16, 24);
    // Grade marks, 5 x 1: grades 0-26 at (5 (g mod 3), 9 + g / 3), 27-31
    // in rows 9 and 10 from column 15; each names the grade from 1.
    for (s32 g = 0; g < 32; ++g) {
        const s32 extra[5][2] = {{15, 9}, {20, 9}, {25, 9}, {15, 10}, {20, 10}};
        const s32 cx = g < 27 ? 5 * (g % 3) : extra[g - 27][0], cy = g < 27 ? 9 + g / 3 : extra[g - 27][1];
        p.label("GR " + twoDigits(static_cast<u32>(g + 1)), C(cx), C(cy), C(5), 8);
    }
    // Combo-window words by window kind, 2 cells tall: a combo, one with a
    // special move, one finishing with a super art; a super-art finish,
    // the first hit, a reversal, a parry.
    const struct {
        s32 cx, cy, w;
        const char* word;
    } combo[7] = {{6, 18, 8, "HITS"},          {0, 20, 11, "HIT COMBO"},    {0, 22, 16, "HIT SUPER COMBO"},
                  {0, 24, 14, "SUPER FINISH"}, {0, 26, 11, "FIRST HIT"},    {0, 28, 8, "REVERSAL"},
                  {0, 30, 11, "PARRY"}};
    for (const auto& c : combo) p.label(c.word, C(c.cx), C(c.cy), C(c.w), 16, kInk, kShade, 1, 2);
    // Centre message 0, the winner's fixed word and character 0's name.
    p.label("K.O.", C(16), C(15), C(16), C(7));
    p.label("WINS", C(17), C(22), C(13), C(4));
    // The unlimited clock (28, 28), 4 x 4.
    p.plate(C(28), C(28), C(32), C(32), kPanel, kFrameLight);
    p.ring(C(28) + 10.5, C(30), 3.5, 6.5, kInk);
    p.ring(C(28) + 21.5, C(30), 3.5, 6.5, kInk);
}

// The big names (4 cells tall): "CHAR nn", or only the number where the
// block is too narrow.
void names(std::vector<Pic>& t) {
    for (u32 e = 0; e < 21; ++e) {
        const u8* n = kNames[e];
        Pic& p = t[n[4]];
        if (!p.label(bigName(e), C(n[0]), C(n[1]), C(n[2]), C(4), kInk, kShade, 1, 4))
            p.label(e == 20 ? "14B" : twoDigits(e), C(n[0]), C(n[1]), C(n[2]), C(4), kInk, kShade, 2, 4);
    }
}

void texture3(Pic& p) {
    // Centre messages 3 and 2.
    p.label("DECISION", C(0), C(0), C(32), C(4));
    p.label("TIME OVER", C(0), C(4), C(24), C(4));
}

void texture4(Pic& p) {
    // The training readout's labels and its 11 x 8 digits (11 d, 200).
    p.label("DAMAGE", 0, 176, 76, 8, kInk, kShade, 1, 1);
    p.label("COMBO DAMAGE", 0, 184, 134, 8, kInk, kShade, 1, 1);
    p.label("MAX COMBO", 0, 192, 98, 8, kInk, kShade, 1, 1);
    for (u8 d = 0; d < 10; ++d) p.label(std::string(1, static_cast<char>(d)), 11 * d, 200, 11, 8);
    // The bonus tally's words (cell lists 6 and 7), 11 x 5.
    p.label("TOTAL", C(kTallyCell[0][0]), C(kTallyCell[0][1]), C(kTallyW), C(kTallyH));
    p.label("BONUS", C(kTallyCell[1][0]), C(kTallyCell[1][1]), C(kTallyW), C(kTallyH));
}

// A round pad button, 32 x 32 with a margin, its symbol drawn by `mark`.
template <typename F>
void button(Pic& p, s32 x, s32 y, F mark) {
    p.disc(x + 16, y + 16, 13, kFrameDark);
    p.disc(x + 16, y + 16, 11.5, kShade);
    mark(x + 16, y + 16);
}

void shoulder(Pic& p, s32 x, s32 y, const char* name) {
    p.plate(x + 3, y + 8, x + 29, y + 24, kShade, kFrameLight);
    p.label(name, x + 3, y + 8, 26, 16, kWhite, kBlack, 2, 1);
}

void texture5(Pic& p) {
    // Button pictures by position (the picture numbers of the menus):
    // 4 cross (0, 0), 5 circle (32, 0), 1 triangle (64, 0), 0 square
    // (96, 0), 3 L1 (0, 64), 7 L2 (32, 64), 2 R1 (0, 96), 6 R2 (32, 96).
    button(p, 0, 0, [&](s32 cx, s32 cy) {
        p.line(cx - 6, cy - 6, cx + 6, cy + 6, 3, kPlainBlue);
        p.line(cx - 6, cy + 6, cx + 6, cy - 6, 3, kPlainBlue);
    });
    button(p, 32, 0, [&](s32 cx, s32 cy) { p.ring(cx, cy, 4.5, 7.5, kPlainRed); });
    button(p, 64, 0, [&](s32 cx, s32 cy) {
        p.line(cx, cy - 7, cx - 7, cy + 5, 2, kPlainGreen);
        p.line(cx, cy - 7, cx + 7, cy + 5, 2, kPlainGreen);
        p.line(cx - 7, cy + 5, cx + 7, cy + 5, 2, kPlainGreen);
    });
    button(p, 96, 0, [&](s32 cx, s32 cy) {
        p.frame(cx - 6, cy - 6, cx + 7, cy + 7, kInk);
        p.frame(cx - 5, cy - 5, cx + 6, cy + 6, kInk);
    });
    shoulder(p, 0, 64, "L1");
    shoulder(p, 32, 64, "L2");
    shoulder(p, 0, 96, "R1");
    shoulder(p, 32, 96, "R2");
    // Picture 8 (128, 0) to (224, 128): the whole pad, upright.
    const s32 x = 128;
    p.plate(x + 8, 4, x + 36, 14, kShade, kFrameLight);
    p.plate(x + 60, 4, x + 88, 14, kShade, kFrameLight);
    p.plate(x + 6, 14, x + 90, 84, kFrameDark, kFrameLight);
    p.plate(x + 6, 84, x + 34, 124, kFrameDark, kFrameLight);
    p.plate(x + 62, 84, x + 90, 124, kFrameDark, kFrameLight);
    p.fill(x + 16, 38, x + 32, 44, kShade);
    p.fill(x + 21, 33, x + 27, 49, kShade);
    p.disc(x + 72, 31, 4, kPlainGreen);
    p.disc(x + 72, 51, 4, kPlainBlue);
    p.disc(x + 62, 41, 4, kInk);
    p.disc(x + 82, 41, 4, kPlainRed);
    p.label("PAD", x + 6, 60, 84, 16, kWhite, kBlack, 2, 2);
}

void texture6(Pic& p) {
    // The save/load title: one 768 x 36 line, drawn at half width, stored
    // as three strips of 256 x 36 one below the other.
    Pic line(768, 36);
    line.fill(0, 2, 768, 34, kPanel);
    line.fill(0, 0, 768, 2, kLight);
    line.fill(0, 34, 768, 36, kLight);
    line.label("MEMORY CARD", 0, 2, 768, 32, kInk, kShade, 6, 4);
    for (s32 k = 0; k < 3; ++k)
        for (s32 y = 0; y < 36; ++y)
            for (s32 x = 0; x < 256; ++x) p.dot(x, 36 * k + y, line.at(256 * k + x, y));
}

std::vector<std::vector<u8>> drawSheet() {
    std::vector<Pic> t;
    for (u32 i = 0; i < kSheetTextures; ++i)
        t.emplace_back(static_cast<s32>(sheetTextureWidth(i)), static_cast<s32>(sheetTextureHeight(i)));
    texture0(t[0]);
    texture1(t[1]);
    texture2(t[2]);
    texture3(t[3]);
    texture4(t[4]);
    texture5(t[5]);
    texture6(t[6]);
    names(t);
    std::vector<std::vector<u8>> out;
    for (Pic& p : t) out.push_back(std::move(p.px));
    return out;
}

// ---------------------------------------------------------------------------
// Palettes: 16 colours 0xAARRGGBB, colour 0 clear.

struct Rgb {
    u32 r, g, b;
};

u32 argb(Rgb c) { return 0xFF000000u | c.r << 16 | c.g << 8 | c.b; }
Rgb scaled(Rgb c, u32 num, u32 den) { return {c.r * num / den, c.g * num / den, c.b * num / den}; }
Rgb lighter(Rgb c) { return {(c.r + 255) / 2, (c.g + 255) / 2, (c.b + 255) / 2}; }

// Roles with one colour everywhere; the palette's colour goes to ink,
// shade, hair and light.
std::vector<u32> colourSet(Rgb ink, Rgb panel, Rgb skin) {
    return {0,
            argb(ink),
            argb(scaled(ink, 1, 4)),
            0xFFD0D0D8u,
            0xFF505060u,
            argb(panel),
            argb(skin),
            0xFFC01818u,
            argb(scaled(ink, 1, 2)),
            0xFF101010u,
            argb(lighter(ink)),
            0xFFFFFFFFu,
            0xFF000000u,
            0xFFFF3030u,
            0xFF30D040u,
            0xFF3060FFu};
}

constexpr Rgb kPanelColour{24, 32, 48}, kSkinColour{240, 196, 160};

// The main palettes by number: what the game draws with each.
constexpr Rgb kMainInk[32] = {
    {240, 240, 240},  // 0 plain
    {255, 220, 40},   // 1 full life, name plates, frames
    {255, 150, 30},   // 2 life from 49 to 159
    {240, 70, 30},    // 3 life below 49
    {255, 255, 255},  // 4 the clock
    {255, 255, 0},    // 5 clock flash, highlighted menu rows
    {255, 40, 40},    // 6 clock flash
    {170, 170, 170},  // 7 win marks
    {255, 200, 80},   // 8 scores, combo lines, ranking entry
    {250, 250, 250},  // 9 text, silver plate
    {60, 200, 255},   // 10 stun gauge
    {230, 80, 230},   // 11 timed-art mark
    {60, 220, 90},    // 12 super-art colour 1
    {100, 160, 255},  // 13 super-art colours 0 and 2, training readout
    {255, 210, 60},   // 14 art number
    {255, 240, 160},  // 15 bonus clock, tally
    {128, 128, 128},  // 16
    {40, 110, 255},   // 17 super-art bar
    {255, 230, 50},   // 18 bar with a stock
    {255, 255, 255},  // 19 bar flash
    {255, 140, 0},    // 20 centre-message flash
    {255, 240, 0},    // 21
    {255, 255, 255},  // 22
    {255, 120, 180},  // 23
    {170, 255, 60},   // 24
    {150, 90, 255},   // 25
    {40, 200, 180},   // 26 tally flash
    {200, 200, 215},  // 27 grades below 24
    {255, 200, 0},    // 28 grades from 24
    {255, 245, 200},  // 29 logo sheen
    {255, 30, 30},    // 30 flashes
    {120, 140, 170},  // 31
};

// A hue on the colour wheel, 0 to 359, at full saturation and value v.
Rgb hue(u32 h, u32 v) {
    h %= 360;
    const u32 f = (h % 60) * v / 60, up = f, down = v - f;
    switch (h / 60) {
        case 0: return {v, up, 0};
        case 1: return {down, v, 0};
        case 2: return {0, v, up};
        case 3: return {0, down, v};
        case 4: return {up, 0, v};
        default: return {v, 0, down};
    }
}

std::vector<std::vector<u32>> sheetPalettes() {
    std::vector<std::vector<u32>> sec(4);
    for (const Rgb& c : kMainInk) {
        auto p = colourSet(c, kPanelColour, kSkinColour);
        sec[0].insert(sec[0].end(), p.begin(), p.end());
    }
    // Faces: 13 colours per character entry, each a tile of the character's
    // own hue, turned a little and darker from colour to colour.
    for (u32 ch = 0; ch < 21; ++ch)
        for (u32 v = 0; v < 13; ++v) {
            const Rgb tile = hue(ch * 360 / 21 + v * 9, 230 - v * 8);
            auto p = colourSet({255, 255, 255}, tile, {kSkinColour.r, kSkinColour.g - v * 4, kSkinColour.b - v * 6});
            p[kHair] = argb(hue(ch * 360 / 21 + 180 + v * 20, 60 + v * 10));
            sec[1].insert(sec[1].end(), p.begin(), p.end());
        }
    sec[2] = colourSet({255, 128, 192}, kPanelColour, kSkinColour);  // the square's pink
    sec[2][kShade] = 0xFF303038u;
    sec[3] = colourSet({255, 255, 255}, {32, 48, 128}, kSkinColour);
    sec[3][kLight] = 0xFFFFD040u;
    return sec;
}

}  // namespace

u32 sheetTextureWidth(u32) { return 256; }
u32 sheetTextureHeight(u32 t) { return t >= 5 ? 128 : 256; }

const std::vector<std::vector<u8>>& sheetPictures() {
    static const std::vector<std::vector<u8>> pics = drawSheet();
    return pics;
}

std::vector<u8> sheetFile() {
    std::vector<std::vector<u8>> chunks;
    const auto& pics = sheetPictures();
    for (u32 t = 0; t < kSheetTextures; ++t) {
        ppgw::Texture tx;
        tx.width = static_cast<u8>(sheetTextureWidth(t) / 16);
        tx.height = static_cast<u8>(sheetTextureHeight(t) / 16);
        tx.pixelCode = 0;
        tx.method = ppgw::kZlib;
        // Two texels a byte, the left one in the low nibble.
        const std::vector<u8>& px = pics[t];
        tx.pixels.resize(px.size() / 2);
        for (size_t i = 0; i < tx.pixels.size(); ++i)
            tx.pixels[i] = static_cast<u8>((px[2 * i] & 15) | (px[2 * i + 1] & 15) << 4);
        chunks.push_back(ppgw::textureChunk(tx));
    }
    const auto pals = sheetPalettes();
    for (u32 sec = 0; sec < 4; ++sec) {
        ppgw::Palettes p;
        p.colourMode = 0;
        p.formARGB = 0x8888;
        p.count = static_cast<u16>(kSheetPalettes[sec]);
        p.colours = ppgw::le32(pals[sec]);
        chunks.push_back(ppgw::paletteChunk(p));
    }
    chunks.push_back(ppgw::endChunk());
    return ppgw::stream(chunks);
}

}  // namespace disc
