/*
 * Draws one background screen per call: the view is inverted to find which 128-unit chips of the
 * map it can touch, and those chips are transformed and written as textured quads. scr_trans sets
 * the matrix that the corner calculations then use as the current one, and tokusyu_stage picks the
 * chip loop. The loops all end in bgDrawOneChip, which draws from the current texture list, so
 * code that switches the list for one chip has to switch it back. Animation steps run after the
 * screen's chips are drawn and stand still in a pause.
 */
#include "Source/Game/stages/bg_draw.h"

#include <algorithm>

#include "Source/Game/debug/debug.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/UlmUtil.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_etc.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_tex_tables.h"
#include "Source/Game/stages/bg_texture.h"
#include "Source/Game/stages/bg_zoom.h"

// Shared scratch: the next chip or strip overwrites these corners, so a quad has to be drawn
// before another is calculated.
VERTEX_ST scrDrawPos[4];
NJS_TEX_VERTEX bgpoly[4];

namespace {

constexpr u32 kUntinted = 0xFFFFFFFFu;
constexpr f32 kPictureW = 384.0f, kPictureH = 224.0f;

// Indexed by a random 0 to 15: 12 of the 16 entries start no flash, the others give the number of
// runs of rw31.
const s8 stage03_flash_tbl[16] = {0, 0, 0, 1, 0, 0, 2, 0, 0, 1, 0, 0, 3, 0, 0, 0};
// Passes of a list before the next random choice: tbl1 serves rw190, tbl2 serves rw191 and rw192.
const s8 stage19_loop_tbl1[16] = {7, 1, 8, 2, 6, 2, 10, 1, 5, 8, 3, 6, 9, 7, 4, 2};
const s8 stage19_loop_tbl2[16] = {3, 2, 1, 4, 3, 2, 1, 4, 3, 2, 1, 4, 3, 2, 1, 4};
// Values per record: a duration, then 13 textures for stage 3 or 4 for stage 19, matching the
// loops in mode1 and mode3.
constexpr s32 kStage3Record = 14, kStage19Record = 5;

f32 depthOf(s32 screen) { return PrioBase[std::min<u32>(bg_priority[screen], 127)]; }

// An end of 1023 still lets a loop reach the last chip, which starts at 896, and a window wholly
// past the map gets equal ends and draws nothing.
s32 clampMap(s32 v) { return std::clamp(v, 0, 1023); }
// Down to a multiple of 128, negative values included.
s32 chipFloor(s32 v) { return v & ~127; }

// Map coordinates: index 0 is the first chip's edge, index 1 the exclusive end.
struct Window {
    s32 xx[2], yy[2];
};

// The part of the map the view can touch: the picture's corners and a
// margin, taken back through the view.
Window visibleWindow(const BG_PARAM& p) {
    // These steps undo the view and the flip in scr_trans. The last one given acts first, so a
    // picture corner loses the frame zoom, then scr_sc, then the scroll.
    MTX inv;
    njUnitMatrix(&inv);
    njScale(&inv, 1.0f, -1.0f, 1.0f);
    njTranslate(&inv, 0.0f, -1024.0f, 0.0f);
    // The shifts are stored unsigned; the s16 cast gives back a negative scroll, 0xFFF0 as -16 and
    // not 65520.
    njTranslate(&inv, static_cast<f32>(static_cast<s16>(p.bg_h_shift)), static_cast<f32>(static_cast<s16>(p.bg_v_shift)),
                0.0f);
    njScale(&inv, 1.0f, -1.0f, 1.0f);
    njTranslate(&inv, 0.0f, -224.0f, 0.0f);
    njScale(&inv, 1.0f / scr_sc, 1.0f / scr_sc, 1.0f);
    njScale(&inv, 1.0f / Frame_Zoom_X, 1.0f / Frame_Zoom_Y, 1.0f);
    const NJS_POINT3 c0{0.0f, 0.0f, 0.0f}, c1{648.0f, 488.0f, 0.0f};
    NJS_POINT3 p0, p1;
    njCalcPoint(&inv, &c0, &p0);
    njCalcPoint(&inv, &c1, &p1);
    Window w;
    w.xx[0] = clampMap(chipFloor(static_cast<s32>(p0.x)));
    w.yy[0] = clampMap(chipFloor(static_cast<s32>(p0.y)));
    // Adding 127 before the floor rounds the far edge up to a whole chip. With no zoom and a shift
    // of 320, the corners 320 and 968 give 256 and 1024, clamped to 1023: columns 2 to 7.
    w.xx[1] = clampMap(chipFloor(static_cast<s32>(p1.x) + 127));
    w.yy[1] = clampMap(chipFloor(static_cast<s32>(p1.y) + 127));
    return w;
}

// Screens are still drawn while this is false; only their animation holds.
bool tilesRun() { return EXE_flag == 0 && Game_pause == 0; }

bool inList(PPG_LIST* list, s32 t) { return list != nullptr && ppgCheckTextureNumber(list->tex, t) != 0; }

// A replaced texture that the screen's list lacks comes from the tile
// list, and in the endings from the special list after it.
void chooseList(PPG_LIST* screen, s32 t, bool orSpecial) {
    // Both callers have the screen's list current at this point, so a texture found in it needs no
    // switch.
    if (inList(screen, t)) return;
    if (inList(&ppgRwBgList, t) || !orSpecial)
        ppgSetupCurrentDataList(&ppgRwBgList);
    else
        ppgSetupCurrentDataList(&ppgAkeList);
}

// The chip loop of the special modes: `pick` turns a chip's texture into
// the one drawn, its tint and whether it was replaced.
template <typename Pick>
void ownLoop(s32 base, const Window& w, s32 o, PPG_LIST* list, bool orSpecial, Pick pick) {
    for (s32 y = w.yy[0]; y < w.yy[1]; y += 128)
        for (s32 x = w.xx[0]; x < w.xx[1]; x += 128) {
            // Row times 8 plus column: with base 100, the chip at x 256, y 768 is 100 + 48 + 2 =
            // 150.
            s32 t = base + (y >> 7) * 8 + (x >> 7);
            u32 col = kUntinted;
            if (pick(t, col)) chooseList(list, t, orSpecial);
            bgDrawOneChip(x, y, 128, 128, t, col, o);
            // Undoes a switch by chooseList; otherwise the next chip would be looked up in the
            // wrong list.
            ppgSetupCurrentDataList(list);
        }
}

void plainLoop(s32 base, const Window& w, s32 o, PPG_LIST* list) {
    ownLoop(base, w, o, list, false, [](s32&, u32&) { return false; });
}

void standardPath(s16 n, s32 base, const Window& w, s32 o) {
    bgDrawOneScreen(n, base, w.xx, w.yy, o, &ppgBgList[n]);
    // The step follows the draw, so this draw still shows the textures from before it.
    if (tilesRun() && rw_bg_flag[n] && rw_num) bgRWWorkUpdate();
}

// The record the special sequence shows, its textures after the duration.
const s16* seqRecord() { return rw_dat[0].rwd_ptr; }

// Stage 3's lamps: the normal sequence, and now and then a flash run.
void stepFlashSequence() {
    RW_DAT& e = rw_dat[0];
    if (--e.rw_cnt != 0) return;
    e.rwd_ptr += kStage3Record;
    // There is one colour per record, so this pointer moves with the record and has to restart
    // with it.
    ++rw3col_ptr;
    if (*e.rwd_ptr != kTileScriptEnd) {
        e.rw_cnt = e.rwd_ptr[0];
        return;
    }
    auto start = [&](const s16* records, const u32* colours, s16 count) {
        e.rwd_ptr = e.brw_ptr = records;
        rw3col_ptr = colours;
        e.rw_cnt = count;
    };
    if (stage_flash == 0) {
        stage_flash = stage03_flash_tbl[random_16_bg() & 15];
        if (stage_flash == 0) {
            start(rw30, rw30col, rw30[0]);
        } else {
            start(rw31, rw31col, 2);
            stage_ftimer = stage_flash;
        }
        return;
    }
    // A table value of 3 plays rw31 three times: the timer runs 3, 2, 1, and at 0 the normal list
    // returns.
    if (--stage_ftimer > 0) {
        start(rw31, rw31col, 2);
    } else {
        stage_flash = 0;
        start(rw30, rw30col, 2);
    }
}

// Stage 19's cycling parts: a list runs its repeats, then the stage's
// random numbers choose the next list and its repeats.
void stepCyclingSequence() {
    RW_DAT& e = rw_dat[0];
    if (--e.rw_cnt != 0) return;
    e.rwd_ptr += kStage19Record;
    if (*e.rwd_ptr != kTileScriptEnd) {
        e.rw_cnt = e.rwd_ptr[0];
        return;
    }
    // brw_ptr keeps the start of the running list, so it tells which list this is and is also the
    // point to restart from.
    const bool fast = e.brw_ptr != rw190;
    if (--stage_ftimer > 0) {
        e.rwd_ptr = e.brw_ptr;
        e.rw_cnt = fast ? 1 : 2;
        return;
    }
    // Both numbers are drawn whichever list is picked, so a choice advances the random sequence by
    // two. r1 = 5 and r2 = 8 give rw190 for 5 passes.
    const s16 r1 = static_cast<s16>(random_16_bg() & 15), r2 = static_cast<s16>(random_16_bg() & 15);
    stage_flash = static_cast<s8>(r1);
    if (r1 <= 3) {
        e.rwd_ptr = e.brw_ptr = r1 <= 1 ? rw191 : rw192;
        e.rw_cnt = 1;
        stage_ftimer = stage19_loop_tbl2[r2];
    } else {
        e.rwd_ptr = e.brw_ptr = rw190;
        e.rw_cnt = 2;
        stage_ftimer = stage19_loop_tbl1[r2];
    }
}

// The texture of tile entry i when it replaces t.
bool tileSwap(s32 i, s32& t) {
    if (rw_dat[i].rwgbix != t) return false;
    t = rw_dat[i].gbix;
    return true;
}

void mode1(s16 n, s32 base, const Window& w, s32 o) {
    PPG_LIST* list = &ppgBgList[n];
    if (n == 0) {
        ownLoop(base, w, o, list, false, [](s32& t, u32&) {
            // Entry 0 holds the flash sequence of the other screens, so screen 0's tiles start at
            // entry 1.
            for (s32 i = 1; i <= 4; ++i)
                if (tileSwap(i, t)) return true;
            return false;
        });
        if (tilesRun())
            for (s32 i = 1; i <= 4; ++i) bg_rw_entry_step(i);
        return;
    }
    ownLoop(base, w, o, list, false, [](s32& t, u32& col) {
        for (s32 i = 0; i < 13; ++i)
            if (rw_gbix[i] == t) {
                // Element 0 of the record is its duration, so texture i sits at 1 + i.
                t = seqRecord()[1 + i];
                col = *rw3col_ptr;
                return true;
            }
        return false;
    });
    if (tilesRun()) stepFlashSequence();
}

void mode2(s16 n, s32 base, const Window& w, s32 o) {
    PPG_LIST* list = &ppgBgList[n];
    if (n != 1) {
        plainLoop(base, w, o, list);
        return;
    }
    ownLoop(base, w, o, list, false, [](s32& t, u32& col) {
        // The offset is 0, 32, 64 or 96 once the timer below has set it. The pick reports a
        // replacement for every chip, since the shifted number may lie outside the screen's own
        // list.
        t += liro_ix_plus;
        if (judge_flag == 1) col = 0xFFA0A0A0u;
        return true;
    });
    if (!tilesRun()) return;
    // One step takes four unpaused draws, so the four texture sets repeat after 16.
    if (--liro_timer == 0) {
        liro_timer = 4;
        liro_ix = static_cast<s8>((liro_ix + 1) % 4);
        liro_ix_plus = liro_ix * 32;
    }
}

void mode3(s16 n, s32 base, const Window& w, s32 o) {
    PPG_LIST* list = &ppgBgList[n];
    if (n != 1) {
        plainLoop(base, w, o, list);
        return;
    }
    ownLoop(base, w, o, list, false, [](s32& t, u32&) {
        if (tileSwap(1, t)) return true;
        for (s32 i = 0; i < 4; ++i)
            if (rw_gbix[i] == t) {
                t = seqRecord()[1 + i];
                return true;
            }
        return false;
    });
    if (!tilesRun()) return;
    // Entry 0 runs the random sequence and entry 1 an ordinary tile script, so each needs its own
    // step.
    stepCyclingSequence();
    bg_rw_entry_step(1);
}

// The floor strips of stage 7: each one's top edge slides against its
// bottom edge by half the floor's scroll from 320.
void mode4Strips() {
    // A buffered scroll of 400 gives -40, one of 320 gives 0 and unsheared strips.
    const s32 s = static_cast<s32>(-0.5f * static_cast<f32>(bg_pos[2].scr_x_buff.word_pos.h - 320));
    ppgSetupCurrentDataList(&ppgFloorList);
    for (s32 i = 0; i < 3; ++i) {
        scr_trans_sub2(256 * i + 128, 128, s);
        if (No_Trans) continue;
        ppgSetupCurrentPaletteNumber(&ppgFloorPal, i);
        njDrawTexture(bgpoly, 4, i);
    }
}

bool entryFrame(s32 i, s32& t, u8 frame) {
    if (rw_dat[i].rwgbix != t) return false;
    // The frame has to lie within the entry's table: 0 to 6 for ending 14, 0 to 1 for ending 15.
    t = rw_dat[i].brw_ptr[frame];
    return true;
}

void mode5(s16 n, s32 base, const Window& w, s32 o) {
    ownLoop(base, w, o, &ppgBgList[n], true, [n](s32& t, u32&) {
        bool swapped = false;
        // This swap comes first because it can feed the next one: with nosekae 1, chip 100 becomes
        // 416, which entry 0 turns into 304 at frame 2.
        if (nosekae == 1 || nosekae == 2)
            for (s32 i = 0; i < 16; ++i)
                if (rashe_end_gbix[i] == t) {
                    t = rashe_end_nosekae[nosekae - 1][i];
                    swapped = true;
                    break;
                }
        if (n != 0) return swapped;
        if (r_kakikae[0])
            for (s32 i = 0; i < 12; ++i)
                if (entryFrame(i, t, r_number[0])) return true;
        if (r_kakikae[1])
            for (s32 i = 12; i < 20; ++i)
                if (entryFrame(i, t, r_number[1])) return true;
        return swapped;
    });
}

void mode6(s16 n, s32 base, const Window& w, s32 o) {
    ownLoop(base, w, o, &ppgBgList[n], true, [n](s32& t, u32&) {
        if (n != 0 || (s_kakikae != 1 && s_kakikae != 2)) return false;
        // The 16 entries are two halves of 8, and s_kakikae selects which half is swapped.
        const s32 first = s_kakikae == 1 ? 0 : 8;
        for (s32 i = first; i < first + 8; ++i)
            if (entryFrame(i, t, s_number)) return true;
        return false;
    });
}

}  // namespace

