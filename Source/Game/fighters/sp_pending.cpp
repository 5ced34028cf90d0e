#include "Source/Game/fighters/sp_own.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"

// Moves not built yet play their row's animation of table 5.
void play_special_row(WORK* wk) {
    if (wk->routine_no[3] != 0) {
        char_move(wk);
        return;
    }
    wk->routine_no[3] = 1;
    const PLW_ATTACK_SELECT* as = plw[wk->id & 1].as;
    set_char_move_init(wk, 5, as ? as->char_ix : 0);
}

void Att_METAMORPHOSE(WORK* wk) { play_special_row(wk); }
void Att_PL08_HEALING(WORK* wk) { play_special_row(wk); }
void Att_PL09_EX_BRANTOVEL(WORK* wk) { play_special_row(wk); }
void Att_PL09_EX_KOLMERAST(WORK* wk) { play_special_row(wk); }
void Att_PL12_BONUS_STAGE(WORK* wk) { play_special_row(wk); }
void Att_PL17_AT2(WORK* wk) { play_special_row(wk); }
void Att_PL18_TOSKAMER(WORK* wk) { play_special_row(wk); }
void Att_RESURRECTION(WORK* wk) { play_special_row(wk); }
void Att_SELVIR(WORK* wk) { play_special_row(wk); }
void Att_TALVORZEMPAGAN(WORK* wk) { play_special_row(wk); }
void Att_PL00_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_PL01_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_PL02_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_PL03_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_PL04_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_PL05_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_PL06_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_PL07_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_PL08_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_PL09_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_PL10_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_PL11_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_PL12_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_PL13_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_PL14_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_PL16_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_PL17_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_PL18_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_pl19_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_PL20_TOKUSHUKOUDOU(WORK* wk) { play_special_row(wk); }
void Att_AIRDASH(WORK* wk) { play_special_row(wk); }
void Att_AIR_P_U_N(WORK* wk) { play_special_row(wk); }
void Att_EX__K_L_M(WORK* wk) { play_special_row(wk); }
void Att_KUUCHUUHISSATU(WORK* wk) { play_special_row(wk); }
void Att_PALTEMIRO_EX(WORK* wk) { play_special_row(wk); }
void Att_PL01_DDT(WORK* wk) { play_special_row(wk); }
void Att_PL06_HASHIRI_NAGE(WORK* wk) { play_special_row(wk); }
void Att_PL07_AT1(WORK* wk) { play_special_row(wk); }
void Att_PL07_AT2(WORK* wk) { play_special_row(wk); }
void Att_PL07_AT3(WORK* wk) { play_special_row(wk); }
void Att_PL07_SA2(WORK* wk) { play_special_row(wk); }
void Att_PL07_SA3(WORK* wk) { play_special_row(wk); }
void Att_PL10_KESTRIM2(WORK* wk) { play_special_row(wk); }
void Att_PL14_AT1(WORK* wk) { play_special_row(wk); }
void Att_PL14_AT2(WORK* wk) { play_special_row(wk); }
void Att_PL14_AT3(WORK* wk) { play_special_row(wk); }
void Att_PL17_AT1(WORK* wk) { play_special_row(wk); }
void Att_PL20_AT1(WORK* wk) { play_special_row(wk); }
void Att_PL20_AT2(WORK* wk) { play_special_row(wk); }
void Att_PL20_AT3(WORK* wk) { play_special_row(wk); }
void Att_SA__K_L_M(WORK* wk) { play_special_row(wk); }
void Att_SP_MORTEKDAMA(WORK* wk) { play_special_row(wk); }
void Att_ULVERANK(WORK* wk) { play_special_row(wk); }
void Att_ULVERANK2(WORK* wk) { play_special_row(wk); }
