#pragma once
// The attack family of a fighter's states: normal and jump attacks, the
// leap attack, throw attempts, the taunt and the special moves. Each state
// plays the selected move's animation and acts on the frame types its data
// carries; states 16 and up are the character's own special moves.
#include "UlmSDK/common/types.h"

struct WORK;

// The family handler, once per frame outside hit stop.
void Player_attack(WORK* wk);
// The shared attack states 0-15.
void Attack_00000(WORK* wk);
void Attack_01000(WORK* wk);
void Attack_02000(WORK* wk);
void Attack_03000(WORK* wk);
void Attack_04000(WORK* wk);
void Attack_05000(WORK* wk);
void Attack_06000(WORK* wk);
void Attack_07000(WORK* wk);
void Attack_08000(WORK* wk);
void Attack_09000(WORK* wk);
void Attack_10000(WORK* wk);
void Attack_14000(WORK* wk);
void Attack_15000(WORK* wk);

// cancel_timer 0 for an attack that continues a chain, else 2.
void get_cancel_timer(WORK* wk);
// Onto the floor, or the car's top when standing on it in the car game.
void hoken_muriyari_chakuchi(WORK* wk);
// Back to the normal family's jump of the posture; 0 for no jump posture.
s32 ja_nmj_rno_change(WORK* wk);
// One step of the jump attack's return to the normal jump.
void check_ja_nmj_dummy_RTNM(WORK* wk);
// Frames until a spent jump attack may return to the normal jump.
u8 get_cjdR(WORK* wk);

// Return delays by character, each row by (kind_of_waza & 6) + 1 when the
// opponent was in the air.
extern const u8* const (&cjdr_hits_table)[20];
extern const u8* const (&cjdr_defense_table)[20];
extern const u8* const cjdr_blocking_table[20];
extern const u8* const (&cjdr_karaburi_table)[20];
