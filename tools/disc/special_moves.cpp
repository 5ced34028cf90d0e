/*
 * Turns a fighter's special move, given as character, command slot and strength, into the name of
 * the handler that runs it, and uses that name to choose how the move's row and animation are
 * made. The path has two table steps: slot and strength give an attack state, and the state gives
 * the handler. Fitting a row and writing an animation both start with this lookup, try the
 * character's own version first and fall back on the shared one. A slot missing from the tables
 * ends as a null handler, which makes both of them stop early. The remaining functions work from
 * slot ranges and small exceptions, without the handler. The tables are constant, so calls here
 * leave nothing behind for later ones.
 */
#include "tools/disc/special_moves.h"

#include <iterator>

namespace disc {

namespace {

// The game's special-move tables by character: slot k runs state 16 + k.
const char* const kHandlers[kFighters][18] = {
    {  // 0
        "ZEMPAGAN", "ULVERANK", "SLIDE_and_JUMP", "MERISKAL", "ZEMPAGAN", "RESURRECTION",
        "SELVIR", "DUMMY", "DUMMY", "DUMMY", "DUMMY", "DUMMY",
        "DUMMY", "DUMMY", "PL00_TOKUSHUKOUDOU", "DUMMY", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
    {  // 1
        "GALVEROTH", "VALDORENGAN", "ZEMPAGAN", "ZEMPAGAN2", "GALVEROTH", "MERISKAL2",
        "MERISKAL", "NM_OKIAGARI", "PL01_DDT", "HOMING_JUMP", "SLIDE_and_JUMP", "DUMMY",
        "DUMMY", "DUMMY", "PL01_TOKUSHUKOUDOU", "DUMMY", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
    {  // 2
        "ZEMPAGAN", "VALDORENGAN", "MERISKAL", "ZEMPAGAN", "SHINVALDORENGAN", "TALVORZEMPAGAN",
        "KUUCHUUDOSVERA", "SLIDE_and_JUMP", "DUMMY", "DUMMY", "DUMMY", "DUMMY",
        "DUMMY", "DUMMY", "PL02_TOKUSHUKOUDOU", "DUMMY", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
    {  // 3
        "ZEMPAGAN", "VALDORENGAN", "MERISKAL", "ZEMPAGAN", "SLIDE_and_JUMP", "SLIDE_and_JUMP",
        "ZEMPAGAN", "DUMMY", "SLIDE_and_JUMP", "DUMMY", "DUMMY", "DUMMY",
        "DUMMY", "DUMMY", "PL03_TOKUSHUKOUDOU", "DUMMY", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
    {  // 4
        "MERISKAL", "MERISKAL", "ZEMPAGAN", "VALDORENREPPA", "ZEMPAGAN2", "GALVEROTH",
        "GALVEROTH", "SLIDE_and_JUMP", "SLIDE_and_JUMP", "ZEMPAGAN", "NM_OKIAGARI", "DUMMY",
        "HOMING_JUMP", "DUMMY", "PL04_TOKUSHUKOUDOU", "DUMMY", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
    {  // 5
        "GALVEROTH", "ZEMPAGAN", "ZEMPAGAN", "ZEMPAGAN", "ZEMPAGAN", "MERISKAL",
        "ZEMPAGAN", "ZEMPAGAN", "ZEMPAGAN", "PALTEMIRO", "SLIDE_and_JUMP", "DUMMY",
        "DUMMY", "DUMMY", "PL05_TOKUSHUKOUDOU", "DUMMY", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
    {  // 6
        "ZEMPAGAN2", "ZEMPAGAN2", "GALVEROTH", "ZEMPAGAN2", "VALDORENGAN", "SLIDE_and_JUMP",
        "ZEMPAGAN2", "VALDORENGAN", "PL06_HASHIRI_NAGE", "PL06_HASHIRI_NAGE", "DUMMY", "DUMMY",
        "DUMMY", "DUMMY", "PL06_TOKUSHUKOUDOU", "DUMMY", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
    {  // 7
        "VALDORENGAN", "PL07_AT1", "GALVEROTH", "SLIDE_and_JUMP", "GALVEROTH", "PL07_SA2",
        "PL07_AT2", "PL07_AT3", "PL07_SA3", "SLIDE_and_JUMP", "HOMING_JUMP", "DUMMY",
        "DUMMY", "DUMMY", "PL07_TOKUSHUKOUDOU", "DUMMY", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
    {  // 8
        "VALDORENGAN", "MERISKAL", "MERISKAL", "VALDORENREPPA", "VALDORENREPPA", "PL08_HEALING",
        "DUMMY", "SLIDE_and_JUMP", "ZEMPAGAN", "DUMMY", "DUMMY", "DUMMY",
        "DUMMY", "DUMMY", "PL08_TOKUSHUKOUDOU", "DUMMY", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
    {  // 9
        "ZEMPAGAN", "VALDORENGAN", "KUUCHUUDOSVERA", "ZEMPAGAN", "ZEMPAGAN", "ZEMPAGAN",
        "ZEMPAGAN", "KUUCHUUPALTEMIRO", "PALTEMIRO", "PALTEMIRO_EX", "SP_MORTEKDAMA", "PL09_EX_KOLMERAST",
        "PL09_EX_BRANTOVEL", "DUMMY", "PL09_TOKUSHUKOUDOU", "DUMMY", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
    {  // 10
        "ZEMPAGAN", "ORVANDESK", "SLIDE_and_JUMP", "ZEMPAGAN", "SLIDE_and_JUMP", "ORVANDESK",
        "ZEMPAGAN", "PL10_KESTRIM2", "DUMMY", "DUMMY", "DUMMY", "DUMMY",
        "DUMMY", "DUMMY", "PL10_TOKUSHUKOUDOU", "DUMMY", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
    {  // 11
        "ZEMPAGAN", "VALDORENGAN", "MERISKAL", "VALDORENREPPA", "VALDORENREPPA", "SLIDE_and_JUMP",
        "KUUCHUUDOSVERA", "GALVEROTH", "DUMMY", "DUMMY", "DUMMY", "DUMMY",
        "DUMMY", "DUMMY", "PL11_TOKUSHUKOUDOU", "DUMMY", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
    {  // 12
        "ZEMPAGAN", "VALDORENREPPA", "SLIDE_and_JUMP", "FELUDOSK", "GALVEROTH", "VALDORENGAN",
        "GALVEROTH", "KUUCHUUDOSVERA", "MERISKAL", "HOMING_JUMP", "DUMMY", "DUMMY",
        "DUMMY", "DUMMY", "PL12_TOKUSHUKOUDOU", "PL12_BONUS_STAGE", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
    {  // 13
        "ZEMPAGAN", "ULVERANK2", "FELUDOSK", "MERISKAL", "GALVEROTH", "GALVEROTH",
        "ZEMPAGAN", "GALVEROTH", "SLIDE_and_JUMP", "DUMMY", "DUMMY", "DUMMY",
        "DUMMY", "DUMMY", "PL13_TOKUSHUKOUDOU", "DUMMY", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
    {  // 14
        "ZEMPAGAN", "VALDORENGAN", "MERISKAL", "KUUCHUUPALTEMIRO", "VALDORENREPPA", "SLIDE_and_JUMP",
        "KUUCHUUDOSVERA", "PL14_AT1", "GALVEROTH", "PL14_AT2", "ZEMPAGAN", "PL14_AT3",
        "DUMMY", "DUMMY", "PL14_TOKUSHUKOUDOU", "DUMMY", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
    {  // 15
        "MERISKAL", "ZEMPAGAN2", "ZEMPAGAN", "ZEMPAGAN", "SLIDE_and_JUMP", "SLIDE_and_JUMP",
        "SLIDE_and_JUMP", "DUMMY", "DUMMY", "DUMMY", "DUMMY", "DUMMY",
        "DUMMY", "DUMMY", "PL16_TOKUSHUKOUDOU", "DUMMY", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
    {  // 16
        "GALVEROTH", "PL17_AT1", "ZEMPAGAN2", "PL17_AT2", "KUUCHUUPALTEMIRO", "DUMMY",
        "DUMMY", "DUMMY", "DUMMY", "DUMMY", "DUMMY", "DUMMY",
        "DUMMY", "DUMMY", "PL17_TOKUSHUKOUDOU", "DUMMY", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
    {  // 17
        "SLIDE_and_JUMP", "SLIDE_and_JUMP", "ZEMPAGAN2", "ZEMPAGAN2", "SLIDE_and_JUMP", "ZEMPAGAN2",
        "ZEMPAGAN", "PL18_TOSKAMER", "ZEMPAGAN", "DUMMY", "DUMMY", "DUMMY",
        "DUMMY", "DUMMY", "PL18_TOKUSHUKOUDOU", "DUMMY", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
    {  // 18
        "ZEMPAGAN", "AIRDASH", "KUUCHUUHISSATU", "ZEMPAGAN", "ZEMPAGAN", "EX__K_L_M",
        "METAMORPHOSE", "AIR_P_U_N", "ZEMPAGAN", "PALTEMIRO", "SLIDE_and_JUMP", "SA__K_L_M",
        "DUMMY", "DUMMY", "pl19_TOKUSHUKOUDOU", "DUMMY", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
    {  // 19
        "ZEMPAGAN", "PL20_AT1", "PL20_AT2", "HOMING_JUMP", "ZEMPAGAN", "PL20_AT3",
        "DUMMY", "DUMMY", "DUMMY", "DUMMY", "DUMMY", "DUMMY",
        "DUMMY", "DUMMY", "PL20_TOKUSHUKOUDOU", "DUMMY", "METAMOR_WAIT", "METAMOR_REBIRTH",
    },
};

// The states of the command slots 20-55 by strength, as the game's command
// lists have them.
struct SlotStates {
    // Together these two are the key, and each pair occurs once in the table. Slots may share a
    // state: character 4's slots 32 and 33 both run state 22.
    int character, slot;
    // Indexed by strength 0 to 3. The values are attack states, not columns of kHandlers: subtract
    // 16 to get the column.
    int state[4];
};
// Only the fourth state of a row ever differs from the other three. Character 13's slot 29 gives
// 24 for strengths 0 to 2, which is column 8, SLIDE_and_JUMP, but 17 for strength 3, which is
// column 1, ULVERANK2. The states listed lie between 16 and 28, so the 0 that commandState returns
// for a missing slot can't be mistaken for one of them.
const SlotStates kSlotStates[] = {
    {0, 20, {21, 21, 21, 21}},
    {0, 21, {21, 21, 21, 21}},
    {0, 22, {21, 21, 21, 21}},
    {0, 24, {20, 20, 20, 20}},
    {0, 25, {22, 22, 22, 22}},
    {0, 28, {18, 18, 18, 18}},
    {0, 29, {17, 17, 17, 17}},
    {0, 30, {16, 16, 16, 16}},
    {0, 31, {19, 19, 19, 19}},
    {1, 20, {19, 19, 19, 19}},
    {1, 21, {20, 20, 20, 20}},
    {1, 22, {21, 21, 21, 21}},
    {1, 28, {17, 17, 17, 17}},
    {1, 29, {18, 18, 18, 18}},
    {1, 30, {16, 16, 16, 16}},
    {1, 31, {22, 22, 22, 25}},
    {1, 32, {26, 26, 26, 26}},
    {1, 33, {24, 24, 24, 24}},
    {2, 20, {19, 19, 19, 19}},
    {2, 21, {21, 21, 21, 21}},
    {2, 22, {20, 20, 20, 20}},
    {2, 28, {17, 17, 17, 17}},
    {2, 29, {16, 16, 16, 16}},
    {2, 30, {18, 18, 18, 18}},
    {2, 31, {23, 23, 23, 23}},
    {2, 46, {22, 22, 22, 22}},
    {3, 20, {19, 19, 19, 19}},
    {3, 21, {20, 20, 20, 20}},
    {3, 22, {21, 21, 21, 21}},
    {3, 28, {22, 22, 22, 22}},
    {3, 29, {24, 24, 24, 24}},
    {3, 30, {16, 16, 16, 16}},
    {3, 31, {17, 17, 17, 17}},
    {3, 32, {18, 18, 18, 18}},
    {4, 20, {19, 19, 19, 19}},
    {4, 21, {20, 20, 20, 20}},
    {4, 22, {21, 21, 21, 21}},
    {4, 28, {16, 16, 16, 16}},
    {4, 29, {25, 25, 25, 25}},
    {4, 30, {18, 18, 18, 18}},
    {4, 31, {17, 17, 17, 17}},
    {4, 32, {22, 22, 22, 22}},
    {4, 33, {22, 22, 22, 22}},
    {5, 20, {18, 18, 18, 18}},
    {5, 21, {20, 20, 20, 20}},
    {5, 22, {22, 22, 22, 22}},
    {5, 28, {19, 19, 19, 19}},
    {5, 29, {17, 17, 17, 17}},
    {5, 30, {16, 16, 16, 16}},
    {5, 31, {21, 21, 21, 25}},
    {5, 32, {24, 24, 24, 26}},
    {6, 20, {22, 22, 22, 22}},
    {6, 21, {23, 23, 23, 23}},
    {6, 22, {21, 21, 21, 21}},
    {6, 28, {17, 17, 17, 17}},
    {6, 29, {24, 24, 24, 24}},
    {6, 30, {20, 20, 20, 20}},
    {6, 31, {16, 16, 16, 16}},
    {6, 32, {18, 18, 18, 25}},
    {6, 33, {19, 19, 19, 19}},
    {7, 20, {19, 19, 19, 19}},
    {7, 21, {21, 21, 21, 21}},
    {7, 28, {16, 16, 16, 16}},
    {7, 29, {18, 18, 18, 18}},
    {7, 30, {22, 22, 22, 26}},
    {7, 31, {25, 25, 25, 25}},
    {7, 32, {20, 20, 20, 20}},
    {7, 33, {17, 17, 17, 17}},
    {7, 34, {25, 25, 25, 25}},
    {7, 38, {24, 24, 24, 24}},
    {7, 46, {23, 23, 23, 23}},
    {8, 20, {19, 19, 19, 19}},
    {8, 21, {20, 20, 20, 20}},
    {8, 22, {21, 21, 21, 21}},
    {8, 28, {16, 16, 16, 16}},
    {8, 29, {17, 17, 17, 17}},
    {8, 30, {18, 18, 18, 18}},
    {8, 31, {24, 24, 24, 24}},
    {8, 32, {23, 23, 23, 23}},
    {9, 20, {20, 20, 20, 27}},
    {9, 21, {21, 21, 21, 21}},
    {9, 22, {22, 22, 22, 28}},
    {9, 24, {26, 26, 26, 26}},
    {9, 28, {17, 17, 17, 17}},
    {9, 29, {19, 19, 19, 19}},
    {9, 30, {16, 16, 16, 16}},
    {9, 31, {24, 24, 24, 25}},
    {9, 46, {18, 18, 18, 18}},
    {9, 47, {23, 23, 23, 23}},
    {10, 20, {19, 19, 19, 19}},
    {10, 21, {20, 20, 20, 20}},
    {10, 22, {21, 21, 21, 21}},
    {10, 28, {22, 22, 22, 22}},
    {10, 29, {23, 23, 23, 23}},
    {10, 30, {18, 18, 18, 18}},
    {10, 31, {17, 17, 17, 17}},
    {10, 32, {16, 16, 16, 16}},
    {11, 20, {19, 19, 19, 19}},
    {11, 21, {20, 20, 20, 20}},
    {11, 22, {21, 21, 21, 21}},
    {11, 28, {17, 17, 17, 17}},
    {11, 29, {16, 16, 16, 16}},
    {11, 30, {18, 18, 18, 18}},
    {11, 46, {22, 22, 22, 22}},
    {12, 20, {16, 16, 16, 16}},
    {12, 21, {17, 17, 17, 17}},
    {12, 22, {18, 18, 18, 18}},
    {12, 28, {22, 22, 22, 22}},
    {12, 29, {24, 24, 24, 24}},
    {12, 30, {19, 19, 19, 25}},
    {12, 31, {20, 20, 20, 20}},
    {12, 32, {21, 21, 21, 21}},
    {13, 20, {20, 20, 20, 20}},
    {13, 21, {21, 21, 21, 21}},
    {13, 22, {22, 22, 22, 22}},
    {13, 28, {23, 23, 23, 23}},
    {13, 29, {24, 24, 24, 17}},
    {13, 30, {16, 16, 16, 16}},
    {13, 31, {19, 19, 19, 19}},
    {14, 20, {16, 16, 16, 16}},
    {14, 21, {20, 20, 20, 20}},
    {14, 22, {17, 17, 17, 17}},
    {14, 24, {24, 24, 24, 24}},
    {14, 25, {26, 26, 26, 26}},
    {14, 28, {23, 23, 23, 23}},
    {14, 29, {23, 23, 23, 23}},
    {14, 30, {17, 17, 17, 17}},
    {14, 31, {16, 16, 16, 16}},
    {14, 32, {18, 18, 18, 18}},
    {14, 33, {16, 16, 16, 16}},
    {14, 34, {21, 21, 21, 21}},
    {14, 35, {27, 27, 27, 27}},
    {14, 38, {25, 25, 25, 25}},
    {14, 39, {19, 19, 19, 19}},
    {14, 46, {25, 25, 25, 25}},
    {14, 47, {22, 22, 22, 22}},
    {15, 20, {18, 18, 18, 18}},
    {15, 21, {20, 20, 20, 20}},
    {15, 22, {22, 22, 22, 22}},
    {15, 28, {16, 16, 16, 16}},
    {15, 29, {17, 17, 17, 17}},
    {15, 30, {19, 19, 19, 19}},
    {15, 31, {21, 21, 21, 21}},
    {16, 20, {17, 17, 17, 17}},
    {16, 21, {19, 19, 19, 19}},
    {16, 22, {18, 18, 18, 18}},
    {16, 28, {18, 18, 18, 18}},
    {16, 29, {18, 18, 18, 18}},
    {16, 30, {16, 16, 16, 16}},
    {16, 31, {16, 16, 16, 16}},
    {16, 46, {20, 20, 20, 20}},
    {17, 20, {20, 20, 20, 20}},
    {17, 21, {21, 21, 21, 21}},
    {17, 22, {22, 22, 22, 22}},
    {17, 28, {16, 16, 16, 16}},
    {17, 29, {17, 17, 17, 17}},
    {17, 30, {18, 18, 18, 18}},
    {17, 31, {19, 19, 19, 19}},
    {17, 32, {23, 23, 23, 23}},
    {17, 33, {24, 24, 24, 24}},
    {18, 20, {20, 20, 20, 20}},
    {18, 21, {22, 22, 22, 22}},
    {18, 28, {16, 16, 16, 16}},
    {18, 29, {19, 19, 19, 19}},
    {18, 38, {27, 27, 27, 27}},
    {18, 46, {17, 17, 17, 17}},
    {18, 47, {18, 18, 18, 18}},
    {18, 48, {23, 23, 23, 23}},
    {18, 49, {17, 17, 17, 17}},
    {19, 20, {16, 16, 16, 16}},
    {19, 21, {20, 20, 20, 20}},
    {19, 22, {17, 17, 17, 17}},
    {19, 28, {17, 17, 17, 17}},
    {19, 29, {16, 16, 16, 16}},
    {19, 30, {16, 16, 16, 16}},
    {19, 31, {18, 18, 18, 18}},
};

}  // namespace

// Finds the attack state by a plain search through kSlotStates. The result 0 means there is no
// such command, and specialHandler turns it into null, so callers here pass it straight on without
// testing it.
int commandState(int character, int slot, int strength) {
    // Must come before the search, since strength indexes a four-element array below without
    // another check.
    if (strength < 0 || strength > 3) return 0;
    // The first match wins. As no pair is repeated, the rows' order doesn't affect the result; a
    // second row for the same pair would never be reached.
    for (const SlotStates& s : kSlotStates)
        if (s.character == character && s.slot == slot) return s.state[strength];
    // Reached for slots a character doesn't have, such as character 0's slot 23.
    return 0;
}

// Gives the handler's name as a string literal, so the pointer stays valid for the whole run and
// needs no freeing. Compare it by content, as fallbacksAfter does with strcmp. An unused state
// within the range gives the text DUMMY, not null, so a null test alone doesn't tell whether a
// state has a real move.
const char* specialHandler(int character, int state) {
    // The limits 16 and 33 match the 18 columns of kHandlers: state 33 reads column 17, the last.
    // If the table gets wider or narrower, this range has to change with it.
    if (character < 0 || character >= kFighters || state < 16 || state > 33) return nullptr;
    // The row is the character's index, not the number inside a handler's name: from row 15 on the
    // two differ by one, so character 15's state 30 gives PL16_TOKUSHUKOUDOU.
    return kHandlers[character][state - 16];
}

// Packs the class of the slot and the strength into one even number. Slots 20 to 23 and 38 to 45
// start at 32, slots 24 to 27 at 40, slots from 46 up at 24, and the others at 8; each step of
// strength adds 2. Slot 25 at strength 1 gives 40 + 2 = 42, and slot 46 at strength 3 gives 24 + 6
// = 30.
int commandKind(const SpecialMove& m) {
    // Slots 38 to 45 are both super and air. The next line tests super first, so they count as
    // supers and get 32, not 24.
    const bool super = (m.slot >= 20 && m.slot < 28) || (m.slot >= 38 && m.slot < 46), air = m.slot >= 38;
    // The mask limits the added part to 0, 2, 4 or 6, which keeps the four ranges apart: 8 to 14,
    // 24 to 30, 32 to 38 and 40 to 46.
    return (super ? (m.slot >= 24 && m.slot < 28 ? 40 : 32) : air ? 24 : 8) + 2 * (m.strength & 3);
}

// Looks the move up in a short list of exceptions; a move that isn't listed gets the pair 0, 0.
StrikeEffect strikeEffect(const SpecialMove& m) {
    static const struct {
        // The strengths first to last are both included, so one row can cover part of a slot.
        int character, slot, first, last;
        // Character 9's slot 20 is listed for strengths 0 to 2 only. At strength 3 that slot runs
        // state 27 instead of 20, thus another handler, and gets no effect from here.
        StrikeEffect effect;
    } kEffects[] = {{11, 29, 0, 3, {2, 12}}, {9, 20, 0, 2, {15, 0}}};
    for (const auto& e : kEffects)
        if (e.character == m.character && e.slot == m.slot && m.strength >= e.first && m.strength <= e.last) return e.effect;
    return {0, 0};
}

// True only for character 11's strength 3 outside the super slots: slot 28 or 46 at strength 3
// qualifies, slot 20 at strength 3 doesn't.
bool startsExSign(const SpecialMove& m) {
    // These are the same slot ranges as in commandKind. Change them in both places, or a move's
    // kind and its sign will disagree about what a super is.
    const bool super = (m.slot >= 20 && m.slot < 28) || (m.slot >= 38 && m.slot < 46);
    return m.character == 11 && m.strength == 3 && !super;
}

// Adjusts the row in place through the handler's rules. Both pointers are handed on unchecked to
// the fitting functions.
void fitSpecialRow(const SpecialMove& m, MoveRow* row, int* next_row) {
    const char* h = specialHandler(m.character, commandState(m.character, m.slot, m.strength));
    // Without a handler, row and next_row stay as the caller set them.
    if (!h) return;
    // A false result from fitOwnRow means the character has no rule of its own for this handler,
    // and only then does the shared rule run. The order matters: asking the shared rule first
    // would let it take handlers meant for a character's own.
    if (!fitOwnRow(h, m, row, next_row)) fitSharedRow(h, m, row, next_row);
}

// Makes the animation's text for a row, by the same own-then-shared choice as fitSpecialRow. Here
// the sign that the character has no version of its own is an empty text instead of false.
// Pictures and motion rows go to whichever builder runs, so both must outlive the call.
std::string specialAnimation(const SpecialMove& m, const MoveRow& row, MorePictures* pictures, MotionRows* motion) {
    const char* h = specialHandler(m.character, commandState(m.character, m.slot, m.strength));
    // Neither builder is called for a move without a handler, so pictures and motion are left
    // untouched.
    if (!h) return "";
    std::string a = ownAnimation(h, m, row, pictures, motion);
    // A builder for a character's own move must therefore return some text whenever it handles the
    // move, or the shared builder runs after it on the same pictures and motion.
    return a.empty() ? sharedAnimation(h, m, row, pictures, motion) : a;
}

}  // namespace disc
