/*
 * Sets up the backgrounds used outside the fight. The still screens reset the scroll state, place
 * their layers from the tables and take their textures from a file that is already in memory. An
 * ending loads its own file, hands the textures out to the screen, tile and special lists in file
 * order, and chooses through tokusyu_stage how scr_trans will draw it. Ed_Kakikae_Set then fills
 * rw_dat, either with frame tables that the ending's special mode reads or with scripts for the
 * standard tile animation.
 */
#include "Source/Game/stages/bg_etc.h"

#include <array>
#include <string>

#include "Host/kernel/host_fatal.h"
#include "Source/Common/MemMan.h"
#include "Source/Game/resources/FileLoad.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_texture.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/bg_zoom.h"
#include "UlmSDK/ps2/flps2file.h"

const u8 use_scr2[kEtcBackgrounds] = {1, 1, 1, 1, 1, 1, 1};
// One bit per chip, top bit first, counted from texture 132, the start of map row 4. 0x0000FFFF
// covers 148 to 163, all of rows 6 and 7; 0x0000F0F0 covers only columns 0 to 3 of those rows.
const u32 bgtex_etc_gbix[kEtcBackgrounds] = {0x0000FFFF, 0x0000F0F0, 0x0000FFFF, 0x0000FFFF,
                                             0x0000FFFF, 0x0000FFFF, 0x0000F0F0};
// Only the top byte is used, as screen 0's index into the depth table: 0x54 is 84.
const u32 etc_bg_priority[kEtcBackgrounds] = {0x54000000, 0x5E000000, 0x54000000, 0x54000000,
                                              0x54000000, 0x54000000, 0x5E000000};
// Signed offsets added to 144: -13 gives palette offset 131.
const s8 etcBgPalCnvTable[kEtcBackgrounds] = {0, 43, 0, 33, -13, 37, 44};

namespace {

// 1.0 in 16.16 fixed point.
constexpr s32 kOne = 0x10000;
constexpr s32 kHalfMap = 256 * kOne;

}  // namespace

const s32 bg_pos_tbl2[kEtcBackgrounds][3][2] = {
    {{kHalfMap, 0}, {kHalfMap, 0}, {0, 0}}, {{kHalfMap, 0}, {kHalfMap, 0}, {0, 0}}, {{kHalfMap, 0}, {kHalfMap, 0}, {0, 0}},
    {{kHalfMap, 0}, {kHalfMap, 0}, {0, 0}}, {{kHalfMap, 0}, {kHalfMap, 0}, {0, 0}}, {{kHalfMap, 0}, {kHalfMap, 0}, {0, 0}},
    {{kHalfMap, 0}, {kHalfMap, 0}, {0, 0}},
};
// Speed factors by background, layer and axis: 0xE000 is 0.875, 0xF800 is 0.96875.
const s32 msp2[kEtcBackgrounds][3][2] = {
    {{kOne, kOne}, {kOne, kOne}, {0xF800, 0xF000}}, {{kOne, kOne}, {kOne, kOne}, {0xE000, 0xE000}},
    {{kOne, kOne}, {kOne, kOne}, {0xE000, 0xE000}}, {{kOne, kOne}, {kOne, kOne}, {0xE000, 0xE000}},
    {{kOne, kOne}, {kOne, kOne}, {0xE000, 0xE000}}, {{kOne, kOne}, {kOne, kOne}, {0xE000, 0xE000}},
    {{kOne, kOne}, {kOne, kOne}, {0xE000, 0xE000}},
};

const u8 end_use_real_scr[kEndings] = {1, 1, 2, 1, 2, 2, 2, 2, 1, 1, 1, 2, 2, 1, 3, 1, 3, 1, 1, 2};

