/*
 * Holds the six settings sets and moves their values between three forms: the sets themselves, the
 * option menus' cells and stored byte images. Copy_Save_w fills Convert_Buff from set 1 and
 * Save_Game_Data writes it back, while Copy_Check_w takes the snapshot that Check_Change_Contents
 * compares against. The image writers and readers walk the fields in one fixed order, as the image
 * carries no field tags. Take_In_Save_Data and Take_In_System_Dir join size check, reading and
 * clamping for images from outside. Convert_User_Setting applies the active set's button mapping
 * to the pad word.
 */
#include "Source/Game/flow/settings.h"

#include <cstddef>
#include <cstring>

#include "Source/Game/debug/debug.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/le_image.h"
#include "Source/Game/flow/ranking.h"
#include "UlmSDK/common/mlPAD.h"

// The in-memory layout happens to be the stored one; the images are still
// written field by field so that nothing depends on it.
static_assert(sizeof(PAD_INFOR) == 12);
static_assert(sizeof(RANKING_RECORD) == 20);
// Two pads of 12 bytes, 20 single-byte fields, 40 colour flags and 32 extra options make 116;
// twenty records of 20 bytes and the 4-byte sum then reach kSaveImageSize, 520.
static_assert(offsetof(_SAVE_W, Ranking) == 116);

_SAVE_W save_w[6];
_SYSTEM_DIR system_dir[6];
_PERMISSION permission_player[6];
u8 Direction_Working[6];
s8 Vital_Handicap[6][2];

s8 Convert_Buff[4][2][12];
s8 Check_Buff[4][2][12];
_EXTRA_OPTION ck_ex_option;

namespace {

// The physical button bits in the order of Shot[].
constexpr u16 kShotBits[8] = {0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x400, 0x800};

// Extra-option cells that the fight rules use as table indices, with the
// last valid index; -1 for cells that index nothing.
constexpr s8 kExIndexMax[4][8] = {{-1, 6, 6, 3, -1, -1, -1, -1},
                                  {-1, -1, 10, 10, 16, 16, 3, -1},
                                  {4, 4, 3, 3, -1, -1, -1, -1},
                                  {-1, -1, -1, -1, -1, -1, -1, -1}};

// The inverse of Time_Limit_Data: 30, 60 and 99 give 0, 1 and 2, and -1 or any unlisted value
// gives 3, the unlimited entry. The two have to change together.
s8 time_index(s8 limit) {
    switch (limit) {
        case 99: return 2;
        case 60: return 1;
        case 30: return 0;
        default: return 3;
    }
}

// A menu cell used as a table index; cells hold 0..3 unless set from outside.
u32 table_index(s8 cell) { return cell < 0 ? 0u : cell > 3 ? 3u : static_cast<u32>(cell); }

using Writer = LeWriter;
using Reader = LeReader;

// The zero runs stand where the struct has padding, after name, after player and at the end, so a
// record fills 20 bytes and no stray padding reaches the image.
void write_rank(Writer& w, const RANKING_RECORD& rec) {
    for (u8 c : rec.name) w.u8_(c);
    w.zero(1);
    w.u16_(rec.player);
    w.zero(2);
    w.u32_(rec.score);
    w.s8_(rec.cpu_grade);
    w.s8_(rec.grade);
    w.u16_(rec.wins);
    w.u8_(rec.player_color);
    w.u8_(rec.all_clear);
    w.zero(2);
}

// Has to mirror write_rank step for step; a skip of another length would shift the rest of this
// record and all that follows it.
void read_rank(Reader& r, RANKING_RECORD& rec) {
    for (u8& c : rec.name) c = r.u8_();
    r.skip(1);
    rec.player = r.u16_();
    r.skip(2);
    rec.score = r.u32_();
    rec.cpu_grade = r.s8_();
    rec.grade = r.s8_();
    rec.wins = r.u16_();
    rec.player_color = r.u8_();
    rec.all_clear = r.u8_();
    r.skip(2);
}

// Returns 1 when v was lowered, so that callers can add up their changes. Only the upper end is
// tested, which is enough for unsigned fields; signed cells go through clamp_range.
template <typename T>
s32 clamp_max(T& v, T max) {
    if (v <= max) return 0;
    v = max;
    return 1;
}

// With max 6, -5 becomes 0 and 9 becomes 6; either one counts as a single change.
s32 clamp_range(s8& v, s8 max) {
    if (v < 0) {
        v = 0;
        return 1;
    }
    return clamp_max<s8>(v, max);
}

}  // namespace

