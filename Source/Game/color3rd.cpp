#include "Source/Game/color3rd.h"

void palCreateGhost() {}

// The colour RAM comes with the palettes; files stay in their keys.
void init_trans_color_ram(s16, s16, u16, u16) {}
