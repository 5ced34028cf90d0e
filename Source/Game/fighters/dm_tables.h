#pragma once
// The tables of the damage states: the reaction a code selects, what a
// knocked-out fighter takes instead, pauses, stun lengths, push-back rows,
// flight times and the juggle timer. Lookups by values that come from
// attack data go through the accessors, which hold every index in range.
#include "Source/Game/fighters/plw_records.h"
#include "UlmSDK/common/types.h"

constexpr s16 kReactionCodes = 115;

// {state, animation, data} by reaction code.
extern const PLW_ATTACK_SELECT (&dm_reaction_table)[kReactionCodes];
// The reaction of a knocked-out fighter, by code and attack level.
extern const s16 (&dd_convert)[kReactionCodes][4];
extern const s16 _guard_pause_table[2][4];
extern const s16 _damage_pause_table[4][4];
// Stun lengths by kind group, strength and a 16-way draw.
extern const s16 (&kizetsu_timer_table)[9][4][16];
extern const s16 hok_table[8];
// Projectile hits counted by projectile kind.
extern const s8 (&tama_select)[240];
extern const s16 dm17_to_nm23_change[20];
// {x offset, y offset, facing flip, overlap row, sprite} of the held pose;
// generated with the demo disc, whose sets its sprites name.
extern const u16 exdm_ix_data[2][20][5];

extern const u8 (&_select_hit_dsd)[64][8];
extern const u8 (&_select_grd_dsd)[64][8];
extern const s8 (&_dm_step_data)[64][32];
extern const s16 _buttobi_time_table[35][4];
extern const s16 (&_buttobi_add_y_table)[37][4];
extern const s16 sky_dm_zuru_ix[8];
extern const s16 sky_dm_zuru_table[4][16];
extern const s16 oki_select_table2[4];
extern const s16 dir32_guard_air[32];
extern const s16 ris_data_table[4][4];

// The row of a code; a code outside 0-114 reads an all-zero row.
const PLW_ATTACK_SELECT& dm_reaction_row(s16 code);
// dd_convert for any code and level: 0 outside the table.
s16 dd_convert_code(s16 code, s16 level);
// Projectile hits a projectile kind counts: 0 for kinds 240 and up.
s16 tama_select_count(s16 kind);
// A stun length: groups above 8 read group 8.
s16 kizetsu_time(u8 kow, s16 draw);
// Flight time and minimum launch height of an air animation at a level;
// 0 outside the tables.
s16 buttobi_time(s16 char_ix, s16 level);
s16 buttobi_add_y(s16 char_ix, s16 level);
// An attack level held to 0-3.
s16 dm_level(s16 level);
