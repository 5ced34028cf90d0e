#include "Source/PS2/vseDataFiles/vseDataTable.h"

// Empty until the disc's banks are written with their tables.
const VSE_DATA_IMAGE vsePHDDataImage[21] = {};
const VSE_DATA_IMAGE vseTSBDataImage[21] = {};
