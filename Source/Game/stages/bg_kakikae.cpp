/*
 * An empty step: calling it changes no state.
 */
#include "Source/Game/stages/bg_kakikae.h"

void Bg_Kakikae_Set() {}