namespace {

// Ending 14's swap frames: entries 0-11 animate the replacement tiles of
// its first swap set, 12-19 the chips of rows 6 and 7, columns 4 to 7.
constexpr std::array<std::array<s16, 7>, 20> kGedFrames = [] {
    // Column 0 is the number being replaced, columns 1 to 6 its frames. The first 12 entries use
    // blocks of 12 from 292 to 363, the other 8 use blocks of 8 from 364 to 411, so no two frames
    // share a texture.
    std::array<std::array<s16, 7>, 20> f{};
    constexpr s16 kRight[8] = {152, 153, 154, 155, 160, 161, 162, 163};
    for (s16 i = 0; i < 12; ++i) f[i] = {static_cast<s16>(416 + i), static_cast<s16>(292 + i), static_cast<s16>(304 + i),
                                         static_cast<s16>(316 + i), static_cast<s16>(328 + i), static_cast<s16>(340 + i),
                                         static_cast<s16>(352 + i)};
    for (s16 j = 0; j < 8; ++j)
        f[12 + j] = {kRight[j],
                     static_cast<s16>(364 + j),
                     static_cast<s16>(372 + j),
                     static_cast<s16>(380 + j),
                     static_cast<s16>(388 + j),
                     static_cast<s16>(396 + j),
                     static_cast<s16>(404 + j)};
    return f;
}();
// Ending 15's: rows 4 to 7, columns 0 to 3, each with its one rewrite.
constexpr s16 kCedTiles[16] = {132, 133, 134, 135, 140, 141, 142, 143, 148, 149, 150, 151, 156, 157, 158, 159};
constexpr std::array<std::array<s16, 2>, 16> kCedFrames = [] {
    std::array<std::array<s16, 2>, 16> f{};
    // Frame 0 is the chip itself and frame 1 its rewrite: 132 becomes 164, the first number after
    // a single screen's 100 to 163.
    for (s16 i = 0; i < 16; ++i) f[i] = {kCedTiles[i], static_cast<s16>(164 + i)};
    return f;
}();

}  // namespace

// Rows point into the constant frame tables, whose first element repeats the replaced number.
const ED_SWAP_ROW gedrw_data_tbl[20] = {
#define ROW(i) {kGedFrames[i][0], kGedFrames[i].data()}
    ROW(0),  ROW(1),  ROW(2),  ROW(3),  ROW(4),  ROW(5),  ROW(6),  ROW(7),  ROW(8),  ROW(9),
    ROW(10), ROW(11), ROW(12), ROW(13), ROW(14), ROW(15), ROW(16), ROW(17), ROW(18), ROW(19),
#undef ROW
};
const ED_SWAP_ROW cedrw_data_tbl[16] = {
#define ROW(i) {kCedTiles[i], kCedFrames[i].data()}
    ROW(0), ROW(1), ROW(2),  ROW(3),  ROW(4),  ROW(5),  ROW(6),  ROW(7),
    ROW(8), ROW(9), ROW(10), ROW(11), ROW(12), ROW(13), ROW(14), ROW(15),
#undef ROW
};
// The second set changes only the block's upper two rows: its last eight numbers, 116 to 119 and
// 124 to 127, are the chips already there.
const s32 rashe_end_nosekae[2][16] = {
    {416, 417, 418, 419, 420, 421, 422, 423, 424, 425, 426, 427, 428, 429, 430, 431},
    {432, 433, 434, 435, 436, 437, 438, 439, 116, 117, 118, 119, 124, 125, 126, 127},
};

// A byte is enough, as the block's numbers run from 100 to 127.
u8 rashe_end_gbix[16];

namespace {

constexpr u8 kEtcFileKind = 24;
constexpr u8 kEndingFileKind = 2;

// Called before a table is indexed, so a bad number ends in a message that names the caller.
void checkIndex(s16 v, s16 count, const char* who) {
    if (v >= 0 && v < count) return;
    hostFatalStop((std::string(who) + ": background " + std::to_string(v) + " is outside the table").c_str());
}


}  // namespace

namespace {

// What every screen's set-up resets first: families, scroll, zoom (1.0).
void bg_etc_reset() {
    Family_Init();
    Scrn_Pos_Init();
    Zoomf_Init();
    bg_w.bg_opaque = 0xE0;
    bg_w.pos_offset = 192;
}

// Every layer at rest, then layers 0..layers-1 on screen n's start and speed.
void bg_etc_layers(s16 n, s16 layers) {
    // Has to come first, since it would otherwise wipe the values set below.
    bg_layers_reset();
    bg_w.scr_stop = 0;
    bg_w.frame_flag = 0;
    bg_w.chase_flag = bg_w.old_chase_flag = 0;
    bg_w.bg_f_x = bg_w.bg_f_y = 64;
    bg_w.bg2_sp_x = bg_w.bg2_sp_x2 = 0;
    // Set before the loop, because each layer's limit is its speed times this value: 0x10000 gives
    // 0x80000.
    bg_w.max_x = 8;
    bg_w.quake_x_index = bg_w.quake_y_index = 0;
    for (s16 i = 0; i < layers; ++i) {
        BG_LAYER& l = bg_w.bgw[i];
        // The three positions start equal, and the work copies below are read back from xy, so xy
        // has to be written before them.
        l.xy[0].cal = l.wxy[0].cal = l.hos_xy[0].cal = bg_pos_tbl2[n][i][0];
        l.xy[1].cal = l.wxy[1].cal = l.hos_xy[1].cal = bg_pos_tbl2[n][i][1];
        l.pos_x_work = l.xy[0].disp.pos;
        l.pos_y_work = l.xy[1].disp.pos;
        l.old_pos_x = l.pos_x_work;
        l.speed_x = msp2[n][i][0];
        l.speed_y = msp2[n][i][1];
        l.rewrite_flag = 0;
        l.zuubun = 0;
        l.frame_deff = 64;
        // Multiplied as unsigned, because a signed overflow would be undefined.
        l.max_x_limit = static_cast<s32>(static_cast<u32>(l.speed_x) * static_cast<u32>(bg_w.max_x));
    }
    base_y_pos = 40;
}

}  // namespace

