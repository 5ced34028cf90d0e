#pragma once
// The sound engine: its once-per-frame service and the sound banks in the
// sound processor's memory.
#include "UlmSDK/common/types.h"

s32 vseExecServer();
// Queues a transfer of wave data into bank `bank` tagged `id`; 0.
s32 vseSendBd2SpuWithId(void* addr, u32 size, s32 bank, s32 id);
// The id of the wave data last sent to `bank`; -1 when none.
s32 vseGetIdStoredBd(s32 bank);
void vseMemMapSetPhdAddr(s32 bank, u32 addr);
void vseTsbSetBankAddr(s32 bank, u32 addr);
