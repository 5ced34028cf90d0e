#pragma once
// Writer of the game's picture container: big-endian chunk streams of
// textures ("pTEX"), palette runs ("pPAL") and blobs ("pCMP") ended by
// "pEND", for the demo disc and test fixtures. Pixels and colours are given
// little-endian, as the game holds them after its byte-order turn; the
// writer stores them big-endian unless the chunk is marked as already
// little-endian.
#include <vector>

#include "UlmSDK/common/types.h"

namespace ppgw {

// Chunk methods: 0 stored, 1 the game's LZ77, 2 zlib.
enum Method : u8 { kStored = 0, kLZ77 = 1, kZlib = 2 };

struct Cell {
    u8 palette = 0;  // offset added to the writer's palette base
    u8 index = 0;    // cell number: row x width + column, in 16-pixel cells
    u8 size = 0;     // high nibble width - 1, low nibble height - 1
};

struct Texture {
    u8 width = 2, height = 2;  // in 16-pixel cells
    u8 pixelCode = 3;          // 0 4-bit, 1 8-bit indices, 2 16-bit, 3 32-bit
    bool littleEndian = false;  // bit 2: stored as given
    bool variant4 = false;      // bit 5
    u16 formARGB = 0x8888;
    u8 method = kStored;
    std::vector<Cell> cells;
    std::vector<u8> pixels;  // pitch x height bytes
};

struct Palettes {
    u8 colourMode = 2;  // 0 16 colours, 1 64, 2 256 per palette
    bool littleEndian = false;
    u16 formARGB = 0x8888;  // 0x8888: 4 bytes per colour, else 2
    u8 method = kStored;
    u16 count = 1;
    std::vector<u8> colours;  // count x colours x bytes
};

struct Blob {
    u16 id = 0;
    u8 method = kStored;
    std::vector<u8> data;
};

// Bytes per row of a texture.
u32 pitchOf(const Texture& t);
// The encoded data of a method.
std::vector<u8> encode(u8 method, const std::vector<u8>& data);

std::vector<u8> textureChunk(const Texture& t);
std::vector<u8> paletteChunk(const Palettes& p);
std::vector<u8> blobChunk(const Blob& b);
// "pEND" with its size field and eight zero bytes, or only its tag.
std::vector<u8> endChunk(bool tagOnly = false);
// The chunks one after another, each padded with zeros to 4 bytes.
std::vector<u8> stream(const std::vector<std::vector<u8>>& chunks);

// 8-bit channels packed into a colour layout (0x8888, 0x4444, 0x0565,
// 0x1555); each channel keeps its top bits.
u32 packColour(u16 formARGB, u8 r, u8 g, u8 b, u8 a);
// Little-endian bytes of 16-bit and 32-bit values.
std::vector<u8> le16(const std::vector<u32>& values);
std::vector<u8> le32(const std::vector<u32>& values);

}  // namespace ppgw