void scr_trans(s16 n) {
    setFilterMode(0);
    const Window w = visibleWindow(bg_prm[n]);

    scr_calc(n);
    // The chips' y runs down while the stored matrix takes y up, so the flip goes on a copy and
    // BgMATRIX stays as scr_calc left it.
    MTX m = BgMATRIX[n + 1];
    njTranslate(&m, 0.0f, 1024.0f, depthOf(n));
    njScale(&m, 1.0f, -1.0f, 1.0f);
    njSetMatrix(nullptr, &m);
    if (Debug_w[42]) return;

    const s32 o = bgPalCodeOffset[n];
    if (ending_flag == 0 && n == 3) {
        ppgSetupCurrentDataList(&ppgAkeList);
        bgAkebonoDraw();
        return;
    }
    // A screen owns 64 texture numbers, one per chip of its 8 x 8 map: screen 1 starts at 164.
    const s32 base = 100 + 64 * n;
    ppgSetupCurrentDataList(&ppgBgList[n]);
    switch (tokusyu_stage) {
        case 1: mode1(n, base, w, o); break;
        case 2: mode2(n, base, w, o); break;
        case 3: mode3(n, base, w, o); break;
        case 4:
            if (n == 2) {
                mode4Strips();
                // mode4Strips leaves the floor list current, and the chips need the screen's own.
                ppgSetupCurrentDataList(&ppgBgList[n]);
            }
            standardPath(n, base, w, o);
            break;
        case 5:
            mode5(n, base, w, o);
            // Replaces BgMATRIX[n + 1] with the view from end_prm[n + 1]. The chips were drawn
            // through the copy set above, so this has to come after them only in so far as
            // scr_calc would overwrite it.
            scr_calc2(n);
            break;
        case 6:
            mode6(n, base, w, o);
            scr_calc2(n);
            break;
        case 7:
            standardPath(n, base, w, o);
            scr_calc2(n);
            break;
        default: standardPath(n, base, w, o); break;
    }
}