// Overwrites the sets whole, including the -1 clocks that Init_Settings_Tables gives sets 4 and 5,
// so that function has to run after this one for them to last.
void Setup_Default_Game_Option() {
    for (_SAVE_W& sv : save_w) {
        sv = Game_Default_Data;
        sv.sum = 0;
    }
}

void Game_Data_Init() {
    Setup_Default_Game_Option();
    mpp_w.cutAnalogStickData = 0;
    // The first buttons of a pad held at power-on turn the analogue stick off.
    if (flpad_adr[0] != nullptr) {
        for (int i = 0; i < 2; ++i) {
            // All four bits, 0x10, 0x20, 0x100 and 0x200, must be down together: 0x310 is not
            // enough. Either of the two pads will do.
            if ((flpad_adr[0][i].sw & 0x330) == 0x330) {
                mpp_w.cutAnalogStickData = 1;
                for (_SAVE_W& sv : save_w) sv.AnalogStick = 0;
                break;
            }
        }
    }
    Ranking_Init();
    // Has to follow the stick test, so that the working copy and mpp_w receive an AnalogStick that
    // was just cleared.
    Copy_Save_w();
}

void Copy_Save_w() {
    const _SAVE_W& sv = save_w[1];
    s8* g = Convert_Buff[0][0];
    g[0] = static_cast<s8>(sv.Difficulty);
    g[1] = time_index(sv.Time_Limit);
    // The stored number serves directly as the menu cell because Battle_Number_Data maps 0..3 onto
    // themselves; the time limit above needs a real conversion.
    g[2] = static_cast<s8>(sv.Battle_Number[0]);
    g[3] = static_cast<s8>(sv.Battle_Number[1]);
    g[4] = static_cast<s8>(sv.Damage_Level);
    g[5] = static_cast<s8>(sv.GuardCheck);
    g[6] = static_cast<s8>(sv.AnalogStick);
    g[7] = static_cast<s8>(sv.Handicap);
    g[8] = static_cast<s8>(sv.Partner_Type[0]);
    g[9] = static_cast<s8>(sv.Partner_Type[1]);
    Copy_Key_Disp_Work();
    Convert_Buff[2][0][0] = sv.Adjust_X;
    Convert_Buff[2][0][1] = sv.Adjust_Y;
    Convert_Buff[2][0][2] = static_cast<s8>(sv.Screen_Size);
    Convert_Buff[2][0][3] = static_cast<s8>(sv.Screen_Mode);
    Convert_Buff[3][0][2] = static_cast<s8>(sv.Auto_Save);
    Convert_Buff[3][1][0] = static_cast<s8>(sv.SoundMode);
    Convert_Buff[3][1][1] = static_cast<s8>(sv.BGM_Level);
    Convert_Buff[3][1][2] = static_cast<s8>(sv.SE_Level);
    Convert_Buff[3][1][3] = static_cast<s8>(sv.BgmType);
    // From here on the values go into effect and not just into the menu cells.
    mpp_w.useAnalogStickData = static_cast<s8>(sv.AnalogStick);
    sys_w.screen_mode = sv.Screen_Mode;
    // Rankings travel only this way here: Save_Game_Data does not bring Ranking_Data back into the
    // set.
    std::memcpy(Ranking_Data, sv.Ranking, sizeof Ranking_Data);
}

