#pragma once
// The damage and throw families of a fighter's states.
#include "Source/Game/fighters/dm_motion.h"
#include "Source/Game/fighters/pl_catch.h"
#include "Source/Game/fighters/pl_caught.h"
#include "Source/Game/fighters/pl_damage.h"
