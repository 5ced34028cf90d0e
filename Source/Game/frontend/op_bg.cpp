#include "Source/Game/frontend/op_bg.h"

#include <array>

#include "Source/Common/PPGFile.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/UlmUtil.h"
#include "Source/Game/resources/op_sub.h"
#include "Source/Game/stages/bg_camera.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/bg_zoom.h"

const s16 optsr_tbl[59] = {34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53,
                           54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73,
                           74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, -1};
const s16 op_quake_y_tbl0[16] = {4, -8, 2, 1, -6, -3, 9, -3, 8, -2, 6, 3, -4, -9, 3, -1};
const s16 op_bg0_0005_tbl[16] = {8, -8, 7, -7, 5, -5, 4, -4, 2, -2, 1, -1, 0, 0, 0, 0};
const u32 ot_bg0_0004_tbl[6] = {0xFF00A0B0u, 0xFF005888u, 0xFF00A0B0u, 0xFF005888u, 0xFF000058u, 0xFF000000u};
const u32 ot_bg0_0015_tbl[6] = {0xFF00A0B0u, 0xFF005888u, 0xFF00A0B0u, 0xFF005888u, 0xFF000058u, 0xFF000000u};
WORK_MVXY op_bg_mvxy[3];
OP_BG_LAYER* opw_ptr = &op_w.bgw[0];

