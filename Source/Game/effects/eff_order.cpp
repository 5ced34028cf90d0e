#include "Source/Game/effects/eff_order.h"

u8 Order[kOrderSlots];
u8 Order_Dir[kOrderSlots];
u8 Order_Timer[kOrderSlots];
u8 Suicide[8];
u8 Menu_Suicide[4];
