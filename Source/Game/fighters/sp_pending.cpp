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
