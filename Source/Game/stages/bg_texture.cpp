/*
 * Turns the current stage's loaded file into texture lists and runs the scripts that swap chip
 * textures for animated ones. Bg_Texture_Load_EX empties and relinks the lists, then hands one
 * running access number from the screens to the tile textures and the floor, so each set continues
 * where the one before it stopped. Bg_Kakikae_Set then fills rw_dat from the stage's rows, and
 * bgRWWorkUpdate advances those entries. bg_w.stage and bg_w.scrno have to be set before the load,
 * as bg_initialize does.
 */
#include "Source/Game/stages/bg_texture.h"

#include <string>

#include "Host/kernel/host_fatal.h"
#include "Source/Common/MemMan.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_tex_tables.h"
#include "Source/Game/stages/bg_work.h"

PPG_LIST ppgBgList[4];
PPG_LIST ppgRwBgList;
PPG_LIST ppgAkeList;
PPG_LIST ppgFloorList;
PPG_TEXTURE ppgFloorTex;
PPG_PALETTE ppgFloorPal;

RW_DAT rw_dat[kRwEntries];
u8 rw_num;
u8 rw_bg_flag[4];
u8 tokusyu_stage;
u8 ending_flag;
s8 stage_flash, stage_ftimer;
s8 liro_ix, liro_timer;
s32 liro_ix_plus;
s32 rw_gbix[13];
const u32* rw3col_ptr;
u8 bg_priority[4];
s32 bgPalCodeOffset[8];
const u16* scr_bcm[4];

// By 100 + 64s + 8r + k these are chips of screen 1: 196 is row 4, chip 0, and 223 is row 7, chip
// 3.
const s16 stage03rw_data_tbl[13] = {196, 197, 204, 205, 206, 212, 213, 214, 215, 220, 221, 222, 223};

namespace {

constexpr u8 kStageFileKind = 18;
constexpr u8 kSpecialLayerKind = 31;
constexpr s32 kScreenTextures = 32;
// 132 is 100 + 8 * 4, so a stage file supplies only the lower four rows, 32 chips, of an 8 x 8
// screen.
constexpr s32 kFirstLoadedRow = 132;  // rows 4..7 of screen 0

void release(PPG_TEXTURE* tex) { ppgReleaseTextureHandle(tex, -1); }
void release(PPG_PALETTE* pal) { ppgReleasePaletteHandle(pal, -1); }

// A released record drops its tables; whatever it still points at goes too.
void reset(PPG_TEXTURE* tex) {
    release(tex);
    if (!tex->be) *tex = PPG_TEXTURE{};
}
void reset(PPG_PALETTE* pal) {
    release(pal);
    if (!pal->be) *pal = PPG_PALETTE{};
}

struct StageFile {
    void* adrs;
    u32 size;
};

StageFile fileOfKind(u8 kind, const char* what) {
    const s16 key = Search_ramcnt_type(kind);
    // Key 0 means that no memory key holds this kind, so the game stops here instead of reading
    // textures from nowhere.
    if (key == 0) hostFatalStop((std::string("Bg_Texture_Load_EX: the ") + what + " is not loaded").c_str());
    return {Get_ramcnt_address(key), Get_size_data_ramcnt_key(key)};
}

// Stage 7's floor and the special layer: palette block 0 and the first
// three textures of a list with its own palettes, the file then let go.
void loadThree(PPG_LIST* list, const StageFile& f, s32 accnum) {
    bg_load_own_palette(list, f.adrs, f.size, 0, 3, accnum);
    ppgSourceDataReleased(list);
}

}  // namespace

// The access number moves on only for textures whose bit is set. With mask 0xA0000000 and first
// 132, j = 0 and j = 2 pass: textures 132 and 134 take the next two chunks and 133 takes none. An
// empty mask returns accnum unchanged.
s32 bg_load_masked(PPG_TEXTURE* tex, u32 mask, s32 first, s32 accnum) {
    ppgSetupTexChunk_1st_Accnum(tex, static_cast<u16>(accnum));
    for (s32 j = 0; j < 32; ++j) {
        if (!(mask & (0x80000000u >> j))) continue;
        accnum = ppgSetupTexChunk_2nd(tex, first + j);
        ppgSetupTexChunk_3rd(tex, first + j, 1);
    }
    return accnum;
}

s32 bg_load_own_palette(PPG_LIST* list, void* adrs, u32 size, s32 first, s32 count, s32 accnum) {
    ppgSetupCurrentDataList(list);
    ppgSetupPalChunk(list->pal, adrs, size, 0, 0);
    ppgSetupTexChunk_1st(list->tex, adrs, size, first, count, 0, 0);
    return bg_load_all(list->tex, count, first, accnum);
}

