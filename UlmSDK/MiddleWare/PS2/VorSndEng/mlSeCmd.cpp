/*
 * Builds the driver's commands as little-endian byte images and puts them in the ring, to leave
 * with the next mlRpcQueueSend. The command word stands at 0 and the parameters start at 8; a full
 * request there is followed at 36 by voice or LFO values. Only mlSeInitSndDrv bypasses the ring
 * and calls the driver at once.
 */
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlSeCmd.h"

#include "Host/sound_driver/sound_driver.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/eflSifRpc.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlRpcQueue.h"
#include "UlmSDK/common/plcommon.h"

namespace {

// The 28-byte request at 8 ends at 36, where the voice or LFO values begin.
constexpr u32 kReqpAt = 8, kPhdpAt = 36, kParamsAt = 36;

// A command zero-filled, its word in front; `guid` stays 0.
struct Command {
    u8 b[64] = {};
    explicit Command(u32 word) { plWriteLE32(b, word); }
};

// Writing each field at a fixed offset keeps the struct's padding out of the command; bytes 17 to
// 19 stay zero from the Command's fill.
void putReqp(u8* p, const REQP& r) {
    plWriteLE16(p, r.flags);
    p[2] = r.attr;
    p[3] = r.prio;
    p[4] = r.bank;
    p[5] = r.note;
    p[6] = r.id1;
    p[7] = r.id2;
    plWriteLE16(p + 8, static_cast<u16>(r.vol));
    plWriteLE16(p + 10, static_cast<u16>(r.pan));
    plWriteLE16(p + 12, static_cast<u16>(r.pitch));
    plWriteLE16(p + 14, static_cast<u16>(r.bend));
    p[16] = r.limit;
    plWriteLE32(p + 20, r.kofftime);
    plWriteLE32(p + 24, r.guid);
}

void putPhdp(u8* p, const PHDP& v) {
    p[0] = v.vol;
    p[1] = v.pan;
    plWriteLE16(p + 2, static_cast<u16>(v.pitch));
    plWriteLE16(p + 4, v.bendLow);
    plWriteLE16(p + 6, v.bendHigh);
    plWriteLE16(p + 8, v.adsr1);
    plWriteLE16(p + 10, v.adsr2);
    plWriteLE32(p + 12, v.freq);
    plWriteLE32(p + 16, v.s_addr);
}

s32 queue(const Command& c, u32 size) { return mlRpcQueueSetData(kSndFuncCommand, c.b, size) < 0 ? -1 : 0; }

// The rules of a key-off or stop; false when the request is refused.
bool applyStopFlags(REQP& r) {
    // With bit 0x01 the caller's priority counts, cut to 7 bits; without it the bit is set and the
    // priority becomes 127.
    if (r.flags & 0x01) {
        r.prio &= 0x7F;
    } else {
        r.flags |= 0x01;
        r.prio = 0x7F;
    }
    // Bit 0x20 needs at least one of 0x02, 0x04 and 0x08 beside it. Bit 0x40 is refused only when
    // 0x20 is clear.
    if (r.flags & 0x20) {
        if ((r.flags & 0x0E) == 0) return false;
    } else if (r.flags & 0x40) {
        return false;
    }
    if (r.flags & 0x10) r.note &= 0x7F;
    return true;
}

s32 stopRequest(u32 word, const REQP* pReqp) {
    // The rules rewrite flags, priority and note, so they work on a copy and the caller's request
    // stays as it was.
    REQP r = *pReqp;
    if (!applyStopFlags(r)) return -1;
    Command c(word);
    putReqp(c.b + kReqpAt, r);
    return queue(c, 36);
}

}  // namespace

s32 mlSysSetMono(u32 mono_sw) {
    Command c(kSndCmdMono);
    c.b[8] = static_cast<u8>(mono_sw & 1);
    return queue(c, 12);
}

s32 mlSysSetBankVolume(u32 bank, u32 vol) {
    Command c(kSndCmdVolume);
    // 255 has to be picked out before the mask, which would turn it into bank 15.
    c.b[8] = static_cast<u8>(bank == 255 ? 255 : bank & 15);
    c.b[9] = static_cast<u8>(vol & 0x7F);
    return queue(c, 12);
}

s32 mlSysSetMasterVolume(u32 vol) { return mlSysSetBankVolume(255, vol); }

s32 mlSeSetLfo(const REQP* pReqp, u16 pmd_speed, u16 pmd_depth, u16 amd_speed, u16 amd_depth) {
    Command c(kSndCmdLfo);
    putReqp(c.b + kReqpAt, *pReqp);
    plWriteLE16(c.b + kParamsAt, pmd_speed);
    plWriteLE16(c.b + kParamsAt + 2, pmd_depth);
    plWriteLE16(c.b + kParamsAt + 4, amd_speed);
    plWriteLE16(c.b + kParamsAt + 6, amd_depth);
    return queue(c, 44);
}

s32 mlSeKeyoff(const REQP* pReqp) { return stopRequest(kSndCmdKeyOff, pReqp); }
s32 mlSeStop(const REQP* pReqp) { return stopRequest(kSndCmdStop, pReqp); }

s32 mlSeStopAll() {
    // Zero flags pass applyStopFlags and leave as 0x01 with priority 127 and no other flag.
    const REQP all{};
    return mlSeStop(&all);
}

s32 StartSound(const PHDP* pPHDP, const REQP* pREQP) {
    Command c(kSndCmdStartVoice);
    putReqp(c.b + kReqpAt, *pREQP);
    putPhdp(c.b + kPhdpAt, *pPHDP);
    // 36 bytes up to the voice parameters plus their 20.
    return queue(c, 56);
}

s32 mlSeInitSndDrv() {
    flSifRpcSend(kSndFuncStart, nullptr, 0);
    return 0;
}

// For example 0x0A becomes 0x02, and 0x00 becomes 0x08.
u16 mlSeKeyonFlags(u16 flags) { return static_cast<u16>(flags & 0x02 ? flags & ~0x08 : flags | 0x08); }