void bgVisibleWindow(s16 n, s32* xx, s32* yy) {
    // Works from bg_prm and the zoom as they are now, so it agrees with scr_trans only while
    // neither changes between the two calls.
    const Window w = visibleWindow(bg_prm[n]);
    xx[0] = w.xx[0];
    xx[1] = w.xx[1];
    yy[0] = w.yy[0];
    yy[1] = w.yy[1];
}

void bgDrawOneScreen(s16 bgnum, s32 gixbase, const s32* xx, const s32* yy, s32 ofsPal, PPG_LIST* curDataList) {
    // The range test comes first because bgnum indexes the four flags.
    const bool tiles = bgnum >= 0 && bgnum < 4 && rw_bg_flag[bgnum] && rw_num;
    for (s32 y = yy[0]; y < yy[1]; y += 128)
        for (s32 x = xx[0]; x < xx[1]; x += 128) {
            s32 t = gixbase + (y >> 7) * 8 + (x >> 7);
            if (tiles)
                for (s32 i = 0; i < rw_num && i < kRwEntries; ++i) {
                    if (rw_dat[i].bg_num != bgnum || !tileSwap(i, t)) continue;
                    chooseList(curDataList, t, false);
                    // The first matching entry wins; going on could replace the replacement.
                    break;
                }
            bgDrawOneChip(x, y, 128, 128, t, kUntinted, ofsPal);
            ppgSetupCurrentDataList(curDataList);
        }
}

