#pragma once
// Character-set headers: the tables of a fighter's animation data, one row
// per character-set slot.
#include "UlmSDK/common/types.h"

// 25 words; in memory each is the physical address of its table.
struct CHARSET_HEADER {
    u32 nmca, dmca, btca, caca, cuca, atca, saca, exca, cbca, yuca;
    u32 stxy, mvxy, sernd, ovct, ovix, rict, hiit, boda, hana, cata, caua, atta, hosa, atit, prot;
};
static_assert(sizeof(CHARSET_HEADER) == 25 * 4);
constexpr u32 kCharsetHeaderWords = 25;

extern CHARSET_HEADER char_init_data[23];
// Character number -> row of char_init_data.
extern const s8 plid_data[20];
// Per character the physical address of its knock-back motion rows.
extern u32 parabora_own_table[20];

void copy_char_base_data();

// A fighter's full vitality.
extern s16 Max_vitality;
