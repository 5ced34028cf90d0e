#include "Source/Game/rules/grade_counters.h"

#include "Source/Game/anim/work.h"

GradeAddOnajiWazaCalls grade_add_onaji_waza_calls;
GradeAddAttRenewCalls grade_add_att_renew_calls;
GradeAddCommandWazaCalls grade_add_command_waza_calls;

void grade_add_onaji_waza(s16 id) {
    ++grade_add_onaji_waza_calls.count;
    grade_add_onaji_waza_calls.id = id;
}

void grade_add_att_renew(WORK* wk) {
    ++grade_add_att_renew_calls.count;
    grade_add_att_renew_calls.wk = wk;
}

void grade_store_vitality(s16) {}
void grade_check_tairyokusa() {}

GradeSideCalls grade_add_target_combo_calls;
GradeSideCalls grade_add_leap_attack_calls;

namespace {
void called(GradeSideCalls& c, s16 id) {
    ++c.count;
    c.id = id;
}
}  // namespace

void grade_add_command_waza(s16 id) { called(grade_add_command_waza_calls, id); }
void grade_add_target_combo(s16 id) { called(grade_add_target_combo_calls, id); }
void grade_add_leap_attack(s16 id) { called(grade_add_leap_attack_calls, id); }
void grade_add_grap_def(s16) {}
void grade_add_clean_hits(WORK*) {}
void check_guard_miss(WORK*, WORK*, s16) {}
void grade_add_guard_success(s16) {}
void grade_add_em_stun(s16) {}
void grade_add_quick_stand(s16) {}
GradeSideCalls grade_add_blocking_calls;
void grade_add_blocking(WORK* wk) { called(grade_add_blocking_calls, wk->id); }
GradeSideCalls grade_set_round_result_calls;
void grade_set_round_result(s16 id) { called(grade_set_round_result_calls, id); }
GradeSideCalls grade_add_nml_nage_calls;
void grade_add_nml_nage(WORK* wk) { called(grade_add_nml_nage_calls, wk->id); }
GradeSideCalls grade_add_personal_action_calls;
void grade_add_personal_action(s16 id) { called(grade_add_personal_action_calls, id); }
void grade_max_combo_check(s16, s16) {}
void grade_add_reversal(s16) {}
void grade_get_first_attack(s16) {}
void grade_add_super_arts(s16, s16) {}