namespace {

constexpr u32 kBlack = 0xFF000000u;
constexpr u32 kWhite = 0xFFFFFFFFu;
constexpr s32 kWhole = 1 << 16;
constexpr s32 kDarkPriority = 75;

// The stage layer the running routine moves: x its work position, y its
// position, both 16.16.
s32& xOf() { return bgw_ptr->wxy[0].cal; }
s32& yOf() { return bgw_ptr->xy[1].cal; }
s16 xPos() { return bgw_ptr->wxy[0].disp.pos; }
s16 yPos() { return bgw_ptr->xy[1].disp.pos; }
void place(s16 x, s16 y) {
    bg_pos_whole(bgw_ptr->wxy[0], x);
    bg_pos_whole(bgw_ptr->xy[1], y);
}
s16 layerOf() { return opw_ptr->bg_no; }
u16 bitOf() { return static_cast<u16>(1u << layerOf()); }
void show() { Bg_On_W(bitOf()); }
void hide() { Bg_Off_W(bitOf()); }
// True on a step's first frame, which the routine's set-up takes.
bool setUp() {
    if (opw_ptr->r_no_0 != 0) return false;
    opw_ptr->r_no_0 = 1;
    return true;
}
void put(s16 p, s16 column, s16 row, s32 blend, u16 hv) {
    switch (hv) {
    case 1: oh_bg_blk_wh(layerOf(), p, column, row, blend); break;
    case 2: oh_bg_blk_wv(layerOf(), p, column, row, blend); break;
    case 3: oh_bg_blk_whv(layerOf(), p, column, row, blend); break;
    default: oh_bg_blk_w(layerOf(), p, column, row, blend); break;
    }
}
// Pictures into the first columns of a row, blend 0.
void putRow(std::initializer_list<s16> pictures, s16 column, s16 row) {
    for (s16 p : pictures) put(p, column++, row, 0, 0);
}

// The full-screen quad of the dark steps, behind every layer's pictures.
void darkQuad(u32 col) {
    if (No_Trans) return;
    const f32 w = 384.0f * Frame_Zoom_X, h = 224.0f * Frame_Zoom_Y;
    const NJS_POINT2 pt[4] = {{0.0f, 0.0f}, {w, 0.0f}, {0.0f, h}, {w, h}};
    const u32 cols[4] = {col, col, col, col};
    const NJS_POLYGON2D poly{pt, cols};
    njDrawPolygon2D(&poly, 4, PrioBase[kDarkPriority], 0x20);
}

// x by the layer's family motion record until the left limit is at or
// above x.
void leftMotion() {
    WORK_MVXY& mv = op_bg_mvxy[bgw_ptr->fam_no % 3];
    if (bgw_ptr->l_limit >= xPos()) return;
    mv.a[0].sp += mv.d[0].sp;
    xOf() += mv.a[0].sp;
}

// ---- layer 0

void op_bg0_0000(s16) {
    if (!setUp()) return;
    hide();
    place(512, 0);
}

const Bg0PictureRow kBg0Pictures[] = {
    {{1}, 48, 49, 0, Bg0Pictures::Pair},
    {{3}, 69, 70, 2, Bg0Pictures::PairBlack},
    {{4, 22, 33}, 53, 52, 1, Bg0Pictures::Pair},
    {{5, 67}, 0, 0, 0, Bg0Pictures::None},
    {{7}, 63, 64, 0, Bg0Pictures::Pair},
    {{9, 72}, 54, 55, 0, Bg0Pictures::Pair},
    {{11, 30}, 51, 50, 1, Bg0Pictures::Pair},
    {{12}, 67, 68, 0, Bg0Pictures::Pair},
    {{15}, 61, 60, 1, Bg0Pictures::Pair},
    {{18}, 50, 51, 2, Bg0Pictures::Pair},
    {{19}, 71, 72, 0, Bg0Pictures::Pair},
    {{21}, 56, 0, 0, Bg0Pictures::LeftOnly},
    {{31}, 73, 74, 0, Bg0Pictures::Pair},
    {{32}, 75, 76, 0, Bg0Pictures::Pair},
    {{35}, 89, 90, 0, Bg0Pictures::Pair},
    {{36}, 34, 35, 0, Bg0Pictures::Pair},
    {{38, 39}, 61, 62, 0, Bg0Pictures::Pair},
    {{55, 56}, 77, 78, 0, Bg0Pictures::Pair},
    {{60, 62, 80, 82}, 87, 88, 0, Bg0Pictures::Pair},
    {{65}, 79, 80, 0, Bg0Pictures::Pair},
    {{66}, 81, 82, 0, Bg0Pictures::Pair},
    {{73}, 83, 84, 0, Bg0Pictures::Pair},
    {{75}, 84, 83, 3, Bg0Pictures::EmptyFirst},
    {{76}, 85, 86, 0, Bg0Pictures::Pair},
};

const Bg0PictureRow* bg0PicturesOf(s16 step) {
    for (const Bg0PictureRow& r : kBg0Pictures)
        for (u8 s : r.steps)
            if (s != 0 && s == step) return &r;
    return nullptr;
}

void bg0Pictures(s16 step) {
    const Bg0PictureRow* r = bg0PicturesOf(step);
    if (r == nullptr || r->kind == Bg0Pictures::None) return;
    OPBG_BLOCK(&row0)[4][4] = opw_ptr->map;
    if (r->kind == Bg0Pictures::EmptyFirst) row0[1][0].g_no = row0[2][0].g_no = 0;
    put(r->left, 1, 0, 1, r->hv);
    if (r->kind == Bg0Pictures::LeftOnly) {
        row0[2][0].g_no = 0;
        return;
    }
    put(r->right, 2, 0, 1, r->hv);
    if (r->kind == Bg0Pictures::PairBlack) row0[1][0].col = row0[2][0].col = kBlack;
}

// A continuous vertical shake over the step's pictures.
void op_bg0_0001(s16 step) {
    if (setUp()) {
        show();
        place(512, 0);
        bg0Pictures(step);
        opw_ptr->ctr = 0;
    }
    opw_ptr->ctr = static_cast<s8>((opw_ptr->ctr + 1) & 15);
    yOf() += op_quake_y_tbl0[opw_ptr->ctr] * kWhole;
}

void op_bg0_0002(s16) {
    if (setUp()) {
        hide();
        place(512, 0);
    }
    darkQuad(kBlack);
}

void op_bg0_0003(s16 step) {
    if (!setUp()) return;
    show();
    place(512, 0);
    const s16 left = static_cast<s16>(36 + (step - 42));
    put(left, 1, 0, 1, 0);
    put(static_cast<s16>(left + 1), 2, 0, 1, 0);
}

// Black while the scene objects run, then five colours, then black.
void op_bg0_0004(s16) {
    if (setUp()) {
        hide();
        place(512, 0);
        opw_ptr->ctr = 0;
    }
    u32 col = kBlack;
    if (op_scrn_end && opw_ptr->ctr < 5) col = ot_bg0_0004_tbl[++opw_ptr->ctr];
    darkQuad(col);
}

// A zoom in by 12 that goes back by 2 a frame, then a dying diagonal shake.
void op_bg0_0005(s16) {
    constexpr s16 kZoom = 12;
    switch (opw_ptr->r_no_0) {
    case 0:
        opw_ptr->r_no_0 = 1;
        show();
        place(512, 0);
        putRow({5, 6}, 1, 0);
        Zoom_Value_Set(64);
        Frame_Up(192, 224, kZoom);
        bgw_ptr->free = kZoom;
        break;
    case 1:
        Frame_Down(192, 224, 2);
        bgw_ptr->free = static_cast<s16>(bgw_ptr->free - 2);
        if (bgw_ptr->free <= 0) {
            Zoomf_Init();
            bgw_ptr->frame_deff = 0;
            opw_ptr->r_no_0 = 2;
        }
        break;
    case 2: {
        const s32 d = op_bg0_0005_tbl[bgw_ptr->frame_deff] * kWhole;
        xOf() += d;
        yOf() += d;
        if (++bgw_ptr->frame_deff >= 16) opw_ptr->r_no_0 = 3;
        break;
    }
    default: break;
    }
}

void op_bg0_0006(s16) {
    if (setUp()) {
        show();
        place(192, 0);
        putRow({13, 14, 15}, 0, 0);
        return;
    }
    if (xPos() < 705) xOf() += 4 * kWhole;
}

// 0.75 and 0.25 pixels a frame.
constexpr s32 kThreeQuarters = 0xC000, kQuarter = 0x4000;
void yUpToZero() {
    yOf() += kQuarter;
    if (yOf() > 0) yOf() = 0;
}

void op_bg0_0007(s16) {
    if (setUp()) {
        show();
        place(464, -16);
        putRow({22, 23}, 1, 0);
        return;
    }
    xOf() += kThreeQuarters;
    if (xOf() > 512 * kWhole) xOf() = 512 * kWhole;
    yUpToZero();
}

void op_bg0_0008(s16) {
    if (setUp()) {
        show();
        place(560, -16);
        putRow({24, 25}, 1, 0);
    }
    if (xPos() >= 513) xOf() -= kThreeQuarters;
    else bg_pos_whole(bgw_ptr->wxy[0], 512);
    yUpToZero();
}

void op_bg0_0010(s16) {
    if (setUp()) {
        show();
        Zoomf_Init();
        place(512, 0);
        putRow({18, 19}, 1, 0);
        bgw_ptr->free = 0;
        return;
    }
    if (opw_ptr->r_no_1 == 0 && ++bgw_ptr->free >= 2) {
        Frame_Up(192, 224, 12);
        opw_ptr->r_no_1 = 1;
    }
}

// A zoom in by 56 about (192, 64) on the second frame, going back by 1 a
// frame while the layer rises back to 0.
void op_bg0_0011(s16) {
    constexpr s16 kZoom = 56;
    switch (opw_ptr->r_no_0) {
    case 0:
        opw_ptr->r_no_0 = 1;
        show();
        Zoomf_Init();
        place(512, 0);
        putRow({20, 21}, 1, 0);
        break;
    case 1:
        opw_ptr->r_no_0 = 2;
        Frame_Up(192, 64, kZoom);
        bg_pos_whole(bgw_ptr->xy[1], -32);
        bgw_ptr->free = kZoom;
        break;
    default:
        if (yPos() < 0) yOf() += 2 * kWhole;
        if (bgw_ptr->free > 0) {
            Frame_Down(192, 64, 1);
            --bgw_ptr->free;
        }
        break;
    }
}

void op_bg0_0012(s16) {
    if (setUp()) {
        show();
        Zoomf_Init();
        place(512, 256);
        putRow({32, 33}, 1, 0);
        putRow({30, 31}, 1, 1);
        return;
    }
    if (yPos() >= 97) yOf() -= 2 * kWhole;
}

void op_bg0_0013(s16) {
    if (setUp()) {
        place(512, 96);
        putRow({28, 29}, 1, 0);
        putRow({26, 27}, 1, 1);
        return;
    }
    if (yPos() < 257) yOf() += 2 * kWhole;
}

// The pictures black, then five colours, then black.
void op_bg0_0015(s16 step) {
    OPBG_BLOCK(&m)[4][4] = opw_ptr->map;
    if (setUp()) {
        show();
        place(512, 0);
        const s16 left = step == 8 ? 65 : 69;
        put(left, 1, 0, 1, 0);
        put(static_cast<s16>(left + 1), 2, 0, 1, 0);
        opw_ptr->ctr = 0;
        m[1][0].col = m[2][0].col = kBlack;
        return;
    }
    if (opw_ptr->ctr < 5) m[1][0].col = m[2][0].col = ot_bg0_0015_tbl[++opw_ptr->ctr];
}

// Layer 0 in step 84: shown as the step before left it, moved by family
// 0's motion record, which no step sets.
void op_bg1_0003_on_layer0(s16) {
    if (setUp()) {
        show();
        return;
    }
    leftMotion();
}

// ---- layer 1

void op_bg1_0000(s16) {
    if (!setUp()) return;
    place(512, 0);
    hide();
}

void op_bg1_0001(s16 step) {
    if (!setUp()) return;
    show();
    place(512, 0);
    if (step == 55) putRow({1, 2}, 1, 0);
    else putRow({3, 4}, 1, 0);
}

void op_bg1_0002(s16) {
    WORK_MVXY& mv = op_bg_mvxy[bgw_ptr->fam_no % 3];
    if (setUp()) {
        show();
        place(256, 0);
        putRow({7, 8, 9}, 0, 0);
        mv.a[0].sp = 12 * kWhole;
        mv.d[0].sp = 0;
        bgw_ptr->r_limit = 480;
        return;
    }
    if (xPos() >= bgw_ptr->r_limit) return;
    mv.a[0].sp += mv.d[0].sp;
    xOf() += mv.a[0].sp;
}

// The left limit is never set by the opening: the set-up leaves it 0.
void op_bg1_0003(s16) {
    WORK_MVXY& mv = op_bg_mvxy[bgw_ptr->fam_no % 3];
    if (setUp()) {
        show();
        place(480, 0);
        putRow({10, 11, 12}, 0, 0);
        mv.a[0].sp = -8 * kWhole;
        mv.d[0].sp = 0;
        return;
    }
    leftMotion();
}

// ---- layer 2: no pictures, a family for the scene objects

void op_bg2_still(s16) {
    if (setUp()) place(512, 0);
}
template <s32 dx, s32 dy>
void op_bg2_drift(s16) {
    if (setUp()) {
        place(512, 0);
        return;
    }
    xOf() += dx * kWhole;
    yOf() += dy * kWhole;
}

// ---- the step lists

constexpr u8 k0000[] = {0, 2, 6, 10, 13, 16, 17, 20, 23, 24, 25, 26, 27, 28, 29, 34, 37, 40, 53, 70, 71, 74, 77, 78, 91, 92, 93};
constexpr u8 k0001[] = {1,  3,  4,  5,  7,  9,  11, 12, 15, 18, 19, 21, 22, 30, 31, 32, 33,
                        35, 36, 38, 39, 55, 56, 60, 62, 65, 66, 67, 72, 73, 75, 76, 80, 82};
constexpr u8 k0002[] = {41, 43, 45, 47, 49, 51, 59, 61, 63, 83, 85, 87};
constexpr u8 k0003[] = {42, 44, 46, 48, 50, 52};
constexpr u8 k0004[] = {54, 57, 79, 81};
constexpr u8 k0005[] = {58};
constexpr u8 k0006[] = {64};
constexpr u8 k0007[] = {68};
constexpr u8 k0008[] = {69};
constexpr u8 k0010[] = {86};
constexpr u8 k0011[] = {88};
constexpr u8 k0012[] = {89};
constexpr u8 k0013[] = {90};
constexpr u8 k0015[] = {8, 14};
constexpr u8 k0084[] = {84};

const OpBgStepList kBg0Lists[] = {
    {op_bg0_0000, k0000}, {op_bg0_0001, k0001}, {op_bg0_0002, k0002}, {op_bg0_0003, k0003},
    {op_bg0_0004, k0004}, {op_bg0_0005, k0005}, {op_bg0_0006, k0006}, {op_bg0_0007, k0007},
    {op_bg0_0008, k0008}, {op_bg0_0010, k0010}, {op_bg0_0011, k0011}, {op_bg0_0012, k0012},
    {op_bg0_0013, k0013}, {op_bg0_0015, k0015}, {op_bg1_0003_on_layer0, k0084},
};

std::array<OpBgRoutine, kBg0Steps> bg0Table() {
    std::array<OpBgRoutine, kBg0Steps> t{};
    for (const OpBgStepList& l : kBg0Lists)
        for (u8 s : l.steps) t[s] = l.routine;
    return t;
}

void select(s16 layer) {
    opw_ptr = &op_w.bgw[layer];
    bgw_ptr = &bg_w.bgw[layer];
}

void pictureInto(s16 layer, s16 p, s16 column, s16 row, s32 blend, u16 hv) {
    if (p < 1 || p > kOpeningPictures || layer < 0 || layer > 2 || column < 0 || column > 3 || row < 0 || row > 3)
        return;
    oh_reload_tex(layer, p, column, row);
    OP_BG_LAYER& l = op_w.bgw[layer];
    OPBG_BLOCK& b = l.map[column][row];
    b.g_no = 601u + static_cast<u32>(p);
    b.hv = hv;
    b.trans = blend;
    b.col = kWhite;
    l.blk_no = static_cast<u16>(p);
}

}  // namespace

