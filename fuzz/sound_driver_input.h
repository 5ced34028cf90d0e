#pragma once
// The sound driver fuzzer's input, which its seeds are written in too
// (tools/mkdisc/fuzz_seeds.cpp): a bank, u32 length and u32 sound-memory
// address then its bytes, all little-endian, which the fuzzer copies to
// console memory at kSoundBankSource and sends to the image by the
// transfer call; then records, each a kind byte, a length byte and that
// many bytes (at most the client's buffer). A kind with kSoundRecordExact
// sends the record's bytes alone, not the client's whole 0xFF-filled
// buffer, so that a short command is read in a buffer of its own length.
#include "UlmSDK/common/types.h"

namespace soundfuzz {

constexpr u32 kBankHead = 8;
// Below the heap, which never hands out the low 1 MiB: the records' own
// transfers can name the bank there.
constexpr u32 kSoundBankSource = 0x10000;
constexpr u32 kClientBuffer = 64;

enum RecordKind : u8 {
    kRecordCommand,        // function 1
    kRecordTransfer,       // function 3
    kRecordStart,          // function 777
    kRecordOtherFunction,  // function 2, which 'Comm' lacks
    kRecordStatus,         // 'Stat' function 2
    kRecordBlock,          // a VSync's mix; the record's bytes unused
};
constexpr u8 kRecordKinds = 6;
constexpr u8 kSoundRecordExact = 0x80;

}  // namespace soundfuzz
