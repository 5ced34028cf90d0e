#pragma once
// The special-move behaviours the characters' slot tables share: small step
// machines (routine_no[3]) over the row's animation of table 5 and the
// character's motion rows, driven by the frame types the animation carries.
// Each runs one frame of its move; a type acted on is set back to 0.
#include "UlmSDK/common/types.h"

struct WORK;

void Att_DUMMY(WORK* wk);
void Att_ZEMPAGAN(WORK* wk);
void Att_ZEMPAGAN2(WORK* wk);
void Att_NM_OKIAGARI(WORK* wk);
void Att_VALDORENGAN(WORK* wk);
void Att_MERISKAL(WORK* wk);
void Att_MERISKAL2(WORK* wk);
void Att_FELUDOSK(WORK* wk);
void Att_VALDORENREPPA(WORK* wk);
void Att_SHINVALDORENGAN(WORK* wk);
void Att_KUUCHUUDOSVERA(WORK* wk);
void Att_KUUCHUUPALTEMIRO(WORK* wk);
void Att_ORVANDESK(WORK* wk);
void Att_GALVEROTH(WORK* wk);
void Att_SLIDE_and_JUMP(WORK* wk);
void Att_PALTEMIRO(WORK* wk);
void Att_HOMING_JUMP(WORK* wk);
// The transformation states: waiting while the copy is made (entered at
// step 1), and the rebirth when it ends.
void Att_METAMOR_WAIT(WORK* wk);
void Att_METAMOR_REBIRTH(WORK* wk);

// On type 30 the homing hop: aims at the point of `ahj_empos_hos` in front
// of the opponent in `ahj_kop` frames, steps on and takes off; on type 20
// the next row, the next step and a take-off.
void att_ahj_table_reader(WORK* wk);

// By the row's r_no: {0 homes on the opponent, frames, x mode, y mode}.
extern const s16 ahj_kop[3][4];
// By r_no and the opponent's character: {x in front of it, height}.
extern const s16 ahj_empos_hos[3][20][2];
// By character: where a reborn fighter in the air comes down {x, y}.
extern const s16 metareb_pos[20][2];
