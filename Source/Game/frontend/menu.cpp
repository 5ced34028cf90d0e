#include "Source/Game/frontend/menu.h"

void Menu_Task(_TASK*) {}
