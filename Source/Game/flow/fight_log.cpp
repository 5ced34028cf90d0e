/*
 * Counts fight frames and, when the option is on, prints a line for each change in a fighter's
 * state, super-art gauge or vitality. One shared record, g_fight, holds the counter, the option
 * and the values last printed. The first set-up starts the count and reads the option; until then
 * steps count nothing and events print nothing.
 */
#include "Source/Game/flow/fight_log.h"

#include <cstdarg>
#include <cstdio>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/stages/bg_work.h"

namespace {

struct FightFrames {
    bool counting = false;
    u32 frames = 0;
    bool log = false;
    // What the state events last printed of each fighter.
    struct Seen {
        // False until the first print, so a fresh entry differs from every reading and the first
        // values are printed even when all are zero.
        bool valid = false;
        s16 family = 0, state = 0, koc = 0, index = 0;
        bool operator==(const Seen&) const = default;
    } seen[2];
    // What the gauge events last printed of each side's super-art gauge.
    struct Gauge {
        bool valid = false;
        s16 store = 0, h = 0;
        bool operator==(const Gauge&) const = default;
    } gauge[2];
    // What the vital and dead events last printed of each fighter.
    struct Vital {
        bool valid = false;
        s16 vital = 0;
        bool dead = false;
        bool operator==(const Vital&) const = default;
    } vital[2];
} g_fight;

}  // namespace

void fight_frames_set_up() {
    // Later set-ups skip this block, so the count and the last printed values carry on from fight
    // to fight until a reset.
    if (!g_fight.counting) {
        g_fight = FightFrames{};
        g_fight.counting = true;
        g_fight.log = hostTestOption("fight-log").has_value();
    }
    fight_log("fight %d %d stage %d", My_char[0], My_char[1], bg_w.stage);
}

void fight_frames_step() {
    if (g_fight.counting) ++g_fight.frames;
}

u32 fight_frames() { return g_fight.frames; }

bool fight_log_on() { return g_fight.log; }

void fight_log(const char* format, ...) {
    if (!g_fight.log) return;
    va_list args;
    va_start(args, format);
    hostTestOutputEvent("fight-log", g_fight.frames, format, args);
    va_end(args);
}

void fight_log_fighters() {
    if (!g_fight.log) return;
    for (s16 side = 0; side < 2; ++side) {
        const WORK& w = plw[side].wu;
        FightFrames::Seen now{true, w.routine_no[1], w.routine_no[2], w.now_koc, w.char_index};
        FightFrames::Seen& was = g_fight.seen[side];
        if (was == now) continue;
        was = now;
        fight_log("state %d %d.%d anim %d.%d x %d y %d", side, now.family, now.state, now.koc, now.index,
                  xy_pos(w.xyz[0]), xy_pos(w.xyz[1]));
    }
    for (s16 side = 0; side < 2; ++side) {
        const PLW_SUPER_ARTS& sa = super_arts[side];
        FightFrames::Gauge now{true, sa.store, gauge_h(sa.gauge)};
        FightFrames::Gauge& was = g_fight.gauge[side];
        if (was == now) continue;
        was = now;
        fight_log("gauge %d %d %d", side, now.store, now.h);
    }
    for (s16 side = 0; side < 2; ++side) {
        const PLW& p = plw[side];
        FightFrames::Vital now{true, p.wu.vital_new, p.dead_flag != 0};
        FightFrames::Vital& was = g_fight.vital[side];
        if (was == now) continue;
        // Vitality and knock-out share one record but are tested apart: going from 100 to 0 with
        // the dead flag newly set prints both lines, the flag alone only "dead". A cleared flag
        // prints nothing but is stored, so the next knock-out prints again.
        if (!was.valid || was.vital != now.vital) fight_log("vital %d %d", side, now.vital);
        if (now.dead && !was.dead) fight_log("dead %d", side);
        was = now;
    }
}

void fight_log_bonus_over(bool car) { fight_log("bonus %s over", car ? "car" : "ball"); }

// This also clears counting, so the next set-up reads the option again and restarts at frame 0.
void fight_log_reset() { g_fight = FightFrames{}; }
