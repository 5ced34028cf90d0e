// The picture container on arbitrary bytes, read as the game's loaders read
// a loaded file (in console memory, a block of its exact length, the bytes
// past it poisoned): the chunk count, the palette records of its first
// palette chunks, a texture record over its textures with a handle made
// for each, and its first blobs into a room of their own, on a started
// console's picture and inflate heaps. A refusal is the reader's fatal stop
// with its own text, and a damaged stream always stops; an accepted
// stream's records lie inside it and every number has its handle, and
// releasing them gives every handle and heap byte back.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "Host/kernel/ee_file.h"
#include "Host/kernel/ee_memory.h"
#include "Source/Common/MemMan.h"
#include "Source/Common/PPGFile.h"
#include "Source/Compress/zlibApp.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2etc.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "fuzz/arena_block.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr s32 kPpgHeap = 0x60000, kInflateHeap = 0x10000;
// Palette chunks, texture numbers and blobs read per input: as many as a
// loader of the game takes (the score sheet's sections, a stage screen).
constexpr u32 kPalettes = 4, kNumbers = 64, kBlobs = 4;
constexpr u32 kBlobRoom = 0x10000;
constexpr s32 kFirst = 100;

void* g_ppg_heap = nullptr;
void* g_inflate_heap = nullptr;
bool g_texture_in_use[kTextureHandles];
bool g_palette_in_use[kPaletteHandles];

u32 be32(const u8* p) { return u32(p[0]) << 24 | u32(p[1]) << 16 | u32(p[2]) << 8 | p[3]; }

template <size_t N>
void noteInUse(const flTextureRec (&recs)[N], bool (&inUse)[N]) {
    for (size_t i = 0; i < N; ++i) inUse[i] = recs[i].be_flag != 0;
}

// Handles a stop left made are given back; true when there were none.
template <size_t N, class Release>
bool giveBack(const flTextureRec (&recs)[N], const bool (&inUse)[N], Release release) {
    bool none = true;
    for (size_t i = 0; i < N; ++i)
        if (recs[i].be_flag && !inUse[i]) {
            release(static_cast<u32>(i + 1));
            none = false;
        }
    return none;
}

void checkTexture(const PPG_TEXTURE& t, u32 textures, const u8* src, u32 size, u32 numbers) {
    fuzz::require(t.be == 1 && t.textures == textures && t.total == numbers && t.offset != nullptr);
    for (u32 i = 0; i < textures; ++i) {
        const u32 at = t.offset[i];
        fuzz::require(u64{at} + 16 <= size && std::memcmp(src + at, "pTEX", 4) == 0);
        const u32 len = be32(src + at + 4);
        fuzz::require(len >= 16 && u64{at} + len <= size);
    }
    for (u32 i = 0; i < numbers; ++i)
        fuzz::require(ppgGetUsingTextureHandle(const_cast<PPG_TEXTURE*>(&t), kFirst + static_cast<s32>(i)) != 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    hostSetFatalMode(HostFatalMode::Throw);
    // The start-up's console: its debug font comes from the demo disc.
    hostSetDiscRoot(fuzz::kDemoDisc);
    if (flInitialize() != 1) std::abort();
    mmSystemInitialize();
    g_ppg_heap = eeMemalign(16, kPpgHeap);
    ppg_Initialize(g_ppg_heap, kPpgHeap);
    g_inflate_heap = eeMemalign(16, kInflateHeap);
    zlib_Initialize(g_inflate_heap, kInflateHeap);
    ppgWorkInitializeApprication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    const u32 len = static_cast<u32>(size);
    fuzz::ArenaBlock file(data, size);
    fuzz::ArenaBlock room(kBlobRoom);
    u8* const src = file.data();
    const s32 heap = mmGetRemainder(&ppg_w.mm);
    const s32 inflateHeap = mmGetRemainder(&zlib.mobj);
    const u32 sysMem = flDebugSysMemHandleNum;
    noteInUse(flTexture, g_texture_in_use);
    noteInUse(flPalette, g_palette_in_use);

    u32 textures = 0, palettes = 0;
    const bool whole = ppgCountChunks(src, len, &textures, &palettes);
    const u32 numbers = whole ? std::clamp(textures, 1u, kNumbers) : 1;
    PPG_TEXTURE tex{};
    PPG_PALETTE pals[kPalettes]{};
    PPG_LIST list{&tex, &pals[0]};
    ppgSetupCurrentDataList(&list);
    u32 palsSet = 0;
    const std::string stop = fuzz::fatalOrNone([&] {
        for (u32 k = 0; k < kPalettes && (k == 0 || k < palettes); ++k) {
            const s32 r = ppgSetupPalChunk(&pals[k], src, len, 0, static_cast<s32>(k));
            fuzz::require(r == 1 || (r == -1 && k >= palettes));
            if (r == 1) ++palsSet;
        }
        ppgSetupTexChunk_1st(&tex, src, len, kFirst, static_cast<s32>(numbers), 0, 0);
        for (u32 i = 0; i < numbers; ++i) ppgSetupTexChunk_2nd(&tex, kFirst + static_cast<s32>(i));
        for (u32 i = 0; i < numbers; ++i) ppgSetupTexChunk_3rd(&tex, kFirst + static_cast<s32>(i), 1);
        for (u32 b = 0; b < kBlobs; ++b)
            if (ppgSetupCmpChunk(src, static_cast<s32>(b), room.data(), len, kBlobRoom) != 1) break;
    });

    if (!stop.empty()) {
        // The reader's own stops, or the handle pools' when the file asks for
        // more palettes or textures than the console has numbers for.
        fuzz::require(stop.rfind("ppgSetup", 0) == 0 || stop == "ERROR flPS2GetPaletteHandle flps2vram" ||
                      stop == "ERROR flPS2GetTextureHandle flps2vram");
    } else {
        fuzz::require(whole && textures > 0 && textures <= 0x1000 && palsSet == std::min(palettes, kPalettes));
        checkTexture(tex, textures, src, len, numbers);
        for (u32 k = 0; k < palsSet; ++k) fuzz::require(pals[k].be == 1 && pals[k].handle != nullptr);
    }
    // A damaged stream is refused: the texture record's walk reads it all.
    if (!whole) fuzz::require(!stop.empty());

    ppgReleaseTextureHandle(&tex, -1);
    for (PPG_PALETTE& p : pals) ppgReleasePaletteHandle(&p, -1);
    ppgSourceDataReleased(&list);
    for (PPG_PALETTE& p : pals) ppgPalSrcDataReleased(&p);
    ppg_w.cur = nullptr;
    ppg_w.hanPal = ppg_w.hanTex = 0;
    const bool texturesBack = giveBack(flTexture, g_texture_in_use, flReleaseTextureHandle);
    const bool palettesBack = giveBack(flPalette, g_palette_in_use, flReleasePaletteHandle);
    const bool heapBack = mmGetRemainder(&ppg_w.mm) == heap && mmGetRemainder(&zlib.mobj) == inflateHeap &&
                          flDebugSysMemHandleNum == sysMem;
    if (stop.empty()) {
        fuzz::require(tex.be == 0 &&
                      std::all_of(pals, pals + kPalettes, [](const PPG_PALETTE& p) { return p.be == 0; }));
        fuzz::require(texturesBack && palettesBack && heapBack);
    } else if (!heapBack) {
        // A stop ends the game: what it held is not given back there, but
        // the next input starts from the boot's heaps.
        ppg_Initialize(g_ppg_heap, kPpgHeap);
        zlib_Initialize(g_inflate_heap, kInflateHeap);
    }
    return 0;
}
