#include "Source/Game/rules/hit_apply.h"

#include <cstdio>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/hit_marks.h"
#include "Source/Game/fighters/attack_select.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/rules/damage.h"
#include "Source/Game/rules/defense.h"
#include "Source/Game/rules/grade_counters.h"
#include "Source/Game/rules/reaction_tables.h"
#include "UlmSDK/ps2/flps2file.h"

namespace {

bool is_fighter(const WORK* wk) { return wk->work_id == 1; }
PLW& fighter(WORK* wk) { return *reinterpret_cast<PLW*>(wk); }
s16 height(const WORK* wk) { return xy_pos(wk->xyz[1]); }
s16 xpos(const WORK* wk) { return xy_pos(wk->xyz[0]); }

// A fighter by its side, an object by its effect number.
void name_of(const WORK* wk, char (&out)[12]) {
    if (wk->work_id == 1) std::snprintf(out, sizeof out, "%d", wk->id);
    else std::snprintf(out, sizeof out, "e%d", wk->id);
}

// The character behind an attack: the fighter's own, or an object's
// owner's.
s16 attacking_character(WORK* att) {
    if (is_fighter(att)) return fighter(att).player_number;
    const EFF_WORK& e = *reinterpret_cast<const EFF_WORK*>(att);
    if (e.my_master && e.my_master->work_id == 1) return reinterpret_cast<const PLW*>(e.my_master)->player_number;
    return e.master_player;
}

// The body rule: a body code turns by the attack's direction.
s16 body_reaction(const WORK* att, const WORK* def, s16 code) {
    if (!check_trunk_damage(code)) return code;
    return get_kind_of_trunk_dm(att->dir_atthit, def->dm_rl);
}

// A ground hit's code by the defender's posture and the box hit.
s16 ground_reaction(const WORK* att, WORK* def, s16 code) {
    if (att->zu_flag != 0) return code;
    if (def->pat_status >= 32) return get_kagami_damage(code);
    const u8 box = fighter(def).dm_point;
    if (box <= 1) return check_head_damage(code) ? get_kind_of_head_dm(att->dir_atthit, def->dm_rl) : code;
    if (box >= 4 && box <= 7) code = get_grd_hand_damage(code);
    return body_reaction(att, def, code);
}

void common_tail(WORK* att, WORK* def, s16 g) {
    PLW& d = fighter(def);
    def->routine_no[1] = 1;
    def->routine_no[3] = 0;
    grade_add_clean_hits(att);
    check_guard_miss(att, def, g);
    effect_02_init(att, d.dm_point, 1, def->dm_rl);
    pp_pulpara_remake_at_hit(att);
    dm_status_copy(att, def);
    same_dm_stop(att, def);
    ++att->cmwk[8];
    ++att->cmwk[15];
    ++def->dm_count_up;
    if (height(def) < 0) xy_set_pos(def->xyz[1], 0);
    add_combo_work(att, def);
    hit_pattern_extdat_check(att);
    // A counter stance is broken by a hit on another box.
    if (d.atemi_flag && d.atemi_point != d.dm_point) d.atemi_flag = 0;
    clear_parry_counters(static_cast<s16>(def->id & 1));
    log_hit(att, def, d.dm_point);
}

// The attack's class of shared attack state: 1 ground normal, 2 air
// normal, 9 the state whose step 1 counts as a ground normal. Only the
// attack family's shared states have one; a catching thrower or a special
// move reads 0.
u8 attack_class(const WORK* wk) {
    const s16 st = wk->routine_no[2];
    if (wk->routine_no[1] != 4 || st < 0 || st >= 16) return 0;
    return plpat_rno_filter[st];
}

bool ground_normal_class(const WORK* wk, u8 cls) { return cls == 1 || (cls == 9 && wk->routine_no[3] == 1); }

u16 chain_targets(const PLW& p, bool air) {
    const u32 k = p.wu.kow & 7u;
    if (air) return p.player_number == 7 ? chain_hidou_nm_air_table[k] : chain_normal_air_table[k];
    return p.player_number == 4 ? chain_hidou_nm_ground_table[k] : chain_normal_ground_table[k];
}

// The cancel rights a connected attack opens, by the rule mask F.
void contact_chain_rules(PLW& p) {
    WORK& wk = p.wu;
    const u32 F = p.spmv_ng_flag2;
    const u32 k = wk.kow;
    const bool normal = k <= 7;
    if ((F & 0x01) && (wk.cg_cancel & 0x08) && normal) {
        if ((k & 0x06) || !(wk.cg_meoshi & 0x110)) {
            wk.cg_cancel &= static_cast<u8>(~0x08);
            wk.cg_meoshi = 0;
        } else {
            wk.cg_meoshi &= 0xF99F;
        }
    }
    if (!(F & 0x08) && (k & 0x60)) wk.cg_cancel |= 0x40;
    if (!(F & 0x02) && !(k & 0x60) && !normal) wk.cg_cancel |= 0x60;
    const u8 cls = attack_class(&wk);
    if (!normal) return;
    if (!(F & 0x04) && (cls == 2 || ground_normal_class(&wk, cls))) wk.cg_cancel |= 0x60;
    if (cls == 2) {
        if ((F & 0x200000) || hikusugi_check(&wk) != 0) return;
        wk.cg_meoshi = chain_targets(p, true);
        wk.cg_cancel |= 0x08;
    } else if (ground_normal_class(&wk, cls)) {
        if (!(F & 0x1000000)) wk.cg_cancel |= 0x01;
        if (!(F & 0x2000000)) wk.cg_cancel |= 0x02;
        if (F & 0x100000) return;
        wk.cg_meoshi = chain_targets(p, false);
        wk.cg_cancel |= 0x08;
    }
}

// A contact jump to step n of the current animation is refused (and
// logged) when the animation has no such step.
bool contact_step_exists(const WORK* wk, s32 n) {
    if (static_cast<u32>(n) <= anim_records(wk, wk->now_koc, wk->char_index)) return true;
    flLogOut("data error: charset %d table %d animation %d step %d: contact jump past the animation\n", wk->charset_id,
             wk->now_koc, wk->char_index, n);
    return false;
}

// Mode 0x00 jumps once the current frame has run out, 0x40 on the next
// frame, 0x80 at once; n 0 only ends the frame (0x40 next frame, 0x80 now).
void contact_frame_data(WORK* wk) {
    const s32 mode = wk->cg_extdat & 0xC0;
    const s32 n = wk->cg_extdat & 0x3F;
    if (mode == 0xC0 || (mode == 0 && n == 0)) return;
    if (n > 0 && !contact_step_exists(wk, n)) return;
    if (mode == 0x40) wk->cg_ctr = 1;
    if (n > 0) {
        setup_comm_abbak(wk);
        wk->cg_ix = static_cast<s16>((n - 1) * wk->cgd_type - wk->cgd_type);
        wk->cg_next_ix = 0;
    }
    if (mode == 0x80) char_move_z(wk);
    else wk->cg_extdat = 0;
}

}  // namespace