s32 bg_load_all(PPG_TEXTURE* tex, s32 count, s32 first, s32 accnum) {
    ppgSetupTexChunk_1st_Accnum(tex, static_cast<u16>(accnum));
    for (s32 j = 0; j < count; ++j) {
        accnum = ppgSetupTexChunk_2nd(tex, first + j);
        ppgSetupTexChunk_3rd(tex, first + j, 1);
    }
    return accnum;
}

void Bg_TexInit() {
    // A soft reset during a fight, or a load without a close, finds handles
    // still held: they go first, so nothing leaks and no record is set up
    // twice.
    for (PPG_TEXTURE* t : {&ppgBgTex[0], &ppgBgTex[1], &ppgBgTex[2], &ppgBgTex[3], &ppgRwBgTex, &ppgAkeTex, &ppgFloorTex})
        reset(t);
    reset(&ppgAkePal);
    reset(&ppgFloorPal);
    // The screens and the animated tiles share the ghost palette; the special layer and the floor
    // are linked to palettes of their own.
    PPG_PALETTE* ghost = palGetChunkGhostVX9();
    for (s32 s = 0; s < 4; ++s) ppgBgList[s] = {&ppgBgTex[s], ghost};
    ppgRwBgList = {&ppgRwBgTex, ghost};
    ppgAkeList = {&ppgAkeTex, &ppgAkePal};
    ppgFloorList = {&ppgFloorTex, &ppgFloorPal};
}

void Bg_Texture_Load_EX() {
    mmDebWriteTag("");
    Bg_TexInit();
    for (s32& o : bgPalCodeOffset) o = 300;
    ending_flag = 0;
    const s8 stage = bg_w.stage;
    if (stage < 0 || stage >= kStages) return;

    // f is the first used screen, and the used screens are taken as consecutive from there. Maps
    // and masks are packed by slot: if screen 1 is the first one used, map slot 0 goes to
    // scr_bcm[1] and its textures start at 132 + 64 = 196.
    s32 f = 0;
    while (f < 3 && stage_bgw_number[stage][f] == 0) ++f;
    for (s32 i = 0; i < use_real_scr[stage] && i < 3 && f + i < 4; ++i) scr_bcm[f + i] = bg_map_tbl[stage][i];
    bg_stage_screens_on();

    const StageFile file = fileOfKind(kStageFileKind, "stage file");
    const u32 pri = stage_priority[stage];
    // Screen 0 takes the top byte and screen 2 the third; the lowest byte is not read. 0x50403000
    // would give 80, 64 and 48.
    for (s32 i = 0; i < 3; ++i) bg_priority[i] = static_cast<u8>(pri >> (24 - 8 * i));
    bg_priority[3] = 70;

    s32 accnum = 0;
    // m ends one past the last loaded screen. After screens 0 and 1 it is 2, so the tile textures
    // start at 100 + 64 * 2 = 228, right behind screen 1's last chip, 227.
    s32 m = f;
    for (s32 i = 0; i < bg_w.scrno && f + i < 3; ++i) {
        const s32 s = f + i;
        ppgSetupCurrentDataList(&ppgBgList[s]);
        const s32 first = kFirstLoadedRow + 64 * s;
        ppgSetupTexChunk_1st(&ppgBgTex[s], file.adrs, file.size, first, kScreenTextures, 0, 0);
        accnum = bg_load_masked(&ppgBgTex[s], bgtex_stage_gbix[stage][i], first, accnum);
        m = s + 1;
    }
    if (rewrite_scr[stage] != 0) {
        ppgSetupCurrentDataList(&ppgRwBgList);
        const s32 first = 100 + 64 * m;
        ppgSetupTexChunk_1st(&ppgRwBgTex, file.adrs, file.size, first, rewrite_scr[stage], 0, 0);
        accnum = bg_load_all(&ppgRwBgTex, rewrite_scr[stage], first, accnum);
    }
    // The floor set follows the tile textures in the stage's own file.
    if (stage == 7) loadThree(&ppgFloorList, file, accnum);
    // This layer comes from a file of its own, so its access numbers start again at 0.
    if (stage != 20 && stage != 21) loadThree(&ppgAkeList, fileOfKind(kSpecialLayerKind, "special layer file"), 0);
}

void bg_stage_screens_on() {
    const s8 stage = bg_w.stage;
    if (stage < 0 || stage >= kStages) return;
    for (s16 i = 0; i < 3; ++i)
        if (stage_bgw_number[stage][i]) Bg_On_R(static_cast<u16>(1 << i));
    // 4 is the bit of screen 2, switched on for stage 7 whatever the table says.
    if (stage == 7) Bg_On_R(4);
}

