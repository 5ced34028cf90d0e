#include "Source/Game/debug/debug.h"

s8 Debug_w[72];
