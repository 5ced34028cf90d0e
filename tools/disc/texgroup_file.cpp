#include "tools/disc/texgroup_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

#include "tools/disc/cell_pack.h"
#include "tools/disc/fighter_poses.h"

namespace disc {

namespace {

void put32(std::vector<u8>& b, u32 at, u32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<u8>(v >> (8 * i));
}
void put16(std::vector<u8>& b, u32 at, u16 v) {
    b[at] = static_cast<u8>(v);
    b[at + 1] = static_cast<u8>(v >> 8);
}
u64 align4(u64 v) { return (v + 3) & ~u64{3}; }

u8 whByte(u32 w, u32 h, u32 sizeCode) { return static_cast<u8>((w / 8) << 5 | (h / 8) << 2 | sizeCode); }

std::vector<u8> packed(u8 wh, const std::vector<u8>& texels) {
    std::vector<u8> cell{wh};
    std::vector<u8> body = packCell(texels);
    cell.insert(cell.end(), body.begin(), body.end());
    return cell;
}

// A corner of the box outline: two-texel edges along the sides it touches.
std::vector<u8> corner(bool right, bool bottom) {
    std::vector<u8> rows(32 * 32, 0);
    for (u32 y = 0; y < 32; ++y)
        for (u32 x = 0; x < 32; ++x) {
            bool edgeY = bottom ? y >= 30 : y < 2;
            bool edgeX = right ? x >= 30 : x < 2;
            if (edgeX || edgeY) rows[y * 32 + x] = kTexelOutline;
        }
    return rows;
}

// A seven-segment digit in a `side` x `side` cell: columns `x0`-`x1`,
// rows `y0`-`y1`, the middle stroke from row `ym`, strokes `t` thick.
std::vector<u8> sevenSegment(u32 d, u32 side, u32 x0, u32 x1, u32 y0, u32 ym, u32 y1, u32 t, u8 texel = kTexelDigit) {
    static const u8 kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const u8 s = kSegments[d];
    std::vector<u8> rows(side * side, 0);
    auto fill = [&](u32 xa, u32 xb, u32 ya, u32 yb) {
        for (u32 y = ya; y <= yb; ++y)
            for (u32 x = xa; x <= xb; ++x) rows[y * side + x] = texel;
    };
    if (s & 0x01) fill(x0, x1, y0, y0 + t - 1);           // top
    if (s & 0x02) fill(x1 - t + 1, x1, y0, ym + t - 1);   // upper right
    if (s & 0x04) fill(x1 - t + 1, x1, ym, y1);           // lower right
    if (s & 0x08) fill(x0, x1, y1 - t + 1, y1);           // bottom
    if (s & 0x10) fill(x0, x0 + t - 1, ym, y1);           // lower left
    if (s & 0x20) fill(x0, x0 + t - 1, y0, ym + t - 1);   // upper left
    if (s & 0x40) fill(x0, x1, ym, ym + t - 1);           // middle
    return rows;
}

// Digits 8 x 16 in the top-left of a 16 x 16 cell, and large ones 16 x 32
// in the top-left of a 32 x 32 cell.
std::vector<u8> digit(u32 d, u8 texel = kTexelDigit) { return sevenSegment(d, 16, 1, 6, 1, 7, 14, 2, texel); }
std::vector<u8> bigDigit(u32 d) { return sevenSegment(d, 32, 2, 13, 2, 14, 29, 3); }

// A command slot's digits and the label's dash: a 3 x 5 font drawn at
// twice its size, in the outline colour, in the top-left of a 16 x 16 cell.
std::vector<u8> slotGlyph(u16 bits) {
    std::vector<u8> rows(16 * 16, 0);
    for (u32 y = 0; y < 10; ++y)
        for (u32 x = 0; x < 6; ++x)
            if ((bits >> (14 - 3 * (y / 2) - x / 2)) & 1) rows[(y + 1) * 16 + x + 1] = kTexelOutline;
    return rows;
}
std::vector<u8> slotDigit(u32 d) {
    static const u16 kFont[10] = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9, 0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};
    return slotGlyph(kFont[d]);
}

std::vector<u8> solid() { return std::vector<u8>(8 * 8, kTexelOutline); }

// A spark of a hit mark's burst: 8 x 8 with its corners cut.
std::vector<u8> burstSpark() {
    std::vector<u8> rows(8 * 8, kTexelHitMark);
    for (u32 i : {0u, 7u, 56u, 63u}) rows[i] = 0;
    return rows;
}

// A body mark's cell: the texels where `in` (x, y from the top left, the
// cell's centre at (side - 1) / 2) holds.
template <class In>
std::vector<u8> bodyCell(u32 side, In in, u8 texel = kTexelBodyMark) {
    std::vector<u8> rows(side * side, 0);
    const double c = (side - 1) / 2.0;
    for (u32 y = 0; y < side; ++y)
        for (u32 x = 0; x < side; ++x)
            if (in(x - c, y - c, static_cast<double>(side))) rows[y * side + x] = texel;
    return rows;
}
// Round below, narrowing to a tip at the top.
bool teardrop(double dx, double dy, double side) {
    const double r = side * 0.34, cy = side * 0.16;
    if (dy >= cy) return dx * dx + (dy - cy) * (dy - cy) <= r * r;
    const double top = -side / 2.0;
    return std::abs(dx) <= r * (dy - top) / (cy - top);
}
bool bolt(double dx, double dy, double) {
    // Three strokes: down-left, across to the right, down-left again.
    const double x = dx + 7.5, y = dy + 7.5;
    auto near = [&](double x0, double y0, double x1, double y1) {
        const double vx = x1 - x0, vy = y1 - y0, t = std::clamp(((x - x0) * vx + (y - y0) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
        const double ex = x0 + t * vx - x, ey = y0 + t * vy - y;
        return ex * ex + ey * ey <= 1.6 * 1.6;
    };
    return near(11, 0, 4, 7) || near(4, 7, 11, 8) || near(11, 8, 4, 15);
}
bool shard(double dx, double dy, double) { return std::abs(dx) / 5.5 + std::abs(dy) / 7.5 <= 1.0; }
bool star(double dx, double dy, double) {
    return std::abs(dx) < 1 || std::abs(dy) < 1 || (std::abs(std::abs(dx) - std::abs(dy)) < 1 && std::abs(dx) < 2.6);
}
bool drop(double dx, double dy, double side) { return teardrop(dx, dy, side) && !(dx > 0.4 && dx < 1.6 && dy > 0.4 && dy < 1.6); }
bool pebble(double dx, double dy, double) { return dx * dx / 12.5 + dy * dy / 9.0 <= 1.0; }
bool dust(double dx, double dy, double) {
    const double d2 = dx * dx + dy * dy;
    return d2 <= 12.5 && d2 >= 4.0 && (static_cast<int>(dx + dy + 8) & 1);
}

// A gust: three quarters of a ring curling in from the right, with a
// tail running off to the left along its bottom.
bool gust(double dx, double dy, double) {
    const double d = std::sqrt(dx * dx + dy * dy);
    const bool ring = d >= 3.5 && d <= 5.5 && !(dx < 0 && dy < 0);
    const bool tail = dy >= 4.0 && dy <= 5.5 && dx <= 0;
    return ring || tail;
}
// A wisp: a short stroke that lifts at its right end.
bool wisp(double dx, double dy, double) {
    return (std::abs(dy - 1.0) <= 0.6 && dx <= 1.5) || (dx > 1.5 && dx < 3.6 && std::abs(dy + dx - 2.5) <= 0.8);
}

std::vector<u8> mark() {
    std::vector<u8> rows(8 * 8, 0);
    for (u32 y = 1; y < 7; ++y)
        for (u32 x = 1; x < 7; ++x) rows[y * 8 + x] = kTexelMark;
    return rows;
}

// Two rows (or columns) of outline across an 8 x 8 cell, at its top (left).
std::vector<u8> line(bool vertical, u8 texel = kTexelOutline) {
    std::vector<u8> rows(8 * 8, 0);
    for (u32 y = 0; y < 8; ++y)
        for (u32 x = 0; x < 8; ++x)
            if ((vertical ? x : y) < 2) rows[y * 8 + x] = texel;
    return rows;
}

// A disc (inner radius 0) or ring of a side x side cell, in the projectiles' value.
std::vector<u8> roundCell(u32 side, double inner, double outer, u8 texel = kTexelProjectile) {
    std::vector<u8> rows(side * side, 0);
    const double c = (side - 1) / 2.0;
    for (u32 y = 0; y < side; ++y)
        for (u32 x = 0; x < side; ++x) {
            const double d2 = (x - c) * (x - c) + (y - c) * (y - c);
            if (d2 <= outer * outer && d2 >= inner * inner) rows[y * side + x] = texel;
        }
    return rows;
}

// A projectile's spark: a cross with its arms' tips.
std::vector<u8> shotSpark() {
    std::vector<u8> rows(8 * 8, 0);
    for (u32 y = 0; y < 8; ++y)
        for (u32 x = 0; x < 8; ++x)
            if (x == 3 || x == 4 || y == 3 || y == 4 || x == y || x + y == 7) rows[y * 8 + x] = kTexelProjectile;
    return rows;
}

// The 5 x 7 font of kTextGlyphs, in its order; bit 4 of a row is its left
// column.
struct Glyph {
    char glyph;
    u8 rows[7];
};
constexpr Glyph kFont[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
    {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
};
constexpr bool fontInGlyphOrder() {
    if (std::size(kFont) != kTextGlyphCount) return false;
    for (u16 i = 0; i < kTextGlyphCount; ++i)
        if (kFont[i].glyph != kTextGlyphs[i]) return false;
    return true;
}
static_assert(fontInGlyphOrder(), "the font's letters are kTextGlyphs, in its order");

// A text glyph of kTextGlyphs: its 5 x 7 letter drawn at `scale` times its
// size in the top-left of a `side` x `side` cell, in `texel`; outlined, only
// the texels of the letter that touch its outside.
std::vector<u8> textGlyph(char c, u32 scale, u32 side, bool edge, u8 texel = kTexelText) {
    const u8* rows = nullptr;
    for (const Glyph& f : kFont)
        if (f.glyph == c) rows = f.rows;
    std::vector<u8> t(side * side, 0);
    if (!rows) return t;
    const s32 w = 5 * static_cast<s32>(scale), h = 7 * static_cast<s32>(scale);
    auto in = [&](s32 x, s32 y) {
        return x >= 0 && y >= 0 && x < w && y < h && ((rows[y / scale] >> (4 - x / scale)) & 1);
    };
    for (s32 y = 0; y < h; ++y)
        for (s32 x = 0; x < w; ++x) {
            if (!in(x, y)) continue;
            const bool border = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
            if (!edge || border) t[y * side + x] = texel;
        }
    return t;
}

// A sign's letter: the text font at three times its size in the top-left of
// a 32 x 32 cell.
std::vector<u8> signLetter(char c) { return textGlyph(c, 3, 32, false, kTexelSign); }

// A face: a disc outlined two texels wide, two eyes and a mouth.
std::vector<u8> faceHead() {
    std::vector<u8> t(32 * 32, 0);
    for (s32 y = 0; y < 32; ++y)
        for (s32 x = 0; x < 32; ++x) {
            const double dx = x - 15.5, dy = y - 15.5, d = std::sqrt(dx * dx + dy * dy);
            if (d <= 13.5) t[y * 32 + x] = d > 11.5 ? kTexelFaceLine : kTexelFaceSkin;
        }
    auto fill = [&](s32 x0, s32 x1, s32 y0, s32 y1) {
        for (s32 y = y0; y <= y1; ++y)
            for (s32 x = x0; x <= x1; ++x) t[y * 32 + x] = kTexelFaceFeature;
    };
    fill(9, 11, 12, 15);
    fill(20, 22, 12, 15);
    fill(11, 20, 21, 22);
    fill(10, 10, 19, 20);
    fill(21, 21, 19, 20);
    return t;
}
// Hair over the head's top half (the top 16 rows of a 32 x 32 cell):
// spikes, a flat cap, curls, a crest.
std::vector<u8> faceHair(u32 style) {
    std::vector<u8> t(32 * 32, 0);
    for (s32 y = 0; y < 16; ++y)
        for (s32 x = 2; x < 30; ++x) {
            const double dx = x - 15.5;
            bool in = false;
            switch (style) {
                case 0: in = y >= 6 + std::abs(((x + 2) % 7) - 3) * 2 && y < 12; break;
                case 1: in = y >= 5 && y < 11 && std::abs(dx) < 13 - (y < 7 ? 7 - y : 0); break;
                case 2: {
                    const double cx = 4.5 + 5.5 * std::floor((x - 2) / 5.5), cy = 8.5;
                    in = (x - cx - 2.75) * (x - cx - 2.75) + (y - cy) * (y - cy) <= 9.0;
                    break;
                }
                default: in = std::abs(dx) < 3.5 && y < 12; break;
            }
            if (in) t[y * 32 + x] = kTexelFaceHair;
        }
    return t;
}

// A hanging corner of cloth: the cell's top row full, narrowing to a point
// at the bottom on the left (or the right).
std::vector<u8> clothTip(bool right) {
    std::vector<u8> rows(8 * 8, 0);
    for (u32 y = 0; y < 8; ++y)
        for (u32 x = 0; x < 8 - y; ++x) rows[y * 8 + (right ? 7 - x : x)] = kTexelCloth;
    return rows;
}

std::vector<u8> large() {
    std::vector<u8> t(24 * 24);
    for (u32 i = 0; i < t.size(); ++i) t[i] = static_cast<u8>(((i / 24) ^ (i % 24)) & 1 ? kTexelMark : 0);
    return t;
}

using Placed = PlacedChip;
std::vector<TrsChip> steps(const std::vector<Placed>& chips) { return chipList(chips); }

// The box alone (the first chip of a list is drawn in front, so the box's
// corners come last).
// The ball: a disc of radius 9 with a seam two texels wide across or
// upright; flattened, a wider and lower half-disc.
bool ballSeamFlat(double dx, double dy, double) { return dx * dx + dy * dy <= 81.0 && std::abs(dy) > 1.0; }
bool ballSeamUp(double dx, double dy, double) { return dx * dx + dy * dy <= 81.0 && std::abs(dx) > 1.0; }
bool ballSquashed(double dx, double dy, double) { return dy >= 0 && dx * dx / 132.25 + dy * dy / 42.25 <= 1.0; }
// The rose's bloom: a disc whose rings of petals part along a spiral.
bool roseBloom(double dx, double dy, double) {
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r > 7.5) return false;
    const double turn = std::atan2(dy, dx) / (2 * 3.14159265358979) + 0.5;
    return std::fmod(r / 2.5 + turn, 1.0) > 0.25;
}
bool stemUp(double dx, double, double) { return std::abs(dx) < 1.0; }
bool stemFlat(double, double dy, double) { return std::abs(dy) < 1.0; }
bool rosePetal(double dx, double dy, double) { return dx * dx / 12.25 + dy * dy / 4.0 <= 1.0; }

std::vector<Placed> boxChips() {
    return {{-12, 44, kCellLarge},
            {-32, 64, kCellCornerTL},
            {0, 64, kCellCornerTR},
            {-32, 32, kCellCornerBL},
            {0, 32, kCellCornerBR}};
}

u32 recordBytes(size_t chips) { return 2 + 8 * static_cast<u32>(chips); }

}  // namespace

const std::vector<std::vector<u8>>& texGroupCells() {
    static const std::vector<std::vector<u8>> cells = [] {
        std::vector<std::vector<u8>> c(kTexGroupCells);
        const u8 cornerWh = whByte(32, 32, 3);
        c[kCellCornerTL] = packed(cornerWh, twiddledCell(corner(false, false), 32));
        c[kCellCornerTR] = packed(cornerWh, twiddledCell(corner(true, false), 32));
        c[kCellCornerBL] = packed(cornerWh, twiddledCell(corner(false, true), 32));
        c[kCellCornerBR] = packed(cornerWh, twiddledCell(corner(true, true), 32));
        for (u32 d = 0; d < 10; ++d) c[kCellDigit0 + d] = packed(whByte(8, 16, 1), twiddledCell(digit(d), 16));
        c[kCellMark] = packed(whByte(8, 8, 0), twiddledCell(mark(), 8));
        c[kCellLarge] = packed(whByte(24, 24, 2), large());
        c[kCellLineH] = packed(whByte(8, 8, 0), twiddledCell(line(false), 8));
        c[kCellLineV] = packed(whByte(8, 8, 0), twiddledCell(line(true), 8));
        for (u32 d = 0; d < 10; ++d) c[kCellSlotDigit0 + d] = packed(whByte(8, 16, 1), twiddledCell(slotDigit(d), 16));
        c[kCellFill] = packed(whByte(8, 8, 0), twiddledCell(solid(), 8));
        for (u32 d = 0; d < 10; ++d) c[kCellBigDigit0 + d] = packed(whByte(16, 32, 3), twiddledCell(bigDigit(d), 32));
        c[kCellSlotDash] = packed(whByte(8, 16, 1), twiddledCell(slotGlyph(0x01C0), 16));
        c[kCellShotFill] = packed(whByte(8, 8, 0), twiddledCell(std::vector<u8>(8 * 8, kTexelProjectile), 8));
        c[kCellShotLineH] = packed(whByte(8, 8, 0), twiddledCell(line(false, kTexelProjectile), 8));
        c[kCellShotLineV] = packed(whByte(8, 8, 0), twiddledCell(line(true, kTexelProjectile), 8));
        c[kCellShotDisc] = packed(whByte(16, 16, 1), twiddledCell(roundCell(16, 0, 7.5), 16));
        c[kCellShotRing] = packed(whByte(16, 16, 1), twiddledCell(roundCell(16, 5, 7.5), 16));
        c[kCellShotRingBig] = packed(whByte(32, 32, 3), twiddledCell(roundCell(32, 12.5, 15.5), 32));
        c[kCellShotSpark] = packed(whByte(8, 8, 0), twiddledCell(shotSpark(), 8));
        c[kCellSpark] = packed(whByte(8, 8, 0), twiddledCell(burstSpark(), 8));
        c[kCellPartFill] = packed(whByte(8, 8, 0), twiddledCell(std::vector<u8>(8 * 8, kTexelParts), 8));
        c[kCellPartDisc] = packed(whByte(16, 16, 1), twiddledCell(roundCell(16, 0, 7.5, kTexelParts), 16));
        c[kCellPartRing] = packed(whByte(16, 16, 1), twiddledCell(roundCell(16, 5, 7.5, kTexelParts), 16));
        c[kCellBodyFlame] = packed(whByte(16, 16, 1), twiddledCell(bodyCell(16, teardrop), 16));
        c[kCellBodyFlameSmall] = packed(whByte(8, 8, 0), twiddledCell(bodyCell(8, teardrop), 8));
        c[kCellBodyBolt] = packed(whByte(16, 16, 1), twiddledCell(bodyCell(16, bolt), 16));
        c[kCellBodyShard] = packed(whByte(16, 16, 1), twiddledCell(bodyCell(16, shard), 16));
        c[kCellBodyStar] = packed(whByte(8, 8, 0), twiddledCell(bodyCell(8, star), 8));
        c[kCellBodyDrop] = packed(whByte(8, 8, 0), twiddledCell(bodyCell(8, drop), 8));
        c[kCellBodyPebble] = packed(whByte(8, 8, 0), twiddledCell(bodyCell(8, pebble), 8));
        c[kCellBodyDust] = packed(whByte(8, 8, 0), twiddledCell(bodyCell(8, dust), 8));
        c[kCellTimedPuff] = packed(whByte(8, 8, 0), twiddledCell(roundCell(8, 0, 3.5, kTexelTimed), 8));
        c[kCellSignBar] = packed(whByte(8, 8, 0), twiddledCell(std::vector<u8>(8 * 8, kTexelSign), 8));
        for (u32 i = 0; i < 6; ++i)
            c[kCellSignLetter0 + i] = packed(whByte(32, 32, 3), twiddledCell(signLetter(kSignLetters[i]), 32));
        c[kCellObjectFill] = packed(whByte(8, 8, 0), twiddledCell(std::vector<u8>(8 * 8, kTexelObject), 8));
        c[kCellObjectDisc] = packed(whByte(16, 16, 1), twiddledCell(roundCell(16, 0, 7.5, kTexelObject), 16));
        c[kCellObjectRing] = packed(whByte(16, 16, 1), twiddledCell(roundCell(16, 5, 7.5, kTexelObject), 16));
        c[kCellWindGust] = packed(whByte(16, 16, 1), twiddledCell(bodyCell(16, gust, kTexelWind), 16));
        c[kCellWindWisp] = packed(whByte(8, 8, 0), twiddledCell(bodyCell(8, wisp, kTexelWind), 8));
        c[kCellBallSeamFlat] = packed(whByte(32, 32, 3), twiddledCell(bodyCell(32, ballSeamFlat, kTexelBall), 32));
        c[kCellBallSeamUp] = packed(whByte(32, 32, 3), twiddledCell(bodyCell(32, ballSeamUp, kTexelBall), 32));
        c[kCellBallSquashed] = packed(whByte(32, 32, 3), twiddledCell(bodyCell(32, ballSquashed, kTexelBall), 32));
        c[kCellRoseBloom] = packed(whByte(16, 16, 1), twiddledCell(bodyCell(16, roseBloom, kTexelBall), 16));
        c[kCellRoseStemUp] = packed(whByte(8, 8, 0), twiddledCell(bodyCell(8, stemUp, kTexelBall), 8));
        c[kCellRoseStemFlat] = packed(whByte(8, 8, 0), twiddledCell(bodyCell(8, stemFlat, kTexelBall), 8));
        c[kCellRosePetal] = packed(whByte(8, 8, 0), twiddledCell(bodyCell(8, rosePetal, kTexelBall), 8));
        c[kCellClothFill] = packed(whByte(8, 8, 0), twiddledCell(std::vector<u8>(8 * 8, kTexelCloth), 8));
        c[kCellClothTipL] = packed(whByte(8, 8, 0), twiddledCell(clothTip(false), 8));
        c[kCellClothTipR] = packed(whByte(8, 8, 0), twiddledCell(clothTip(true), 8));
        for (u16 i = 0; i < kTextGlyphCount; ++i) {
            const char g = kTextGlyphs[i];
            c[kCellText0 + i] = packed(whByte(24, 32, 3), twiddledCell(textGlyph(g, 4, 32, false), 32));
            c[kCellTextEdge0 + i] =
                packed(whByte(24, 32, 3), twiddledCell(textGlyph(g, 4, 32, true, kTexelTextEdge), 32));
            c[kCellTextSmall0 + i] = packed(whByte(16, 16, 1), twiddledCell(textGlyph(g, 2, 16, false), 16));
        }
        c[kCellFaceBoard] = packed(whByte(8, 8, 0), twiddledCell(std::vector<u8>(8 * 8, kTexelFaceBoard), 8));
        c[kCellFaceHead] = packed(whByte(32, 32, 3), twiddledCell(faceHead(), 32));
        for (u32 i = 0; i < 4; ++i) c[kCellFaceHair0 + i] = packed(whByte(32, 16, 3), twiddledCell(faceHair(i), 32));
        for (u32 d = 0; d < 10; ++d)
            c[kCellFaceDigit0 + d] = packed(whByte(8, 16, 1), twiddledCell(digit(d, kTexelFaceLine), 16));
        return c;
    }();
    return cells;
}

std::vector<TrsChip> chipList(const std::vector<PlacedChip>& chips) {
    std::vector<TrsChip> out;
    s32 x = 0, y = 0;
    for (const PlacedChip& p : chips) {
        out.push_back({static_cast<s16>(x - p.left), static_cast<s16>(p.top - y), 0, p.cell});
        x = p.left;
        y = p.top;
    }
    return out;
}

void outlineBox(std::vector<PlacedChip>* chips, s32 left, s32 top, s32 right, s32 bottom, u16 lineH, u16 lineV) {
    for (s32 x = left; x < right; x += 8) {
        const s32 at = x + 8 > right ? std::max(left, right - 8) : x;
        chips->push_back({at, top, lineH});
        chips->push_back({at, bottom + 2, lineH});
    }
    for (s32 y = top; y > bottom; y -= 8) {
        const s32 at = y - 8 < bottom ? std::min(top, bottom + 8) : y;
        chips->push_back({left, at, lineV});
        chips->push_back({right - 2, at, lineV});
    }
}

void fillBox(std::vector<PlacedChip>* chips, s32 left, s32 top, s32 right, s32 bottom, u16 cell) {
    for (s32 y = top; y > bottom; y -= 8)
        for (s32 x = left; x < right; x += 8) chips->push_back({std::min(x, right - 8), std::max(y, bottom + 8), cell});
}

std::vector<TrsChip> patternPicture(u32 number) {
    std::string digits = std::to_string(number);
    std::vector<Placed> chips{{-28, 60, kCellMark}};
    const s32 left = -4 * static_cast<s32>(digits.size());
    for (size_t i = 0; i < digits.size(); ++i)
        chips.push_back({left + 8 * static_cast<s32>(i), 40, static_cast<u16>(kCellDigit0 + (digits[i] - '0'))});
    for (const Placed& p : boxChips()) chips.push_back(p);
    return steps(chips);
}

std::vector<TrsChip> burstPicture(u32 level, u32 phase) {
    static const s32 kRay[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    const s32 n = static_cast<s32>(level) + 1;
    const s32 inner = (n + 1) / 2;
    std::vector<Placed> chips;
    if (phase < 2)
        for (s32 cy : {-4, 4})
            for (s32 cx : {-4, 4}) chips.push_back({cx - 4, cy + 4, kCellSpark});
    for (const auto& d : kRay) {
        // Diagonal sparks step by 5 on each axis, straight ones by 7.
        const s32 stride = d[0] && d[1] ? 5 : 7;
        for (s32 k = 1; k <= n; ++k) {
            if ((phase == 0 && k > inner) || (phase == 2 && k <= n / 2)) continue;
            const s32 cx = d[0] * (4 + stride * k), cy = d[1] * (4 + stride * k);
            chips.push_back({cx - 4, cy + 4, kCellSpark});
        }
    }
    return steps(chips);
}

bool addPicture(TexGroupPlan* plan, u32 index, std::vector<TrsChip> chips, const std::string& who,
                std::string* error) {
    auto [it, fresh] = plan->drawn_by.emplace(index, who);
    if (!fresh) {
        *error = "two pictures on pattern " + std::to_string(plan->first + index) + ": " + it->second + " and " + who;
        return false;
    }
    plan->lists[index] = std::move(chips);
    return true;
}

namespace {

// Cells of 8 x 8 covering a box {x, w, y, h}: a row of them along y `at`
// (their tops) or a column along x, the last pulled back inside the box.
void alongX(std::vector<Placed>* chips, s32 left, s32 right, s32 top, u16 cell) {
    for (s32 x = left; x < right; x += 8) chips->push_back({x + 8 > right ? std::max(left, right - 8) : x, top, cell});
}
void alongY(std::vector<Placed>* chips, s32 bottom, s32 top, s32 left, u16 cell) {
    for (s32 y = top; y > bottom; y -= 8) chips->push_back({left, y - 8 < bottom ? std::min(top, bottom + 8) : y, cell});
}

void outline(std::vector<Placed>* chips, const std::array<s16, 4>& b) {
    const s32 left = b[0], right = b[0] + b[1], bottom = b[2], top = b[2] + b[3];
    alongX(chips, left, right, top, kCellLineH);
    alongX(chips, left, right, bottom + 2, kCellLineH);
    alongY(chips, bottom, top, left, kCellLineV);
    alongY(chips, bottom, top, right - 2, kCellLineV);
}

// Digits of `n` from `left`, each `step` wide, cells from `first`.
void number(std::vector<Placed>* chips, u32 n, s32 left, s32 top, s32 step, u16 first) {
    const std::string d = std::to_string(n);
    for (size_t i = 0; i < d.size(); ++i)
        chips->push_back({left + step * static_cast<s32>(i), top, static_cast<u16>(first + (d[i] - '0'))});
}

}  // namespace

std::vector<TrsChip> fighterPicture(const CharsetPicture& pic, s32 character) {
    std::vector<Placed> chips;
    // Numbers first: the first chip is drawn in front. The character's
    // large and centred, then table, entry and step with gaps between.
    if (character >= 0) {
        const s32 digits = static_cast<s32>(std::to_string(character).size());
        number(&chips, static_cast<u32>(character), -9 * digits, kCharacterTop, 18, kCellBigDigit0);
    }
    if (pic.table >= 0) {
        const std::string label =
            std::to_string(pic.table) + "-" + std::to_string(pic.entry) + "-" + std::to_string(pic.step);
        // Centred, but clear of a slot's digits.
        const s32 width = 8 * static_cast<s32>(label.size());
        const s32 left = pic.slot >= 0 ? std::min(-width / 2, kSlotLeft - width) : -width / 2;
        for (size_t i = 0; i < label.size(); ++i)
            chips.push_back({left + 8 * static_cast<s32>(i), kLabelTop,
                             static_cast<u16>(label[i] == '-' ? kCellSlotDash : kCellSlotDigit0 + (label[i] - '0'))});
    }
    // The fist or foot over the first attack box: solid cells 6 apart, so
    // each one's filtered edge lies on its neighbour.
    if (!pic.attack.empty()) {
        const auto& b = pic.attack[0];
        const s32 right = b[0] + b[1], bottom = b[2];
        for (s32 top = b[2] + b[3];; top -= 6) {
            for (s32 x = b[0];; x += 6) {
                chips.push_back({std::max<s32>(b[0], std::min(x, right - 8)), std::min<s32>(b[2] + b[3], std::max(top, bottom + 8)), kCellFill});
                if (x + 8 >= right) break;
            }
            if (top - 8 <= bottom) break;
        }
    }
    for (const auto& [x, top] : poseMarks(pic.pose, pic.phase)) chips.push_back({x, top, kCellMark});
    for (const auto& b : pic.boxes) outline(&chips, b);
    for (size_t i = 1; i < pic.attack.size(); ++i) outline(&chips, pic.attack[i]);
    for (const auto& b : pic.catches) outline(&chips, b);
    if (pic.slot >= 0) {
        s32 left = kSlotLeft;
        // An entrance animation's number reads "IN n".
        if (pic.entrance)
            for (char c : {'I', 'N'}) {
                const u16 glyph = static_cast<u16>(std::strchr(kTextGlyphs, c) - kTextGlyphs);
                chips.push_back({left, kSlotTop, static_cast<u16>(kCellTextSmall0 + glyph)});
                left += kInLetterStep;
            }
        number(&chips, static_cast<u32>(pic.slot), left + (pic.entrance ? 4 : 0), kSlotTop, 8, kCellSlotDigit0);
    }
    return steps(chips);
}

namespace {

u64 cellTableBytes() {
    u64 bytes = 4 * texGroupCells().size();
    for (const auto& c : texGroupCells()) bytes += c.size();
    return bytes;
}

// Where the chip lists must end: a pinned table offset, or the room a
// pinned size leaves (with slack for alignment).
u64 listsLimit(const TexGroupPlan& plan, u64 headerBytes) {
    const u64 cellsBytes = cellTableBytes();
    if (plan.to_tex) return plan.to_tex;
    if (plan.to_chd) return plan.to_chd > cellsBytes + 4 ? plan.to_chd - cellsBytes - 4 : 0;
    if (plan.size) return plan.size > cellsBytes + headerBytes + 8 ? plan.size - cellsBytes - headerBytes - 8 : 0;
    return std::numeric_limits<u64>::max();
}

}  // namespace

u64 pictureRoom(const TexGroupPlan& plan, u64 headerBytes) {
    const u64 limit = listsLimit(plan, headerBytes);
    const u64 before = 4ull * plan.patterns + recordBytes(boxChips().size());
    if (limit == std::numeric_limits<u64>::max()) return limit;
    return limit > before ? limit - before : 0;
}

bool texGroupFile(const TexGroupPlan& plan, TexGroupFile* out, std::string* error) {
    if (plan.patterns == 0) {
        *error = "a texture group needs at least one pattern";
        return false;
    }
    const auto& cells = texGroupCells();
    const u64 cellsBytes = cellTableBytes();
    const bool header = !plan.charset.empty();
    if (plan.to_chd && !header) {
        *error = "to_chd without a character set";
        return false;
    }
    const u64 limit = listsLimit(plan, plan.charset.size());

    // Chip lists: the shared box first, then each pattern's own list while
    // it fits.
    const std::vector<TrsChip> box = steps(boxChips());
    std::vector<u8> lists;
    auto putList = [&lists](const std::vector<TrsChip>& chips) {
        u32 at = static_cast<u32>(lists.size());
        lists.resize(at + recordBytes(chips.size()));
        put16(lists, at, static_cast<u16>(chips.size()));
        for (size_t i = 0; i < chips.size(); ++i) {
            const TrsChip& c = chips[i];
            u32 e = at + 2 + 8 * static_cast<u32>(i);
            put16(lists, e, static_cast<u16>(c.x));
            put16(lists, e + 2, static_cast<u16>(c.y));
            put16(lists, e + 4, c.attr);
            put16(lists, e + 6, c.code);
        }
        return at;
    };
    const u64 base = static_cast<u64>(plan.patterns) * 4;
    // The shared box goes in only once a pattern needs it, after the lists
    // before it: the game counts a group's patterns by its first list's
    // offset, so nothing may stand between the offsets and that list.
    constexpr u32 kNoBox = std::numeric_limits<u32>::max();
    u32 boxAt = kNoBox;
    const u64 boxBytes = recordBytes(box.size());
    std::vector<u32> offsets(plan.patterns);
    for (u32 p = 0; p < plan.patterns; ++p) {
        auto it = plan.lists.find(p);
        std::vector<TrsChip> chips = it != plan.lists.end() ? it->second : patternPicture(plan.first + p);
        const u64 room = boxAt == kNoBox ? boxBytes : 0;
        if (it == plan.lists.end() && base + lists.size() + recordBytes(chips.size()) + room > limit) {
            if (boxAt == kNoBox) boxAt = putList(box);
            offsets[p] = static_cast<u32>(base + boxAt);
            continue;
        }
        offsets[p] = static_cast<u32>(base + putList(chips));
    }
    const u64 lists_end = base + lists.size();
    if (lists_end > limit) {
        *error = "the chip lists run past the texture table's offset";
        return false;
    }
    const u64 to_tex = plan.to_tex ? plan.to_tex : align4(lists_end);
    const u64 tex_end = to_tex + cellsBytes;
    u64 to_chd = 0;
    u64 end = tex_end;
    if (header) {
        to_chd = plan.to_chd ? plan.to_chd : align4(tex_end);
        if (to_chd < tex_end) {
            *error = "the cells run past the header's offset";
            return false;
        }
        end = to_chd + plan.charset.size();
    }
    const u64 size = plan.size ? plan.size : align4(end);
    if (end > size) {
        *error = "the group's data (" + std::to_string(end) + " bytes) does not fit " + std::to_string(size) +
                 " bytes";
        return false;
    }
    std::vector<u8> b(size, 0);
    for (u32 p = 0; p < plan.patterns; ++p) put32(b, p * 4, offsets[p]);
    std::copy(lists.begin(), lists.end(), b.begin() + static_cast<std::ptrdiff_t>(base));
    // Texture table: offsets from its start, then the cells.
    const u32 tex = static_cast<u32>(to_tex);
    u32 at = 4 * static_cast<u32>(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        put32(b, tex + 4 * static_cast<u32>(i), at);
        std::copy(cells[i].begin(), cells[i].end(), b.begin() + tex + at);
        at += static_cast<u32>(cells[i].size());
    }
    if (header) std::copy(plan.charset.begin(), plan.charset.end(), b.begin() + static_cast<std::ptrdiff_t>(to_chd));
    out->bytes = std::move(b);
    out->to_tex = static_cast<u32>(to_tex);
    out->to_chd = static_cast<u32>(to_chd);
    return true;
}

}  // namespace disc
