/*
 * Keeps virtual time as a count of VSyncs and derives everything else from it, without reading a
 * host clock. eeVSyncWait is the one place that advances it; timers store a start point and work
 * out their count when read, so they stand still between waits.
 */
#include "Host/kernel/ee_time.h"

#include "Host/audio/audio.h"
#include "Host/kernel/host_fatal.h"

namespace {

// While bit 7 of the mode is set, `count` is the value at `set_at`; otherwise it is the value
// itself.
struct Timer {
    u32 mode = 0;
    u32 count = 0;
    u64 set_at = 0;  // bus cycles when the count was written or started
};

u64 g_vsyncs = 0;
int g_field = 0;
bool g_intr = true;
EeVSyncHandler g_handler = nullptr;
std::function<void(u64)> g_hook;
Timer g_timers[2];

u64 busCycles() { return g_vsyncs * kEeBusClockPerVSync; }

u64 ticksSince(const Timer& t) {
    u64 cycles = busCycles() - t.set_at;
    switch (t.mode & 3) {
        case 0: return cycles;
        case 1: return cycles / 16;
        case 2: return cycles / 256;
        // 2457600 / 262 gives 9380 cycles per blank, so one field reads as 262 ticks.
        default: return cycles / (kEeBusClockPerVSync / kEeHBlankPerVSync);
    }
}

}  // namespace

int eeVSyncWait() {
    ++g_vsyncs;
    g_field = static_cast<int>(g_vsyncs & 1);
    // With interrupts disabled the call is skipped, not held back for later. The handler already
    // sees the new count and field.
    if (g_handler && g_intr) g_handler(0);
    // What the handler and the frame before it sent is heard in this block.
    hostAudioVSync();
    // The frame is shown (and dumped) before a stopped run ends.
    if (g_hook) g_hook(g_vsyncs);
    hostFatalOnVSync();
    return g_field;
}

u64 eeVSyncCount() { return g_vsyncs; }
int eeVSyncField() { return g_field; }

EeVSyncHandler eeSetVSyncHandler(EeVSyncHandler h) {
    EeVSyncHandler old = g_handler;
    g_handler = h;
    return old;
}
EeVSyncHandler eeVSyncHandler() { return g_handler; }

void eeSetFrameHook(std::function<void(u64)> hook) { g_hook = std::move(hook); }

void eeTimerWriteMode(int timer, u32 mode) {
    Timer& t = g_timers[timer & 1];
    // Stopping freezes the running count. It must be read before the mode and start point are
    // overwritten, since the read uses both.
    if ((t.mode & 0x80) && !(mode & 0x80)) t.count = eeTimerReadCount(timer);
    t.mode = mode;
    t.set_at = busCycles();
}

void eeTimerWriteCount(int timer, u32 count) {
    Timer& t = g_timers[timer & 1];
    t.count = count & 0xFFFF;
    t.set_at = busCycles();
}

u32 eeTimerReadMode(int timer) { return g_timers[timer & 1].mode; }

u32 eeTimerReadCount(int timer) {
    const Timer& t = g_timers[timer & 1];
    if (!(t.mode & 0x80)) return t.count;
    // Wraps at 16 bits: on the bus clock, one field after a count of 0, 2457600 & 0xFFFF reads
    // 0x8000.
    return static_cast<u32>((t.count + ticksSince(t)) & 0xFFFF);
}

bool eeInterruptsEnabled() { return g_intr; }
void eeSetInterruptsEnabled(bool on) { g_intr = on; }

// The frame hook is left installed.
void eeTimeReset() {
    g_vsyncs = 0;
    g_field = 0;
    g_intr = true;
    g_handler = nullptr;
    g_timers[0] = Timer{};
    g_timers[1] = Timer{};
}
