/*
 * Routes a fighter's special move to the routine that performs it. Each character has a table of
 * slots and a small function that hands that table to run_slot, which turns routine_no[2] into a
 * slot and calls the routine there. The last table collects those functions so that a caller can
 * choose one by character index. No state is kept here, and everything the routines need travels
 * in the WORK.
 */
#include "Source/Game/fighters/pl_extra_attack.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/fighters/lever_check.h"
#include "Source/Game/fighters/sp_own.h"
#include "Source/Game/fighters/sp_shared.h"
#include "UlmSDK/ps2/flps2file.h"

namespace {

// States below 16 are outside these tables. Slot 0 is state 16, slot 14 is state 30 and slot 17 is
// state 33, so moving an entry changes the state number that reaches it.
constexpr s16 kFirst = 16, kLast = kFirst + kExattSlots - 1;

// The slot of the state; a state past the table logs once and stands the
// fighter up rather than running whatever lies beyond it.
void run_slot(WORK* wk, const ExtraAttack (&table)[kExattSlots]) {
    const s16 state = wk->routine_no[2];
    if (state < kFirst || state > kLast) {
        // The handler is called every frame, so logging is limited to the first sight of a bad
        // state.
        if (first_bad_entry(wk, kSpecialState, state))
            flLogOut("data error: fighter %d: attack state %d is no special move\n", wk->id, state);
        // All three fields are replaced together: family 0, state 1, step 0, so that the new state
        // begins with its start.
        wk->routine_no[1] = 0;
        wk->routine_no[2] = 1;
        wk->routine_no[3] = 0;
        return;
    }
    // routine_no is passed on unchanged, so a routine that fills several slots can still tell from
    // the state which move it is running.
    table[state - kFirst](wk);
}

}  // namespace

