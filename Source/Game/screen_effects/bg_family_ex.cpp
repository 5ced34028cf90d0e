/*
 * Returns the layer number it is given and changes nothing.
 */
#include "Source/Game/screen_effects/bg_family_ex.h"

s16 Bg_Family_Set_Ex(s16 layer) { return layer; }
