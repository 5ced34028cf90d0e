#include "Source/Game/flow/replay.h"

#include "Source/Game/flow/UlmMain.h"

u8 Replay_Status[2];
ReplayStatusCall replayCalls[kReplayCallLog];
u32 replayCallCount;

void Check_Replay_Status(s16 pl, u8 status) {
    if (replayCallCount < kReplayCallLog)
        replayCalls[replayCallCount++] = {pl, status, pl == 0 ? p1sw_0 : p2sw_0};
}
