#pragma once
// Page 6: a replay loaded from the card, then its playback's start: the
// versus screen while both fighters and the stage load, and the fight in
// playback mode with settings set 3.
#include "Source/Game/flow/task.h"

// One frame of page 6.
void Load_Replay(_TASK* task);
// One frame of the playback's start (steps on r_no[3]), from the replay
// in Replay_w; the last one ends the menu task with the fight next.
void Load_Replay_Sub(_TASK* task);
