/*
 * Turns vibration requests into timed motor settings for the two pads. An event function picks a
 * request number, pulpul_request looks it up in pulreq and arms a channel in ppwork, and
 * move_pulpul_work later walks that channel's steps and sends pulpara rows through vibParamTrans.
 * Events and playback meet only in ppwork and vib_req, so an event does not drive a motor itself,
 * and the work has to be moved regularly for a request to be felt. move_pulpul must have found the
 * pad's unit first: a request made before that may be recorded but does not start.
 */
#include "Source/Game/flow/PulPul.h"

#include "Host/pad/libpad2.h"
#include "Source/Game/resources/FileLoad.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "UlmSDK/common/mlPAD.h"
#include "UlmSDK/ps2/ps2PAD.h"

PULPUL_WORK ppwork[2];
s16 vib_req[2][2];
s8 vib_sel[2];
u8 pulpul_scene;

namespace {

constexpr PULPUL_STEP kEnd = {0, 0};
// Row 1 has power 0, so this switches the motors off. With a timer of 0 it lasts a single call,
// and the following step is read on the next one.
constexpr PULPUL_STEP kOff = {1, 0};

constexpr PULPUL_STEP pp_none[] = {kEnd};
constexpr PULPUL_STEP pp_stop[] = {{1, 1}, kOff, kEnd};
// Row 2 runs for 11 calls, the off step for one, and the 13th call reads the end.
constexpr PULPUL_STEP pp_test[] = {{2, 10}, kOff, kEnd};
constexpr PULPUL_STEP pp_dm[4][3] = {{{23, 6}, kOff, kEnd},
                                     {{24, 10}, kOff, kEnd},
                                     {{25, 16}, kOff, kEnd},
                                     {{26, 24}, kOff, kEnd}};
constexpr PULPUL_STEP pp_guard[4][3] = {{{27, 2}, kOff, kEnd},
                                        {{28, 6}, kOff, kEnd},
                                        {{29, 14}, kOff, kEnd},
                                        {{30, 18}, kOff, kEnd}};
constexpr PULPUL_STEP pp_blocking[] = {{31, 8}, kOff, kEnd};
constexpr PULPUL_STEP pp_blocked[] = {{32, 18}, kOff, kEnd};
constexpr PULPUL_STEP pp_catch[] = {{33, 6}, kOff, kEnd};
constexpr PULPUL_STEP pp_caught[] = {{34, 8}, kOff, kEnd};
constexpr PULPUL_STEP pp_hit[4][3] = {{{35, 5}, kOff, kEnd},
                                      {{36, 8}, kOff, kEnd},
                                      {{37, 16}, kOff, kEnd},
                                      {{38, 24}, kOff, kEnd}};
constexpr PULPUL_STEP pp_quake[5][3] = {{{39, 12}, kOff, kEnd},
                                        {{40, 20}, kOff, kEnd},
                                        {{41, 28}, kOff, kEnd},
                                        {{42, 40}, kOff, kEnd},
                                        {{43, 60}, kOff, kEnd}};
constexpr PULPUL_STEP pp_two_stage[] = {{44, 20}, {45, 70}, kOff, kEnd};
constexpr PULPUL_STEP pp_sa_own[] = {{46, 70}, kOff, kEnd};
constexpr PULPUL_STEP pp_sa_other[] = {{47, 70}, kOff, kEnd};
constexpr PULPUL_STEP pp_shake[] = {{48, 12}, kOff, kEnd};
constexpr PULPUL_STEP pp_sweep[] = {{49, 60}, {50, 60}, {51, 60}, {52, 60}, {53, 60}, kEnd};
constexpr PULPUL_STEP pp_loop[] = {{49, 30}, {50, 50}, {51, 70}, {52, 90}, {53, 120}, {-1, 3}};

// Gives null for a side other than 0 or 1, on which the request functions do nothing.
PULPUL_WORK* work_of(s16 pl) { return (pl == 0 || pl == 1) ? &ppwork[pl] : nullptr; }

s16 other_pad(s16 pl) { return static_cast<s16>((pl + 1) & 1); }

// Reads steps from `exix` + 1 until one plays a row (returns true) or the
// request ends.
bool take_step(PULPUL_WORK* wk, s16 ch) {
    PULPUL_CHANNEL& c = wk->p[ch];
    ++c.exix;
    for (;;) {
        const PULPUL_STEP& st = c.padr[c.exix];
        if (st.ix > 0) {
            c.rno[0] = 2;
            return true;
        }
        if (st.ix == -1) {
            // The target is used as it stands, without the + 1 of a normal advance, and the loop
            // reads it at once, so the jump itself costs no frame.
            c.exix = st.timer;
        } else if (st.ix == -2) {
            // With a timer of 80, a vital of 80 or more reads the next step and a lower one reads
            // the step after that, so only one step can be made conditional this way.
            c.exix = static_cast<s16>(c.exix + (wk->vital >= st.timer ? 1 : 2));
        } else if (st.ix == -3) {
            // Idle first, so the channel stays at rest if pulpul_request refuses the number. If it
            // accepts, ppnew is armed and the chained request begins on a later call.
            c.rno[0] = 0;
            pulpul_request(wk->id, st.timer);
            return false;
        } else {
            c.rno[0] = 0;
            vib_req[wk->id][ch] = 0;
            // The off row goes out here whatever the last step was, so a list may end without
            // kOff, as pp_sweep does.
            vibParamTrans(wk->id, &pulpara[1]);
            return false;
        }
    }
}

// The states fall through, so a new request is noticed, read, started and counted for its first
// frame within one call.
void step_channel(PULPUL_WORK* wk, s16 ch) {
    PULPUL_CHANNEL& c = wk->p[ch];
    switch (c.rno[0]) {
        case 0:
            if (!c.ppnew) return;
            c.rno[0] = 1;
            c.ppnew = 0;
            // take_step counts up before it reads, so -1 makes step 0 the first one.
            c.exix = -1;
            [[fallthrough]];
        case 1:
            if (!take_step(wk, ch)) return;
            [[fallthrough]];
        case 2: {
            const PULPUL_STEP& st = c.padr[c.exix];
            // A start that reports 0 leaves the state at 2: the same step is tried again on the
            // next call, and its time does not begin to run.
            if (!pulpul_pdVibMxStart(wk, ch, wk->port, &pulpara[st.ix])) return;
            c.rno[0] = 3;
            c.life = st.timer;
        }
            [[fallthrough]];
        case 3:
            // The call that starts the step already counts. A timer of 6 stands at 5 after it and
            // drops below 0 on the seventh call; the eighth takes the next step.
            if (--c.life < 0) c.rno[0] = 1;
            return;
        default: return;
    }
}

}  // namespace

