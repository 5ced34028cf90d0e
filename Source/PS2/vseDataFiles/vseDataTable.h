#pragma once
// The sound banks' header and request tables: [0] the system bank,
// [1 + character] each character's bank (physical addresses).
#include "UlmSDK/common/types.h"

extern const u32 vsePHDDataTable[21];
extern const u32 vseTSBDataTable[21];
// The records of each request table: 208 the system's, 65 a character's.
extern const u32 vseTSBDataRecords[21];
