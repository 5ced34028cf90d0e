#pragma once
// The characters' own special-move handlers: the personal actions, the
// gauge, vitality and transformation moves, and the motion patterns. Each
// runs one frame of its move.
#include "UlmSDK/common/types.h"

struct WORK;

// Gauge, vitality, damage and transformation moves.
void Att_METAMORPHOSE(WORK* wk);
void Att_PL08_HEALING(WORK* wk);
void Att_PL09_EX_BRANTOVEL(WORK* wk);
void Att_PL09_EX_KOLMERAST(WORK* wk);
void Att_PL12_BONUS_STAGE(WORK* wk);
void Att_PL17_AT2(WORK* wk);
void Att_PL18_TOSKAMER(WORK* wk);
void Att_RESURRECTION(WORK* wk);
void Att_SELVIR(WORK* wk);
void Att_TALVORZEMPAGAN(WORK* wk);

// The personal actions (slot 14), by character.
void Att_PL00_TOKUSHUKOUDOU(WORK* wk);
void Att_PL01_TOKUSHUKOUDOU(WORK* wk);
void Att_PL02_TOKUSHUKOUDOU(WORK* wk);
void Att_PL03_TOKUSHUKOUDOU(WORK* wk);
void Att_PL04_TOKUSHUKOUDOU(WORK* wk);
void Att_PL05_TOKUSHUKOUDOU(WORK* wk);
void Att_PL06_TOKUSHUKOUDOU(WORK* wk);
void Att_PL07_TOKUSHUKOUDOU(WORK* wk);
void Att_PL08_TOKUSHUKOUDOU(WORK* wk);
void Att_PL09_TOKUSHUKOUDOU(WORK* wk);
void Att_PL10_TOKUSHUKOUDOU(WORK* wk);
void Att_PL11_TOKUSHUKOUDOU(WORK* wk);
void Att_PL12_TOKUSHUKOUDOU(WORK* wk);
void Att_PL13_TOKUSHUKOUDOU(WORK* wk);
void Att_PL14_TOKUSHUKOUDOU(WORK* wk);
void Att_PL16_TOKUSHUKOUDOU(WORK* wk);
void Att_PL17_TOKUSHUKOUDOU(WORK* wk);
void Att_PL18_TOKUSHUKOUDOU(WORK* wk);
void Att_pl19_TOKUSHUKOUDOU(WORK* wk);
void Att_PL20_TOKUSHUKOUDOU(WORK* wk);

// Motion patterns.
void Att_AIRDASH(WORK* wk);
void Att_AIR_P_U_N(WORK* wk);
void Att_EX__K_L_M(WORK* wk);
void Att_KUUCHUUHISSATU(WORK* wk);
void Att_PALTEMIRO_EX(WORK* wk);
void Att_PL01_DDT(WORK* wk);
void Att_PL06_HASHIRI_NAGE(WORK* wk);
void Att_PL07_AT1(WORK* wk);
void Att_PL07_AT2(WORK* wk);
void Att_PL07_AT3(WORK* wk);
void Att_PL07_SA2(WORK* wk);
void Att_PL07_SA3(WORK* wk);
void Att_PL10_KESTRIM2(WORK* wk);
void Att_PL14_AT1(WORK* wk);
void Att_PL14_AT2(WORK* wk);
void Att_PL14_AT3(WORK* wk);
void Att_PL17_AT1(WORK* wk);
void Att_PL20_AT1(WORK* wk);
void Att_PL20_AT2(WORK* wk);
void Att_PL20_AT3(WORK* wk);
void Att_SA__K_L_M(WORK* wk);
void Att_SP_MORTEKDAMA(WORK* wk);
void Att_ULVERANK(WORK* wk);
void Att_ULVERANK2(WORK* wk);
