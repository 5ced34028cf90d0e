/*
 * Plays sound requests from tables of records in main memory. mlTsbRequest walks a chain of links,
 * and act() turns each record, with the caller's offsets added, into a driver command or a change
 * to an echo slot. An echo makes no sound when created: mlTsbExecServer counts its slot down on
 * each call and keys its record on again, fading it through the volume offset. A bank needs its
 * table from mlTsbSetBankAddr first, or its requests find nothing.
 */
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlTsb.h"

#include <cstdio>
#include <cstring>

#include "Host/kernel/ee_memory.h"
#include "Host/kernel/host_fatal.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlPhd.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlSeCmd.h"
#include "UlmSDK/common/plcommon.h"

u32 gpTsb[16];
u32 gnTsb[16];
ECHO_WORK EchoWork[16];

namespace {

bool knownBank(s32 bank) { return bank >= 0 && bank < 16; }

TSB_REQUEST readRequest(const u8* p) {
    TSB_REQUEST r;
    r.cmd = p[0];
    r.flags = p[1];
    r.prog = p[2];
    r.note = p[3];
    r.attr = p[4];
    r.vol = p[5];
    r.pan = p[6];
    r.pitch = static_cast<s16>(plReadLE16(p + 8));
    r.prio = p[10];
    r.id1 = p[11];
    r.id2 = p[12];
    r.kofftime = plReadLE32(p + 16);
    r.limit = p[20];
    r.param0 = plReadLE16(p + 22);
    r.param1 = plReadLE16(p + 24);
    r.param2 = plReadLE16(p + 26);
    r.param3 = plReadLE16(p + 28);
    r.link = plReadLE16(p + 30);
    return r;
}

// The record's request with the offsets added, each wrapping at its field.
REQP requestOf(const TSB_REQUEST& t, s32 bank, const s32* rtpc) {
    REQP r{};
    r.flags = t.flags;
    r.bank = static_cast<u8>(bank);
    r.attr = t.attr;
    // The casts wrap and do not clamp: a note of 250 with an offset of 10 becomes 4.
    r.note = static_cast<u8>(t.note + rtpc[1]);
    r.id1 = static_cast<u8>(t.id1 + rtpc[2]);
    r.id2 = static_cast<u8>(t.id2 + rtpc[3]);
    r.prio = static_cast<u8>(t.prio + rtpc[4]);
    r.vol = static_cast<s16>(t.vol + rtpc[5]);
    r.pan = static_cast<s16>(t.pan + rtpc[6]);
    r.pitch = static_cast<s16>(t.pitch + rtpc[7]);
    r.kofftime = t.kofftime + static_cast<u32>(rtpc[8]);
    r.limit = static_cast<u8>(t.limit + rtpc[9]);
    return r;
}

void keyOn(const TSB_REQUEST& t, REQP r, s32 bank, const s32* rtpc) {
    r.flags = mlSeKeyonFlags(r.flags);
    // Offset 0 is the program's, applied here because the request has no program field; PlaySe
    // keeps the low 8 bits of the sum.
    PlaySe(&r, bank, static_cast<u32>(t.prog + rtpc[0]));
}

void createEcho(const TSB_REQUEST& t, s32 bank, u32 code, const s32* rtpc) {
    // The slot comes from the record's own id1, without the caller's offset, as in command 7, so a
    // stop record finds the same slot: an id1 of 18 means slot 2. An echo already there is
    // replaced.
    ECHO_WORK& e = EchoWork[t.id1 & 15];
    e = ECHO_WORK{};
    e.BeFlag = 1;
    e.Bank = static_cast<u8>(bank);
    e.Code = static_cast<u8>(code);
    e.Interval = t.param0;
    e.VolDec1st = t.param1;
    e.VolDec = t.param2;
    e.Times = t.param3;
    // One instead of the interval makes the first key-on fall on the next server call.
    e.CurrInterval = 1;
    e.CurrTimes = e.Times;
    // The slot needs its own copy: the fade lowers it, and the caller's array may be gone by the
    // next frame.
    std::memcpy(e.Rtpc, rtpc, sizeof e.Rtpc);
}

void act(const TSB_REQUEST& t, s32 bank, u32 code, const s32* rtpc) {
    const REQP r = requestOf(t, bank, rtpc);
    switch (t.cmd) {
    case 1:
        keyOn(t, r, bank, rtpc);
        break;
    case 2:
        mlSeKeyoff(&r);
        break;
    case 3:
        mlSeStop(&r);
        break;
    case 5:
        mlSeSetLfo(&r, t.param0, t.param1, t.param2, t.param3);
        break;
    case 6:
        createEcho(t, bank, code, rtpc);
        break;
    case 7:
        EchoWork[t.id1 & 15].BeFlag = 0;
        break;
    default:
        break;
    }
}

void echoStep(ECHO_WORK& e) {
    if (--e.CurrInterval != 0) return;
    TSB_REQUEST t;
    // The record is read from the table anew for each repeat. If it can't be read, the key-on is
    // skipped but the repeat still counts.
    if (mlTsbGetRequest(&t, e.Bank, e.Code)) keyOn(t, requestOf(t, e.Bank, e.Rtpc), e.Bank, e.Rtpc);
    if (--e.CurrTimes == 0) {
        e.BeFlag = 0;
        return;
    }
    e.CurrInterval = e.Interval;
    // The first fade uses its own step. With 4 repeats, VolDec1st 20 and VolDec 10, the volume
    // offsets, starting from 0, are 0, -20, -30 and -40.
    e.Rtpc[5] -= e.CurrTimes == static_cast<u16>(e.Times - 1) ? e.VolDec1st : e.VolDec;
    // Past -127 even a volume of 127 would fall below zero, so the echo ends early.
    if (e.Rtpc[5] < -127) e.BeFlag = 0;
}

}  // namespace

