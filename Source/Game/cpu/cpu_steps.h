#pragma once
// The step primitives the pattern scripts are built from, each called every
// frame while its step is current. Levers given as directions are
// guard-relative: 0 toward the opponent, 1 away, anything else none.
#include "UlmSDK/common/types.h"

struct WORK;

// Control steps (cpu_control.cpp).
void End_Pattern(WORK* wk);
void Next_Be_Passive(WORK* wk);
void Turn_Over_On(WORK* wk);
void Pierce_On(WORK* wk);
void Lever_On(WORK* wk, u16 LR_Lever, u16 UD_Lever);
void Lever_Off(WORK* wk);
void Only_Shot(WORK* wk, u16 Lever_Data);
void Branch_Unit_Area(WORK* wk, s16 Next_Action, u16 Menu_00, u16 Menu_01, u16 Menu_02, u16 Menu_03);
void Com_Random_Select(WORK* wk, s16 Next_Action, u16 Menu_00, u16 Menu_01, u16 Menu_02, u16 Menu_03,
                       s16 Rnd_Type);
void Branch_Wait_Area(WORK* wk, s16 Time_00, s16 Time_01, s16 Time_02, s16 Time_03);
// The end of a step that ran frames of its own: the next step, in the next
// frame, with the phase and scratch and the parry and limited flags
// cleared, and the reaction flag too unless a reaction script runs.
void Step_Finish(WORK* wk);
// The same with the reaction flag left alone: the waiting steps' way on.
void Step_Advance(WORK* wk);
// The button-word bit of a guard-relative direction by the fighter's facing.
u16 Setup_Guard_Lever(WORK* wk, u16 Lever);
// k for each of the 16 random values, by Rnd_Type.
extern const u8 Com_Rnd_Select_Data[6][16];

// Movement, waiting and guarding (cpu_move.cpp).
void Approach_Walk(WORK* wk, s16 Target_Pos, s16 Option);
void Keep_Away(WORK* wk, s16 Target_Pos, s16 Option);
void Walk(WORK* wk, u16 Lever, s16 Time);
void Search_Back_Term(WORK* wk, s16 Move_Value, s16 Next_Action, u16 Next_Menu);
void Wait(WORK* wk, s16 Time);
void Look(WORK* wk, s16 Time);
void Keep_Status(WORK* wk, u16 Lever_Data, u16 Option_Data);
void Wait_Get_Up(WORK* wk, u16 Lever_Data, s16 Option);
void Wait_Attack_Complete(WORK* wk, u16 Lever_Data, s16 Option);
void Wait_Lie(WORK* wk, u16 Lever_Data);
void VS_Jump_Guard(WORK* wk);
void Forced_Guard(WORK* wk, u16 Guard_Type);
void Provoke(WORK* wk, u16 Lever);
// 1 when the walk is there: for Option 3 (away) at Target_Pos or more, or
// at the stage's edge; else at Target_Pos or less, or pushing.
s32 Check_Arrival(WORK* wk, s16 Target_Pos, s16 Option);
// Keep_Away's way, into CP_Index[id][3]: 2 a back jump where it fits,
// else 1 a forward one; 4 a walk away.
void Setup_KA_Jump(WORK* wk);
void Setup_KA_Walk(WORK* wk);
// 1 when the opponent's get-up wait is over.
s32 Check_Wait_Term(WORK* wk, s16 Option);
// The room a back jump needs, by character.
extern const s16 Back_Jump_Data[20];

// Ground attacks (cpu_attack.cpp).
void Normal_Attack(WORK* wk, s16 Reaction, u16 Lever_Data);
void Adjust_Attack(WORK* wk, s16 Reaction, u16 Lever_Data);
void Normal_Attack_SP(WORK* wk, s16 Reaction, u16 Lever_Data, s16 Time);
void Lever_Attack(WORK* wk, s16 Reaction, u16 Lever, u16 Lever_Data);
void Lever_Attack_SP(WORK* wk, s16 Reaction, u16 Lever, u16 Lever_Data, s16 Time);
// 1 while the fighter may not start an attack yet (still in one that
// allows no cancel), else 0.
s32 Check_Start_Normal_Attack(WORK* wk, s16 Reaction);
s32 Check_Start_Lever_Attack(WORK* wk);
// The crouch bit 2, or 0 against an opponent in posture 32.
u16 Check_Squat(WORK* wk);
// The away lever while the last held attack was crouched, else 0.
u16 Small_Jump_Measure(WORK* wk);