// The position in this table is the request number, which the shock tables and event functions
// below hold as plain constants, so an inserted row would shift them all. prio also indexes the
// channels and vib_req and has to stay 0 or 1.
const PULREQ pulreq[kPulReqCount] = {
    {0, 0, pp_none},        {0, 0, pp_stop},        {1, 0, pp_stop},        {0, 0, pp_test},
    {1, 0, pp_none},        {1, 0, pp_none},        {1, 0, pp_none},        {1, 0, pp_none},
    {1, 0, pp_none},        {1, 0, pp_none},        {1, 0, pp_none},        {1, 0, pp_none},
    {1, 0, pp_none},        {1, 0, pp_none},        {1, 0, pp_none},        {1, 0, pp_none},
    {1, 0, pp_none},        {1, 0, pp_none},        {1, 0, pp_none},        {1, 0, pp_none},
    {1, 0, pp_none},        {1, 0, pp_none},        {1, 0, pp_none},        {1, 0, pp_none},
    {0, 0, pp_dm[0]},       {0, 0, pp_dm[1]},       {0, 0, pp_dm[2]},       {0, 0, pp_dm[3]},
    {0, 0, pp_guard[0]},    {0, 0, pp_guard[1]},    {0, 0, pp_guard[2]},    {0, 0, pp_guard[3]},
    {0, 0, pp_blocking},    {0, 0, pp_blocked},     {0, 0, pp_catch},       {0, 0, pp_caught},
    {0, 0, pp_hit[0]},      {0, 0, pp_hit[1]},      {0, 0, pp_hit[2]},      {0, 0, pp_hit[3]},
    {0, 0, pp_quake[0]},    {0, 0, pp_quake[1]},    {0, 0, pp_quake[2]},    {0, 0, pp_quake[3]},
    {0, 0, pp_quake[4]},    {0, 0, pp_two_stage},   {0, 0, pp_sa_own},      {0, 0, pp_sa_other},
    {0, 0, pp_shake},       {0, 0, pp_sweep},       {1, 0, pp_loop},
};

