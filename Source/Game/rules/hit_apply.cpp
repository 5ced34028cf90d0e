#include "Source/Game/rules/hit_apply.h"

#include <cstdio>

#include "Source/Game/anim/work.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/rules/damage.h"

namespace {

void apply(WORK* att, WORK* def, u8 hit_byte) {
    att->hf.b.player = hit_byte;
    def->routine_no[1] = 1;
    def->routine_no[2] = att->att.reaction;
    def->routine_no[3] = 0;
    dm_status_copy(att, def);
    add_combo_work(att, def);
    log_hit(att, def, reinterpret_cast<PLW*>(def)->dm_point);
}

// A fighter by its side, an object by its effect number.
void name_of(const WORK* wk, char (&out)[12]) {
    if (wk->work_id == 1) std::snprintf(out, sizeof out, "%d", wk->id);
    else std::snprintf(out, sizeof out, "e%d", wk->id);
}

}  // namespace

void hit_on_ground(WORK* att, WORK* def, s16) { apply(att, def, 0x01); }
void hit_in_air(WORK* att, WORK* def, s16) { apply(att, def, 0x02); }

void dm_status_copy(WORK* att, WORK* def) {
    def->dm_stop = att->att.hs_you;
    att->hit_stop = att->att.hs_me;
    att->meoshi_hit_flag = 1;
}

void same_dm_stop(WORK*, WORK*) {}
void setup_dm_rl(WORK*, WORK*) {}
void setup_dm_rl_pldm(WORK*, WORK*) {}
void hit_pattern_extdat_check(WORK*) {}

void log_hit(const WORK* att, const WORK* def, s32 box) {
    char a[12], d[12];
    name_of(att, a);
    name_of(def, d);
    fight_log("hit %s %s box %d code %d dmg %d stun %d", a, d, box, def->routine_no[2], def->dm_vital,
              def->dm_piyo);
}
