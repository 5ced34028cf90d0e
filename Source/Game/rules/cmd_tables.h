#pragma once
// The characters' command tables: per character two lists of 56 command
// descriptors, compiled in. The computer opponent reads the descriptors
// too, so their word layout is fixed (see waza_init.h).
#include "Source/Game/rules/cmd_work.h"
#include "UlmSDK/common/types.h"

constexpr s32 kCommandCharacters = 20;
constexpr s32 kCommandGroups = 7;
// The first slot of each group, and one past the last group.
constexpr s16 kCommandGroupStart[kCommandGroups + 1] = {0, 20, 24, 28, 38, 42, 46, 56};

// A side reads pl_CMD when its cmd_sel is non-zero, else pl_cmd.
extern const s16* const* const pl_cmd[kCommandCharacters];
extern const s16* const* const pl_CMD[kCommandCharacters];
// The computer opponent's names for the same lists.
inline constexpr auto& player_cmd = pl_cmd;
inline constexpr auto& player_CMD = pl_CMD;
// Per character and group: one past the last slot the character uses.
extern const u8 pl_cmd_num[kCommandCharacters][kCommandGroups];
// The descriptor of every slot a character does not use: never loaded.
extern const s16* const dm_cmd_xx;

// The stored length in words of a list's descriptor (list 0 pl_cmd, 1 pl_CMD).
s32 command_words(s32 list, s32 character, s32 slot);

// Slots whose descriptor the start-up check refused, by list and
// character: bit n is slot n. A refused slot is disabled at set-up.
extern u64 cmd_refused[2][kCommandCharacters];
// What makes a descriptor of `words` words unsafe to run, or null.
const char* command_fault(const s16* desc, s32 words);
// Checks the 56 descriptors of one list, logging each refused one; the
// refused slots as bits.
u64 check_command_list(const s16* const* list, const u8* words, s32 list_no, s32 character);
// Checks both lists of every character into cmd_refused.
void check_command_tables();
