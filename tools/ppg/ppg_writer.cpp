/*
 * Builds the picture container as byte vectors. The texture, palette and blob builders pass their
 * data through encode(), let chunk() put a 16-byte head in front, and then fill in the head fields
 * that differ by kind. Textures and palettes may have their byte order turned first, always before
 * compression, so a reader has to decompress before it turns anything back. stream() joins
 * finished chunks and adds the padding between them.
 */
#include "tools/ppg/ppg_writer.h"

#include <cstring>
#include <utility>

#include "tools/compress/compress.h"

namespace ppgw {

namespace {

// Both bytes must already exist in b; only the low 16 bits of v are kept.
void putBE16(std::vector<u8>& b, size_t at, u32 v) {
    b[at] = static_cast<u8>(v >> 8);
    b[at + 1] = static_cast<u8>(v);
}

void putBE32(std::vector<u8>& b, size_t at, u32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<u8>(v >> (24 - 8 * i));
}

// The game's turn, undone: it is its own inverse.
std::vector<u8> turned(std::vector<u8> d, bool words) {
    // Bytes 11 22 33 44 become 44 33 22 11 as words and 22 11 44 33 as halves; a tail too short
    // for a full unit stays as it is.
    if (words) {
        for (size_t i = 0; i + 4 <= d.size(); i += 4) {
            std::swap(d[i], d[i + 3]);
            std::swap(d[i + 1], d[i + 2]);
        }
    } else {
        for (size_t i = 0; i + 2 <= d.size(); i += 2) std::swap(d[i], d[i + 1]);
    }
    return d;
}

// `extra` reserves zeroed bytes between head and data, which textures use for their cell table.
std::vector<u8> chunk(const char* tag, size_t extra, const std::vector<u8>& data) {
    std::vector<u8> c(16 + extra);
    std::memcpy(c.data(), tag, 4);
    c.insert(c.end(), data.begin(), data.end());
    // Written last because it counts head, extra and encoded data: two cells and 100 data bytes
    // give 16 + 6 + 100 = 122.
    putBE32(c, 4, static_cast<u32>(c.size()));
    return c;
}

// Keeps the top n bits, n from 1 to 8: 0xFF with n = 5 gives 31.
u32 bits(u8 v, u32 n) { return static_cast<u32>(v) >> (8 - n); }

}  // namespace

u32 pitchOf(const Texture& t) {
    const u32 w = t.width * 16u;
    // A texture 2 cells wide has 32 pixels a row: 16 bytes at code 0, 128 at code 3.
    switch (t.pixelCode & 3) {
        case 0: return w / 2;
        case 1: return w;
        case 2: return w * 2;
        default: return w * 4;
    }
}

std::vector<u8> encode(u8 method, const std::vector<u8>& data) {
    switch (method & 3) {
        case kLZ77: return pack::encodeLZ77(data);
        case kZlib: return pack::deflateZlib(data);
        default: return data;
    }
}

std::vector<u8> textureChunk(const Texture& t) {
    std::vector<u8> data = t.pixels;
    // Codes 0 and 1 are indices of a byte or less, so they have no byte order to turn.
    if (!t.littleEndian && (t.pixelCode & 3) >= 2) data = turned(std::move(data), t.formARGB == 0x8888);
    std::vector<u8> c = chunk("pTEX", 3 * t.cells.size(), encode(t.method, data));
    c[8] = t.width;
    c[9] = t.height;
    c[10] = t.method & 3;
    c[11] = static_cast<u8>((t.pixelCode & 3) | (t.littleEndian ? 4 : 0) | (t.variant4 ? 0x20 : 0));
    putBE16(c, 12, t.formARGB);
    putBE16(c, 14, static_cast<u32>(t.cells.size()));
    for (size_t i = 0; i < t.cells.size(); ++i) {
        c[16 + 3 * i] = t.cells[i].palette;
        c[17 + 3 * i] = t.cells[i].index;
        c[18 + 3 * i] = t.cells[i].size;
    }
    return c;
}

std::vector<u8> paletteChunk(const Palettes& p) {
    std::vector<u8> data = p.colours;
    if (!p.littleEndian) data = turned(std::move(data), p.formARGB == 0x8888);
    std::vector<u8> c = chunk("pPAL", 0, encode(p.method, data));
    c[10] = p.method & 3;
    c[11] = static_cast<u8>((p.colourMode & 3) | (p.littleEndian ? 4 : 0));
    putBE16(c, 12, p.formARGB);
    putBE16(c, 14, p.count);
    return c;
}

std::vector<u8> blobChunk(const Blob& b) {
    std::vector<u8> c = chunk("pCMP", 0, encode(b.method, b.data));
    putBE16(c, 8, b.id);
    c[10] = b.method & 3;
    // The size before encoding; the field at 4 counts the encoded bytes.
    putBE32(c, 12, static_cast<u32>(b.data.size()));
    return c;
}

std::vector<u8> endChunk(bool tagOnly) {
    if (tagOnly) return {'p', 'E', 'N', 'D'};
    std::vector<u8> c(16);
    std::memcpy(c.data(), "pEND", 4);
    putBE32(c, 4, 16);
    return c;
}

std::vector<u8> stream(const std::vector<std::vector<u8>>& chunks) {
    std::vector<u8> s;
    for (const auto& c : chunks) {
        s.insert(s.end(), c.begin(), c.end());
        // Rounds up to a multiple of 4, so a 122-byte chunk takes 124 here while its size field
        // still says 122.
        s.resize((s.size() + 3) & ~size_t{3}, 0);
    }
    return s;
}

u32 packColour(u16 formARGB, u8 r, u8 g, u8 b, u8 a) {
    // Opaque red in 0x1555 is 0x8000 | 0x7C00 = 0xFC00; 0x0565 drops alpha, and any unlisted
    // layout packs as 32-bit.
    switch (formARGB) {
        case 0x4444: return bits(a, 4) << 12 | bits(r, 4) << 8 | bits(g, 4) << 4 | bits(b, 4);
        case 0x0565: return bits(r, 5) << 11 | bits(g, 6) << 5 | bits(b, 5);
        case 0x1555: return bits(a, 1) << 15 | bits(r, 5) << 10 | bits(g, 5) << 5 | bits(b, 5);
        default: return static_cast<u32>(a) << 24 | static_cast<u32>(r) << 16 | static_cast<u32>(g) << 8 | b;
    }
}

std::vector<u8> le16(const std::vector<u32>& values) {
    std::vector<u8> b;
    for (u32 v : values) {
        b.push_back(static_cast<u8>(v));
        b.push_back(static_cast<u8>(v >> 8));
    }
    return b;
}

std::vector<u8> le32(const std::vector<u32>& values) {
    std::vector<u8> b;
    for (u32 v : values)
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<u8>(v >> (8 * i)));
    return b;
}

}  // namespace ppgw
