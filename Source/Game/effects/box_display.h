#pragma once
// The debug box display: one work on list 0 follows an owner (a fighter or
// an object) and draws its boxes and position while switches 18-23 ask.
#include "UlmSDK/common/types.h"

struct WORK;

// The boxes each kind bit selects (bit 0 body and hand, 1 attack, 2 catch
// and caught, 3 push), always with the position mark (bit 15).
extern const u16 jdb[16];
// Bits of the switches from `base` that are on: 0x1000 base, 0x2000
// base + 5, and with `all` 0x100 .. 0x800 for base + 1 .. base + 4. The
// second form takes only switches at 2 (the second colour).
u16 get_dip_modoki(s16 base, s16 all);
u16 get_dip_modoki2(s16 base, s16 all);

// Taken only while switch 18 or 23 is on; 0, or -1 when the pool is full.
s32 effect_00_init(WORK* owner);
void effect_00_move(WORK* wk);
// The owner's family, facing, visibility, box pointers and position into
// the display; the boxes those pointers name into its jx.
void renewal_table_address(WORK* display, const WORK* owner);
void renewal_table_data(WORK* display);