// Steps name these rows by position. Row 1 must keep power 0, because the end of a request, a stop
// and a lost unit all send it to silence the motors.
const PULPARA pulpara[kPulParaCount] = {
    {0, 0, 0, 0},   {3, 0, 0, 0},   {3, 0, 7, 0},                                                     // 0-2
    {2, 0, 1, 36},  {2, 0, 1, 44},  {2, 0, 1, 32},  {2, 0, 1, 42},  {2, 0, 2, 28},  {2, 0, 1, 40},   // 3-8
    {2, 0, 2, 24},  {2, 0, 1, 36},  {2, 0, 3, 20},  {2, 0, 2, 32},                                    // 9-12
    {2, 0, 4, 16},  {2, 0, 2, 28},  {2, 0, 5, 12},  {2, 0, 3, 24},  {2, 0, 6, 12},  {2, 0, 3, 20},   // 13-18
    {2, 0, 7, 8},   {2, 0, 4, 16},  {2, 0, 7, 4},   {2, 0, 5, 14},                                    // 19-22
    {2, 1, 1, 44},  {2, 1, 3, 44},  {3, 1, 5, 44},  {3, 1, 7, 44},  {1, 0, 1, 0},   {1, 0, 2, 0},    // 23-28
    {2, 0, 3, 0},   {3, 0, 4, 0},                                                                     // 29-30
    {1, 1, 3, 24},  {2, 1, 6, 0},   {1, 0, 5, 0},   {2, 0, 7, 0},   {1, 1, 1, 20},  {1, 1, 2, 32},   // 31-36
    {2, 1, 3, 40},  {3, 1, 4, 44},                                                                    // 37-38
    {2, 0, 2, 4},   {2, 1, 3, 16},  {2, 1, 4, 24},  {3, 1, 5, 32},  {3, 1, 6, 40},  {3, 1, 7, 44},   // 39-44
    {3, 128, 7, 44}, {3, 1, 5, 44},                                                                   // 45-46
    {3, 1, 7, 16},  {2, 1, 1, 44},  {0, 1, 4, 0},   {0, 8, 1, 0},   {0, 128, 7, 44}, {0, 9, 1, 0},   // 47-52
    {0, 129, 7, 44},                                                                                  // 53
};

// Indexed by power & 7, with the row's freq added on top. The largest sum the rows give is 160 +
// 44 = 204, which still fits the single byte of a motor level.
const u16 pulpul_level[8] = {0, 64, 80, 96, 112, 128, 144, 160};
// Indexed by the result of pp_conv_kow, 0 to 7. The entries are request numbers: 24 to 27 lead to
// the pp_dm lists, and the next two tables lead to pp_guard and pp_hit in the same way.
const s16 pp_dm_shock[8] = {24, 25, 26, 26, 25, 26, 27, 27};
const s16 pp_guard_shock[8] = {28, 29, 30, 30, 29, 30, 31, 31};
const s16 pp_hit_shock[8] = {36, 37, 38, 38, 37, 38, 39, 39};
const u8 dokidoki_ix_change_table[18] = {0, 1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 7};
const s16 comm_quay_pulpul[11] = {40, 41, 41, 42, 42, 42, 43, 43, 43, 43, 44};

void init_pulpul_work() {
    init_pulpul_work2(0);
    init_pulpul_work2(1);
}

// Clearing ok_dev holds both channels, since move_pulpul plays nothing until it has found the unit
// again and then resets them. port and opck keep their values.
void init_pulpul_work2(s16 ix) {
    PULPUL_WORK& wk = ppwork[ix];
    wk.ok_dev = 0;
    wk.id = static_cast<u8>(ix);
    wk.psix = 0;
    wk.inStop = 0;
    wk.p[0].ppnew = 0;
    vib_req[ix][0] = vib_req[ix][1] = 0;
    init_pulpul_round2(ix);
}

