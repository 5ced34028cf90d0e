#include "Source/Game/fighters/plw.h"

PLW plw[2];

// No fighter runs yet, so none is ever frozen.
s32 sa_stop_check() { return 0; }