s16 change_damage_attribute(WORK* att, u16 attribute, s16 code) {
    // Character 0 facing right has flame and freeze exchanged, and its
    // attack keeps the exchanged attribute.
    if (is_fighter(att) && fighter(att).player_number == 0 && att->rl_flag == 1) {
        if (attribute == 3) {
            att->at_attribute = 1;
            return substitute_reaction(attr_flame_tbl, code);
        }
        if (attribute == 1) {
            att->at_attribute = 3;
            return substitute_reaction(attr_freeze_tbl, code);
        }
    }
    switch (attribute) {
    case 1: return substitute_reaction(attr_flame_tbl, code);
    case 2: return substitute_reaction(attr_thunder_tbl, code);
    case 3: return substitute_reaction(attr_freeze_tbl, code);
    default: return code;
    }
}

s16 dm_reaction_init_set(WORK* att, WORK* def) {
    s16 code = att->att.reaction;
    const PLW& d = fighter(def);
    if ((code == 89 || code == 90) && d.running_f == 1 && Dsas_dir_table[att->att.dir & 15] == 1) {
        const bool att_right = check_work_position(att, def) != 0;
        // The defender runs toward the attack.
        if ((!att_right && d.move_distance < 0) || (att_right && d.move_distance >= 1)) code = 99;
    }
    return change_damage_attribute(att, att->at_attribute, code);
}

