#include "Source/Game/rules/cmd_input.h"

#include "Source/Game/fighters/plw.h"
#include "Source/Game/rules/cmd_work.h"

void cmd_init(WORK* wk) { plw[wk->id & 1].cp = &wcp[wk->id & 1]; }
void waza_check(WORK*) {}
void key_thru(WORK*) {}
u16 processed_lvbt(u16 word) { return static_cast<u16>(word & 0xFFF); }
