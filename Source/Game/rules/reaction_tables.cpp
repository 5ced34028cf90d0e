/*
 * Looks reaction codes up in the constexpr tables; the range check keeps a code from indexing
 * outside the 83 entries.
 */
#include "Source/Game/rules/reaction_tables.h"

const s16 Dsas_dir_table[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0};

namespace {
bool in_tables(s16 code) { return code >= kReactionFirst && code <= kReactionLast; }
}  // namespace

// With sky_nm_damage_tbl, code 35 reads entry 3 and becomes 88, while 20 comes back unchanged. An
// unused code inside the range, such as 50, gives 0.
s16 substitute_reaction(const ReactionTable& t, s16 code) {
    return in_tables(code) ? t[static_cast<u32>(code - kReactionFirst)] : code;
}

s32 reaction_flag(const ReactionTable& t, s16 code) {
    return in_tables(code) ? t[static_cast<u32>(code - kReactionFirst)] : 0;
}

s16 get_sky_nm_damage(s16 code) { return substitute_reaction(sky_nm_damage_tbl, code); }
s16 get_sky_sp_damage(s16 code) { return substitute_reaction(sky_sp_damage_tbl, code); }
s16 get_kagami_damage(s16 code) { return substitute_reaction(kagami_damage_tbl, code); }
s16 get_grd_hand_damage(s16 code) { return substitute_reaction(grd_hand_damage_tbl, code); }
s32 check_head_damage(s16 code) { return reaction_flag(hddm_damage_tbl, code); }
s32 check_trunk_damage(s16 code) { return reaction_flag(trdm_damage_tbl, code); }
s32 check_ttk_damage_request(s16 code) { return reaction_flag(ttk_damage_req_tbl, code); }
