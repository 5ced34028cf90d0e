#include "Source/Game/flow/Manage.h"
#include "Source/Game/frontend/screens.h"
#include "Source/Game/frontend/select_exit.h"
#include "Source/Game/stages/bg_work.h"

// Until the opponent choice is built the first opponent is the stand-in's,
// on its stage, chosen at once.
s32 Select_CPU_First() {
    Select_Stand_In_Opponent();
    Battle_Country = bg_w.stage;
    return 1;
}