const std::array<OpBgRoutine, kBg0Steps> op_bg0_move_jp = bg0Table();

std::span<const OpBgStepList> op_bg0_step_lists() { return kBg0Lists; }
std::span<const Bg0PictureRow> op_bg0_0001_pictures() { return kBg0Pictures; }

void op_bg0_move(s16 step) {
    select(0);
    op_bg0_move_jp[static_cast<size_t>(step)](step);
    op_scrn_pos_set2(0);
}

void op_bg1_move(s16 step) {
    select(1);
    switch (step) {
    case 62: op_bg1_0003(step); break;
    case 60: op_bg1_0002(step); break;
    case 55: case 56: op_bg1_0001(step); break;
    default: op_bg1_0000(step); break;
    }
    op_scrn_pos_set2(1);
}

void op_bg2_move(s16 step) {
    select(2);
    switch (step) {
    case 0: case 24: op_bg2_drift<-1, 0>(step); break;
    case 2: op_bg2_drift<0, 1>(step); break;
    case 28: op_bg2_drift<1, 0>(step); break;
    default: op_bg2_still(step); break;
    }
    op_scrn_pos_set2(2);
}

void op_bg_move(s16 step) {
    if (step < 0 || step >= kBg0Steps) return;
    op_bg0_move(step);
    op_bg1_move(step);
    op_bg2_move(step);
}

