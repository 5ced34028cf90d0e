#include "Source/Game/color3rd.h"

void palCreateGhost() {}
