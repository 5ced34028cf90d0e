#include "Source/Game/stages/bg_trace.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_work.h"

namespace {
struct StageTrace {
    bool started = false;
    u32 left = 0;
} g_trace;
}  // namespace

void stage_trace_begin() {
    if (g_trace.started) return;
    g_trace.started = true;
    const auto n = hostTestOption("stage-trace");
    g_trace.left = n ? static_cast<u32>(std::strtoul(n->c_str(), nullptr, 10)) : 0;
}

void stage_trace_reset() { g_trace = StageTrace{}; }

void stage_trace_step(s16 quake_x, s16 quake_y) {
    if (g_trace.left == 0) return;
    --g_trace.left;
    const BG_LAYER& base = bg_w.bgw[1];
    char line[256];
    s32 at = std::snprintf(line, sizeof line, "stage-trace %u step %d bg %d base-y %d quake %d %d camera %d %d layers",
                           fight_frames(), bg_w.bg_routine, bg_w.bg_index, base_y_pos, quake_x, quake_y, base.wxy[0].disp.pos, base.xy[1].disp.pos);
    for (s32 i = 0; i < bg_w.scno && i < kBgLayers && at < static_cast<s32>(sizeof line); ++i)
        at += std::snprintf(line + at, sizeof line - at, " %d,%d", bg_w.bgw[i].position_x, bg_w.bgw[i].position_y);
    if (at < static_cast<s32>(sizeof line))
        std::snprintf(line + at, sizeof line - at, " shift %d %d", static_cast<s16>(bg_prm[1].bg_h_shift),
                      static_cast<s16>(bg_prm[1].bg_v_shift));
    hostTestOutput(line);
}
