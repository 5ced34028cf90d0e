/*
 * Turns colour files into palettes that textures can use, and sends sound banks that come through
 * the same file table to sound memory. init_trans_color_ram reads a file under its memory key,
 * picks palettes by type, side and colour choice, converts them into ColorRAM, and
 * palUpdateGhostVX9 uploads the changed range. The 16-slot set has its own path: palCopyGhostDC
 * fills colPalBuffDC and marks slots in upBits, and palUpdateGhostDC uploads the marked ones.
 * palCreateGhost must run first, because it sets the colour layouts and makes both handle sets.
 * Writing ColorRAM alone does not change what is drawn until an upload follows.
 */
#include "Source/Game/resources/color3rd.h"

#include <algorithm>
#include <cstring>

#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/resources/FileLoad.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/meta_col.h"
#include "Source/Game/sound/sound.h"
#include "Source/PS2/vseDataFiles/vseDataTable.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"
#include "UlmSDK/ps2/flps2vram.h"

// Colours are held here in the palFormRam layout, so file colours pass through palConvSrcToRam on
// the way in.
u16 ColorRAM[512][64];
PAL_FORM palFormSrc;
PAL_FORM palFormRam;
// While this is 0, palConvSrcToRam hands colours back unchanged; palCreateGhost sets it to 1.
s32 palFormConv;
COLQON_WORK colQon_w;
u16 colPalBuffDC[1024];
// Storage order of a PS2 8-bit CLUT: within 32 entries, 8-15 and 16-23 change places.
const u8 clut_tbl[32] = {0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23,
                         8, 9, 10, 11, 12, 13, 14, 15, 24, 25, 26, 27, 28, 29, 30, 31};

namespace {

constexpr u32 kColorRamColours = 512 * 64;
constexpr u32 kPaletteBytes = 128;

// The two layouts differ in the places of red and blue: files keep red at bit 10 and blue at bit
// 0, the colour RAM the reverse. Green and the one alpha bit stay put.
constexpr PAL_FORM kFormSrc = {5, 10, 31, 5, 5, 31, 5, 0, 31, 1, 15, 1};
constexpr PAL_FORM kFormRam = {5, 0, 31, 5, 5, 31, 5, 10, 31, 1, 15, 1};

// A colour file in a key: its colours, bounded by the data it holds.
struct ColourFile {
    const u8* bytes;
    u32 size;
    // Colour `c` counted from the file's start; 0 past its end.
    u16 colour(u32 c) const {
        // Widened to 64 bits so that a huge index cannot wrap round and pass the test. With size
        // 6, colour 2 ends exactly at byte 6 and is read, while colour 3 gives 0.
        if (static_cast<u64>(c) * 2 + 2 > size) return 0;
        return static_cast<u16>(bytes[c * 2] | bytes[c * 2 + 1] << 8);
    }
    bool has(u32 c) const { return static_cast<u64>(c) * 2 + 2 <= size; }
};

ColourFile fileOf(s16 key) {
    return {static_cast<const u8*>(Get_ramcnt_address(key)), Get_size_data_ramcnt_key(key)};
}

// Palette `dst` of the colour RAM takes file colours from `first` on,
// converted; only the colours the file holds.
void putPalette(u32 dst, const ColourFile& f, u32 first, u32 count = 64) {
    // Colours past the end of a short file leave the old ColorRAM entry in place, unlike
    // rawPalette, which writes 0 for them.
    if (dst >= 512) return;
    for (u32 c = 0; c < count; ++c)
        if (f.has(first + c)) ColorRAM[dst][c] = palConvSrcToRam(f.colour(first + c));
}

void putFilePalette(u32 dst, const ColourFile& f, u32 file_palette, u32 base_byte = 0) {
    // base_byte is in bytes and colours take two, hence the halving; a file palette is 64 colours.
    putPalette(dst, f, base_byte / 2 + file_palette * 64);
}

void rawPalette(u16* dst, const ColourFile& f, u32 file_palette) {
    for (u32 c = 0; c < 64; ++c) dst[c] = f.colour(file_palette * 64 + c);
}

// A colour choice picks a palette among the 16 of a file.
u32 choice(s16 side) { return static_cast<u32>(std::clamp<s32>(Player_Color[side & 1], 0, 15)); }

// Blocks the caller, one vsync wait at a time, until the transfer has ended. The key holding the
// bank's data is released afterwards, so leaving early would free memory still being sent.
void waitSoundTransfer() {
    while (!sndCheckVTransStatus(1)) waitVsyncDummy();
}

// Makes a set of 256-entry palettes filled with zero, from a header built by hand and a scratch
// block that is released at the end. The 512-palette set needs 262144 bytes of scratch.
void createGhostSet(PPG_PALETTE* pal, u16 palettes) {
    PPL_HEADER ppl{};
    std::memcpy(ppl.magic, "pPAL", 4);
    ppl.c_mode = 2;
    ppl.formARGB[0] = 0x15;
    ppl.formARGB[1] = 0x55;
    // The count is stored high byte first: 512 becomes 2, 0.
    ppl.palettes[0] = static_cast<u8>(palettes >> 8);
    ppl.palettes[1] = static_cast<u8>(palettes);
    u32 bytes = palettes * 256u * 2u;
    s16 key = Pull_ramcnt_key(bytes, 2, 0, 0);
    void* zero = Get_ramcnt_address(key);
    std::memset(zero, 0, bytes);
    ppgSetupPalChunkDir(pal, &ppl, zero, 0);
    Push_ramcnt_key(key);
}

void uploadGhost(u16 handle, const u16* colours) {
    plContext ctx{};
    if (!flLockPalette(nullptr, handle, &ctx, 2)) return;
    // 64 colours fill just the first 64 of the 256 entries; the reordering stays inside that
    // range.
    palConvRowTim2CI8Clut(colours, static_cast<u16*>(ctx.ptr), 64);
    flUnlockPalette(handle);
}

}  // namespace