s32 mlTsbInit() {
    for (ECHO_WORK& e : EchoWork) e = ECHO_WORK{};
    return 0;
}

s32 mlTsbExecServer() {
    for (ECHO_WORK& e : EchoWork)
        if (e.BeFlag == 1) echoStep(e);
    return 0;
}

s32 mlTsbStopAll() {
    for (ECHO_WORK& e : EchoWork) e.BeFlag = 0;
    return 0;
}

s32 mlTsbSetBankAddr(s32 bank, u32 addr, u32 records) {
    if (!knownBank(bank)) return -1;
    // The table is entered before the check below, since mlTsbGetRequest finds records through
    // these two arrays.
    gpTsb[bank] = addr;
    gnTsb[bank] = records;
    // The u16 counters would run 65,535 frames or key-ons: never in our tables.
    for (u32 i = 0; i < records; ++i) {
        TSB_REQUEST t;
        if (mlTsbGetRequest(&t, bank, i) && t.cmd == 6 && (t.param0 == 0 || t.param3 == 0)) {
            char line[96];
            std::snprintf(line, sizeof line, "mlTsb: echo record %u of bank %d has interval %u, repeats %u", i, bank,
                          t.param0, t.param3);
            hostFatal(line);
        }
    }
    return 0;
}

u32 mlTsbGetDataAdrs(s32 bank, u32 code) {
    if (!knownBank(bank) || gpTsb[bank] == 0 || code >= gnTsb[bank]) return 0;
    const u64 at = gpTsb[bank] + static_cast<u64>(code) * kTsbRequestSize;
    // The sum is made in 64 bits and the whole record must end inside main memory.
    return at + kTsbRequestSize <= kEeMainMemorySize ? static_cast<u32>(at) : 0;
}

bool mlTsbGetRequest(TSB_REQUEST* pReq, s32 bank, u32 code) {
    const u32 at = mlTsbGetDataAdrs(bank, code);
    if (at == 0) return false;
    *pReq = readRequest(eePtrT<const u8>(at));
    return true;
}

s32 mlTsbRequest(s32 bank, u32 code, const s32* aRtpc) {
    TSB_REQUEST t;
    // A longer cycle of links would walk for ever: the table's records at most.
    for (u32 walked = 0; knownBank(bank) && walked < gnTsb[bank] && mlTsbGetRequest(&t, bank, code); ++walked) {
        act(t, bank, code, aRtpc);
        // A record linked to itself has already acted once here, so it ends the chain and does not
        // repeat.
        if (t.link == kTsbNoLink || t.link == code) break;
        code = t.link;
    }
    return 0;
}