// The counterpart of Copy_Save_w, cell for cell, so a cell moved in one must move in the other.
// Extra options, colour flags and rankings have no cell in Convert_Buff and stay as they are in
// the set.
void Save_Game_Data() {
    _SAVE_W& sv = save_w[1];
    const s8* g = Convert_Buff[0][0];
    sv.Difficulty = static_cast<u8>(g[0]);
    // The cell is forced into 0..3 before the lookup: -1 would give 30 seconds and 7 the unlimited
    // -1.
    sv.Time_Limit = Time_Limit_Data[table_index(g[1])];
    sv.Battle_Number[0] = Battle_Number_Data[table_index(g[2])];
    sv.Battle_Number[1] = Battle_Number_Data[table_index(g[3])];
    sv.Damage_Level = static_cast<u8>(g[4]);
    sv.GuardCheck = static_cast<u8>(g[5]);
    sv.AnalogStick = static_cast<u8>(g[6]);
    sv.Handicap = static_cast<u8>(g[7]);
    sv.Partner_Type[0] = static_cast<u8>(g[8]);
    sv.Partner_Type[1] = static_cast<u8>(g[9]);
    for (int p = 0; p < 2; ++p) {
        for (int k = 0; k < 8; ++k) sv.Pad_Infor[p].Shot[k] = static_cast<u8>(Convert_Buff[1][p][k]);
        sv.Pad_Infor[p].Vibration = static_cast<u8>(Convert_Buff[1][p][8]);
    }
    sv.Adjust_X = Convert_Buff[2][0][0];
    sv.Adjust_Y = Convert_Buff[2][0][1];
    sv.Screen_Size = static_cast<u8>(Convert_Buff[2][0][2]);
    sv.Screen_Mode = static_cast<u8>(Convert_Buff[2][0][3]);
    sv.Auto_Save = static_cast<u8>(Convert_Buff[3][0][2]);
    sv.SoundMode = static_cast<u8>(Convert_Buff[3][1][0]);
    sv.BGM_Level = static_cast<u8>(Convert_Buff[3][1][1]);
    sv.SE_Level = static_cast<u8>(Convert_Buff[3][1][2]);
    sv.BgmType = static_cast<u8>(Convert_Buff[3][1][3]);
    mpp_w.useAnalogStickData = static_cast<s8>(sv.AnalogStick);
    // Training and parry training follow the player's guard check and pads.
    for (int i = 4; i < 6; ++i) {
        save_w[i].GuardCheck = sv.GuardCheck;
        save_w[i].Pad_Infor[0] = sv.Pad_Infor[0];
        save_w[i].Pad_Infor[1] = sv.Pad_Infor[1];
    }
}

// Reloads just the pad page from set 1, so calling it alone drops unsaved button edits and leaves
// the other pages as they are. Cells 9 to 11 are not written.
void Copy_Key_Disp_Work() {
    for (int p = 0; p < 2; ++p) {
        for (int k = 0; k < 8; ++k) Convert_Buff[1][p][k] = static_cast<s8>(save_w[1].Pad_Infor[p].Shot[k]);
        Convert_Buff[1][p][8] = static_cast<s8>(save_w[1].Pad_Infor[p].Vibration);
    }
}

// Changes the working copy of one side only; set 1 keeps its mapping until Save_Game_Data runs. pl
// is used as an index unchecked and must be 0 or 1.
void Setup_IO_ConvDataDefault(s16 pl) {
    s8* cells = Convert_Buff[1][pl];
    for (int k = 0; k < 8; ++k) cells[k] = static_cast<s8>(Pad_Infor_Default_Data.Shot[k]);
    cells[8] = static_cast<s8>(Pad_Infor_Default_Data.Vibration);
    for (int k = 0; k < 3; ++k) cells[9 + k] = static_cast<s8>(Pad_Infor_Default_Data.free[k]);
}

void Copy_Check_w() {
    std::memcpy(Check_Buff, Convert_Buff, sizeof Check_Buff);
    // Convert_Buff has no page for the extra options, so their snapshot comes from the set itself.
    ck_ex_option = save_w[1].extra_option;
}

s32 Check_Change_Contents() {
    // The system-direction cursor and the sound test's cells never count.
    Check_Buff[3][0][0] = Convert_Buff[3][0][0];
    for (int c = 4; c < 12; ++c) Check_Buff[3][1][c] = Convert_Buff[3][1][c];
    if (std::memcmp(Convert_Buff, Check_Buff, sizeof Convert_Buff) != 0) return 1;
    const _EXTRA_OPTION& ex = save_w[1].extra_option;
    // Cells past a page's option count are made equal first, so they cannot report a change: on
    // page 2, with four options, these are cells 4 to 7.
    for (int p = 0; p < 4; ++p)
        for (int c = Ex_Page_Data[p]; c < 8; ++c) ck_ex_option.contents[p][c] = ex.contents[p][c];
    return std::memcmp(ex.contents, ck_ex_option.contents, sizeof ex.contents) != 0 ? 1 : 0;
}

s32 Check_Extra_Setting() {
    _EXTRA_OPTION& ex = save_w[1].extra_option;
    const _EXTRA_OPTION& base = save_w[0].extra_option;
    // Not a pure test: set 1's cells past each page's option count are overwritten with set 0's
    // before the comparison.
    for (int p = 0; p < 4; ++p)
        for (int c = Ex_Page_Data[p]; c < 8; ++c) ex.contents[p][c] = base.contents[p][c];
    for (int p = 0; p < 4; ++p)
        for (int c = 0; c < 4; ++c)
            if (ex.contents[p][c] != base.contents[p][c]) return 1;
    return 0;
}

