#include "Source/Game/presentation/appear.h"

#include "Source/Game/fighters/pl_setup.h"

void appear_data_init_set(WORK* wk) { plmv_1020(wk, 88); }
void setup_EJG_index() {}
