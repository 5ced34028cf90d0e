#pragma once
// The demo disc's 21 sound banks: bank 0 the system's (blows, voices,
// menus), banks 1..20 characters 0..19. One description gives each bank's
// header, request table and waves; the disc's bank files and the program's
// compiled-in images (generated/sound_tables.cpp) are both written from it.
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"
#include "tools/sound/bank_writer.h"

namespace disc {

constexpr u32 kSoundBanks = 21;
constexpr u32 kSystemBankFileSize = 1343776;  // file 7's pinned size: its waves, then zeros
constexpr u32 kPlayerBankRoom = 333648;       // a side's bank in SPU memory
constexpr u32 kSystemRecords = 208, kPlayerRecords = 65;

// The system bank's programs.
constexpr u8 kProgBlows = 0, kProgVoices = 1, kProgMenus = 2;

struct SoundBank {
    bankw::Bank bank;
    std::vector<bankw::Record> table;
};
// Bank b's description (0 the system, 1 + c character c).
const SoundBank& soundBank(u32 b);

struct BuiltSoundBank {
    std::vector<u8> header, waves, table;
};
const BuiltSoundBank& builtSoundBank(u32 b);

// The request indices the game's sound codes send to bank 0: each plays a
// sound.
const std::vector<u16>& systemSoundIndices();

// Bank b's file on the disc: its waves, the system bank's padded with
// zeros to its pinned size. False with `error` when the waves pass the
// bank's room.
bool soundBankFile(u32 b, std::vector<u8>* out, std::string* error);

// The C++ source of the 21 header and 21 request-table images.
std::string soundTablesSource();

}  // namespace disc
