/*
 * Defines the shared ending state, all zero at program start.
 */
#include "Source/Game/endings/end_work.h"

END_WORK end_w;
u8 nosekae;
u8 r_kakikae[2];
u8 r_number[2];
u8 s_kakikae;
u8 s_number;