// The hit marks, in the file layout: a white-to-orange ramp, then a
// white-to-blue one.
const u16 hitmark_color[128] = {
    0x0000, 0xFFFE, 0xFFFD, 0xFFFC, 0xFFDB, 0xFFDA, 0xFFD9, 0xFFD8,
    0xFFB7, 0xFFB6, 0xFFB5, 0xFFB4, 0xFF93, 0xFF92, 0xFF91, 0xFF90,
    0xFF6F, 0xFF6E, 0xFF6D, 0xFF6C, 0xFF4B, 0xFF4A, 0xFF49, 0xFF48,
    0xFF27, 0xFF26, 0xFF25, 0xFF24, 0xFF03, 0xFF02, 0xFF01, 0xFF00,
    0xFEE0, 0xFEE0, 0xFEC0, 0xFEA0, 0xFEA0, 0xFE80, 0xFE60, 0xFE60,
    0xFE40, 0xFE20, 0xFE20, 0xFE00, 0xFDE0, 0xFDE0, 0xFDC0, 0xFDA0,
    0xFDA0, 0xFD80, 0xFD60, 0xFD60, 0xFD40, 0xFD20, 0xFD20, 0xFD00,
    0xFCE0, 0xFCE0, 0xFCC0, 0xFCA0, 0xFCA0, 0xFC80, 0xFC60, 0xFC60,
    0x0000, 0xFBFF, 0xF7FF, 0xF3FF, 0xEFDF, 0xEBDF, 0xE7DF, 0xE3DF,
    0xDFBF, 0xDBBF, 0xD7BF, 0xD3BF, 0xCF9F, 0xCB9F, 0xC79F, 0xC39F,
    0xBF7F, 0xBB7F, 0xB77F, 0xB37F, 0xAF5F, 0xAB5F, 0xA75F, 0xA35F,
    0x9F3F, 0x9B3F, 0x973F, 0x933F, 0x8F1F, 0x8B1F, 0x871F, 0x831F,
    0x82FF, 0x82FF, 0x82DF, 0x82BF, 0x82BF, 0x829F, 0x827F, 0x827F,
    0x825F, 0x823F, 0x823F, 0x821F, 0x81FF, 0x81FF, 0x81DF, 0x81BF,
    0x81BF, 0x819F, 0x817F, 0x817F, 0x815F, 0x813F, 0x813F, 0x811F,
    0x80FF, 0x80FF, 0x80DF, 0x80BF, 0x80BF, 0x809F, 0x807F, 0x807F,
};

void palCreateGhost() {
    palFormSrc = kFormSrc;
    palFormRam = kFormRam;
    palFormConv = 1;
    colQon_w.upBits = 0;
    createGhostSet(&colQon_w.palDC, 16);
    createGhostSet(&colQon_w.palVX9, 512);
}

PPG_PALETTE* palGetChunkGhostDC() { return &colQon_w.palDC; }
PPG_PALETTE* palGetChunkGhostVX9() { return &colQon_w.palVX9; }

void palUpdateGhostVX9(s32 pal, s32 nums) {
    // A negative start is cut to 0 without moving the end: pal -2 with nums 5 uploads palettes 0
    // to 2.
    for (s32 i = std::max(pal, 0); i < pal + nums && i < 512; ++i) {
        // Before the set exists nothing is uploaded, but ColorRAM keeps its colours for a later
        // call.
        if (colQon_w.palVX9.handle == nullptr || i >= colQon_w.palVX9.total) return;
        uploadGhost(colQon_w.palVX9.handle[i], ColorRAM[i]);
    }
}

