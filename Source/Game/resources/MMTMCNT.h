#pragma once
// Release lists: per scene row the texture-cache slots and memory kinds to
// release and the slots to make.
#include "UlmSDK/common/types.h"

extern const u8 TM_num[24];
extern const u8 MM_num[32];
extern const u8 pto_list[9][24];
extern const u8 pmo_list[9][32];
extern const u8 mto_list[9][24];

void Purge_mmtm_area(s16 row);
void Purge_texcash_of_list(s16 row);
void Purge_memory_of_list(s16 row);
void Make_texcash_of_list(s16 row);
void Purge_com_player_from_mm();