void hit_on_ground(WORK* att, WORK* def, s16 g) {
    att->hf.b.player = 0x01;
    def->kezurare_flag = 0;
    def->routine_no[2] = ground_reaction(att, def, dm_reaction_init_set(att, def));
    common_tail(att, def, g);
}

void hit_in_air(WORK* att, WORK* def, s16 g) {
    att->hf.b.player = 0x02;
    def->kezurare_flag = 0;
    const s16 code = dm_reaction_init_set(att, def);
    def->routine_no[2] = (att->att.dipsw & 0x10) ? get_sky_sp_damage(code) : get_sky_nm_damage(code);
    common_tail(att, def, g);
}

void dm_status_copy(WORK* att, WORK* def) {
    def->dm_attlv = att->att.level;
    def->dm_impact = att->att.impact;
    def->dm_dir = att->dir_atthit;
    def->dm_stop = att->att.hs_you;
    def->dm_quake = att->att.hs_you < 0 ? static_cast<s16>(-att->att.hs_you) : att->att.hs_you;
    def->dm_weight = att->weight_level;
    def->dm_butt_type = att->att.but_ix;
    def->dm_zuru = att->att_zuru;
    def->dm_attribute = att->at_attribute;
    def->dm_ten_ix = att->at_ten_ix;
    def->dm_koa = att->at_koa;
    def->hm_dm_side = att->att.dmg_mark;
    def->dm_work_id = att->work_id;
    def->dm_arts_point = att->add_arts_point;
    def->dm_kind_of_waza = att->kind_of_waza;
    def->dm_nodeathattack = att->no_death_attack;
    def->dm_jump_att_flag = att->jump_att_flag;
    if (is_fighter(att)) def->dm_exdm_ix = fighter(att).exdm_ix;
    def->dm_plnum = attacking_character(att);
    att->hit_stop = att->att.hs_me;
    att->meoshi_hit_flag = 1;
}

void same_dm_stop(WORK* att, WORK* def) {
    if (!is_fighter(att) || !(att->att.dipsw & 0x01)) return;
    // A ground hit that leaves the defender standing keeps its own stop.
    if (height(def) <= 0 && def->vital_new - def->dm_vital >= -2) return;
    const s16 me = att->att.hs_me;
    def->dm_stop = ((def->dm_stop < 0) != (me < 0)) ? static_cast<s16>(-me) : me;
}

void setup_dm_rl(WORK* att, WORK* def) {
    def->dm_rl = att->rl_flag;
    if (!is_fighter(att) || check_ttk_damage_request(att->att.reaction)) return;
    if (height(def) <= 0 && !(att->att.dipsw & 0x60)) return;
    if (xpos(def) != xpos(att)) def->dm_rl = xpos(def) > xpos(att) ? 1 : 0;
}

void setup_dm_rl_pldm(WORK* att, WORK* def) {
    def->dm_rl = att->rl_flag;
    if (height(def) <= 0 || !(att->att.dipsw & 0x02)) return;
    if (xpos(def) != xpos(att)) def->dm_rl = xpos(def) > xpos(att) ? 1 : 0;
}

void hit_pattern_extdat_check(WORK* att) {
    contact_frame_data(att);
    if (is_fighter(att)) contact_chain_rules(fighter(att));
}

void log_hit(const WORK* att, const WORK* def, s32 box) {
    if (!fight_log_on()) return;
    char a[12], d[12];
    name_of(att, a);
    name_of(def, d);
    fight_log("hit %s %s box %d code %d dmg %d stun %d", a, d, box, def->routine_no[2], def->dm_vital,
              def->dm_piyo);
}