void palCopyGhostDC(s32 ofs, s32 cnt, const u16* data) {
    // Bounded by the buffer; every slot the copy touches is marked.
    s32 first = std::max(ofs, 0);
    s32 last = std::min(ofs + cnt, 1024);
    for (s32 c = first; c < last; ++c) {
        // Indexed from ofs, not from first, so a negative ofs skips the head of the data: with ofs
        // -4, buffer colour 0 takes data[4].
        colPalBuffDC[c] = data[c - ofs];
        colQon_w.upBits |= 1u << (c / 64);
    }
}

void palUpdateGhostDC() {
    for (u32 i = 0; i < 16; ++i) {
        if (!(colQon_w.upBits & (1u << i))) continue;
        if (colQon_w.palDC.handle && i < colQon_w.palDC.total) uploadGhost(colQon_w.palDC.handle[i], &colPalBuffDC[i * 64]);
    }
    colQon_w.upBits = 0;
}

void push_color_trans_req(s16 from_col, s16 to_col) {
    if (from_col < 0 || from_col >= 512 || to_col < 0 || to_col >= 16) return;
    // Colour-RAM palette from_col goes to buffer colours to_col * 64 on; to_col 3 fills 192-255
    // and marks bit 3. The update that follows also uploads slots marked earlier.
    palCopyGhostDC(to_col * 64, 64, ColorRAM[from_col]);
    palUpdateGhostDC();
}

void init_color_trans_req() {
    std::memset(colQon_w.req, 0, sizeof colQon_w.req);
    colQon_w.reqNum = 0;
}

u16 palConvSrcToRam(u16 col) {
    if (!palFormConv) return col;
    const PAL_FORM& s = palFormSrc;
    const PAL_FORM& d = palFormRam;
    // Each part is cut out by the source layout and put back by the other. File colour 0xFC00
    // (alpha 1, red 31) becomes 0x801F.
    u32 r = (col >> s.r_shift) & s.r_mask, g = (col >> s.g_shift) & s.g_mask;
    u32 b = (col >> s.b_shift) & s.b_mask, a = (col >> s.a_shift) & s.a_mask;
    return static_cast<u16>(r << d.r_shift | g << d.g_shift | b << d.b_shift | a << d.a_shift);
}

void palConvRowTim2CI8Clut(const u16* src, u16* dst, s32 size) {
    // The table reorders within blocks of 32 and the mask keeps the block: colour 40 is entry 8 of
    // block 32, so it lands at 32 + 16 = 48.
    for (s32 i = 0; i < size; ++i) dst[(i & 0xE0) + clut_tbl[i & 31]] = src[i];
}

void set_hitmark_color() {
    for (u32 c = 0; c < 64; ++c) {
        // Palettes 7, 15, 23 and 31 are the last of the four groups of eight, which the character
        // files of type 1 leave unwritten.
        ColorRAM[7][c] = ColorRAM[15][c] = palConvSrcToRam(hitmark_color[c]);
        ColorRAM[23][c] = ColorRAM[31][c] = palConvSrcToRam(hitmark_color[64 + c]);
    }
    njSetPaletteData(64, 64, ColorRAM[15]);
    njSetPaletteData(9 * 64, 64, ColorRAM[31]);
    for (s32 p : {7, 15, 23, 31}) palUpdateGhostVX9(p, 1);
}

