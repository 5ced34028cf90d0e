/*
 * Keeps each widget's command, parameter and delay in parallel arrays sharing one slot index.
 */
#include "Source/Game/effects/eff_order.h"

u8 Order[kOrderSlots];
u8 Order_Dir[kOrderSlots];
u8 Order_Timer[kOrderSlots];
u8 Suicide[8];
u8 Menu_Suicide[4];

void Order_Command(u8 slot, u8 order, u8 dir, u8 timer) {
    Order[slot] = order;
    Order_Dir[slot] = dir;
    Order_Timer[slot] = timer;
}
