#pragma once
// The memory-card screens the game opens: load, save and the automatic load.
#include "UlmSDK/common/types.h"

// Opens a card screen: kind 0 the system data, 1 the rule sets, 2 a replay;
// mode 0 load, 1 save, 2 the automatic load, 3 the automatic save. The soft
// reset is forbidden while it runs.
void SaveInit(s32 kind, s32 mode);
// One frame of the open screen: 1 while running, 0 done, -1 cancelled or
// failed. The replay's load (kind 2, mode 0) reads the card's replay file
// into Replay_w in its first frame; every other screen fails, none reading
// the card yet. The frame it closes in, the working copy's automatic save
// is set 1's again and the soft reset allowed; with no screen open it
// answers -1 and closes nothing. SaveInit and SaveMove set port 0's
// connection flag while the card folder is usable.
s32 SaveMove();
// The replay save's data moves: the match's record, the active set's rule
// options and its rule set into Replay_w, then the replay file onto the
// card. False when the card file cannot be written.
bool save_data_store_replay();
// Reads the replay file from the card into Replay_w. False (and Replay_w
// untouched, the reason logged) when there is none or it is not a whole
// replay.
bool load_data_replay();
