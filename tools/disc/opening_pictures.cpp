#include "tools/disc/opening_pictures.h"

#include <string>

#include "tools/disc/stage_pictures.h"
#include "tools/ppg/ppg_writer.h"

namespace disc {

namespace {

constexpr u32 kSide = 256;
// Palette entries of the logo's and the opening's pictures.
enum : u8 { kPxClear = 0, kPxBackdrop, kPxText, kPxFrame, kPxBand };

// `band` into `into` at (x, y).
void blit(Canvas& into, const Canvas& band, u32 x, u32 y) {
    for (u32 j = 0; j < band.h; ++j)
        for (u32 i = 0; i < band.w; ++i) into.px[(y + j) * into.w + x + i] = band.px[j * band.w + i];
}

Canvas logoBand(u32 w, u32 number) {
    Canvas c{w, 64, std::vector<u32>(w * 64, kPxBackdrop)};
    c.frame(3, kPxFrame);
    c.text("MAKER", 10, w >= 192 ? 4 : 1, kPxText);
    c.text(std::to_string(number), w >= 192 ? 46 : 30, w >= 192 ? 1 : 3, kPxText);
    return c;
}

std::vector<u8> texels(const Canvas& c) {
    std::vector<u8> t(c.px.size());
    for (size_t i = 0; i < t.size(); ++i) t[i] = static_cast<u8>(c.px[i]);
    return t;
}

u32 scaled(u32 argb, u32 num, u32 den) {
    const u32 r = ((argb >> 16) & 255) * num / den, g = ((argb >> 8) & 255) * num / den, b = (argb & 255) * num / den;
    return 0xFF000000u | r << 16 | g << 8 | b;
}

// A hue at k / n of the wheel, at the given brightness (0..255).
u32 hue(u32 k, u32 n, u32 level) {
    const u32 h = 6 * 256 * k / n, f = h % 256;
    const u32 up[6][3] = {{255, f, 0}, {255 - f, 255, 0}, {0, 255, f}, {0, 255 - f, 255}, {f, 0, 255}, {255, 0, 255 - f}};
    const u32* c = up[(h / 256) % 6];
    return 0xFF000000u | (c[0] * level / 255) << 16 | (c[1] * level / 255) << 8 | (c[2] * level / 255);
}

}  // namespace

std::vector<u8> makerLogoFile() {
    // Rows 0-63 the still logo's first part; rows 64-127 its second part
    // (x 0-63) and the animated logo's first (x 64-255); rows 128-191 the
    // animated logo's second part.
    Canvas c{kSide, kSide, std::vector<u32>(kSide * kSide, kPxClear)};
    blit(c, logoBand(256, 1), 0, 0);
    blit(c, logoBand(64, 2), 0, 64);
    blit(c, logoBand(192, 3), 64, 64);
    blit(c, logoBand(256, 4), 0, 128);
    ppgw::Texture t;
    t.width = t.height = kSide / 16;
    t.pixelCode = 1;
    t.method = ppgw::kZlib;
    t.pixels = texels(c);
    // The animation's colours: a blue logo with an orange frame, from black
    // in bank 0 to full in bank 30; the still logo white on red, framed in gold.
    const u32 animated[4] = {0xFF000000u, 0xFF2040A0u, 0xFFFFFFFFu, 0xFFFF9020u};
    const u32 still[4] = {0xFF000000u, 0xFFA01828u, 0xFFFFFFFFu, 0xFFFFD040u};
    std::vector<u32> colours;
    for (u32 bank = 0; bank < kLogoBanks; ++bank)
        for (u32 i = 0; i < 256; ++i) {
            const u32 v = i < 4 ? (bank == kLogoBanks - 1 ? still[i] : scaled(animated[i], bank, 30)) : 0xFF000000u;
            colours.push_back(ppgw::packColour(0x8888, static_cast<u8>(v >> 16), static_cast<u8>(v >> 8),
                                               static_cast<u8>(v), 255));
        }
    ppgw::Palettes p;
    p.colourMode = 2;
    p.method = ppgw::kZlib;
    p.count = kLogoBanks;
    p.colours = ppgw::le32(colours);
    return ppgw::stream({ppgw::textureChunk(t), ppgw::paletteChunk(p), ppgw::endChunk()});
}

u32 openingPaletteOf(u32 p) { return (p - 1) % kOpeningPalettes; }

std::vector<u8> openingPictureTexels(u32 p) {
    Canvas c{kSide, kSide, std::vector<u32>(kSide * kSide, kPxBackdrop)};
    c.frame(6, kPxFrame);
    if (p >= kOpeningResident) c.fill(6, 200, kSide - 6, 240, kPxBand);
    // The number large in the middle, where a block half off the screen
    // still shows it whole.
    c.text("OP", 36, 4, kPxText);
    c.text(std::to_string(p), 96, 8, kPxText);
    return texels(c);
}

std::vector<u8> openingPicturesFile() {
    std::vector<std::vector<u8>> chunks;
    for (u32 p = 1; p <= kOpeningPictures; ++p) {
        ppgw::Texture t = texture4(kSide, kSide, openingPictureTexels(p));
        t.cells.push_back({static_cast<u8>(openingPaletteOf(p)), 0, 0xFF});
        chunks.push_back(ppgw::textureChunk(t));
    }
    chunks.push_back(ppgw::endChunk());
    return ppgw::stream(chunks);
}

std::vector<u8> openingColourFile() {
    std::vector<u8> b;
    for (u32 q = 0; q < kOpeningPalettes; ++q) {
        std::vector<u32> c(16, 0xFF000000u);
        c[kPxClear] = 0;
        c[kPxBackdrop] = hue(q, kOpeningPalettes, 96);
        c[kPxText] = 0xFFF8F8F8u;
        c[kPxFrame] = 0xFFC0C0C0u;
        c[kPxBand] = hue((q + kOpeningPalettes / 2) % kOpeningPalettes, kOpeningPalettes, 255);
        // As the stage colour files: entries 16-23 repeat 8-15.
        for (u32 i = 0; i < 64; ++i) {
            const u16 v = colour1555(c[i < 16 ? i : i < 24 ? i - 8 : i & 15]);
            b.push_back(static_cast<u8>(v));
            b.push_back(static_cast<u8>(v >> 8));
        }
    }
    return b;
}

void titleCorner(Canvas& c) {
    // The card's colour bars and ramp stay readable: a frame round the
    // corner and a small panel between the bars and the ramp.
    constexpr u32 kW = 384, kH = 192, kGold = 0xFFF0C040u;
    if (c.w < kW || c.h < kH) return;
    Canvas corner{kW, kH, std::vector<u32>(c.px.begin(), c.px.begin())};
    for (u32 y = 0; y < kH; ++y)
        for (u32 x = 0; x < kW; ++x) corner.px.push_back(c.px[y * c.w + x]);
    corner.frame(8, kGold);
    Canvas panel{136, 32, std::vector<u32>(136 * 32, 0xFF202848u)};
    panel.text("TITLE", 4, 3, kGold);
    blit(corner, panel, kW / 2 - panel.w / 2, 96);
    blit(c, corner, 0, 0);
}

}  // namespace disc
