#include "Source/Game/flow/control_time.h"

s16 Control_Time;