// Side 0 owns palettes 0-15 and side 1 owns 16-31. The types that get past the first test end by
// releasing the key, so the caller must not use it afterwards.
void init_trans_color_ram(s16 id, s16 key, u16 type, u16 data) {
    if (type > 10 || type == 0 || type == 9) return;  // files kept in their keys
    const ColourFile f = fileOf(key);
    const u32 b = 16u * static_cast<u32>(id);
    // Id 2 falls back to side 0's colour choice here, because choice keeps only the lowest bit.
    const u32 m = choice(id);
    switch (type) {
    case 1: {
        // Four more palettes per side sit near the end of the colour RAM: 502-505 and 506-509.
        const u32 extra = id == 0 ? 502 : 506;
        const bool first_character = My_char[id & 1] == 0;
        // Character 0's file holds two sets of 28 palettes.
        const u32 set1 = first_character ? 0xE00 : 0;
        // The file starts with 16 palettes to choose from, then six common ones and four extras.
        // Side 1 with choice 3 puts file palette 3 in 16 and 24, 16-21 in 17-22 and 25-30, and
        // 22-25 in 506-509.
        putFilePalette(b, f, m);
        putFilePalette(b + 8, f, m, set1);
        for (u32 p = 0; p < 6; ++p) {
            putFilePalette(b + 1 + p, f, 16 + p);
            putFilePalette(b + 9 + p, f, 16 + p, set1);
        }
        for (u32 p = 0; p < 4; ++p) putFilePalette(extra + p, f, 22 + p);
        palUpdateGhostVX9(static_cast<s32>(b), 16);
        palUpdateGhostVX9(static_cast<s32>(extra), 4);
        break;
    }
    case 2: {
        u32 n = f.size / 2;
        u32 at = static_cast<u32>(data) * 64;
        u16* ram = &ColorRAM[0][0];
        // Copies the whole file from palette `data` on, stopping at the end of the colour RAM.
        for (u32 c = 0; c < n && at + c < kColorRamColours; ++c) ram[at + c] = palConvSrcToRam(f.colour(c));
        if (data == 32) {
            ColorRAM[511][0] = 0;
            // 0x8000 is black with the alpha bit set, written directly in the RAM layout.
            for (u32 c = 1; c < 64; ++c) ColorRAM[511][c] = 0x8000;
        }
        palUpdateGhostVX9(data, static_cast<s32>(n / 64));
        break;
    }
    case 3:
        if (id == 2) {
            for (s16 s = 0; s < 2; ++s) {
                // hi_meta keeps the file's layout; metamor_color_trans converts it when it is
                // shown. The store call then saves what ColorRAM holds now, so the side's normal
                // palettes must already be installed.
                rawPalette(hi_meta[s][0], f, choice(s));
                rawPalette(hi_meta[s][1], f, choice(s));
            }
            metamor_color_store(0);
            metamor_color_store(1);
        } else {
            rawPalette(hi_meta[id][0], f, m);
            // Against character 0 the second palette comes from the file's second run of 16.
            rawPalette(hi_meta[id][1], f, My_char[(id + 1) & 1] == 0 ? 16 + m : m);
            metamor_color_store(id);
        }
        break;
    case 4:
        putFilePalette(data + b, f, m);
        putFilePalette(data + b + 8, f, m);
        palUpdateGhostVX9(static_cast<s32>(data + b), 1);
        palUpdateGhostVX9(static_cast<s32>(data + b + 8), 1);
        break;
    case 5:
    case 6: {
        const u32 n = type == 5 ? 3 : 2;
        for (u32 k = 0; k < n; ++k) {
            // Choices are packed n palettes apart: type 5 with choice 4 reads file palettes 12 to
            // 14.
            putFilePalette(data + b + k, f, n * m + k);
            putFilePalette(data + b + 8 + k, f, n * m + k);
        }
        palUpdateGhostVX9(static_cast<s32>(data + b), static_cast<s32>(n));
        palUpdateGhostVX9(static_cast<s32>(data + b + 8), static_cast<s32>(n));
        break;
    }
    case 7:
        for (u32 s = 0; s < 2; ++s) {
            u32 ch = std::min<u32>(My_char[s], 19);
            // Sixteen choices of 16 colours make 256 colours a character. Character 2 with choice
            // 3 starts at (32 + 3) * 16 = 560, and just the first 16 colours of palette 40 or 41
            // change.
            putPalette(40 + s, f, (ch * 16 + choice(static_cast<s16>(s))) * 16, 16);
        }
        palUpdateGhostVX9(40, 2);
        break;
    case 8:
        vseSendBd2SpuWithId(Get_ramcnt_address(key), f.size, 0, 0);
        waitSoundTransfer();
        break;
    case 10: {
        const s32 bank = id + 1;
        vseSendBd2SpuWithId(Get_ramcnt_address(key), f.size, bank, data + 1);
        waitSoundTransfer();
        // The tables are switched after the transfer has ended, and only for banks and sets within
        // these bounds.
        if (bank <= 2 && data < 20) {
            vseMemMapSetPhdAddr(bank, vsePHDDataTable[data + 1]);
            vseTsbSetBankAddr(bank, vseTSBDataTable[data + 1], vseTSBDataRecords[data + 1]);
            sdbd[bank] = vseTSBDataTable[data + 1];
        }
        break;
    }
    default:
        return;
    }
    Push_ramcnt_key(key);
}

void load_any_color(u16 ix, u8 kokey) {
    if (ix >= kColorFiles) return;
    const COLOR_FILE& cf = color_file[ix];
    if (cf.apfn == 0xFFFF) return;
    // Key 0 means nothing was loaded. Files are installed as side 0's, whatever their type.
    s16 key = load_it_use_any_key(cf.apfn, kokey, 0);
    if (key == 0) return;
    init_trans_color_ram(0, key, cf.type, cf.data);
}
