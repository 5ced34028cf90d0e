#include "Source/Game/stages/bg_work.h"

#include "Host/kernel/host_trace.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/stages/bg_center.h"

BG_WORK bg_w;

// Stages 0 and 2 are the game's own rows; the others show the first two
// screens until the stages are built.
const u8 stage_bgw_number[kStages][3] = {
    {1, 2, 0}, {1, 2, 0}, {1, 2, 3}, {1, 2, 0}, {1, 2, 0}, {1, 2, 0}, {1, 2, 0}, {1, 2, 0},
    {1, 2, 0}, {1, 2, 0}, {1, 2, 0}, {1, 2, 0}, {1, 2, 0}, {1, 2, 0}, {1, 2, 0}, {1, 2, 0},
    {1, 2, 0}, {1, 2, 0}, {1, 2, 0}, {1, 2, 0}, {1, 2, 0}, {1, 2, 0},
};

// The stages do not move or draw yet.
void TATE00() { hostTrace("TATE00"); }
namespace {
// The camera does not scroll, so the base layer's limits stand 128 inside
// the screen's edges: a running throw ends 64 short of either edge. Each
// stage has its own background.
void set_base_limits() {
    bg_w.bg_index = bg_w.stage;
    bg_w.pos_offset = kHalfView;
    bg_w.bgw[1].l_limit2 = 128;
    bg_w.bgw[1].r_limit2 = 384 - 128;
}
}  // namespace

void bg_work_clear() { set_base_limits(); }
void compel_bg_init_position() { set_base_limits(); }
void Bg_On_R(u16 mask) { Screen_Switch_Buffer |= mask; }
void Pause_Family_On() {}

void check_cg_zoom() {}
