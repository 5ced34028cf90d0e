#include "Source/PS2/vseDataFiles/vseDataTable.h"

// The banks' tables come with the sound data.
const u32 vsePHDDataTable[21] = {};
const u32 vseTSBDataTable[21] = {};
