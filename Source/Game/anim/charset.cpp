#include "Source/Game/anim/charset.h"

CHARSET_HEADER char_init_data[23];
const s8 plid_data[20] = {6, 3, 5, 1, 2, 9, 7, 4, 10, 8, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22};
u32 parabora_own_table[20];
s16 Max_vitality;

// The two built-in sets of slots 11 and 17 come with the animation data.
void copy_char_base_data() {}
