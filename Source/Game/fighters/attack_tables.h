#pragma once
// Where a move's attack row comes from. The rows that name animations and
// motion rows are generated with the disc (generated/attack_tables.cpp),
// so they agree with its character sets; the rest the game fixes.
#include "Source/Game/fighters/plw_records.h"
#include "UlmSDK/common/types.h"

// Normal attacks by character, button (light, medium, heavy punch, light,
// medium, heavy kick) and variant (0 none, 1 condition B, 2 condition A):
// standing, crouching, straight, forward and back jumps.
extern const PLW_ATTACK_SELECT _asstbl_lv_0010[20][6][3];
extern const PLW_ATTACK_SELECT _asstbl_lv_1010[20][6][3];
extern const PLW_ATTACK_SELECT _asstbl_lv_2010[20][6][3];
extern const PLW_ATTACK_SELECT _asstbl_lv_3010[20][6][3];
extern const PLW_ATTACK_SELECT _asstbl_lv_4010[20][6][3];
// Their variant conditions {A, B}, in the same order.
extern const u16 _asstbl_lv_0000[20][6][2];
extern const u16 _asstbl_lv_1000[20][6][2];
extern const u16 _asstbl_lv_2000[20][6][2];
extern const u16 _asstbl_lv_3000[20][6][2];
extern const u16 _asstbl_lv_4000[20][6][2];

// Command moves: per character and slot group (0 ground super arts, 1
// ground specials, 2 air super arts, 3 air specials) the first of four
// rows per slot (strengths 0-3) from the group's base slot, and how many
// rows the character has there (rows past them are not its own).
extern const PLW_ATTACK_SELECT* const _assadr_lv_9900[20][4];
extern const u16 _assadr_lv_9900_rows[20][4];

extern const PLW_ATTACK_SELECT _asstbl_lv_E010[20];  // taunt
extern const PLW_ATTACK_SELECT _asstbl_lv_D010[20];  // leap attack
extern const PLW_ATTACK_SELECT _asstbl_lv_A010[3];   // ground throw by lever
extern const PLW_ATTACK_SELECT _asstbl_lv_B010[3];   // air throw by lever
