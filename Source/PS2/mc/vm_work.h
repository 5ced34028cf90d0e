#pragma once
// The memory-card work the game flow reads and clears.
#include "UlmSDK/common/types.h"

struct _VM_W {
    u8 Access;   // a card operation runs
    u8 Request;  // a card operation is asked for
    u8 Connect[2];  // per card port, non-zero when a card is in
};

extern _VM_W vm_w;

// The file properties of the save kind the next card screen works on (1
// the replay), recorded for the card screens; `n` 255 for every file.
struct _MC_FILE_PROPERTY {
    s16 kind;
    u8 n;
};
extern _MC_FILE_PROPERTY mc_file_property;
void Setup_File_Property(s16 kind, u8 n);
