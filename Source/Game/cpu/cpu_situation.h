#pragma once
// Recognition of the opponent's play: a situation code in VS_Tech[id] for
// the reaction choice.
#include "UlmSDK/common/types.h"

struct WORK;

// PASSIVE_X = 0, the tests against the opponent's character; PASSIVE_X
// (1: VS_Tech[id] holds a new situation).
s8 Ck_Passive_Term(WORK* wk);

// The tests: 1 when they fire.
s32 Check_Special_Technique(WORK* wk, WORK* em, s16 VS_Technique, s16 Kind_of_Tech, s16 SP_Tech_ID, s16 Option,
                            s16 Option2);
s32 Check_Attack_Direction(WORK* wk, WORK* em);
s32 Check_Limited_Attack(WORK* wk, WORK* em, s16 VS_Technique, s16 PL_Status, s16 Status_00, s16 Limit_Number);
s32 Check_After_Attack(WORK* wk, WORK* em, s16 code);
s32 Check_F_Cross_Chop(WORK* wk, WORK* em, s16 code);
s32 Check_VS_Jump(WORK* wk, WORK* em, s16 Height);
s32 Check_Specific_Term(WORK* wk, WORK* em, s16 code, s16 Status_00, s16 Status_01, s16 Status_02);
s32 Check_Stand(WORK* wk, WORK* em, s16 code);
s32 Check_VS_Squat(WORK* wk, WORK* em, s16 code, s16 Status_00, s16 Status_01);
s32 Check_Dash(WORK* wk, WORK* em, s16 code);
s32 Check_Rolling(WORK* wk, WORK* em);
s32 Check_Personal_Action(WORK* wk, WORK* em);
s32 Check_Blow_Off(WORK* wk, WORK* em, s16 code);
s32 Check_Thrown(WORK* wk, WORK* em);
s32 Check_Catch(WORK* wk, WORK* em, s16 code);
s32 Check_Lie(WORK* wk);
s32 Check_Faint(WORK* wk, WORK* em, s16 code);
s32 Check_Limited_Jump_Attack(WORK* em, s16 PL_Status, s16 Status_00);

// The thresholds of the opponent's idling and crouching.
s8 Setup_Next_Stand_Timer(WORK* wk);
s8 Setup_Next_Squat_Timer();
