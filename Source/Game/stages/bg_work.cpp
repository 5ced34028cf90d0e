#include "Source/Game/stages/bg_work.h"

BG_WORK bg_w;
