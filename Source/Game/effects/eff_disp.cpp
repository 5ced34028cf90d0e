/*
 * Prints the effect numbers of the works on each run list as a text grid while debug switch 41 is
 * set. The switch option is applied before that test, so it can turn the display on in the same
 * frame.
 */
#include "Source/Game/effects/eff_disp.h"

#include <string>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/flow/task.h"
#include "UlmSDK/ps2/flps2debug.h"

namespace {

constexpr s16 kFirstRow = 14;
constexpr s16 kRowEnd = 50;

// The debug-switch option, set once each time the debug task has started
// (its start loads every switch from the built-in table).
bool g_switches_set;

void debug_switch_options() {
    const _TASK& t = task[kDebugSlot];
    if (t.condition != TASK_RUNNING || t.r_no[0] == 0) {
        g_switches_set = false;
        return;
    }
    if (g_switches_set) return;
    // Set before parsing, so a missing or malformed option is not tried again until the debug task
    // restarts.
    g_switches_set = true;
    const auto value = hostTestOption("debug-switch");
    std::vector<HostDebugSwitch> switches;
    std::string error;
    if (!value || !hostParseDebugSwitches(*value, &switches, &error)) return;
    for (const HostDebugSwitch& s : switches) Debug_w[s.index] = static_cast<s8>(s.value);
}

}  // namespace

void disp_effect_work() {
    debug_switch_options();
    effect_log_summary();
    if (!Debug_w[41]) return;
    s16 column = 7;
    for (s16 list = 0; list < kEffectLists; ++list) {
        column += 5;
        s16 row = kFirstRow;
        walk_effect_list(list, false, [&](WORK* wk) {
            // In list 0, 36 works fill rows 14 to 49 at column 12; a 37th moves to column 15, and
            // list 1 then starts at 20.
            if (row >= kRowEnd) {
                row = kFirstRow;
                column += 3;
            }
            flPrintL(column, row, "%s", effect_name(wk->id).c_str());
            ++row;
            return true;
        });
    }
}