void bg_etc_write(s16 n) {
    checkIndex(n, kEtcBackgrounds, "bg_etc_write");
    bg_etc_reset();
    // Cleared before the load, which switches its screens on through Bg_On_R.
    Screen_Switch = Screen_Switch_Buffer = 0;
    bg_disp_off = 0;
    // Has to precede Bg_Texture_Load2, whose map loop runs to bg_w.scno.
    bg_w.scno = bg_w.scrno = use_scr2[n];
    Bg_Texture_Load2(n);
    // The start and speed tables have three layers per background, hence the cap.
    bg_etc_layers(n, bg_w.scno < 3 ? bg_w.scno : 3);
}

void bg_etc_write_ex(s16 n) {
    checkIndex(n, kEtcBackgrounds, "bg_etc_write_ex");
    bg_etc_reset();
    bg_etc_layers(n, 1);
}

void Bg_Texture_Load2(s16 n) {
    checkIndex(n, kEtcBackgrounds, "Bg_Texture_Load2");
    mmDebWriteTag("\nBG ETC.\n\n");
    Bg_TexInit();
    // With these at 0, scr_trans takes the standard path and no tile is swapped or stepped.
    ending_flag = tokusyu_stage = rw_num = 0;
    for (u8& f : rw_bg_flag) f = 0;
    for (s16 i = 0; i < bg_w.scno && i < 4; ++i) {
        scr_bcm[i] = bg_map_tbl2[n];
        Bg_On_R(static_cast<u16>(1 << i));
    }
    ppgSetupCurrentDataList(&ppgBgList[0]);
    ppgReleaseTextureHandle(&ppgBgTex[0], -1);
    // The texture file is expected in memory already; key 0 means that none was found and stops
    // the program.
    const s16 key = Search_ramcnt_type(kEtcFileKind);
    if (key == 0) flLogOutStop("背景用テクスチャが読み込まれていませんでした。\n");
    void* adrs = Get_ramcnt_address(key);
    const u32 size = Get_size_data_ramcnt_key(key);
    // Room for 32 textures from 132, the lower half of screen 0's map.
    ppgSetupTexChunk_1st(&ppgBgTex[0], adrs, size, 132, 32, 0, 0);
    bg_priority[0] = static_cast<u8>(etc_bg_priority[n] >> 24);
    s32 k = 0;
    // j walks the bits and k counts only those that are set, so the conversion table is packed:
    // for 0x0000F0F0 its ninth entry is never read.
    for (s32 j = 0; j < 32 && k < 16; ++j) {
        if (!(bgtex_etc_gbix[n] & (0x80000000u >> j))) continue;
        // Screens share the file: each chip names its own chunk.
        ppgSetupTexChunk_1st_Accnum(&ppgBgTex[0], etcBgGixCnvTable[n][k++]);
        ppgSetupTexChunk_2nd(&ppgBgTex[0], 132 + j);
        ppgSetupTexChunk_3rd(&ppgBgTex[0], 132 + j, 1);
    }
    bgPalCodeOffset[0] = etcBgPalCnvTable[n] + 144;
}