s32 Check_SysDir_Page() {
    // A non-zero debug value takes the place of the colour count and is not capped.
    if (Debug_w[52] != 0) return 6 + Debug_w[52];
    s32 n = 0;
    for (u8 flag : save_w[1].PL_Color[0])
        if (flag != 0) ++n;
    // Five open colours of side 0 are worth one step: 4 give 6, 12 give 8, and all 20 would give
    // 10 but stop at 9.
    n /= 5;
    return 6 + (n < 3 ? n : 3);
}

u16 Convert_User_Setting(s16 pl) {
    u16 sw = pl == 0 ? p1sw_0 : p2sw_0;
    const PAD_INFOR& pad = save_w[Present_Mode].Pad_Infor[pl == 0 ? 0 : 1];
    // The four lowest bits and 0x4000 pass through unmapped; the button bits are rebuilt below
    // from the player's configuration.
    u16 word = sw & 0x400F;
    for (int k = 0; k < 8; ++k) {
        if (!(sw & kShotBits[k])) continue;
        u8 shot = pad.Shot[k];
        // Results are merged with OR, so two buttons with the same action act as one. With the
        // default pad, 0x100 is k = 4, Shot 3, and yields 0x100, while 0x80 is Shot 11 and yields
        // nothing. A number past the table adds no bits.
        word |= shot < 12 ? Convert_Data[shot] : 0;
    }
    return word;
}

void Init_Settings_Tables() {
    for (int i = 0; i < 6; ++i) {
        system_dir[i] = Dir_Default_Data;
        std::memcpy(permission_player[i].ok, Permission_PL_Data, sizeof Permission_PL_Data);
        permission_player[i].cursor_infor[0] = Cursor_Start_Data[0];
        permission_player[i].cursor_infor[1] = Cursor_Start_Data[1];
        // Set 0 is the source, so its extra options must hold their values before this function is
        // called.
        save_w[i].extra_option = save_w[0].extra_option;
        Direction_Working[i] = 0;
        Vital_Handicap[i][0] = 7;
        Vital_Handicap[i][1] = 7;
    }
    // Taken after the loop has replaced set 1's extra options; an earlier snapshot could make
    // Check_Change_Contents report a change nobody made.
    Copy_Check_w();
    Direction_Working[2] = 1;
    // Training runs without a clock.
    save_w[4].Time_Limit = -1;
    save_w[5].Time_Limit = -1;
}

// The order of these calls is the stored format: a field added or moved here shifts what comes
// after it, and images already stored would be misread. The writer is given no length, so dst must
// have room for the full 520 bytes.
void Write_Save_Image(const _SAVE_W& src, u8 dst[kSaveImageSize]) {
    Writer w{dst};
    write_pad(w, src.Pad_Infor[0]);
    write_pad(w, src.Pad_Infor[1]);
    w.u8_(src.Difficulty);
    w.s8_(src.Time_Limit);
    w.u8_(src.Battle_Number[0]);
    w.u8_(src.Battle_Number[1]);
    w.u8_(src.Damage_Level);
    w.u8_(src.Handicap);
    w.u8_(src.Partner_Type[0]);
    w.u8_(src.Partner_Type[1]);
    w.s8_(src.Adjust_X);
    w.s8_(src.Adjust_Y);
    w.u8_(src.Screen_Size);
    w.u8_(src.Screen_Mode);
    w.u8_(src.GuardCheck);
    w.u8_(src.Auto_Save);
    w.u8_(src.AnalogStick);
    w.u8_(src.BgmType);
    w.u8_(src.SoundMode);
    w.u8_(src.BGM_Level);
    w.u8_(src.SE_Level);
    w.u8_(src.Extra_Option);
    for (const auto& side : src.PL_Color)
        for (u8 f : side) w.u8_(f);
    for (const auto& page : src.extra_option.contents)
        for (s8 c : page) w.s8_(c);
    for (const RANKING_RECORD& rec : src.Ranking) write_rank(w, rec);
    w.u32_(src.sum);
}