void bgDrawOneChip(s32 x, s32 y, s32 xs, s32 ys, s32 gbix, u32 vtxCol, s32 ofsPal) {
    // A texture that the current list lacks is skipped without drawing.
    if (No_Trans || !inList(ppg_w.cur, gbix)) return;
    ppgCalScrPosition(x, y, xs, ys);
    // Corner 0 is top left and corner 3 bottom right, so a chip that starts at x 384 or ends left
    // of 0 is dropped.
    if (scrDrawPos[0].x >= kPictureW || scrDrawPos[3].x < 0.0f || scrDrawPos[0].y >= kPictureH ||
        scrDrawPos[3].y < 0.0f)
        return;
    ppgWriteQuadUseTrans(scrDrawPos, vtxCol, ppg_w.cur, gbix, 0, 0, ofsPal);
}

void ppgCalScrPosition(s32 x, s32 y, s32 xs, s32 ys) {
    const NJS_POINT3 a{static_cast<f32>(x), static_cast<f32>(y), 0.0f};
    const NJS_POINT3 b{static_cast<f32>(x + xs), static_cast<f32>(y + ys), 0.0f};
    NJS_POINT3 p0, p1;
    // Without a matrix argument the current one applies, which scr_trans has set. Two opposite
    // corners are enough because the view scales and moves but does not rotate.
    njCalcPoint(nullptr, &a, &p0);
    njCalcPoint(nullptr, &b, &p1);
    // Half a texel is added at both ends: a whole chip runs from 0.5 / 128 to 128.5 / 128.
    const f32 s0 = (static_cast<f32>(x & 127) + 0.5f) / 128.0f, s1 = (static_cast<f32>((x & 127) + xs) + 0.5f) / 128.0f;
    const f32 t0 = (static_cast<f32>(y & 127) + 0.5f) / 128.0f, t1 = (static_cast<f32>((y & 127) + ys) + 0.5f) / 128.0f;
    scrDrawPos[0] = {p0.x, p0.y, p0.z, s0, t0};
    scrDrawPos[1] = {p1.x, p0.y, p0.z, s1, t0};
    scrDrawPos[2] = {p0.x, p1.y, p0.z, s0, t1};
    scrDrawPos[3] = {p1.x, p1.y, p0.z, s1, t1};
}

