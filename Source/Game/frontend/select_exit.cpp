#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/front_log.h"
#include "Source/Game/frontend/screens.h"
#include "Source/Game/frontend/select.h"

u8 Exit_No;

namespace {
constexpr u8 kClosedSlots[] = {4, 7, 8};

bool choosing(s16 side) { return plw[side].wu.operator_ && Sel_Arts_Complete[side] >= 0; }
}  // namespace

// Until the versus panel and the opponent choice exist, the exit waits for
// the choices, gives the computer side the stand-in's fighter and ends the
// screen once every load is done.
void Check_Exit() {
    switch (Exit_No) {
        case 0:
            if (choosing(0) || choosing(1)) return;
            Go_Away_Red_Lines();
            for (u8 slot : kClosedSlots) Order_Command(slot, 4, 0, 1);
            Setup_Training_Difficulty();
            Select_Stand_In_Opponent();
            Exit_No = 1;
            break;
        case 1:
            if (!Select_Stand_In_Loaded()) return;
            Exit_No = 2;
            Front_Log("select-end");
            SEL_PL_X = 1;
            break;
        default:
            SEL_PL_X = 1;
            break;
    }
}
