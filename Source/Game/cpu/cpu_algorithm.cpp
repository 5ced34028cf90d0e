#include "Source/Game/cpu/cpu_algorithm.h"

u16 cpu_algorithm(WORK*) { return 0; }