void bgAkebonoDraw() {
    if (No_Trans) return;
    const f32 z = depthOf(3);
    for (s32 i = 0; i < 3; ++i) {
        const f32 x0 = 128.0f * static_cast<f32>(i), x1 = x0 + 128.0f;
        // The corners are picture coordinates and do not pass through the view. Three columns of
        // 128 fill the 384 width, and 0.875 is 224 / 256 of the texture's height.
        const VERTEX_ST q[4] = {{x0, 0.0f, z, 0.0f, 0.0f},
                                {x1, 0.0f, z, 1.0f, 0.0f},
                                {x0, 224.0f, z, 0.0f, 0.875f},
                                {x1, 224.0f, z, 1.0f, 0.875f}};
        ppgWriteQuadWithST_B(q, kUntinted, &ppgAkeList, i, i);
    }
}

void scr_trans_sub2(s32 x, s32 y, s32 suzi) {
    const NJS_POINT3 in[4] = {{static_cast<f32>(x + suzi), static_cast<f32>(y + 512), 0.0f},
                              {static_cast<f32>(x + suzi + 256), static_cast<f32>(y + 768), 0.0f},
                              {static_cast<f32>(x), static_cast<f32>(y + 512), 0.0f},
                              {static_cast<f32>(x + 256), static_cast<f32>(y + 768), 0.0f}};
    NJS_POINT3 a, b, c, d;
    njCalcPoint(nullptr, &in[0], &a);
    njCalcPoint(nullptr, &in[1], &b);
    njCalcPoint(nullptr, &in[2], &c);
    njCalcPoint(nullptr, &in[3], &d);
    // Only the top edge's x carries the shear; heights come from the unsheared points. For x 128,
    // y 128 and suzi -40 the top runs from 88 to 344 at y 640, the bottom from 128 to 384 at y
    // 896.
    bgpoly[0] = {a.x, c.y, c.z, 0.0f, 0.0f, kUntinted};
    bgpoly[1] = {b.x, c.y, c.z, 1.0f, 0.0f, kUntinted};
    bgpoly[2] = {c.x, d.y, d.z, 0.0f, 1.0f, kUntinted};
    bgpoly[3] = {d.x, d.y, d.z, 1.0f, 1.0f, kUntinted};
}
