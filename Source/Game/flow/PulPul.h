#pragma once
// Pad vibration: one work per pad turns a request into timed steps and
// plays them on the pad's motors, once per logic step.
#include "UlmSDK/common/types.h"

struct WORK;

// One step of a request: `ix` above 0 plays parameter row `ix` for `timer` + 1
// frames; 0 ends; -1 jumps to step `timer`; -2 goes on when the pad's `vital`
// is at least `timer`, else skips a step; -3 chains request `timer`.
struct PULPUL_STEP {
    s16 ix;
    s16 timer;
};

struct PULREQ {
    s16 prio;  // the channel, 0 or 1
    s16 rno;   // start value of rno[1]
    const PULPUL_STEP* adrs;
};

// One motor setting: `unit` bit 0 the small on/off motor, bit 1 the large
// variable one; `power` 0 is off; `flag` is not interpreted.
struct PULPARA {
    u8 unit;
    u8 flag;
    s8 power;
    u8 freq;
};

struct PULPUL_CHANNEL {
    u8 ppnew;  // a new request has been armed
    u8 free;
    s16 data;
    s16 rno[4];  // [0]: 0 idle, 1 take the next step, 2 start it, 3 run it
    s16 life;    // frames left in the step
    s16 exix;    // the current step
    const PULPUL_STEP* padr;
};

struct PULPUL_WORK {
    u8 ok_dev;  // a vibration unit is known to be present
    u8 id;      // the pad
    u8 opck;    // no vibration while this side's fighter is computer-operated
    u8 psix;
    s16 vital;  // threshold of the conditional step
    u8 inStop;  // 4 after a stop switched the motors off
    u8 free;
    u32 port;
    PULPUL_CHANNEL p[2];
};

constexpr s16 kPulReqCount = 51;
constexpr s16 kPulParaCount = 54;

extern PULPUL_WORK ppwork[2];
// Per pad and channel, the request last armed; 0 once it has finished.
extern s16 vib_req[2][2];
// Per pad, requests are accepted.
extern s8 vib_sel[2];
// Set by the fighters' control every fight step; until then nothing reaches the motors.
extern u8 pulpul_scene;

extern const PULREQ pulreq[kPulReqCount];
extern const PULPARA pulpara[kPulParaCount];
extern const u16 pulpul_level[8];
extern const s16 pp_dm_shock[8];
extern const s16 pp_guard_shock[8];
extern const s16 pp_hit_shock[8];
extern const u8 dokidoki_ix_change_table[18];
extern const s16 comm_quay_pulpul[11];

void init_pulpul_work();
void init_pulpul_work2(s16 ix);
void init_pulpul_round2(s16 ix);
void pulpul_request(s16 pl, s16 req);
void pulpul_req_copy(s16 pl, const PULREQ* entry);
void pp_vib_on(s16 pl);
void pulpul_request_again();
void pp_operator_check_flag(u8 fl);
void pulpul_stop();
void pulpul_stop2(s16 ix);
void move_pulpul_work();
void move_pulpul(PULPUL_WORK* wk);
s32 chkVibUnit(s32 port);
s32 pulpul_pdVibMxStart(PULPUL_WORK* wk, s16 ch, u32 port, const PULPARA* prm);
s32 vibParamTrans(s32 port, const PULPARA* prm);

// Events. The pad is the work's `id`; the object work does not carry the
// attack kinds yet, so the caller passes them.
s16 pp_conv_kow(u8 kow);
void pp_pulpara_remake_dm_all(WORK* wk, u8 dm_kind_of_waza);
void pp_pulpara_guard(WORK* wk, u8 dm_kind_of_waza);
void pp_pulpara_hit(WORK* wk, u8 kind_of_waza);
// `attacker_work_id` 1: the parried object is a fighter, whose pad feels it too.
void pp_pulpara_blocking(WORK* wk, s16 attacker_work_id);
void pp_pulpara_catch(WORK* wk);
void pp_pulpara_caught(WORK* wk);
void pp_pulpara_maltrevo(WORK* wk);
void pp_pulpara_remake_at_init(WORK* wk);
void pp_pulpara_remake_at_init2(WORK* wk);
void pp_pulpara_remake_at_hit(WORK* wk);
void pp_pulpara_remake_at(WORK* wk);
void pp_pulpara_remake_nm_move(WORK* wk);
void pp_screen_quake(s16 strength);
