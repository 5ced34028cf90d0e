#pragma once
// The two computer opponents offered for each fight of a side's arcade run,
// with the mid-boss and the final boss at its end.
#include "UlmSDK/common/types.h"

// Per side two rows of ten fights: fights 0-7 the offered pair, 8 the
// mid-boss, 9 the final boss.
extern u8 EM_Candidate[2][2][10];
// The pool of a list being drawn; 255 an empty or drawn slot.
extern u8 Candidate_Buff[16];
// Each player character's mid-boss.
extern const u8 Middle_Class_Boss_Data[20];

// Records of the run that the draw reads; the game flow's match records
// will own them.
// Per character, non-zero when beaten in this run (17: the fight at which the challenger came).
extern s8 Break_Com[2][20];
// The index of the side's next fight.
extern s16 VS_Index[2];
// The character the side used before its current choice.
extern u8 Last_My_char[2];

// A new run's whole list for side pl.
void Initialize_EM_Candidate(s16 pl);
// After a continue with another character: the fights still to come drawn again.
void Check_Same_CPU(s16 pl);
// The pool for side pl: the cast less the exclusions and the beaten.
void Setup_Candidate_Buff(s16 pl);
// One draw from the pool for that fight; the slot is emptied.
u8 Check_EM_Buff(s16 fight, s16 list_draw);
// 1 when the character in the slot may be offered for that fight.
s32 Check_EM_Sub(s16 fight, s16 list_draw, s16 slot);
void Clear_Break_Com(s16 pl);
