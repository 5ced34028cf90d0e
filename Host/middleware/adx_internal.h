#pragma once
// What the archive side and the player share.
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"

// The whole of file `flid` of loaded partition `ptid`, read at once for
// the player (no handle taken, no read recorded); false with `what` set
// when there is no such file or it cannot be read.
bool hostAdxReadWhole(s32 ptid, s32 flid, std::vector<u8>* out, std::string* what);

// The player's steps in ADXM_ExecMain and its reset.
void hostAdxPlayersExecMain();
void hostAdxPlayersReset();
