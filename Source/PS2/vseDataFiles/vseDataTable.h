#pragma once
// The sound banks' header and request tables: [0] the system bank,
// [1 + character] each character's bank.
#include "UlmSDK/common/types.h"

// A compiled-in image: its bytes and, for a request table, its records.
struct VSE_DATA_IMAGE {
    const u8* bytes;
    u32 size;
    u32 records;
};

// The images as the disc's banks were written with them.
extern const VSE_DATA_IMAGE vsePHDDataImage[21];
extern const VSE_DATA_IMAGE vseTSBDataImage[21];

// Their physical addresses once copied into console memory (0 before, and
// for an empty image).
extern u32 vsePHDDataTable[21];
extern u32 vseTSBDataTable[21];
// The records of each request table: 208 the system's, 65 a character's.
extern const u32 vseTSBDataRecords[21];

// Copies every image into one block of console memory and fills the two
// address tables; an image whose size disagrees with its kind stops the
// program. Done once per boot, before the system bank is registered.
void vseDataTableInstall();