// Takes values as they come, with no check of length or range; Take_In_Save_Data adds both. The
// order has to match Write_Save_Image.
void Read_Save_Image(const u8 src[kSaveImageSize], _SAVE_W* dst) {
    Reader r{src};
    _SAVE_W& d = *dst;
    read_pad(r, d.Pad_Infor[0]);
    read_pad(r, d.Pad_Infor[1]);
    d.Difficulty = r.u8_();
    d.Time_Limit = r.s8_();
    d.Battle_Number[0] = r.u8_();
    d.Battle_Number[1] = r.u8_();
    d.Damage_Level = r.u8_();
    d.Handicap = r.u8_();
    d.Partner_Type[0] = r.u8_();
    d.Partner_Type[1] = r.u8_();
    d.Adjust_X = r.s8_();
    d.Adjust_Y = r.s8_();
    d.Screen_Size = r.u8_();
    d.Screen_Mode = r.u8_();
    d.GuardCheck = r.u8_();
    d.Auto_Save = r.u8_();
    d.AnalogStick = r.u8_();
    d.BgmType = r.u8_();
    d.SoundMode = r.u8_();
    d.BGM_Level = r.u8_();
    d.SE_Level = r.u8_();
    d.Extra_Option = r.u8_();
    for (auto& side : d.PL_Color)
        for (u8& f : side) f = r.u8_();
    for (auto& page : d.extra_option.contents)
        for (s8& c : page) c = r.s8_();
    for (RANKING_RECORD& rec : d.Ranking) read_rank(r, rec);
    d.sum = r.u32_();
}

// Ten pages of seven cells and the 2-byte sum make the 72 bytes of kSystemDirImageSize.
void Write_System_Dir_Image(const _SYSTEM_DIR& src, u8 dst[kSystemDirImageSize]) {
    Writer w{dst};
    for (const auto& page : src.contents)
        for (s8 c : page) w.s8_(c);
    w.u16_(src.sum);
}

void Read_System_Dir_Image(const u8 src[kSystemDirImageSize], _SYSTEM_DIR* dst) {
    Reader r{src};
    for (auto& page : dst->contents)
        for (s8& c : page) c = r.s8_();
    dst->sum = r.u16_();
}

// Time_Limit is not among the clamped values: time_index sends any number it does not list to the
// unlimited entry.
s32 Clamp_Save_Data(_SAVE_W* sv) {
    s32 n = 0;
    for (PAD_INFOR& pad : sv->Pad_Infor) {
        // 11 is the last entry of Convert_Data, the one that yields no button.
        for (u8& s : pad.Shot) n += clamp_max<u8>(s, 11);
        n += clamp_max<u8>(pad.Vibration, 1);
    }
    n += clamp_max<u8>(sv->Difficulty, 7);
    for (u8& b : sv->Battle_Number) n += clamp_max<u8>(b, 3);
    n += clamp_max<u8>(sv->Damage_Level, 3);
    n += clamp_max<u8>(sv->BGM_Level, 15);
    n += clamp_max<u8>(sv->SE_Level, 15);
    for (int p = 0; p < 4; ++p)
        for (int c = 0; c < 8; ++c)
            if (kExIndexMax[p][c] >= 0) n += clamp_range(sv->extra_option.contents[p][c], kExIndexMax[p][c]);
    for (RANKING_RECORD& rec : sv->Ranking) {
        // The character tables here have twenty entries, so 19 is the last valid number.
        n += clamp_max<u16>(rec.player, 19);
        for (u8& c : rec.name) n += clamp_max<u8>(c, 47);
    }
    return n;
}

// On page 0 the fourth cell has a maximum of 3, so a stored 5 becomes 3 and adds 1 to the result.
s32 Clamp_System_Dir(_SYSTEM_DIR* dir) {
    s32 n = 0;
    // A cell whose menu maximum is 0 carries no option.
    for (int p = 0; p < 10; ++p)
        for (int c = 0; c < 7; ++c)
            if (Dir_Menu_Max_Data[p][c] > 0) n += clamp_range(dir->contents[p][c], Dir_Menu_Max_Data[p][c]);
    return n;
}

s32 Take_In_Save_Data(const u8* image, u32 size, _SAVE_W* dst) {
    // The reader has no length of its own, so this exact size test is what keeps it inside the
    // image. A result of 0 means taken in unchanged, which is why refusal needs a negative value.
    if (image == nullptr || size != kSaveImageSize) return -1;
    Read_Save_Image(image, dst);
    return Clamp_Save_Data(dst);
}

s32 Take_In_System_Dir(const u8* image, u32 size, _SYSTEM_DIR* dst) {
    if (image == nullptr || size != kSystemDirImageSize) return -1;
    Read_System_Dir_Image(image, dst);
    return Clamp_System_Dir(dst);
}
