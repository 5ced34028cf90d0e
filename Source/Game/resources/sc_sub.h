#pragma once
// The score-screen sheet (archive file 10) and everything drawn from it:
// the 8 x 8 cell fonts, digits and blocks, the head-up cell map, the fight's
// gauges, faces and names, fades and wipes, the training readout, button
// pictures, the save/load title and the title screen's logo and captions.
// Cell routines take 8-pixel cells of the 384 x 224 picture; every position
// is multiplied by the frame zoom, and depths are PrioBase[priority].
#include "Source/Common/PPGFile.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "UlmSDK/common/types.h"

struct WORK;

// ---------------------------------------------------------------------------
// The sheet, fonts and the head-up cell map (sc_sub.cpp)

// The one texture set paired with each of the four palette sections.
extern PPG_LIST ppgScrList, ppgScrListFace, ppgScrListShot, ppgScrListOpt;

// The quad every routine fills before it draws.
extern NJS_TEX_VERTEX scrscrntex[4];

// A cell of the head-up map; atr 0 is empty.
struct SA_FRAME {
    u8 atr;
    u8 page;
    u8 cx;
    u8 cy;
};
// Rows are screen cell rows 25 to 27; columns 0-23 side 0, 24-47 side 1.
extern SA_FRAME sa_frame[3][48];

// High nibble blank columns at the left, low nibble at the right.
extern const u8 ascProData[128];
// Four vertex colours each; the quad is drawn in the first.
extern const u32 bigger_col_tbl[11][4];

// A cell list: screen positions (x, y) in cells, and a count byte followed
// by that many sheet cells (cx, cy).
struct SC_CELL_LIST {
    const u8* pos;
    const u8* cells;
};
extern const SC_CELL_LIST sc_ram_vram_tbl[8];  // generated with the sheet
extern const u8 sa_ram_vram_col[8][2];         // attribute, page
extern const u8 rankname_pos_tbl[48][2];

// The text-letter stack emptied by the player-entry task.
extern s16 letter_counter;
extern s16 letter_ptr;
extern u8 letter_stack[64];

void Scrscreen_Init();

// A picture file read whole for a set-up: its address, size and memory key.
struct Picture_File {
    void* adrs;
    u32 size;
    s16 key;
};
// Reads picture file `file` into memory group `group`. A file the archive
// lacks, or one `intact` refuses, writes log_line to the log and is a fatal
// stop with `missing` or `damaged`: a set-up cannot go on without it.
Picture_File Load_Picture_File(u16 file, u8 group, bool (*intact)(const u8* src, u32 size), const char* log_line,
                               const char* missing, const char* damaged);
// An `intact` test: whole chunks holding at least `Textures` textures and
// `Palettes` palette chunks; less would stop inside the picture reader
// with no word of which file was at fault.
template <u32 Textures, u32 Palettes>
bool Picture_File_Holds(const u8* src, u32 size) {
    u32 textures = 0, palettes = 0;
    return ppgCountChunks(src, size, &textures, &palettes) && textures >= Textures && palettes >= Palettes;
}

void SSPutStr(u16 x, u16 y, u8 atr, const char* str);
void SSPutStr2(u16 x, u16 y, u8 atr, const char* str);
// With flag set x is the width to centre in; returns the start x.
s16 SSPutStrPro(u16 flag, u16 x, u16 y, u8 atr, u32 vtxcol, const char* str);
s16 SSGetDrawSizePro(const char* str);
void SSPutStr_Bigger(s16 x, s16 y, s16 atr, const char* str, f32 sc, s16 colset, u16 priority);
void SSPutDec(u16 x, u16 y, u8 atr, u8 dec, u8 size);
void SSPutDec3(s16 x, s16 y, s16 atr, s16 dec, s16 size, s16 colset, u16 priority);
void score8x16_put(u16 x, u16 y, u8 atr, u8 chr);
void score16x24_put(u16 x, u16 y, u8 atr, u8 chr);

void scfont_put(u16 x, u16 y, u8 atr, u8 page, u8 cx, u8 cy, u16 priority);
void scfont_sqput(u16 x, u16 y, u8 atr, u8 page, u8 cx, u8 cy, u8 w, u8 h, u16 priority);
void scfont_sqput3(s16 x, s16 y, s16 atr, s16 page, s16 u, s16 v, s16 w, s16 h, s16 colset, u16 priority);
// atr bits 0-13 palette, 0x8000 mirror horizontally, 0x4000 vertically.
void scfont_sqput_face(u16 x, u16 y, u16 atr, u8 page, u8 cx, u8 cy, u8 w, u8 h, u16 priority);
void naming_set(u8 side, u8 place, u8 atr, u8 letter);