// Slots 14, 16 and 17 have the same role in each of these tables, so states 30, 32 and 33 mean the
// same for each character. Here 7 to 13 and 15 are filled with Att_DUMMY, which keeps those later
// slots in position.
const ExtraAttack pl00_exatt_table[kExattSlots] = {
    /*  0 */ Att_ZEMPAGAN, Att_ULVERANK, Att_SLIDE_and_JUMP, Att_MERISKAL, Att_ZEMPAGAN, Att_RESURRECTION,
    /*  6 */ Att_SELVIR, Att_DUMMY, Att_DUMMY, Att_DUMMY, Att_DUMMY, Att_DUMMY,
    /* 12 */ Att_DUMMY, Att_DUMMY, Att_PL00_TOKUSHUKOUDOU, Att_DUMMY, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

// Binds the table to the plain one-argument form that plxx_extra_attack_table stores.
void pl00_extra_attack(WORK* wk) { run_slot(wk, pl00_exatt_table); }

// Slots 2 and 3 look alike but call different routines, Att_ZEMPAGAN for state 18 and
// Att_ZEMPAGAN2 for state 19.
const ExtraAttack pl01_exatt_table[kExattSlots] = {
    /*  0 */ Att_GALVEROTH, Att_VALDORENGAN, Att_ZEMPAGAN, Att_ZEMPAGAN2, Att_GALVEROTH, Att_MERISKAL2,
    /*  6 */ Att_MERISKAL, Att_NM_OKIAGARI, Att_PL01_DDT, Att_HOMING_JUMP, Att_SLIDE_and_JUMP, Att_DUMMY,
    /* 12 */ Att_DUMMY, Att_DUMMY, Att_PL01_TOKUSHUKOUDOU, Att_DUMMY, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

void pl01_extra_attack(WORK* wk) { run_slot(wk, pl01_exatt_table); }

// Att_ZEMPAGAN serves states 16 and 19.
const ExtraAttack pl02_exatt_table[kExattSlots] = {
    /*  0 */ Att_ZEMPAGAN, Att_VALDORENGAN, Att_MERISKAL, Att_ZEMPAGAN, Att_SHINVALDORENGAN, Att_TALVORZEMPAGAN,
    /*  6 */ Att_KUUCHUUDOSVERA, Att_SLIDE_and_JUMP, Att_DUMMY, Att_DUMMY, Att_DUMMY, Att_DUMMY,
    /* 12 */ Att_DUMMY, Att_DUMMY, Att_PL02_TOKUSHUKOUDOU, Att_DUMMY, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

void pl02_extra_attack(WORK* wk) { run_slot(wk, pl02_exatt_table); }

// The dummy in slot 7 holds a place: without it the entry after it would move from state 24 to 23.
const ExtraAttack pl03_exatt_table[kExattSlots] = {
    /*  0 */ Att_ZEMPAGAN, Att_VALDORENGAN, Att_MERISKAL, Att_ZEMPAGAN, Att_SLIDE_and_JUMP, Att_SLIDE_and_JUMP,
    /*  6 */ Att_ZEMPAGAN, Att_DUMMY, Att_SLIDE_and_JUMP, Att_DUMMY, Att_DUMMY, Att_DUMMY,
    /* 12 */ Att_DUMMY, Att_DUMMY, Att_PL03_TOKUSHUKOUDOU, Att_DUMMY, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

void pl03_extra_attack(WORK* wk) { run_slot(wk, pl03_exatt_table); }

// Slot 12 is in use here, with a dummy before it, so Att_HOMING_JUMP answers to state 28.
const ExtraAttack pl04_exatt_table[kExattSlots] = {
    /*  0 */ Att_MERISKAL, Att_MERISKAL, Att_ZEMPAGAN, Att_VALDORENREPPA, Att_ZEMPAGAN2, Att_GALVEROTH,
    /*  6 */ Att_GALVEROTH, Att_SLIDE_and_JUMP, Att_SLIDE_and_JUMP, Att_ZEMPAGAN, Att_NM_OKIAGARI, Att_DUMMY,
    /* 12 */ Att_HOMING_JUMP, Att_DUMMY, Att_PL04_TOKUSHUKOUDOU, Att_DUMMY, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

void pl04_extra_attack(WORK* wk) { run_slot(wk, pl04_exatt_table); }

// Seven slots share Att_ZEMPAGAN, reached by states 17 to 20 and 22 to 24.
const ExtraAttack pl05_exatt_table[kExattSlots] = {
    /*  0 */ Att_GALVEROTH, Att_ZEMPAGAN, Att_ZEMPAGAN, Att_ZEMPAGAN, Att_ZEMPAGAN, Att_MERISKAL,
    /*  6 */ Att_ZEMPAGAN, Att_ZEMPAGAN, Att_ZEMPAGAN, Att_PALTEMIRO, Att_SLIDE_and_JUMP, Att_DUMMY,
    /* 12 */ Att_DUMMY, Att_DUMMY, Att_PL05_TOKUSHUKOUDOU, Att_DUMMY, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

void pl05_extra_attack(WORK* wk) { run_slot(wk, pl05_exatt_table); }

// States 24 and 25 both lead to the routine that belongs to this character alone.
const ExtraAttack pl06_exatt_table[kExattSlots] = {
    /*  0 */ Att_ZEMPAGAN2, Att_ZEMPAGAN2, Att_GALVEROTH, Att_ZEMPAGAN2, Att_VALDORENGAN, Att_SLIDE_and_JUMP,
    /*  6 */ Att_ZEMPAGAN2, Att_VALDORENGAN, Att_PL06_HASHIRI_NAGE, Att_PL06_HASHIRI_NAGE, Att_DUMMY, Att_DUMMY,
    /* 12 */ Att_DUMMY, Att_DUMMY, Att_PL06_TOKUSHUKOUDOU, Att_DUMMY, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

void pl06_extra_attack(WORK* wk) { run_slot(wk, pl06_exatt_table); }

// Five of the move slots hold routines of this character's own: states 17 and 21 to 24.
const ExtraAttack pl07_exatt_table[kExattSlots] = {
    /*  0 */ Att_VALDORENGAN, Att_PL07_AT1, Att_GALVEROTH, Att_SLIDE_and_JUMP, Att_GALVEROTH, Att_PL07_SA2,
    /*  6 */ Att_PL07_AT2, Att_PL07_AT3, Att_PL07_SA3, Att_SLIDE_and_JUMP, Att_HOMING_JUMP, Att_DUMMY,
    /* 12 */ Att_DUMMY, Att_DUMMY, Att_PL07_TOKUSHUKOUDOU, Att_DUMMY, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

void pl07_extra_attack(WORK* wk) { run_slot(wk, pl07_exatt_table); }

// Slot 6 is a gap, so the two entries after it stay at states 23 and 24.
const ExtraAttack pl08_exatt_table[kExattSlots] = {
    /*  0 */ Att_VALDORENGAN, Att_MERISKAL, Att_MERISKAL, Att_VALDORENREPPA, Att_VALDORENREPPA, Att_PL08_HEALING,
    /*  6 */ Att_DUMMY, Att_SLIDE_and_JUMP, Att_ZEMPAGAN, Att_DUMMY, Att_DUMMY, Att_DUMMY,
    /* 12 */ Att_DUMMY, Att_DUMMY, Att_PL08_TOKUSHUKOUDOU, Att_DUMMY, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

void pl08_extra_attack(WORK* wk) { run_slot(wk, pl08_exatt_table); }

// The fullest of the tables: slots 0 to 12 are all in use, leaving only 13 and 15 as dummies.
const ExtraAttack pl09_exatt_table[kExattSlots] = {
    /*  0 */ Att_ZEMPAGAN, Att_VALDORENGAN, Att_KUUCHUUDOSVERA, Att_ZEMPAGAN, Att_ZEMPAGAN, Att_ZEMPAGAN,
    /*  6 */ Att_ZEMPAGAN, Att_KUUCHUUPALTEMIRO, Att_PALTEMIRO, Att_PALTEMIRO_EX, Att_SP_MORTEKDAMA, Att_PL09_EX_KOLMERAST,
    /* 12 */ Att_PL09_EX_BRANTOVEL, Att_DUMMY, Att_PL09_TOKUSHUKOUDOU, Att_DUMMY, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

void pl09_extra_attack(WORK* wk) { run_slot(wk, pl09_exatt_table); }

// Att_ORVANDESK is reached by states 17 and 21.
const ExtraAttack pl10_exatt_table[kExattSlots] = {
    /*  0 */ Att_ZEMPAGAN, Att_ORVANDESK, Att_SLIDE_and_JUMP, Att_ZEMPAGAN, Att_SLIDE_and_JUMP, Att_ORVANDESK,
    /*  6 */ Att_ZEMPAGAN, Att_PL10_KESTRIM2, Att_DUMMY, Att_DUMMY, Att_DUMMY, Att_DUMMY,
    /* 12 */ Att_DUMMY, Att_DUMMY, Att_PL10_TOKUSHUKOUDOU, Att_DUMMY, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

void pl10_extra_attack(WORK* wk) { run_slot(wk, pl10_exatt_table); }

// States 19 and 20 share Att_VALDORENREPPA.
const ExtraAttack pl11_exatt_table[kExattSlots] = {
    /*  0 */ Att_ZEMPAGAN, Att_VALDORENGAN, Att_MERISKAL, Att_VALDORENREPPA, Att_VALDORENREPPA, Att_SLIDE_and_JUMP,
    /*  6 */ Att_KUUCHUUDOSVERA, Att_GALVEROTH, Att_DUMMY, Att_DUMMY, Att_DUMMY, Att_DUMMY,
    /* 12 */ Att_DUMMY, Att_DUMMY, Att_PL11_TOKUSHUKOUDOU, Att_DUMMY, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

void pl11_extra_attack(WORK* wk) { run_slot(wk, pl11_exatt_table); }

// The one table with a real routine in slot 15, so state 31 does something only for this
// character.
const ExtraAttack pl12_exatt_table[kExattSlots] = {
    /*  0 */ Att_ZEMPAGAN, Att_VALDORENREPPA, Att_SLIDE_and_JUMP, Att_FELUDOSK, Att_GALVEROTH, Att_VALDORENGAN,
    /*  6 */ Att_GALVEROTH, Att_KUUCHUUDOSVERA, Att_MERISKAL, Att_HOMING_JUMP, Att_DUMMY, Att_DUMMY,
    /* 12 */ Att_DUMMY, Att_DUMMY, Att_PL12_TOKUSHUKOUDOU, Att_PL12_BONUS_STAGE, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

void pl12_extra_attack(WORK* wk) { run_slot(wk, pl12_exatt_table); }

// Att_GALVEROTH answers to states 20, 21 and 23.
const ExtraAttack pl13_exatt_table[kExattSlots] = {
    /*  0 */ Att_ZEMPAGAN, Att_ULVERANK2, Att_FELUDOSK, Att_MERISKAL, Att_GALVEROTH, Att_GALVEROTH,
    /*  6 */ Att_ZEMPAGAN, Att_GALVEROTH, Att_SLIDE_and_JUMP, Att_DUMMY, Att_DUMMY, Att_DUMMY,
    /* 12 */ Att_DUMMY, Att_DUMMY, Att_PL13_TOKUSHUKOUDOU, Att_DUMMY, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

void pl13_extra_attack(WORK* wk) { run_slot(wk, pl13_exatt_table); }

// The character's own routines are spread among the shared ones, at states 23, 25 and 27.
const ExtraAttack pl14_exatt_table[kExattSlots] = {
    /*  0 */ Att_ZEMPAGAN, Att_VALDORENGAN, Att_MERISKAL, Att_KUUCHUUPALTEMIRO, Att_VALDORENREPPA, Att_SLIDE_and_JUMP,
    /*  6 */ Att_KUUCHUUDOSVERA, Att_PL14_AT1, Att_GALVEROTH, Att_PL14_AT2, Att_ZEMPAGAN, Att_PL14_AT3,
    /* 12 */ Att_DUMMY, Att_DUMMY, Att_PL14_TOKUSHUKOUDOU, Att_DUMMY, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

void pl14_extra_attack(WORK* wk) { run_slot(wk, pl14_exatt_table); }

// The numbering goes from 14 to 16, which shifts the entries of plxx_extra_attack_table from here
// on.
const ExtraAttack pl16_exatt_table[kExattSlots] = {
    /*  0 */ Att_MERISKAL, Att_ZEMPAGAN2, Att_ZEMPAGAN, Att_ZEMPAGAN, Att_SLIDE_and_JUMP, Att_SLIDE_and_JUMP,
    /*  6 */ Att_SLIDE_and_JUMP, Att_DUMMY, Att_DUMMY, Att_DUMMY, Att_DUMMY, Att_DUMMY,
    /* 12 */ Att_DUMMY, Att_DUMMY, Att_PL16_TOKUSHUKOUDOU, Att_DUMMY, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

void pl16_extra_attack(WORK* wk) { run_slot(wk, pl16_exatt_table); }

// Has the fewest moves, with slots 0 to 4 in use before the dummies begin.
const ExtraAttack pl17_exatt_table[kExattSlots] = {
    /*  0 */ Att_GALVEROTH, Att_PL17_AT1, Att_ZEMPAGAN2, Att_PL17_AT2, Att_KUUCHUUPALTEMIRO, Att_DUMMY,
    /*  6 */ Att_DUMMY, Att_DUMMY, Att_DUMMY, Att_DUMMY, Att_DUMMY, Att_DUMMY,
    /* 12 */ Att_DUMMY, Att_DUMMY, Att_PL17_TOKUSHUKOUDOU, Att_DUMMY, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

void pl17_extra_attack(WORK* wk) { run_slot(wk, pl17_exatt_table); }

// Two routines fill the first six slots: Att_SLIDE_and_JUMP for states 16, 17 and 20,
// Att_ZEMPAGAN2 for 18, 19 and 21.
const ExtraAttack pl18_exatt_table[kExattSlots] = {
    /*  0 */ Att_SLIDE_and_JUMP, Att_SLIDE_and_JUMP, Att_ZEMPAGAN2, Att_ZEMPAGAN2, Att_SLIDE_and_JUMP, Att_ZEMPAGAN2,
    /*  6 */ Att_ZEMPAGAN, Att_PL18_TOSKAMER, Att_ZEMPAGAN, Att_DUMMY, Att_DUMMY, Att_DUMMY,
    /* 12 */ Att_DUMMY, Att_DUMMY, Att_PL18_TOKUSHUKOUDOU, Att_DUMMY, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

void pl18_extra_attack(WORK* wk) { run_slot(wk, pl18_exatt_table); }

// The similarly named entries in slots 5 and 11 are separate routines, for states 21 and 27.
const ExtraAttack pl19_exatt_table[kExattSlots] = {
    /*  0 */ Att_ZEMPAGAN, Att_AIRDASH, Att_KUUCHUUHISSATU, Att_ZEMPAGAN, Att_ZEMPAGAN, Att_EX__K_L_M,
    /*  6 */ Att_METAMORPHOSE, Att_AIR_P_U_N, Att_ZEMPAGAN, Att_PALTEMIRO, Att_SLIDE_and_JUMP, Att_SA__K_L_M,
    /* 12 */ Att_DUMMY, Att_DUMMY, Att_pl19_TOKUSHUKOUDOU, Att_DUMMY, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

void pl19_extra_attack(WORK* wk) { run_slot(wk, pl19_exatt_table); }

// Slots 0 to 5 are in use, so states 22 to 29 reach Att_DUMMY.
const ExtraAttack pl20_exatt_table[kExattSlots] = {
    /*  0 */ Att_ZEMPAGAN, Att_PL20_AT1, Att_PL20_AT2, Att_HOMING_JUMP, Att_ZEMPAGAN, Att_PL20_AT3,
    /*  6 */ Att_DUMMY, Att_DUMMY, Att_DUMMY, Att_DUMMY, Att_DUMMY, Att_DUMMY,
    /* 12 */ Att_DUMMY, Att_DUMMY, Att_PL20_TOKUSHUKOUDOU, Att_DUMMY, Att_METAMOR_WAIT, Att_METAMOR_REBIRTH,
};

void pl20_extra_attack(WORK* wk) { run_slot(wk, pl20_exatt_table); }

// The index equals the number in the function's name only up to 14. As there is no 15, index 15 is
// pl16_extra_attack and index 19 is pl20_extra_attack. The table itself checks nothing, so a
// caller has to keep the index within 0 to 19.
const ExtraAttack plxx_extra_attack_table[20] = {
    pl00_extra_attack,
    pl01_extra_attack,
    pl02_extra_attack,
    pl03_extra_attack,
    pl04_extra_attack,
    pl05_extra_attack,
    pl06_extra_attack,
    pl07_extra_attack,
    pl08_extra_attack,
    pl09_extra_attack,
    pl10_extra_attack,
    pl11_extra_attack,
    pl12_extra_attack,
    pl13_extra_attack,
    pl14_extra_attack,
    pl16_extra_attack,
    pl17_extra_attack,
    pl18_extra_attack,
    pl19_extra_attack,
    pl20_extra_attack,
};
