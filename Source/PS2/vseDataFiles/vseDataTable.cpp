/*
 * Packs the sound tables into one 16-byte-aligned block and records where each landed. A first
 * pass checks the request tables and adds up the sizes, a second copies in the same order.
 */
#include "Source/PS2/vseDataFiles/vseDataTable.h"

#include <cstring>
#include <string>

#include "Host/kernel/ee_memory.h"
#include "Host/kernel/host_fatal.h"

u32 vsePHDDataTable[21];
u32 vseTSBDataTable[21];
const u32 vseTSBDataRecords[21] = {208, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65,
                                   65,  65, 65, 65, 65, 65, 65, 65, 65, 65};

namespace {

constexpr u32 kAlign = 16;
// Rounds up to a multiple of 16: 33 becomes 48, 48 stays.
u32 roundUp(u32 n) { return (n + kAlign - 1) & ~(kAlign - 1); }

}  // namespace

void vseDataTableInstall() {
    u32 total = 0;
    for (u32 i = 0; i < 21; ++i) {
        const VSE_DATA_IMAGE& t = vseTSBDataImage[i];
        // An empty image passes; otherwise 65 records need exactly 2080 bytes and 208 need 6656.
        if (t.size != 0 && (t.records != vseTSBDataRecords[i] || t.size != t.records * 32))
            hostFatalStop(("vseDataTable: request table " + std::to_string(i) + " has " + std::to_string(t.size) +
                           " bytes for " + std::to_string(t.records) + " records")
                              .c_str());
        total += roundUp(vsePHDDataImage[i].size) + roundUp(t.size);
    }
    u8* block = total == 0 ? nullptr : static_cast<u8*>(eeMemalign(kAlign, total));
    if (total != 0 && block == nullptr) hostFatalStop("vseDataTable: no memory for the sound tables");
    u8* at = block;
    // Advances by the same rounded size the total was summed with, so the copies fit the block
    // exactly. An empty image takes no room.
    auto place = [&at](const VSE_DATA_IMAGE& image) -> u32 {
        if (image.size == 0) return 0;
        std::memcpy(at, image.bytes, image.size);
        const u32 phys = eePhys(at);
        at += roundUp(image.size);
        return phys;
    };
    for (u32 i = 0; i < 21; ++i) {
        vsePHDDataTable[i] = place(vsePHDDataImage[i]);
        vseTSBDataTable[i] = place(vseTSBDataImage[i]);
    }
}
