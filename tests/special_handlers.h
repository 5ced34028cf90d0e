/*
 * Pairs the spelling of each listed handler with its address, and gathers the per-character slot
 * tables into one array. A test can take a pointer from a slot of kTables and compare it with the
 * kHandlers entry for the expected name. Both are inline constants, so every file including this
 * header shares one copy.
 */
#pragma once
// The special-move handlers by name, and the characters' slot tables by
// character number, for tests that check a table against the names it
// should hold.
#include <map>
#include <string>

#include "Source/Game/fighters/pl_extra_attack.h"
#include "Source/Game/fighters/sp_own.h"
#include "Source/Game/fighters/sp_shared.h"

namespace special_handlers {

// Builds the key from the same token as the pointer, so H(Att_DUMMY) gives {"Att_DUMMY",
// Att_DUMMY} and a misspelt handler fails to compile.
#define H(n) {#n, n}
// Keys are case-sensitive: the pl19 entry is spelt in lower case. A handler listed twice would
// keep its first entry silently.
inline const std::map<std::string, ExtraAttack> kHandlers = {
    H(Att_DUMMY), H(Att_ZEMPAGAN), H(Att_ZEMPAGAN2), H(Att_NM_OKIAGARI), H(Att_VALDORENGAN),
    H(Att_MERISKAL), H(Att_MERISKAL2), H(Att_FELUDOSK), H(Att_VALDORENREPPA), H(Att_SHINVALDORENGAN),
    H(Att_KUUCHUUDOSVERA), H(Att_KUUCHUUPALTEMIRO), H(Att_ORVANDESK), H(Att_GALVEROTH),
    H(Att_SLIDE_and_JUMP), H(Att_PALTEMIRO), H(Att_HOMING_JUMP), H(Att_METAMOR_WAIT),
    H(Att_METAMOR_REBIRTH), H(Att_METAMORPHOSE), H(Att_PL08_HEALING), H(Att_PL09_EX_BRANTOVEL),
    H(Att_PL09_EX_KOLMERAST), H(Att_PL12_BONUS_STAGE), H(Att_PL17_AT2), H(Att_PL18_TOSKAMER),
    H(Att_RESURRECTION), H(Att_SELVIR), H(Att_TALVORZEMPAGAN), H(Att_PL00_TOKUSHUKOUDOU),
    H(Att_PL01_TOKUSHUKOUDOU), H(Att_PL02_TOKUSHUKOUDOU), H(Att_PL03_TOKUSHUKOUDOU),
    H(Att_PL04_TOKUSHUKOUDOU), H(Att_PL05_TOKUSHUKOUDOU), H(Att_PL06_TOKUSHUKOUDOU),
    H(Att_PL07_TOKUSHUKOUDOU), H(Att_PL08_TOKUSHUKOUDOU), H(Att_PL09_TOKUSHUKOUDOU),
    H(Att_PL10_TOKUSHUKOUDOU), H(Att_PL11_TOKUSHUKOUDOU), H(Att_PL12_TOKUSHUKOUDOU),
    H(Att_PL13_TOKUSHUKOUDOU), H(Att_PL14_TOKUSHUKOUDOU), H(Att_PL16_TOKUSHUKOUDOU),
    H(Att_PL17_TOKUSHUKOUDOU), H(Att_PL18_TOKUSHUKOUDOU), H(Att_pl19_TOKUSHUKOUDOU),
    H(Att_PL20_TOKUSHUKOUDOU), H(Att_AIRDASH), H(Att_AIR_P_U_N), H(Att_EX__K_L_M), H(Att_KUUCHUUHISSATU),
    H(Att_PALTEMIRO_EX), H(Att_PL01_DDT), H(Att_PL06_HASHIRI_NAGE), H(Att_PL07_AT1), H(Att_PL07_AT2),
    H(Att_PL07_AT3), H(Att_PL07_SA2), H(Att_PL07_SA3), H(Att_PL10_KESTRIM2), H(Att_PL14_AT1),
    H(Att_PL14_AT2), H(Att_PL14_AT3), H(Att_PL17_AT1), H(Att_PL20_AT1), H(Att_PL20_AT2), H(Att_PL20_AT3),
    H(Att_SA__K_L_M), H(Att_SP_MORTEKDAMA), H(Att_ULVERANK), H(Att_ULVERANK2)};
#undef H

// The index is not always the number in the table's name: 0-14 match, but there is no pl15 table,
// so pl16 sits at 15 and pl20 at 19. Entries are bare pointers, so the slot count is not carried
// along.
inline const ExtraAttack* const kTables[20] = {
    pl00_exatt_table, pl01_exatt_table, pl02_exatt_table, pl03_exatt_table, pl04_exatt_table,
    pl05_exatt_table, pl06_exatt_table, pl07_exatt_table, pl08_exatt_table, pl09_exatt_table,
    pl10_exatt_table, pl11_exatt_table, pl12_exatt_table, pl13_exatt_table, pl14_exatt_table,
    pl16_exatt_table, pl17_exatt_table, pl18_exatt_table, pl19_exatt_table, pl20_exatt_table};

}  // namespace special_handlers
