/*
 * Holds the card work and the latest file properties, each setup replacing both.
 */
#include "Source/PS2/mc/vm_work.h"

_VM_W vm_w;
_MC_FILE_PROPERTY mc_file_property;

void Setup_File_Property(s16 kind, u8 n) { mc_file_property = {kind, n}; }