// The script must hold at least one whole pair. That pair becomes the count and the shown texture,
// and the read position is left on the second pair or the end mark.
void bg_rw_entry_set(s32 i, u32 screen, u32 replaced, const s16* script) {
    RW_DAT& e = rw_dat[i];
    e.bg_num = static_cast<u8>(screen);
    e.rwgbix = static_cast<s16>(replaced);
    e.brw_ptr = script;
    e.rw_cnt = script[0];
    e.gbix = script[1];
    e.rwd_ptr = script + 2;
}

// With the script {4, 300, 6, 301, -1}, texture 300 shows for 4 steps and 301 for 6, then the end
// mark sends the read position back to the first pair. Durations must be at least 1, because the
// count is lowered before it is compared with 0.
void bg_rw_entry_step(s32 i) {
    RW_DAT& e = rw_dat[i];
    if (--e.rw_cnt != 0) return;
    if (*e.rwd_ptr == kTileScriptEnd) e.rwd_ptr = e.brw_ptr;
    e.rw_cnt = e.rwd_ptr[0];
    e.gbix = e.rwd_ptr[1];
    e.rwd_ptr += 2;
}

void bgRWWorkUpdate() {
    for (s32 i = 0; i < rw_num && i < kRwEntries; ++i) bg_rw_entry_step(i);
}

namespace {

void entryFromRow(s32 i, s8 row) {
    const BG_RW_ROW& r = bgrw_data_tbl[row];
    bg_rw_entry_set(i, r.screen, r.replaced, r.script);
}

// Entry 0 plays a special sequence: its records, read from the first.
void playSequence(const s16* records, s16 count) {
    RW_DAT& e = rw_dat[0];
    // Unlike bg_rw_entry_set, this leaves the read position on the first record and takes no
    // texture from it yet.
    e.rwd_ptr = e.brw_ptr = records;
    e.rw_cnt = count;
}

}  // namespace

// Stages 3, 10 and 19 set up their own counters and return before the common loop. Stage 7 gets
// its special mode and still goes through the common loop.
void Bg_Kakikae_Set() {
    const s8 stage = bg_w.stage;
    if (stage < 0 || stage >= kStages) return;
    switch (stage) {
        case 19:
            tokusyu_stage = 3;
            stage_flash = 0;
            stage_ftimer = 2;
            playSequence(rw190, 2);
            // These are chips 5 and 6 of rows 6 and 7 on screen 1, for example 217 = 164 + 8 * 6 +
            // 5.
            rw_gbix[0] = 217;
            rw_gbix[1] = 218;
            rw_gbix[2] = 225;
            rw_gbix[3] = 226;
            entryFromRow(1, bgrw_on[19][0]);
            return;
        case 10:
            tokusyu_stage = 2;
            liro_ix = 0;
            liro_ix_plus = 0;
            liro_timer = 4;
            return;
        case 3:
            tokusyu_stage = 1;
            stage_flash = 0;
            stage_ftimer = 0;
            playSequence(rw30, 2);
            for (s32 i = 0; i < 13; ++i) rw_gbix[i] = stage03rw_data_tbl[i];
            rw3col_ptr = rw30col;
            // Entry 0 belongs to the sequence, so the ordinary rows fill entries 1 to 4.
            for (s32 i = 0; i < 4; ++i) entryFromRow(1 + i, bgrw_on[3][i]);
            return;
        default:
            break;
    }
    tokusyu_stage = stage == 7 ? 4 : 0;
    rw_num = 0;
    for (u8& f : rw_bg_flag) f = 0;
    // A stage's list ends at -1 or after 8 rows. Each screen that has a tile is flagged, and the
    // comparison with 4 keeps the index inside rw_bg_flag.
    for (s32 i = 0; i < 8 && bgrw_on[stage][i] != -1; ++i) {
        ++rw_num;
        entryFromRow(i, bgrw_on[stage][i]);
        if (rw_dat[i].bg_num < 4) rw_bg_flag[rw_dat[i].bg_num] = 1;
    }
}

void Bg_Close() {
    tokusyu_stage = 0;
    rw_num = 0;
    for (PPG_TEXTURE* t : {&ppgBgTex[0], &ppgBgTex[1], &ppgBgTex[2], &ppgRwBgTex, &ppgAkeTex, &ppgFloorTex}) release(t);
    release(&ppgAkePal);
    release(&ppgFloorPal);
    Screen_Switch = Screen_Switch_Buffer = 0;
    bg_disp_off = 0;
}
