#include "Source/Game/presentation/appear.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/presentation/round_objects.h"

void appear_data_init_set(WORK* wk) { plmv_1020(wk, 88); }

void appear_player(WORK* wk) {
    wk->routine_no[2] = 1;
    Appear_end = static_cast<s16>(Appear_end + 1);
}

s8 Appear_free[2];
s8 Appear_hv[2];
s8 Appear_flag[2];
s8 Appear_car_stop[2];
s8 demo_car_flag[2];
u8 Torv_Appear_Flag;
u8 (*torv_appear_double)();

u8 torv_appear_check() { return torv_appear_double ? torv_appear_double() : 1; }