// Super arts and the charged special (cpu_super.cpp).
void SA_Term(WORK* wk, u16 SA0, u16 SA1, u16 SA2, s16 Term_No);
void Check_SA(WORK* wk, s16 Next_Action, u16 Next_Menu);
void Check_EX(WORK* wk, s16 Next_Action, u16 Next_Menu);
void Check_SA_Full(WORK* wk, s16 Next_Action, u16 Next_Menu);
void Push_Shot(WORK* wk, u16 Power_Level);
void Setup_TALVOR_LEVEL(WORK* wk);
// With art SA_No equipped, 1 and the step skipped when the distance is
// outside Range: with 0x8000, below its low 15 bits, else above it.
s32 SA_Range_Check(WORK* wk, s16 SA_No, u16 Range);
// 1 when they replaced the art's script in *xx: character 2's art 2 by
// the charged special (55), character 9's art 1 by Term_No or a draw.
s32 TALVOR_Check(WORK* wk, u16 SA2, u16* xx, s16 Term_No);
s32 MORTEK_Check(WORK* wk, u16* xx, s16 Term_No);
// 1 when the charge is to be let go, by TALVOR_Term[id].
s32 Check_Exit_TALVOR(WORK* wk);
// The charge scripts (56-60) by distance class and a draw; character
// 9's art-1 scripts, less 100, by a draw.
extern const u8 Talvor_Data[4][16];
extern const u8 MORTEK_Data[16];

// Waiting for a window, leaving by an exit condition (cpu_term.cpp).
void EM_Term(WORK* wk, s16 Range_X, s16 Range_Y, s16 Exit_Number, s16 Next_Action, u16 Next_Menu);
void SHELL_Term(WORK* wk, s16 Next_Command, s16 Exit_Number, s16 Next_Action, u16 Next_Menu);

// Jumps and jump attacks (cpu_jump.cpp).
void Short_Range_Attack(WORK* wk, s16 Reaction, u16 Lever_Data, s16 Next_Action, u16 Next_Menu);
void Jump(WORK* wk, s16 Jump_Dir);
void Hi_Jump(WORK* wk, s16 Pl_Number, s16 Jump_Dir);
void Jump_Attack(WORK* wk, u16 Reaction, s16 Time_Data, u16 Lever_Data, s16 Jump_Dir);
void Hi_Jump_Attack(WORK* wk, u16 Reaction, s16 Time_Data, u16 Lever_Data, s16 Jump_Dir);
void Jump_Attack_Term(WORK* wk, s16 Range_X, s16 Range_Y, u16 Reaction, u16 Lever_Data, s16 Jump_Dir, s16 Range_JX,
                      s16 Range_JY, u16 J_Lever_Data);
void Hi_Jump_Attack_Term(WORK* wk, s16 Range_X, s16 Range_Y, u16 Reaction, u16 Lever_Data, s16 Jump_Dir,
                         s16 Range_JX, s16 Range_JY, u16 J_Lever_Data);
void UVO_JA_Term(WORK* wk, u16 Reaction, s16 Jump_Dir, s16 JY, s16 Jump_Dir2, s16 RX, s16 RY, u16 Lever_Data,
                 s16 RJX, s16 RJY, u16 JLD);
void UVO_HJA_Term(WORK* wk, u16 Reaction, s16 Jump_Dir, s16 JY, s16 Jump_Dir2, s16 RX, s16 RY, u16 Lever_Data,
                  s16 RJX, s16 RJY, u16 JLD);
// Shared by the jump steps and the jump command steps: the jump lever, the
// high jump's wait, the air guard, the down-toward air attack, the air-to-air
// answer (1 pressed, -1 command loaded) and the landing (1 handled).
void Jump_Init(WORK* wk, s16 Jump_Dir);
s32 Check_Start_Hi_Jump(WORK* wk);
void Check_Air_Guard(WORK* wk);
u16 Check_SP_Jump_Attack(WORK* wk, u16 Lever_Data);
s32 Check_VS_Air_Attack(WORK* wk, s16 Range_JX, s16 Range_JY, u16 J_Lever_Data);
s32 Check_Landed(WORK* wk, u16 Reaction);

