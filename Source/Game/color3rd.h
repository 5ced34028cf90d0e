#pragma once
// Colour RAM, the ghost palettes and the colour-file table.
#include "UlmSDK/common/types.h"

struct COLOR_FILE {
    u16 data;  // destination palette or sound set
    u16 type;  // how the file is installed
    u16 apfn;  // archive file; 0xFFFF for none
    u16 free;
};

constexpr u32 kColorFiles = 161;
// The colour-file type of a character's sound bank.
constexpr u16 kColorFileSoundBank = 10;

extern const COLOR_FILE color_file[kColorFiles];

void palCreateGhost();
// Installs the file held by `key` for side `id` by its type.
void init_trans_color_ram(s16 id, s16 key, u16 type, u16 data);
