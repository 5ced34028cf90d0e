/*
 * Draws the sound request history as columns of hexadecimal fields, one record on every second
 * row, while its debug switch is on.
 */
#include "Source/Game/sound/sound_disp.h"

#include "Source/Game/debug/debug.h"
#include "Source/Game/sound/sound_code.h"
#include "UlmSDK/ps2/flps2debug.h"

namespace {
// A field as the view prints it: a negative one in its 32-bit form.
u32 hex(s16 v) { return static_cast<u32>(s32{v}); }
}  // namespace

void Disp_Sound_Code() {
    if (Debug_w[4] == 0) return;
    flPrintColor(0xFFFFFFFF);
    for (s32 i = 0; i < kSoundHistory; ++i) {
        const SDEB_RECORD& r = sdeb[i];
        const s32 row = 11 + 2 * i;
        flPrintL(2, row, "%3X", r.vx9code);
        // The widths are minimums: 127 prints as 7F, but a bad code's 0x7FFF takes four digits and
        // reaches into the next field.
        flPrintL(50, row, "%2X", hex(r.rmc.ptix));
        flPrintL(53, row, "%2X", hex(r.rmc.bank));
        flPrintL(56, row, "%2X", hex(r.rmc.port));
        flPrintL(59, row, "%3X", hex(r.rmc.code));
    }
    flPrintColor(0xFFFFFF8F);
    flPrintL(2, 9, "CODE  KDCM PORT BKCD PRIO VOL  POS  PICH NEXT   PX BK PO CODE");
}