void init_pulpul_round2(s16 ix) { ppwork[ix].vital = 160; }

void pulpul_request(s16 pl, s16 req) {
    // Numbers outside the table are refused like request 0.
    if (work_of(pl) == nullptr || !vib_sel[pl] || req <= 0 || req >= kPulReqCount) return;
    // Recorded even when the pad has no known unit, so pulpul_request_again can start it later.
    vib_req[pl][pulreq[req].prio] = req;
    pulpul_req_copy(pl, &pulreq[req]);
}

// Replaces whatever the channel was playing, without comparing the two. The motors hold the old
// setting until move_pulpul starts the new first step.
void pulpul_req_copy(s16 pl, const PULREQ* entry) {
    PULPUL_WORK* wk = work_of(pl);
    if (wk == nullptr) return;
    PULPUL_CHANNEL& c = wk->p[entry->prio];
    // A pad without a known unit does not start the request.
    c.ppnew = wk->ok_dev;
    c.rno[0] = 0;
    c.rno[1] = entry->rno;
    c.padr = entry->adrs;
}

// Goes round pulpul_request, so it works even when vib_sel refuses requests, and it leaves no
// number in vib_req to be repeated.
void pp_vib_on(s16 pl) { pulpul_req_copy(pl, &pulreq[3]); }

// Restarts channel 0's recorded request from its first step. One that ran to its end has left 0,
// which pulpul_request refuses, so only an unfinished one comes back.
void pulpul_request_again() {
    pulpul_request(0, vib_req[0][0]);
    pulpul_request(1, vib_req[1][0]);
}

void pp_operator_check_flag(u8 fl) { ppwork[0].opck = ppwork[1].opck = fl; }

void pulpul_stop() {
    pulpul_stop2(0);
    pulpul_stop2(1);
}

// Forgets the unit after switching the motors off, so move_pulpul has to detect it afresh. vib_req
// is left alone, which lets pulpul_request_again bring the interrupted request back once the unit
// is found.
void pulpul_stop2(s16 ix) {
    PULPUL_WORK& wk = ppwork[ix];
    if (wk.ok_dev) {
        vibParamTrans(ix, &pulpara[1]);
        wk.inStop = 4;
    }
    wk.ok_dev = 0;
    wk.p[0].ppnew = 0;
    waitVsyncDummy();
}

void move_pulpul_work() {
    move_pulpul(&ppwork[0]);
    move_pulpul(&ppwork[1]);
}

// The call that finds the unit only resets the channels and returns; a request armed after it can
// play from the next call on.
void move_pulpul(PULPUL_WORK* wk) {
    if (!wk->ok_dev) {
        if (chkVibUnit(wk->id)) {
            wk->ok_dev = 1;
            for (PULPUL_CHANNEL& c : wk->p) {
                c.rno[0] = 0;
                c.ppnew = 0;
            }
        }
        return;
    }
    if (!chkVibUnit(wk->id)) {
        wk->ok_dev = 0;
        vibParamTrans(wk->id, &pulpara[1]);
        return;
    }
    // Channel 1 is armed and recorded but never played: no request that
    // anything makes uses it.
    step_channel(wk, 0);
}

s32 chkVibUnit(s32 port) {
    if (flpad_adr[0] == nullptr || (port != 0 && port != 1)) return 0;
    const flPad& pad = flpad_adr[0][port];
    if (pad.kind == 0 || pad.kind == 0x8000) return 0;
    return pad.conn.ps.vib;
}

// Returning 1 without sending anything counts as a started step, so a muted request still runs out
// in time and clears vib_req. Returning 0 instead would keep step_channel on the same step.
s32 pulpul_pdVibMxStart(PULPUL_WORK* wk, s16 ch, u32 port, const PULPARA* prm) {
    (void)ch, (void)port;
    PULPARA copy = *prm;
    // While the menu is active the three tests below are skipped, so the pad can vibrate there
    // even with its setting off.
    if (Check_Menu_Task()) return vibParamTrans(wk->id, &copy);
    if (!save_w[Present_Mode].Pad_Infor[wk->id].Vibration) return 1;
    if (wk->opck && plw[wk->id].wu.operator_ == 0) return 1;
    if (pulpul_scene == 0) return 1;
    return vibParamTrans(wk->id, &copy);
}

