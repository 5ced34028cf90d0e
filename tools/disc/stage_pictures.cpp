/*
 * Paints backgrounds as canvases of palette entries, not colours, cuts the map pictures into 128 x
 * 128 chips and packs them as zlib 4-bit textures. Stage, ending and non-fight files share one
 * path: canvas, chipOf, chipChunk, chipStream. The colours come separately from screenColours, so
 * pictures and palettes agree only through the shared entry numbers. Chunk order matters: masks or
 * the conversion table set the order of the chips, and rewrite textures follow the present chips.
 * Description values index the arrays directly, so the description must be consistent before these
 * functions run.
 */
#include "tools/disc/stage_pictures.h"

#include <map>
#include <string>
#include <utility>

#include "tools/disc/canvas.h"
#include "tools/ppg/ppg_writer.h"

namespace disc {

namespace {

// Eight chips of 128 a side, which is why chipOf takes column and row from j % 8 and j / 8.
constexpr u32 kMapSide = 1024;
// Bands of the pictures, in map rows: the middle screen's buildings stand
// on the floor line, the base screen's floor lies below it.
constexpr u32 kFloorLine = 960, kBandTop = 832, kRulerTop = 944;

// What a screen has to show: Far is sky to the map's bottom, Middle and Base leave the rest clear,
// and Lone is a stage's single screen, so it carries both sky and floor.
enum class Role { Far, Middle, Base, Lone };

Canvas blank(u32 w = kMapSide, u32 h = kMapSide) { return Canvas{w, h, std::vector<u32>(w * h, kClear)}; }

void ruler(Canvas& c, u32 y0, u32 y1) {
    for (u32 x = 0; x < c.w; x += 32) c.fill(x, y0, x + 1, y1, kRuler);
}

// The post straddles x 512, the seam between chip columns 3 and 4, so each of the two chips holds
// four of its columns.
void post(Canvas& c, u32 y0, u32 y1) { c.fill(kPostLeft, y0, kPostRight, y1, kPost); }

// Sixteen buildings, 56 wide on a pitch of 64, with heights of 64 to 112 in steps of 16. The seed
// shifts the pattern: building 1 is 80 high with seed 0 and 64 with seed 1. The tallest starts at
// row 848, inside the band that begins at 832.
void buildings(Canvas& c, u32 seed) {
    for (u32 b = 0; b < kMapSide / 64; ++b) {
        const u32 h = 64 + ((b * 5 + seed * 3) % 4) * 16, x0 = 64 * b + 4;
        c.fill(x0, kFloorLine - h, x0 + 56, kFloorLine, kBuilding);
        for (u32 y = kFloorLine - h + 8; y + 14 < kFloorLine; y += 16)
            for (u32 x = x0 + 8; x + 8 < x0 + 56; x += 16) c.fill(x, y, x + 6, y + 6, kWindow);
    }
}

void floorBand(Canvas& c) {
    c.fill(0, kFloorLine, kMapSide, kMapSide, kFloor);
    for (u32 x = 0; x < kMapSide; x += 64) c.fill(x, 992, x + 32, 1000, kStripe);
}

// A screen's picture over the whole map; `label` names it.
Canvas screenPicture(Role role, const std::string& label, u32 seed, u32 top = 512) {
    Canvas c = blank();
    switch (role) {
        case Role::Far:
        case Role::Lone:
            // The default top of 512 is where chip row 4 starts, the first row a stage file holds;
            // endings pass 0 because their masks cover all eight rows. Lone stops its sky at the
            // floor line.
            c.fill(0, top, kMapSide, role == Role::Far ? kMapSide : kFloorLine, kSky);
            // A whole map (an ending's) names itself every 256 rows.
            for (u32 y = top == 0 ? 72 : 840; y <= 840; y += 256) c.text(label, y, 4, kText, kPanel);
            ruler(c, kRulerTop, kRulerTop + 16);
            if (role == Role::Lone) {
                floorBand(c);
                // Continues the ticks below the floor line; it has to follow floorBand, which
                // would paint over them.
                ruler(c, kFloorLine, kFloorLine + 16);
            }
            // Drawn last so that the post stays unbroken across label, ruler and floor.
            post(c, top, kMapSide);
            break;
        case Role::Middle:
            buildings(c, seed);
            c.text(label, 900, 2, kText, kPanel);
            ruler(c, kRulerTop, kRulerTop + 16);
            post(c, kBandTop, kFloorLine);
            break;
        case Role::Base:
            floorBand(c);
            c.text(label, 1008, 1, kText, kPanel);
            ruler(c, kFloorLine, kFloorLine + 16);
            post(c, kFloorLine, kMapSide);
            break;
    }
    return c;
}

// Chip 35, for example, is column 3, row 4, so it is cut from x 384, y 512, and the post's left
// half falls on its columns 124 to 127.
ChipPicture chipOf(const Canvas& c, u32 j, s32 palette) {
    ChipPicture p;
    p.palette = palette;
    const u32 x0 = kChipSide * (j % 8), y0 = kChipSide * (j / 8);
    for (u32 y = 0; y < kChipSide; ++y)
        for (u32 x = 0; x < kChipSide; ++x) p.texels[y * kChipSide + x] = static_cast<u8>(c.px[(y0 + y) * c.w + x0 + x]);
    return p;
}

// A rewrite texture: the chip it stands in for, its number over it.
ChipPicture numbered(ChipPicture chip, u32 number) {
    // The chip goes through a canvas only to use its text drawing; it was passed by value, so the
    // source picture keeps its plain chip.
    Canvas c{kChipSide, kChipSide, std::vector<u32>(chip.texels.begin(), chip.texels.end())};
    c.text(std::to_string(number), 48, 3, kNumber, kPanel);
    for (size_t i = 0; i < c.px.size(); ++i) chip.texels[i] = static_cast<u8>(c.px[i]);
    return chip;
}

std::vector<u8> pictureChunk(const Canvas& c) {
    std::vector<u8> texels(c.px.size());
    for (size_t i = 0; i < c.px.size(); ++i) texels[i] = static_cast<u8>(c.px[i]);
    return ppgw::textureChunk(texture4(c.w, c.h, texels));
}

// Stages with three screens have the farthest one last (2) and the buildings on 0, unlike the
// endings, where screen 0 is the far one.
Role roleOf(u32 screens, u32 s) {
    if (screens == 1) return Role::Lone;
    if (screens == 2) return s == 0 ? Role::Far : Role::Base;
    return s == 2 ? Role::Far : s == 0 ? Role::Middle : Role::Base;
}

// The screen and chip each rewrite texture of stage st stands in for.
std::map<u32, std::pair<u32, u32>> standsFor(const StageBackgrounds& d, u32 st) {
    // Keyed by texture number. The stage's own sequences are entered first and try_emplace keeps
    // an existing entry, so a tile script can't displace them, and a texture used by several
    // scripts keeps its first place. Numbers outside the rewrite range may get in, but stageFile
    // looks up only its own range.
    std::map<u32, std::pair<u32, u32>> m;
    const u32 base = rewriteBase(d, st);
    if (st == 10)
        for (u32 t = 0; t < d.rewrite[st]; ++t) m[base + t] = {1, 32 + t % 32};
    // Subtracting chipTexture(1, 0), which is 164, turns a texture number into a chip index: 200
    // would be chip 36.
    if (st == 3)
        for (u32 i = 0; i < 13; ++i) m[228 + i] = {1, kStage3Replaced[i] - chipTexture(1, 0)};
    // Records are five halfwords, a duration and four textures. The test on i + 1 stops at a lone
    // end marker, which would otherwise be read as another record.
    if (st == 19)
        for (const auto* s : {&d.rw190, &d.rw191, &d.rw192})
            for (size_t i = 0; i + 1 < s->size(); i += 5)
                for (u32 k = 0; k < 4; ++k)
                    m.try_emplace(static_cast<u32>((*s)[i + 1 + k]), 1, kStage19Replaced[k] - chipTexture(1, 0));
    // Odd positions of a script hold its textures; the end marker follows whole pairs, so it sits
    // at an even position and is skipped.
    for (const TileRow& r : d.rows)
        if (r.stage == st)
            for (size_t i = 1; i < r.script.size(); i += 2)
                m.try_emplace(static_cast<u32>(r.script[i]), r.screen, r.replaced - chipTexture(r.screen, 0));
    return m;
}

std::vector<u32> floorColours(u32 i) {
    std::vector<u32> c = screenColours(2);
    const u32 floors[3] = {0xFF886038u, 0xFF408840u, 0xFF707078u};
    c[kFloor] = floors[i];
    return c;
}

}  // namespace

// Width and height are stored in units of 16, so both must be multiples of 16, and texels must
// hold w * h entries. Two entries share a byte: 3 then 10 become 0xA3.
ppgw::Texture texture4(u32 w, u32 h, const std::vector<u8>& texels) {
    ppgw::Texture t;
    t.width = static_cast<u8>(w / 16);
    t.height = static_cast<u8>(h / 16);
    t.pixelCode = 0;
    t.method = ppgw::kZlib;
    t.pixels.assign(static_cast<size_t>(w / 2) * h, 0);
    // The first pixel in the low nibble.
    for (size_t i = 0; i + 1 < texels.size(); i += 2)
        t.pixels[i / 2] = static_cast<u8>((texels[i] & 15) | (texels[i + 1] & 15) << 4);
    return t;
}

// Keeps the top five bits of each channel; any alpha but zero counts as opaque. 0xFF4888D8 gives
// red 9, green 17, blue 27, so 0xA63B.
u16 colour1555(u32 argb) {
    const u32 r = (argb >> 19) & 31, g = (argb >> 11) & 31, b = (argb >> 3) & 31;
    return static_cast<u16>((argb >> 24 ? 0x8000 : 0) | r << 10 | g << 5 | b);
}


std::vector<u32> screenColours(u32 screen) {
    // Entries without a name, 11 to 15, stay grey.
    std::vector<u32> c(kColours, 0xFF808080u);
    c[kClear] = 0;
    c[kSky] = 0xFF4888D8u;
    c[kText] = 0xFFF0F0F0u;
    c[kBuilding] = 0xFF585870u;
    c[kWindow] = 0xFFF0D060u;
    c[kFloor] = 0xFF886038u;
    c[kStripe] = 0xFF604020u;
    c[kRuler] = 0xFF101010u;
    c[kPost] = 0xFF000000u | kPostColour[screen % 3];
    c[kNumber] = 0xFFF08000u;
    c[kPanel] = 0xFF182040u;
    return c;
}

std::vector<u8> chipChunk(const ChipPicture& chip) {
    ppgw::Texture t = texture4(kChipSide, kChipSide, chip.texels);
    if (chip.palette >= 0) t.cells.push_back({static_cast<u8>(chip.palette), 0, 0x77});
    return ppgw::textureChunk(t);
}

// Chunks are written in the order given, so callers must push chips in the order the file needs.
std::vector<u8> chipStream(const std::vector<ChipPicture>& chips, const std::vector<std::vector<u8>>& tail) {
    std::vector<std::vector<u8>> chunks;
    for (const ChipPicture& c : chips) chunks.push_back(chipChunk(c));
    chunks.insert(chunks.end(), tail.begin(), tail.end());
    chunks.push_back(ppgw::endChunk());
    return ppgw::stream(chunks);
}

// The colours must number 16 * count, palette after palette.
std::vector<u8> paletteChunk16(const std::vector<u32>& colours, u16 count) {
    ppgw::Palettes p;
    p.colourMode = 0;
    p.method = ppgw::kZlib;
    p.count = count;
    p.colours = ppgw::le32(colours);
    return ppgw::paletteChunk(p);
}

std::vector<u8> stageFile(const StageBackgrounds& d, u32 st) {
    std::vector<ChipPicture> chips;
    // Indexed by screen number, not by order of use, so unused slots stay empty and must not be
    // cut from.
    std::vector<Canvas> screens(3);
    for (u32 i = 0; i < d.screens[st]; ++i) {
        const u32 s = d.first[st] + i;
        screens[s] = screenPicture(roleOf(d.screens[st], s),
                                   "STAGE " + std::to_string(st) + " SCREEN " + std::to_string(s), st);
        for (u32 j = 32; j < 64; ++j)
            if (stageHasChip(d, st, s, j)) chips.push_back(chipOf(screens[s], j, static_cast<s32>(s)));
    }
    const auto stands = standsFor(d, st);
    const u32 base = rewriteBase(d, st);
    for (u32 t = base; t < base + d.rewrite[st]; ++t) {
        auto it = stands.find(t);
        // A rewrite texture nothing refers to still needs its chunk, or later ones would move up;
        // it borrows a lower-half chip of the first used screen.
        const auto [s, j] = it != stands.end() ? it->second : std::pair<u32, u32>{d.first[st], 32 + (t - base) % 32};
        chips.push_back(numbered(chipOf(screens[s], j, static_cast<s32>(s)), t));
    }
    std::vector<std::vector<u8>> tail;
    if (st == 7) {
        std::vector<u32> colours;
        for (u32 i = 0; i < 3; ++i) {
            const std::vector<u32> c = floorColours(i);
            colours.insert(colours.end(), c.begin(), c.end());
        }
        tail.push_back(paletteChunk16(colours, 3));
        for (u32 i = 0; i < 3; ++i) {
            // The three floor textures differ only in their label; the three palettes differ only
            // in the kFloor entry, which shows in the 16-pixel checks.
            Canvas c = blank(kChipSide, kChipSide);
            for (u32 y = 0; y < kChipSide; ++y)
                for (u32 x = 0; x < kChipSide; ++x) c.px[y * kChipSide + x] = ((x / 16) ^ (y / 16)) & 1 ? kStripe : kFloor;
            c.frame(2, kRuler);
            c.text("FLOOR " + std::to_string(i), 56, 2, kText, kPanel);
            tail.push_back(pictureChunk(c));
        }
    }
    return chipStream(chips, tail);
}

std::vector<u16> screenPalette(u32 screen) {
    const std::vector<u32> c = screenColours(screen);
    std::vector<u16> p(64);
    // A 4-bit chip reads the palette's first 16 colours; entries 16-23
    // repeat 8-15, so a reading with the 8-colour runs swapped agrees.
    for (u32 i = 0; i < 64; ++i) p[i] = colour1555(c[i < 16 ? i : i < 24 ? i - 8 : i & 15]);
    return p;
}

std::vector<u8> stageColourFile() {
    std::vector<u8> b;
    for (u32 s = 0; s < 3; ++s)
        for (u16 v : screenPalette(s)) {
            // Low byte first; three palettes of 64 entries make 384 bytes.
            b.push_back(static_cast<u8>(v));
            b.push_back(static_cast<u8>(v >> 8));
        }
    return b;
}

std::vector<u8> specialLayerFile() {
    std::vector<u32> colours;
    const u32 text[3] = {0xFFF0F0F0u, 0xFFF0F000u, 0xFF00F0F0u};
    for (u32 i = 0; i < 3; ++i) {
        std::vector<u32> c = screenColours(0);
        c[kText] = text[i];
        colours.insert(colours.end(), c.begin(), c.end());
    }
    std::vector<std::vector<u8>> chunks{paletteChunk16(colours, 3)};
    for (u32 i = 0; i < 3; ++i) {
        Canvas c = blank(kChipSide, 2 * kChipSide);
        c.frame(2, kRuler);
        c.text("LAYER 3 PART " + std::to_string(i), 8, 1, kText, kPanel);
        chunks.push_back(pictureChunk(c));
    }
    chunks.push_back(ppgw::endChunk());
    return ppgw::stream(chunks);
}

std::vector<u8> etcBackgroundFile(const StageBackgrounds& d) {
    // Backgrounds may name the same chunk, in which case the later background's chip replaces the
    // earlier one.
    std::map<u32, ChipPicture> by_chunk;
    for (u32 n = 0; n < kEtcBgs; ++n) {
        Canvas c = blank();
        c.fill(0, 768, kMapSide, kMapSide, kSky);
        // The screens that show these backgrounds see map x 68 to 388 or
        // so, the versus panel (its layer moved by 512) 580 to 900: the
        // label goes to both, whole.
        Canvas label = blank(320, 40);
        // The label canvas starts as sky because the copy below takes every pixel, and clear ones
        // would cut a hole in the background.
        label.fill(0, 0, label.w, label.h, kSky);
        label.text("BACKGROUND " + std::to_string(n), 8, 3, kText, kPanel);
        for (u32 left : {68u, 580u})
            for (u32 y = 0; y < label.h; ++y)
                for (u32 x = 0; x < label.w; ++x) c.px[(856 + y) * c.w + left + x] = label.px[y * label.w + x];
        ruler(c, kRulerTop, kRulerTop + 16);
        post(c, 768, kMapSide);
        // Counts present chips only, so it moves on with each set mask bit; etc_cnv has room for
        // 16 a background.
        u32 k = 0;
        for (u32 j = 32; j < 64; ++j)
            if ((d.etc_mask[n] >> (63 - j)) & 1) by_chunk[d.etc_cnv[n][k++]] = chipOf(c, j, 0);
    }
    std::vector<ChipPicture> chips;
    // Chunk numbers must run from 0 without gaps, since at() throws on a missing one.
    for (u32 k = 0; k < by_chunk.size(); ++k) chips.push_back(by_chunk.at(k));
    return chipStream(chips);
}

std::vector<u8> endingFile(const StageBackgrounds& d, u32 e) {
    std::vector<Canvas> screens;
    std::vector<ChipPicture> chips;
    for (u32 s = 0; s < d.ending_screens[e]; ++s) {
        const std::string label = "ENDING " + std::to_string(e) + " SCREEN " + std::to_string(s);
        screens.push_back(screenPicture(s == 0 ? Role::Far : s == 1 ? Role::Middle : Role::Base, label, e, 0));
        // Screen 1's chip 40, for example, is bit 23 of mask word 3.
        for (u32 j = 0; j < 64; ++j)
            if ((d.ending_masks[e][2 * s + j / 32] >> (31 - j % 32)) & 1) chips.push_back(chipOf(screens[s], j, -1));
    }
    // Ending 14's rewrite textures stand in for the top-left 4 x 4 block
    // (292..363) and for rows 6 and 7, columns 4..7 (364..411); ending
    // 15's for rows 4..7, columns 0..3; the extras for the block.
    auto block = [](u32 i) { return 8 * (i / 4) + i % 4; };
    // Gives the chip of screen 0 a texture is drawn from. For ending 14, 420 gives chip 8, 300
    // gives chip 16 and 369 gives chip 61 (row 7, column 5); the test for 416 must come first, as
    // the next line takes every other number. For ending 15, 169 gives chip 41.
    auto stand = [&](u32 t) -> u32 {
        if (e == 14 && t >= 416) return block((t - 416) % 16);
        if (e == 14) return t < 364 ? block((t - 292) % 12) : 52 + (t - 364) % 8 / 4 * 8 + (t - 364) % 4;
        if (e == 15) return 32 + block(t - 164);
        return (t - 100) % 64;
    };
    // Rewrite numbers go on right after the last screen's chips: 292 with three screens.
    const u32 base = chipTexture(d.ending_screens[e], 0);
    for (u32 t = base; t < base + d.ending_rewrite[e]; ++t) chips.push_back(numbered(chipOf(screens[0], stand(t), -1), t));
    std::vector<std::vector<u8>> tail;
    const std::vector<u32> extras = endingExtras(e);
    for (u32 t : extras) tail.push_back(chipChunk(numbered(chipOf(screens[0], stand(t), -1), t)));
    // The extras are cut from screen 0's picture, so they take its colours.
    if (!extras.empty()) tail.push_back(paletteChunk16(screenColours(0), 1));
    return chipStream(chips, tail);
}

}  // namespace disc
