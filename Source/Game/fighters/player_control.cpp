#include "Source/Game/fighters/player_control.h"

#include "Host/kernel/host_trace.h"
#include "Source/Game/flow/PulPul.h"

u16 players_timer;
s16 pcon_rno[4];

// The fighters do not move yet: each step only marks that it ran.
void Player_control() {
    pulpul_scene = 1;
    hostTrace("Player_control");
}
void reqPlayerDraw() { hostTrace("reqPlayerDraw"); }
void set_kizetsu_status(s16) {}
void set_super_arts_status(s16) {}
void erase_extra_plef_work() {}