s32 oh_tsr_ck(s16 p) {
    for (const s16* t = optsr_tbl; *t >= 0; ++t)
        if (*t == p) return 1;
    return 0;
}

void oh_reload_tex(s16 layer, s16 p, s16 column, s16 row) {
    OPBG_BLOCK& b = op_w.bgw[layer].map[column][row];
    if (oh_tsr_ck(p) || b.g_no == 601u + static_cast<u32>(p)) return;
    if (b.g_no != 0 && !oh_tsr_ck(static_cast<s16>(b.g_no - 601u)))
        ppgReleaseTextureHandle(&ppgOpnBgTex, static_cast<s32>(b.g_no));
    b.ok = 1;
}

void oh_bg_blk_w(s16 layer, s16 p, s16 column, s16 row, s32 blend) { pictureInto(layer, p, column, row, blend, 0); }
void oh_bg_blk_wh(s16 layer, s16 p, s16 column, s16 row, s32 blend) { pictureInto(layer, p, column, row, blend, 1); }
void oh_bg_blk_wv(s16 layer, s16 p, s16 column, s16 row, s32 blend) { pictureInto(layer, p, column, row, blend, 2); }
void oh_bg_blk_whv(s16 layer, s16 p, s16 column, s16 row, s32 blend) { pictureInto(layer, p, column, row, blend, 3); }

