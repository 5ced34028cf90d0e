#pragma once
// Recognition of the opponent's play: a situation code in VS_Tech[id] for
// the reaction choice.
#include <span>

#include "UlmSDK/common/types.h"

struct WORK;

// PASSIVE_X = 0, the tests against the opponent's character; PASSIVE_X
// (1: VS_Tech[id] holds a new situation).
s8 Ck_Passive_Term(WORK* wk);

// The chains by the opponent's character: TORV_vs against 0, MOSK_vs
// against 6, NUR_vs against the rest; 1 when a test fired.
s32 NUR_vs(WORK* wk);
s32 TORV_vs(WORK* wk);
s32 MOSK_vs(WORK* wk);
extern s32 (*const Passive_jmp_tbl[21])(WORK* wk);

// One test of a per-opponent list.
enum class VsTest : u8 {
    Special,  // Check_Special_Technique(code, kind, id, option, option2)
    Limited,  // Check_Limited_Attack(code, kind as the status, id as the kind, option as the limit)
    Rolling,  // Check_Rolling
    Chop,     // Check_F_Cross_Chop(code)
    Jump,     // Check_VS_Jump(kind as the height), then VS_Tech = code
};
struct VS_CHECK {
    VsTest test;
    s16 code;
    s16 kind;
    s16 id;
    s16 option;
    s16 option2;
};
using VsList = std::span<const VS_CHECK>;

// By the opponent's character (entry 10 holds character 3's lists): idle
// and attacking lists of the distance classes 0 (A) to 3 (D).
extern const VsList Passive_AS_tbl[20];
extern const VsList Passive_A_tbl[20];
extern const VsList Passive_BS_tbl[20];
extern const VsList Passive_B_tbl[20];
extern const VsList Passive_CS_tbl[20];
extern const VsList Passive_C_tbl[20];
extern const VsList Passive_DS_tbl[20];
extern const VsList Passive_D_tbl[20];

// The opponent's list of that unit, run in order up to the first test
// that fires: 1 then, else 0.
s32 Check_PL_Unit_AS(WORK* wk);
s32 Check_PL_Unit_A(WORK* wk);
s32 Check_PL_Unit_BS(WORK* wk);
s32 Check_PL_Unit_B(WORK* wk);
s32 Check_PL_Unit_CS(WORK* wk);
s32 Check_PL_Unit_C(WORK* wk);
s32 Check_PL_Unit_DS(WORK* wk);
s32 Check_PL_Unit_D(WORK* wk);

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
// The opponent lies or is stunned: what Select_Passive returns; else 0.
s32 Check_Lie(WORK* wk);
s32 Check_Faint(WORK* wk, WORK* em, s16 code);
s32 Check_Limited_Jump_Attack(WORK* em, s16 PL_Status, s16 Status_00);

// The frame a work's animation shows, cg_ix / cgd_type (0 before any).
s16 cpu_frame_number(const WORK* wk);

// The thresholds of the opponent's idling and crouching.
s8 Setup_Next_Stand_Timer(WORK* wk);
s8 Setup_Next_Squat_Timer();

// By the own character, distance class and a draw 0-7; by level 0-7 and
// a draw; by the opponent's damage state.
extern const u8 (&Standing_Time_Data)[20][4][8];
extern const u8 Squat_Time_Data[8][8];
extern const s8 PL_Blow_Off_Data[27];
