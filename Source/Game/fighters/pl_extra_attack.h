/*
 * Declares the two-level dispatch for the characters' own attacks. plxx_extra_attack_table selects
 * a dispatcher by character number, and that dispatcher selects a routine from its character's
 * slot table. Both levels share the ExtraAttack signature, so a WORK pointer is the one thing
 * handed down.
 */
#pragma once
// The characters' own attack states 16-33: each character's dispatcher runs
// slot routine_no[2] - 16 of its 18-slot table. The table follows
// player_number, so a transformed fighter runs the copied character's.
#include "UlmSDK/common/types.h"

struct WORK;

using ExtraAttack = void (*)(WORK*);
// States 16 to 33 inclusive make 33 - 16 + 1 = 18 slots; state 20, for instance, lands in slot 4.
// The count is part of each table's declared type, so definitions must change with it.
constexpr int kExattSlots = 18;

// By character number; characters 15-19 run pl16 .. pl20.
extern const ExtraAttack plxx_extra_attack_table[20];

// The names skip pl15, so from character 15 on the name runs one ahead of the index: index 17
// holds pl18_extra_attack.
void pl00_extra_attack(WORK* wk);
void pl01_extra_attack(WORK* wk);
void pl02_extra_attack(WORK* wk);
void pl03_extra_attack(WORK* wk);
void pl04_extra_attack(WORK* wk);
void pl05_extra_attack(WORK* wk);
void pl06_extra_attack(WORK* wk);
void pl07_extra_attack(WORK* wk);
void pl08_extra_attack(WORK* wk);
void pl09_extra_attack(WORK* wk);
void pl10_extra_attack(WORK* wk);
void pl11_extra_attack(WORK* wk);
void pl12_extra_attack(WORK* wk);
void pl13_extra_attack(WORK* wk);
void pl14_extra_attack(WORK* wk);
void pl16_extra_attack(WORK* wk);
void pl17_extra_attack(WORK* wk);
void pl18_extra_attack(WORK* wk);
void pl19_extra_attack(WORK* wk);
void pl20_extra_attack(WORK* wk);

// The numbering has the same gap here. A const table needs this extern declaration in view where
// it is defined, or it gets internal linkage.
extern const ExtraAttack pl00_exatt_table[kExattSlots];
extern const ExtraAttack pl01_exatt_table[kExattSlots];
extern const ExtraAttack pl02_exatt_table[kExattSlots];
extern const ExtraAttack pl03_exatt_table[kExattSlots];
extern const ExtraAttack pl04_exatt_table[kExattSlots];
extern const ExtraAttack pl05_exatt_table[kExattSlots];
extern const ExtraAttack pl06_exatt_table[kExattSlots];
extern const ExtraAttack pl07_exatt_table[kExattSlots];
extern const ExtraAttack pl08_exatt_table[kExattSlots];
extern const ExtraAttack pl09_exatt_table[kExattSlots];
extern const ExtraAttack pl10_exatt_table[kExattSlots];
extern const ExtraAttack pl11_exatt_table[kExattSlots];
extern const ExtraAttack pl12_exatt_table[kExattSlots];
extern const ExtraAttack pl13_exatt_table[kExattSlots];
extern const ExtraAttack pl14_exatt_table[kExattSlots];
extern const ExtraAttack pl16_exatt_table[kExattSlots];
extern const ExtraAttack pl17_exatt_table[kExattSlots];
extern const ExtraAttack pl18_exatt_table[kExattSlots];
extern const ExtraAttack pl19_exatt_table[kExattSlots];
extern const ExtraAttack pl20_exatt_table[kExattSlots];
