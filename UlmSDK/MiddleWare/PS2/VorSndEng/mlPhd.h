#pragma once
// The sound banks' headers: programs of key-range splits, each naming a
// sample and its wave, and the voice parameters of one split's key-on.
// Every reader is given the bytes it may read; a chunk, record or index
// past the header's own size counts as missing.
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlSeCmd.h"
#include "UlmSDK/common/types.h"

// The records of one split, inside the header.
struct PHD_PADDR {
    const u8* pPprm;  // program: nSplit, effect, vol, pan, trans, fine, reserved u16
    const u8* pSblk;  // split, 14 bytes
    const u8* pSprm;  // sample, 12 bytes
    const u8* pVprm;  // wave, 16 bytes
};

s32 IsSafeHeadChunk(const u8* p);
s32 IsSafeProgChunk(const u8* p);
s32 IsSafeSmplChunk(const u8* p);
s32 IsSafeVagiChunk(const u8* p);
// The program's splits; -1 no header, -2 no Prog chunk, -11 no such program.
s32 GetNumSplit(const u8* pHEAD, u32 limit, u32 prog);
// 1 with the records of split `index`; -1 no header, no such split or the
// note outside its keys, -2 no Prog, -3 no Smpl or no such sample, -4 no
// Vagi or no such wave.
s32 GetPhdParam(PHD_PADDR* pHDPA, const u8* pHEAD, u32 limit, u32 prog, u8 note, s32 index);
s32 CalcPhdParam(PHDP* pPHDP, const PHD_PADDR* pHDPA, u8 note, u32 SpuTopAddr);
// Starts a voice for each split of program `prog` & 255 of the bank's
// header that holds the request's note; 0.
s32 PlaySe(const REQP* pReqp, s32 bank, u32 prog);
