#include "Source/Game/fighters/lever_check.h"

void check_lever_data(WORK*) {}
