#include "Source/PS2/vseDataFiles/vseDataTable.h"

// The banks' tables come with the sound data.
const u32 vsePHDDataTable[21] = {};
const u32 vseTSBDataTable[21] = {};
const u32 vseTSBDataRecords[21] = {208, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65,
                                   65,  65, 65, 65, 65, 65, 65, 65, 65, 65};
