#pragma once
// Replay recording and playback of both sides' button words.
#include "UlmSDK/common/types.h"

// Per side: 0 idle, 1 recording, 2 playback finished, 3 playing back,
// 99 recording stream full.
extern u8 Replay_Status[2];

// Until the streams exist, the calls are kept so their order can be seen.
struct ReplayStatusCall {
    s16 pl;
    u8 status;
    u16 word;  // the side's latched word at the call
};
constexpr u32 kReplayCallLog = 16;
extern ReplayStatusCall replayCalls[kReplayCallLog];
extern u32 replayCallCount;

void Check_Replay_Status(s16 pl, u8 status);
