#pragma once
// The load-request queue: fixed sets of background reads (a character's
// sprites, palettes and sound bank; a stage's files), served one at a time
// in queue order, one step per logic frame.
#include "UlmSDK/common/types.h"

struct TEXGRP_LDS;

struct LDREQ_INFO {
    u32 number;
    u32 size;
};

struct LDREQ_WORK {
    u8 be;  // 0 free, 2 queued, 1 reading
    u8 type;
    s16 id;  // 0 first player, 1 second, 2 shared
    u8 rno;
    u8 retry;
    u8 ix;
    u8 frre;
    s16 key;
    u8 kokey;
    u8 group;
    u8* result;
    s32 size;
    s32 sect;
    u16 fnum;
    u8 free[2];
    TEXGRP_LDS* lds;
    LDREQ_INFO info;
};

struct LDREQ_DATA {
    u8 type;
    u8 ix;
    u8 frre;
    u8 kokey;
};

struct LDREQ_SET {
    s16 first;
    s16 count;
};

enum LdreqType : u8 { LDREQ_EMP = 0, LDREQ_TEX, LDREQ_COL, LDREQ_SCR, LDREQ_SND, LDREQ_KNJ };

constexpr u32 kLdreqQueue = 16;
constexpr u32 kLdreqRows = 294;
constexpr u32 kLdreqSets = 43;

extern LDREQ_WORK q_ldreq[kLdreqQueue];
extern const LDREQ_DATA ldreq_tbl[kLdreqRows];
extern const LDREQ_SET ldreq_ix[kLdreqSets];
extern u8 ldreq_result[kLdreqRows];
extern const u8 lpr_wrdata[3];
extern const u8 lpc_seldat[2];
extern s16 plt_req[2];
extern u8 ldreq_break;
extern const char* const ldreq_process_name[6];

void Init_Load_Request_Queue_1st();
s32 Push_LDREQ_Queue(const LDREQ_WORK* req);
void Push_LDREQ_Queue_Player(s16 id, s16 ix);
void Push_LDREQ_Queue_BG(s16 ix);
void Push_LDREQ_Queue_Union(s16 ix);
void Push_LDREQ_Queue_Metamor();
s32 Push_LDREQ_Queue_Direct(s16 ix, s16 id);
void Check_LDREQ_Queue();
void Request_LDREQ_Break();
s32 Check_LDREQ_Break();
s32 Check_LDREQ_Clear();
s32 Check_LDREQ_Queue_Player(s16 id);
s32 Check_LDREQ_Queue_Union(s16 ix);
s32 Check_LDREQ_Queue_BG(s16 ix);
s32 Check_LDREQ_Queue_Direct(s16 ix);
// Completes a request: its side's bits in its row's byte, and free.
void ldreq_complete(LDREQ_WORK* req);
