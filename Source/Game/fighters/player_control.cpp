#include "Source/Game/fighters/player_control.h"

u16 players_timer;