void Bg_Texture_Load_Ending(s16 e) {
    checkIndex(e, kEndings, "Bg_Texture_Load_Ending");
    mmDebWriteTag("\nENDING\n\n");
    rw_num = 0;
    Bg_TexInit();
    ending_flag = 1;
    for (s16 i = 0; i < end_use_real_scr[e] && i < 3; ++i) scr_bcm[i] = ending_map_tbl[e][i];
    void* adrs = nullptr;
    s16 key = 0;
    const u32 size = load_it_use_any_key2(bgtex_ending_file[e], &adrs, &key, kEndingFileKind, 0);
    if (size == 0)
        hostFatalStop(("Bg_Texture_Load_Ending: file " + std::to_string(bgtex_ending_file[e]) + " cannot be read").c_str());
    // One byte per screen, from the top: screen 0 takes bits 24 to 31, screen 3 bits 0 to 7.
    for (s32 i = 0; i < 4; ++i) bg_priority[i] = static_cast<u8>(ending_priority >> (24 - 8 * i));

    // Runs on through the whole file: each load takes up where the last one stopped, so the order
    // of screens, tiles and extras must follow the file.
    s32 accnum = 0;
    const s32 screens = bg_w.scrno < 3 ? bg_w.scrno : 3;
    for (s32 s = 0; s < screens; ++s) {
        ppgSetupCurrentDataList(&ppgBgList[s]);
        ppgSetupTexChunk_1st(&ppgBgTex[s], adrs, size, 100 + 64 * s, 64, 0, 0);
        // One 32-bit mask covers four map rows, so a screen needs two, the second starting 32
        // textures on.
        for (s32 w = 0; w < 2; ++w)
            accnum = bg_load_masked(&ppgBgTex[s], bgtex_ending_gbix[e][2 * s + w], 100 + 64 * s + 32 * w, accnum);
    }
    if (ending_rewrite_scr[e] != 0) {
        ppgSetupCurrentDataList(&ppgRwBgList);
        // Tile textures are numbered straight after the last screen's: 292 with three screens, 164
        // with one.
        const s32 first = 100 + 64 * screens;
        ppgSetupTexChunk_1st(&ppgRwBgTex, adrs, size, first, ending_rewrite_scr[e], 0, 0);
        accnum = bg_load_all(&ppgRwBgTex, ending_rewrite_scr[e], first, accnum);
    }
    // accnum is captured by reference, so the extras start after whatever the loads above
    // consumed.
    auto extras = [&](s32 first, s32 count) { bg_load_own_palette(&ppgAkeList, adrs, size, first, count, accnum); };
    switch (e) {
        case 19:
            tokusyu_stage = 7;
            extras(228, 1);
            break;
        case 15: tokusyu_stage = 6; break;
        case 14:
            tokusyu_stage = 5;
            // Columns 0 to 3 of rows 0 to 3 of screen 0; mode5 compares its chips with these.
            for (s32 r = 0; r < 4; ++r)
                for (s32 k = 0; k < 4; ++k) rashe_end_gbix[4 * r + k] = static_cast<u8>(100 + 8 * r + k);
            extras(416, 24);
            break;
        default: tokusyu_stage = 7; break;
    }
    // The key is given back only now, because every load above reads from adrs. The lists are told
    // below that their source is gone.
    Push_ramcnt_key(key);
    Ed_Kakikae_Set(e);
    for (PPG_LIST* l : {&ppgBgList[0], &ppgBgList[1], &ppgBgList[2], &ppgRwBgList, &ppgAkeList}) ppgSourceDataReleased(l);
}

void Ed_Kakikae_Set(s16 e) {
    // Endings 14 and 15 return with rw_num and the flags still 0: modes 5 and 6 look their entries
    // up directly and pick frames by number, without scripts.
    rw_num = 0;
    for (u8& f : rw_bg_flag) f = 0;
    auto swaps = [](const ED_SWAP_ROW* rows, s32 count) {
        for (s32 i = 0; i < count; ++i) {
            rw_dat[i].rwgbix = static_cast<s16>(rows[i].replaced);
            rw_dat[i].rwd_ptr = rw_dat[i].brw_ptr = rows[i].frames;
        }
    };
    if (e == 15) {
        swaps(cedrw_data_tbl, 16);
        return;
    }
    if (e == 14) {
        swaps(gedrw_data_tbl, 20);
        return;
    }
    // A first row of -1 marks an ending without animated tiles.
    if (e < 0 || e >= kEndings || edrw_num[e][0] == -1) return;
    // The count is bounded by the entries in rw_dat and by the rows left in the table.
    for (s32 i = 0; i < edrw_num[e][1] && i < kRwEntries && edrw_num[e][0] + i < kEdRwRows; ++i) {
        const BG_RW_ROW& r = edrw_data_tbl[edrw_num[e][0] + i];
        ++rw_num;
        bg_rw_entry_set(i, r.screen, r.replaced, r.script);
        // The flag array has four elements, so a row for a higher screen sets none.
        if (r.screen < 4) rw_bg_flag[r.screen] = 1;
    }
}
