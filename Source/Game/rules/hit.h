#pragma once
// The hit queue and its judgement.
#include "UlmSDK/common/types.h"

struct WORK;

// Throws are judged in this step.
extern s8 ca_check_flag;

// The last judgement found a trade (both hit each other).
extern s8 aiuchi_flag;

// One judgement result per queue entry. flag: 0x0001 struck, 0x0010 struck
// someone, 0x0100 thrown, 0x1000 threw.
struct HIT_STATUS {
    u16 flag;
    u8 my_att;   // this entry's attack box that hit
    u8 dm_body;  // index in the hurt-box list of the box that was hit
    u16 my_hit;  // the entry struck or thrown
    u16 dm_me;   // the entry that struck or threw this one
    const s16* ah;
    const s16* dh;
};

constexpr s32 kHitQueueSlots = 32;
// The last slot is never filled.
constexpr s16 kHitQueueLimit = 31;

extern WORK* q_hit_push[kHitQueueSlots];
extern s16 hpq_in;
extern HIT_STATUS hs[kHitQueueSlots];
extern s16 mkm_wk[kHitQueueSlots];

// Damage states in which a 0x60-class throw may still take a fighter.
extern const u8 dm_oiuchi_catch[32];

// Queues a work's boxes for this step's judgement.
void hit_push_request(WORK* wk);
void clear_hit_queue();
// Judges every box queued in this step and empties the queue.
void hit_check_main_process();
void catch_hit_check();
void attack_hit_check();
// Resolves each thrown or struck entry in queue order; 1 when any was.
s32 set_judge_result();
// The spark of a hit, kept in the attacker: the attack row's fixed spot,
// else the middle of the boxes that met.
void cal_hit_mark_pos(WORK* as, WORK* ds, s16 a_ix, s16 d_ix);
// The same for a throw, between the catch and the caught box.
void set_catch_hit_mark_pos(WORK* as, WORK* ds);
