/*
 * Prints the state of the stage camera, its layers and its props for a limited number of
 * background steps, when a test option asks for it. stage_trace_begin reads the number once per
 * run, stage_trace_step uses one up per call, and stage_trace_reset allows the option to be read
 * again.
 */
#include "Source/Game/stages/bg_trace.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/bg_zoom.h"

namespace {
// started is kept apart from left so that a later fight set-up does not refill a count that has
// run down to 0.
struct StageTrace {
    bool started = false;
    u32 left = 0;
} g_trace;
}  // namespace

void stage_trace_begin() {
    if (g_trace.started) return;
    g_trace.started = true;
    const auto n = hostTestOption("stage-trace");
    // Without the option, or with text that does not start with a number, the count is 0 and the
    // trace stays silent.
    g_trace.left = n ? static_cast<u32>(std::strtoul(n->c_str(), nullptr, 10)) : 0;
}

void stage_trace_reset() { g_trace = StageTrace{}; }

void stage_trace_step(s16 quake_x, s16 quake_y) {
    if (g_trace.left == 0) return;
    --g_trace.left;
    const BG_LAYER& base = bg_w.bgw[1];
    char line[256];
    // snprintf returns the length the whole text would need, so `at` can pass the end of the
    // buffer. Both later writes compare it with the size first, since `sizeof line - at` would
    // otherwise wrap to a huge value.
    s32 at = std::snprintf(line, sizeof line, "stage-trace %u step %d bg %d base-y %d quake %d %d camera %d %d layers",
                           fight_frames(), bg_w.bg_routine, bg_w.bg_index, base_y_pos, quake_x, quake_y, base.wxy[0].disp.pos, base.xy[1].disp.pos);
    for (s32 i = 0; i < bg_w.scno && i < kBgLayers && at < static_cast<s32>(sizeof line); ++i)
        at += std::snprintf(line + at, sizeof line - at, " %d,%d", bg_w.bgw[i].position_x, bg_w.bgw[i].position_y);
    if (at < static_cast<s32>(sizeof line))
        std::snprintf(line + at, sizeof line - at, " shift %d %d chase %d zoom %u", static_cast<s16>(bg_prm[1].bg_h_shift),
                      static_cast<s16>(bg_prm[1].bg_v_shift), bg_w.chase_flag & 0xFF, zoom_add);
    hostTestOutput(line);
    // The stage's props, in run-list order.
    constexpr s16 kStageProp = 16;
    for (s16 list : {3, 4}) {
        walk_effect_list(list, false, [](WORK* wk) {
            if (wk->work_id != kStageProp) return true;
            char prop[160];
            std::snprintf(prop, sizeof prop, "stage-prop %u effect %s type %u routine %d %d x %d y %d family %d disp %d",
                          fight_frames(), effect_name(wk->id).c_str(), wk->type, wk->routine_no[0], wk->routine_no[1],
                          xy_pos(wk->xyz[0]), xy_pos(wk->xyz[1]), wk->my_family, wk->disp_flag);
            hostTestOutput(prop);
            return true;
        });
    }
}