void op_scrn_pos_set2(s16 layer) {
    const BG_LAYER& l = bg_w.bgw[layer];
    Scrn_Move_Set(layer, static_cast<s16>(l.wxy[0].disp.pos - bg_w.pos_offset), l.xy[1].disp.pos);
}

void Bg_Family_Set_op() {
    auto link = [](s16 layer, s16 family) {
        BG_LAYER& l = bg_w.bgw[layer];
        const s16 x = static_cast<s16>(l.xy[0].disp.pos - bg_w.pos_offset), y = l.xy[1].disp.pos;
        l.position_x = x;
        l.position_y = y;
        Family_Set_W(family, static_cast<s16>(-x), static_cast<s16>(768 - y % 1024));
    };
    for (s16 layer = 0; layer < 4; ++layer) {
        bg_w.bgw[layer].xy[0] = bg_w.bgw[layer].wxy[0];
        link(layer, static_cast<s16>(layer + 1));
    }
    link(5, 6);
}

void OPBG_Trans() {
    if (No_Trans) return;
    setTexAdrsMode(1);
    setFilterMode(0);
    ppgSetupCurrentDataList(&ppgOpnBgList);
    Scrn_Renew();
    Irl_Family();
    Irl_Scrn();
    for (s16 n = 0; n < 3; ++n) scr_calc(n);
    for (s16 layer = 0; layer < 3; ++layer) {
        if (!(Screen_Switch & (1u << layer))) continue;
        opbg_trans(reinterpret_cast<const u32*>(&op_w.bgw[layer]), static_cast<s16>(bg_prm[layer].bg_h_shift),
                   static_cast<s16>(bg_prm[layer].bg_v_shift));
    }
}
