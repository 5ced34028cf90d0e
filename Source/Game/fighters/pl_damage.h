#pragma once
// The damage family: a hit's reaction code becomes one of 32 damage
// states, which recoil, guard, fly, lie, stun or collapse. The family's
// input checks end most of them; the motion they share is dm_motion.
#include "UlmSDK/common/types.h"

struct WORK;

// The family handler, once per frame outside hit stop.
void Player_damage(WORK* wk);
// The family's resets at the start of each frame.
void setup_damage_process_flags(WORK* wk);
// Step 0: takes the damage over and turns the reaction code into a state.
void get_damage_reaction_data(WORK* wk);
// A counter stance that was struck starts its counter move.
void damage_atemi_setup(WORK* wk, WORK* attacker);
// Counts a projectile's hit.
void check_bullet_damage(WORK* wk);
// `as` = the reaction row of `code`, for a throw that lets go.
void get_catch_off_data(WORK* wk, s16 code);
