#include "Source/Game/Manage.h"

#include "Host/kernel/host_trace.h"

s8 judge_flag;
u8 C_No[4];
s8 Disp_Cockpit;
u8 PL_Wins[2];
u8 Round_num;

// No match is run yet: the fight goes on without rounds.
s8 Game_Management() {
    hostTrace("Game_Management");
    return 0;
}
s32 Wait_Seek_Time() { return 1; }
