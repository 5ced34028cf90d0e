#pragma once
// The fighters' control frame as the game flow drives it.
#include "UlmSDK/common/types.h"

// The fighters' frame counter (15 bits).
extern u16 players_timer;
// The fighter-control state: [0] 0 at round start, [1] 1 once the
// entrances are done.
extern s16 pcon_rno[4];
// 1 from the moment the round is decided until the next round start.
extern u8 pcon_dp_flag;
// Back to the round's start state.
inline void Clear_Pcon() {
    for (s16& r : pcon_rno) r = 0;
}

// One fight logic step of both fighters.
void Player_control();
// Queues both fighters for drawing.
void reqPlayerDraw();
// Each side's stun and super-art records from its character and chosen art.
void set_kizetsu_status(s16 pl);
void set_super_arts_status(s16 pl);
// Removes the fighter-bound effect works at round end.
void erase_extra_plef_work();
// One step of the two bonus stages (ball game, car game); 1 when it ended.
s32 Player_control_bonus();
s32 Player_control_bonus2();