void Sa_frame_Clear();
void Sa_frame_Clear2(u8 side);
void scfont_put2(u8 x, u8 y, u8 atr, u8 page, u8 cx, u8 cy);
void scfont_sqput2(u8 x, u8 y, u8 atr, u8 inverse, u8 page, u8 cx, u8 cy, u8 w, u8 h);
void sc_clear(u8 x0, u8 y0, u8 x1, u8 y1);
void sq_paint_chenge(u8 x, u8 y, u8 w, u8 h, u8 atr);
void sc_ram_to_vram(s8 list);
void sc_ram_to_vram_opc(s8 list, s16 dx, s16 dy, u8 atr);
void Sa_frame_Write();

// ---------------------------------------------------------------------------
// Head-up gauges, faces, names and combo lines (sc_gauge.cpp)

extern const u8 Player_Name_Pos_TBL[21][2];
extern const u8 Face_Pos_TBL[21][2];
extern const u8 Grade_Pos_TBL[32][2];
extern const u8 smark_pos_tbl[3][2];
extern const u8 smark_kind_tbl[3];
extern const u8 Max_Pos_TBL[2][2];
extern const u8 sa_color_data_tbl[3];
extern const u8 combo_mtbl[7][3];

void vital_put(u8 side, s8 atr, s16 len, u8 kind, u16 priority);
void silver_vital_put(u8 side);
void vital_base_put(u8 side);
void stun_put(u8 side, u8 len);
void stun_base_put(u8 side, s16 len);
void stun_gauge_waku_write(s16 len0, s16 len1);
void silver_stun_put(u8 side, s16 len);
void stun_mark_write(u8 side, s16 len);
void spgauge_base_put(u8 side, s16 len);
void sa_stock_trans(s16 stock, s16 colour, s8 side);
void sa_fullstock_trans(s16 stock, s16 colour, s8 side);
void sa_number_write(u8 side, u16 x);
void max_mark_write(s8 side, u8 gauge_len, u8 m, u8 mass_len);
void player_name();
void player_face();
void face_base_put();
void player_face_init();
void combo_message_set(u8 side, u8 kind, u8 x, u8 num, u8 hi, u8 low);
// pts[0] is the least significant of digits + 1 digits.
void combo_pts_set(u8 side, u8 x, u8 num, const s8* pts, s8 digits);

// ---------------------------------------------------------------------------
// Fades, wipes, tone-down, panels and the banner wipe (sc_fade.cpp)

struct FADE_DATA {
    s16 fade;       // alpha step
    s16 fade_kind;  // 0 in from black, 1 out to black, 2 in from white, 3 out to white
    u8 fade_prio;
};

extern u8 FadeLimit;
extern u8 WipeLimit;
extern s16 Hnc_Num;
extern FADE_DATA fd_dat;
extern const s16 Fade_Pos_tbl[4][2];
extern const s16 Akaobi_Pos_tbl[4][2];
extern const s16 fade_data_tbl[10][3];
extern const s16 hnc_wipe_tbl1[26][8];  // generated with the sheet

void FadeInit();
// Type 0 with white, any other with black; 1 when complete.
s32 FadeOut(u8 type, u8 step, u8 priority);
s32 FadeIn(u8 type, u8 step, u8 priority);
void WipeInit();
// Type 0 horizontal stripes, others diagonal; 1 when complete.
s32 WipeOut(u8 type);
s32 WipeIn(u8 type);
void ToneDown(u8 tone, u8 priority);
void overwrite_panel(u32 color, u8 priority);
void Akaobi();
void fade_cont_init();
void fade_cont_main();
void hnc_set(u8 num, u8 atr);
void hnc_wipeinit(u8 atr);
s32 hnc_wipeout(u8 atr);

// ---------------------------------------------------------------------------
// Training readout, button pictures and the save/load title (sc_training.cpp)

struct TRAINING_DATA {
    u8 max_hitcombo;
    u8 new_max_flag;
    u8 frash_flag;
    u8 frash_switch;
    s16 damage;
    s16 total_damage;
    s16 disp_total_damage;
};

extern TRAINING_DATA tr_data[2];
extern const s16 Training_combo_pos_tbl[2];
extern const s16 Training_combo_prio_tbl[2];
extern const u8 scrnAddTex1UV[9][4];

void Training_Disp_Work_Clear();
void Training_Damage_Set(s16 damage, s16 hit, u8 chip);
void Training_Data_Disp();
void dispButtonImage(f32 px, f32 py, f32 pz, f32 sx, f32 sy, u8 cl, u8 ix);
void dispButtonImage2(f32 px, f32 py, f32 pz, f32 sx, f32 sy, u8 cl, u8 ix);
void dispSaveLoadTitle(WORK* ewk);

// ---------------------------------------------------------------------------
// Product logo, caption and name blocks (sc_logo.cpp)

extern const u8 ci_tbl[7][6];
extern const u8 cip_tbl[7];
extern const u8 nwdata_tbl[21][6];  // generated with the sheet

void KB7_logo(s16 step);
void ci_set(u8 n, u8 atr);
void nw_set(u8 ch, u8 atr);
