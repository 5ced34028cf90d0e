/*
 * Gives each of the two sides its zero-initialised command-input state.
 */
#include "Source/Game/rules/cmd_work.h"

CMD_WORK wcp[2];
LEVER_STATE t_pl_lvr[2];
WAZA_WORK waza_work[2][kCommandSlots];