s32 vibParamTrans(s32 port, const PULPARA* prm) {
    if (port != 0 && port != 1) return 0;
    const ps2PadSlot& slot = ps2slot[port];
    // A port the driver has not opened has no socket of its own.
    if (slot.state == 0) return 0;
    u8 avail = static_cast<u8>(slot.vprofile & 3);
    u8 profile;
    u8 data[2];
    int count;
    if (prm->power != 0 && prm->unit != 0 && avail != 0) {
        u16 level = static_cast<u16>(pulpul_level[prm->power & 7] + prm->freq);
        // Keeps only the motors that both the pad and the row name. A single motor takes one byte;
        // both together take nine bits packed into two bytes.
        profile = static_cast<u8>(avail & prm->unit);
        if (profile == 2) {
            data[0] = static_cast<u8>(level);
            count = 1;
        } else if (profile == 1) {
            data[0] = 1;
            count = 1;
        } else {
            // Small motor on in bit 0, the large motor's level in the next eight.
            data[0] = static_cast<u8>(((level * 2) & 0xFE) | 1);
            // For level 204 the doubled value is 0x198: data[0] becomes 0x98 | 1 = 0x99, and the
            // level's top bit lands here as 1.
            data[1] = static_cast<u8>((level >> 7) & 1);
            count = 2;
        }
    } else {
        profile = 3;
        data[0] = data[1] = 0;
        count = (avail == 1 || avail == 2) ? 1 : 2;
    }
    return sceVibSetActParam(slot.socket_id, 1, &profile, count, data) == 1 ? 1 : 0;
}

// Bits 1 to 4 select the entry unless bit 5 or 6 is set; bit 6 wins over bit 5. 0x0A gives index 5
// and result 3, which pp_dm_shock turns into request 26. Results stay within 0 to 7, the size of
// the shock tables.
s16 pp_conv_kow(u8 kow) {
    u32 ix = (kow & 0x60) == 0 ? (kow >> 1) & 15u : (kow & 0x40) ? 17u : 16u;
    return dokidoki_ix_change_table[ix];
}

void pp_pulpara_remake_dm_all(WORK* wk, u8 dm_kind_of_waza) {
    pulpul_request(wk->id, pp_dm_shock[pp_conv_kow(dm_kind_of_waza)]);
}

void pp_pulpara_guard(WORK* wk, u8 dm_kind_of_waza) {
    pulpul_request(wk->id, pp_guard_shock[pp_conv_kow(dm_kind_of_waza)]);
}

void pp_pulpara_hit(WORK* wk, u8 kind_of_waza) { pulpul_request(wk->id, pp_hit_shock[pp_conv_kow(kind_of_waza)]); }

void pp_pulpara_blocking(WORK* wk, s16 attacker_work_id) {
    pulpul_request(wk->id, 32);
    if (attacker_work_id == 1) pulpul_request(other_pad(wk->id), 33);
}

void pp_pulpara_catch(WORK* wk) { pulpul_request(wk->id, 34); }

void pp_pulpara_caught(WORK* wk) { pulpul_request(wk->id, 35); }

// Both pads run for 71 calls, on row 46 for the work's own side and row 47 for the other.
void pp_pulpara_maltrevo(WORK* wk) {
    pulpul_request(wk->id, 46);
    pulpul_request(other_pad(wk->id), 47);
}

void pp_pulpara_remake_at_init(WORK*) {}
void pp_pulpara_remake_at_init2(WORK*) {}
void pp_pulpara_remake_at_hit(WORK*) {}
void pp_pulpara_remake_at(WORK*) {}
void pp_pulpara_remake_nm_move(WORK*) {}

void pp_screen_quake(s16 strength) {
    // Quakes come with strengths of 0 or more; a negative one counts as 0.
    s16 ix = strength < 0 ? 0 : static_cast<s16>(strength / 3);
    // Strength 7 gives index 2 and request 41. From 30 up the index stays at 10, request 44, so a
    // strong quake cannot read past the table.
    s16 req = comm_quay_pulpul[ix > 10 ? 10 : ix];
    pulpul_request(0, req);
    pulpul_request(1, req);
}
