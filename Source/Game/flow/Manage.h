#pragma once
// The round manager: the course of one match on a stage.
#include "UlmSDK/common/types.h"

// A judges' decision is in progress.
extern s8 judge_flag;
// The state vector.
extern u8 C_No[4];
// The head-up display is shown.
extern s8 Disp_Cockpit;
// Rounds won in the match; rounds played.
extern u8 PL_Wins[2];
extern u8 Round_num;
// The result of one call: 1 only from the last bonus-stage step.
extern s8 MANAGE_X;
// Set when the round's finishing poses are over; by the round call or a
// scene command when the next step may begin.
extern s8 Complete_Victory;
extern s8 Next_Step;
// End flags of the centre messages.
extern u8 Message_Suicide[4];
// Per side the play type of the last fight; a special challenger fight is
// due; the computer's break-in: 2 against the special challenger.
extern u8 Final_Play_Type[2];
extern s8 Battle_Kv[2];
extern s8 Break_Into_CPU;
// The side that lost the round.
extern s8 Loser_id;
// The objects' roll is held; a scene cut is kept for the next wait.
extern s8 EXE_obroll;
extern s8 Reserve_Cut;
// The round was decided by the judges.
extern s8 Complete_Judgement;
// The stage of the coming fight; the stage where the special challenger
// appeared.
extern s16 Battle_Country;
extern s16 Kv_Country;

// One step of the match; 1 on the step in which a bonus stage's management
// ends.
s8 Game_Management();
// 1 when the round may start.
s32 Wait_Seek_Time();
// The fighters' finishing poses are over.
void complete_victory_pause();
// The centre message: 2 time over, 3 the judges' call, 4 perfect.
void request_center_message(s16 Kind_of_Message);
// The perfect message with its two sounds.
void Request_Perfect_Message();
// The active set's rounds setting for the play type; a side must win one
// round more to take the match; whether the side has.
u8 Battle_Number_Now();
u8 Rounds_To_Win();
bool Match_Decided(s16 side);
// Clears the last round's decision before a round or a bonus stage starts.
void Clear_Round_Decision();
// Clears the stage's bonuses and counts and the head-up display.
void Clear_1Stage_Work();