// Command input (cpu_command.cpp). Tech_Number: the low byte the command
// slot, 0x8000 a super art, 0x0700 the mash kind; Power_Level: the low four
// bits the strength 8-11, 0x4000 the punch held while the move runs.
void Command_Attack(WORK* wk, s16 Reaction, u16 Tech_Number, u16 Power_Level, u16 Ex_Shot);
void Check_Store_Lever(WORK* wk, u16 Tech_Number, s16 Next_Action, u16 Next_Menu);
// Tech_Address[id] = the descriptor of slot Tech_Number & 0xFF of the
// side's list; false, with the side freed, when there is none.
bool cpu_load_command(WORK* wk, u16 Tech_Number);
// One element of Tech_Address[id] at Tech_Index[id] into the word: 1 more
// follow, 0 the last with its button, -1 the last of a buttonless command.
s32 Command_Type_00(WORK* wk, u16 Power_Level, u16 Tech_Number, u16 Ex_Shot);
// A charge element held: 1 when it was the command's last element.
s32 Command_Type_01(WORK* wk);
// A stick circle: 1 on the frame it ends with the button.
s32 Command_Type_06(WORK* wk, u16 Power_Level, u16 Tech_Number);
// The charge count starts from the frames the lever is already held.
void Setup_Command_01(WORK* wk);
// 1 when the charge counter of descriptor lever 2, 4 or 8 is at `time`.
s32 Check_Store_Direction(WORK* wk, s16 lever, s16 time);
// Nonzero while the character's projectile motion is to be held back.
s32 Zempa_Check(WORK* wk, u16 Tech_Number);
// 1 when the toward lever is among the 9 newest output words.
s32 Check_Resume_Lever(WORK* wk);
// 1 while the fighter's frame lets no command start.
s32 Check_Start_Command_Attack(WORK* wk, s16 Reaction, u16 Tech_Number);
// Both start tests of a command step (T = Tech_Number & 0x80FF): false
// while it must wait, or when a dash would run into a projectile, which
// frees the side.
bool cpu_command_may_start(WORK* wk, s16 Reaction, u16 T);
// 1 when dash 0 (forward) or 1 (back) would run into an opponent projectile.
s32 Check_Dash_Hit(WORK* wk, u16 Tech_Number);
// 1 when an object at xx = wk's x - its x is behind the fighter.
s32 Setup_Front_or_Back(WORK* wk, s16 xx);
// 1 when projectile tmw lies within the dash's reach.
s32 Check_Hit_Shell(WORK* wk, WORK* tmw, u16 Tech_Number);
// The punch held by strength; the dash hold by character and dash; the
// stick circles (0xFFFF ends a row); {has a projectile motion, its slot}
// and the dash reach (forward, back) by character.
extern const u16 Power_Lv_Data[4];
extern const u8 Dash_Time_Data[20][2];
extern const u16 Rolling_Lv_Data[2][9];
extern const s32 Zempa_Check_Data[20][2];
extern const s16 Dash_Distance_Data[20][2];

// Jump, high-jump and rapid command attacks (cpu_jump_command.cpp).
void J_Command_Attack(WORK* wk, s16 Reaction, u16 Tech_Number, u16 Power_Level, u16 Ex_Shot);
void Jump_Command_Attack_Term(WORK* wk, u16 Reaction, u16 Tech_Number, u16 Power_Level, u16 Ex_Shot, s16 RX, s16 RY,
                              s16 Jump_Dir, s16 JRX, s16 JRY, u16 JLD);
void Hi_Jump_Command_Attack_Term(WORK* wk, u16 Reaction, u16 Tech_Number, u16 Power_Level, u16 Ex_Shot, s16 RX,
                                 s16 RY, s16 Jump_Dir, s16 JRX, s16 JRY, u16 JLD);
void UVO_JCA_Term(WORK* wk, u16 Reaction, s16 Jump_Dir, s16 JY, s16 Jump_Dir2, s16 RX, s16 RY, u16 Tech_Number,
                  u16 Power_Level, u16 Ex_Shot, s16 RJX, s16 RJY, u16 JLD);
void UVO_HJCA_Term(WORK* wk, u16 Reaction, s16 Jump_Dir, s16 JY, s16 Jump_Dir2, s16 RX, s16 RY, u16 Tech_Number,
                   u16 Power_Level, u16 Ex_Shot, s16 RJX, s16 RJY, u16 JLD);
void Rapid_Command_Attack(WORK* wk, s16 Reaction, u16 Tech_Number, u16 Shot, s16 Time);

// Situational conditions (cpu_conditions.cpp).
void ETC_Term(WORK* wk, s16 Exit_No, s16 Next_Action, u16 Next_Menu);
void Check_BOSS(WORK* wk, s16 Next_Action, u16 Next_Menu);
void Check_BOSS_EX(WORK* wk, s16 Next_Action, u16 Next_Menu);

// The parry step (cpu_parry.cpp).
void Next_Be_Flip(WORK* wk, s16 xx);
