#pragma once
// Picture records made from small streams in memory keys, for the tests
// that draw the title, logo and opening records.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Source/Common/PPGFile.h"
#include "Source/Game/resources/RAMCNT.h"
#include "tools/ppg/ppg_writer.h"

namespace picture_records {

inline constexpr u8 kStreamKind = 40;  // keys holding the tests' picture streams

inline u8* inKey(const std::vector<u8>& bytes, u8 kind) {
    const s16 key = Pull_ramcnt_key(static_cast<u32>(bytes.size()), kind, 0, 0);
    auto* at = static_cast<u8*>(Get_ramcnt_address(key));
    std::memcpy(at, bytes.data(), bytes.size());
    return at;
}

// `count` 32 x 32 pictures numbered from `first`, all made: 8-bit indices,
// or with `direct` 32-bit colours for a record without a palette.
inline void makeTextures(PPG_TEXTURE* rec, s32 first, s32 count, u8 kind = kStreamKind, bool direct = false) {
    ppgw::Texture t;
    t.width = t.height = 2;
    t.pixelCode = direct ? 3 : 1;
    t.pixels.assign(static_cast<size_t>(ppgw::pitchOf(t)) * 32, 1);
    std::vector<std::vector<u8>> chunks(static_cast<size_t>(count), ppgw::textureChunk(t));
    chunks.push_back(ppgw::endChunk());
    const std::vector<u8> bytes = ppgw::stream(chunks);
    u8* at = inKey(bytes, kind);
    ASSERT_EQ(ppgSetupTexChunk_1st(rec, at, static_cast<u32>(bytes.size()), first, count, 0, 0), 1);
    for (s32 i = 0; i < count; ++i) ppgSetupTexChunk_2nd(rec, first + i);
    for (s32 i = 0; i < count; ++i) ASSERT_EQ(ppgSetupTexChunk_3rd(rec, first + i, 1), 1);
}

// `count` grey palettes of 16 colours (mode 0) or 256 (mode 2).
inline void makePalettes(PPG_PALETTE* rec, u16 count, u8 mode = 0) {
    ppgw::Palettes p;
    p.colourMode = mode;
    p.count = count;
    p.colours = ppgw::le32(std::vector<u32>(count * (mode == 2 ? 256u : 16u), 0xFF808080u));
    const std::vector<u8> bytes = ppgw::stream({ppgw::paletteChunk(p), ppgw::endChunk()});
    ASSERT_EQ(ppgSetupPalChunk(rec, inKey(bytes, kStreamKind), static_cast<u32>(bytes.size()), 0, 0), 1);
}

}  // namespace picture_records
