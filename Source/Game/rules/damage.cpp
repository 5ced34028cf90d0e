#include "Source/Game/rules/damage.h"

void cal_damage_vitality(WORK*, WORK*) {}
void cal_damage_vitality_eff(WORK*, WORK*) {}
void set_damage_and_piyo(WORK*, WORK*) {}
void set_damage_and_piyo_eff(WORK*, WORK*) {}
void cal_combo_waribiki(WORK*, WORK*) {}
void cal_combo_waribiki2(WORK*) {}
void add_combo_work(WORK*, WORK*) {}
void nise_combo_work(WORK*, WORK*, s16) {}
u16 remake_score_index(s16) { return 0; }
void Additinal_Score_DM(WORK*, u16) {}
void subtract_dm_vital_aiuchi(WORK*) {}
void subtract_dm_vital(WORK*) {}
