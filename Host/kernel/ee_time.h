#pragma once
// Virtual time. It moves only when the program waits for a VSync: each
// wait is one field of 1/60 s. The VSync interrupt handler runs inside the
// wait, at that fixed point of the program thread, so a run depends only
// on its input.
#include <functional>
#include "UlmSDK/common/types.h"

constexpr u32 kEeBusClockPerVSync = 147456000u / 60u;  // bus cycles per field
constexpr u32 kEeHBlankPerVSync = 262u;                // horizontal blanks per field

typedef int (*EeVSyncHandler)(int);

// One VSync: counts it, flips the field, calls the VSync handler unless
// interrupts are disabled, then the host's frame hook. Returns the field
// now starting (0 even, 1 odd).
int eeVSyncWait();
u64 eeVSyncCount();
int eeVSyncField();

EeVSyncHandler eeSetVSyncHandler(EeVSyncHandler h);
EeVSyncHandler eeVSyncHandler();

// Called after every VSync with the number of VSyncs so far; the window,
// the frame limit and test observers live here. Returning from it
// continues the run; throwing HostExit ends it.
void eeSetFrameHook(std::function<void(u64)> hook);

// EE timers 0 and 1: mode register (bit 7 counts; clock select in bits
// 0-1: 0 bus clock, 3 horizontal blank) and 16-bit count register.
void eeTimerWriteMode(int timer, u32 mode);
void eeTimerWriteCount(int timer, u32 count);
u32 eeTimerReadMode(int timer);
u32 eeTimerReadCount(int timer);

// Interrupt enable of the processor (DIntr / EIntr).
bool eeInterruptsEnabled();
void eeSetInterruptsEnabled(bool on);

void eeTimeReset();
